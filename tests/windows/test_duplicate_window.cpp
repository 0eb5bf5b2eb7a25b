// The list window's search for duplicate puzzles, driven headless against a
// sudoku.db in a temporary directory made the current directory.
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <random>
#include <string>

#include "temporary_settings.h"
#include "file_form.h"
#include "puzzle_changes.h"

namespace {

const std::string kPuzzles[] = {
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...",
    "..6.18....4..7..5...8.....3.978..4....423.........6.8........3.129.....6.....2..4",
    "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3",
};

// A record of the library: the puzzle (a space for an empty cell), then a
// comment padded to 58 bytes and CR LF.
std::string Record(std::string puzzle, const std::string& comment)
{
    for (char& c : puzzle)
        c = c == '.' ? ' ' : c;
    std::string field = comment;
    field.resize(58, ' ');
    return puzzle + field + "\r\n";
}

// Puzzle n of kPuzzles as written ("0"), or changed the way that keeps it
// the same puzzle, from seed s ("0s").
std::string RecordFor(const QString& code)
{
    const int n = code.left(1).toInt();
    if (code.size() == 1)
        return Record(kPuzzles[n], code.toStdString());
    std::mt19937 random(code.mid(1).toUInt());
    const Board changed = RandomlyChanged(BoardFromText(kPuzzles[n]), random);
    std::string text(81, '.');
    for (int i = 0; i < 81; ++i)
        text[static_cast<std::size_t>(i)] = changed[i] ? static_cast<char>('0' + changed[i]) : '.';
    return Record(text, code.toStdString());
}

void WriteLibrary(const std::string& bytes)
{
    QFile file(QStringLiteral("sudoku.db"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ReadLibrary()
{
    QFile file(QStringLiteral("sudoku.db"));
    if (!file.open(QIODevice::ReadOnly))
        return "<no file>";
    return file.readAll().toStdString();
}

// The selected lines as the list numbers them ("1,3").
QString SelectedLines(const TFileForm& form)
{
    QList<int> rows;
    for (const QModelIndex& index : form.ListBox1->selectionModel()->selectedRows())
        rows << index.row() + 1;
    std::sort(rows.begin(), rows.end());
    QStringList numbers;
    for (int row : rows)
        numbers << QString::number(row);
    return numbers.join(QLatin1Char(','));
}

const QString kSearching = QStringLiteral("重複を探しています…");

}  // namespace

class TestDuplicateWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void findsAndStepsThroughGroups_data();
    void findsAndStepsThroughGroups();
    void changeOfTheListForgetsGroups();
    void hidingStopsTheSearch();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
};

void TestDuplicateWindow::init()
{
    previousDir_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestDuplicateWindow::cleanup()
{
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

void TestDuplicateWindow::findsAndStepsThroughGroups_data()
{
    QTest::addColumn<QStringList>("records");  // see RecordFor
    // Per step (the search's end, then each 次のグループ): the status bar,
    // then the lines selected.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("nextEnabled");

    QTest::newRow("none") << QStringList{"0", "1", "2"}
                          << QStringList{"重複する問題はありません", ""} << false;
    QTest::newRow("same text twice") << QStringList{"0", "1", "0"}
                                     << QStringList{"重複 1/1 組目: 2 問 (1, 3)", "1,3"} << false;
    QTest::newRow("changed copies")
        << QStringList{"0", "11", "05", "2", "17", "16"}
        << QStringList{"重複 1/2 組目: 2 問 (1, 3)", "1,3", "重複 2/2 組目: 3 問 (2, 5, 6)", "2,5,6",
                       "重複 1/2 組目: 2 問 (1, 3)", "1,3"}
        << true;
}

void TestDuplicateWindow::findsAndStepsThroughGroups()
{
    QFETCH(QStringList, records);
    QFETCH(QStringList, steps);
    QFETCH(bool, nextEnabled);
    std::string library;
    for (const QString& code : records)
        library += RecordFor(code);
    WriteLibrary(library);

    TFileForm form;
    form.show();
    QVERIFY(!form.NextGroupMenu->isEnabled());
    form.DuplicatesMenu->trigger();
    QTRY_VERIFY(form.StatusBar1->currentMessage() != kSearching);
    for (int step = 0; step < steps.size(); step += 2) {
        if (step > 0)
            form.NextGroupMenu->trigger();
        QCOMPARE(form.StatusBar1->currentMessage(), steps[step]);
        QCOMPARE(SelectedLines(form), steps[step + 1]);
    }
    QCOMPARE(form.NextGroupMenu->isEnabled(), nextEnabled);
    // OK opens the group's first line.
    if (!steps[1].isEmpty())
        QCOMPARE(form.ChosenLine() + 1, steps.last().section(QLatin1Char(','), 0, 0).toInt());
    QCOMPARE(ReadLibrary(), library);
}

void TestDuplicateWindow::changeOfTheListForgetsGroups()
{
    WriteLibrary(RecordFor("0") + RecordFor("1") + RecordFor("03") + RecordFor("14"));
    TFileForm form;
    form.show();
    form.DuplicatesMenu->trigger();
    QTRY_COMPARE(form.DuplicateGroups().size(), std::size_t{2});
    QVERIFY(form.NextGroupMenu->isEnabled());
    form.SetCurrentLine(1);
    form.DownforwardButtonClick();
    QVERIFY(form.DuplicateGroups().empty());
    QVERIFY(!form.NextGroupMenu->isEnabled());
    QCOMPARE(form.StatusBar1->currentMessage(), QString());
}

void TestDuplicateWindow::hidingStopsTheSearch()
{
    // Enough records that the search is still running when the window hides.
    std::string library;
    for (int i = 0; i < 3000; ++i)
        library += RecordFor(QString::number(i % 3) + QString::number(i));
    WriteLibrary(library);
    TFileForm form;
    form.show();
    form.DuplicatesMenu->trigger();
    form.hide();
    QTest::qWait(300);
    QVERIFY(form.DuplicateGroups().empty());
    QCOMPARE(form.StatusBar1->currentMessage(), QString());
    // Shown again, a new search runs to its end.
    form.show();
    form.DuplicatesMenu->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!form.DuplicateGroups().empty(), 30000);
    QCOMPARE(form.DuplicateGroups().size(), std::size_t{3});
    QCOMPARE(form.DuplicateGroups()[0].size(), std::size_t{1000});
}

QTEST_MAIN(TestDuplicateWindow)
#include "test_duplicate_window.moc"
