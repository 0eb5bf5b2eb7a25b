// "誤りを探す" off the window's thread: the engine's finder through the search
// runner, its cancel, the message, and the red marks on the cells it names.
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "modal_answer.h"
#include "search_progress_dialog.h"
#include "search_runner.h"
#include "search_waits.h"
#include "board_text.h"
#include "search_stop.h"
#include "wrong_digit_command.h"
#include "temporary_settings.h"

namespace {

using namespace std::chrono_literals;
// (0, 0) and (4, 4) are each shut out of every digit by their box and a 9 in
// their row; the first pair whose emptying opens both is (0, 3) and (3, 3).
const Board kTwoBlockedCells = BoardFromText(
    ".129.....345......678.........123......4.59.....678..............................");
// A minimal puzzle with its given at (0, 6) changed from 2 to 9.
const Board kWrongPuzzle = BoardFromText(
    "..183.9....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......4.");

QColor TextColour(const QLineEdit* cell)
{
    return cell->palette().color(QPalette::Text);
}

QColor BaseColour(const QLineEdit* cell)
{
    return cell->palette().color(QPalette::Base);
}

}  // namespace

class TestWrongDigitCommand : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findsTheCellsOffTheWindowThread_data();
    void findsTheCellsOffTheWindowThread();
    void cancelGivesNothing();
    void marksCellsRedUntilCleared();

private:
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<SearchRunner> runner;
};

void TestWrongDigitCommand::init()
{
    window = std::make_unique<QMainWindow>();
    runner = std::make_unique<SearchRunner>(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestWrongDigitCommand::cleanup()
{
    runner.reset();
    window.reset();
}

void TestWrongDigitCommand::findsTheCellsOffTheWindowThread_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<std::vector<int>>("cells");
    QTest::addColumn<QString>("text");
    QTest::newRow("one wrong given") << kWrongPuzzle << std::vector<int>{6}
                                     << QStringLiteral("次のマスを見直してください: 1行7列");
    QTest::newRow("a pair") << kTwoBlockedCells << std::vector<int>{3, 30}
                            << QStringLiteral("次のマスを見直してください: 1行4列、4行4列");
}

void TestWrongDigitCommand::findsTheCellsOffTheWindowThread()
{
    QFETCH(Board, board);
    QFETCH(std::vector<int>, cells);
    QFETCH(QString, text);
    bool onOtherThread = false;
    const auto result = FindWrongDigitsInBackground(*runner, board, [&](const Board& cells) {
        onOtherThread = QThread::currentThread() != qApp->thread();
        return FindWrongDigits(cells);
    });
    QVERIFY(result.has_value());
    QVERIFY(onOtherThread);
    QVERIFY(result->outcome == WrongDigitOutcome::Found);
    QCOMPARE(result->cells, cells);
    QCOMPARE(WrongDigitText(*result), text);
}

void TestWrongDigitCommand::cancelGivesNothing()
{
    WhenModalOpens([](QWidget* modal) {
        if (auto* dialog = qobject_cast<SearchProgressDialog*>(modal))
            dialog->reject();
    });
    bool stopped = false;
    const auto result = FindWrongDigitsInBackground(*runner, kWrongPuzzle, [&](const Board&) {
        stopped = WaitForStop();
        // What a finder cut short might still hand back.
        return WrongDigitResult{WrongDigitOutcome::Found, {0}};
    });
    QVERIFY(stopped);
    QVERIFY(!result.has_value());
}

void TestWrongDigitCommand::marksCellsRedUntilCleared()
{
    auto* board = new QWidget;
    auto* layout = new QVBoxLayout(board);
    QList<QLineEdit*> cells;
    for (int i = 0; i < 3; ++i) {
        cells.append(new QLineEdit(QString::number(i + 1)));
        layout->addWidget(cells.last());
    }
    window->setCentralWidget(board);
    const QColor normal = TextColour(cells[0]);
    QVERIFY(normal != WrongDigitMarks::kColour);

    WrongDigitMarks marks;
    QVERIFY(marks.IsEmpty());
    marks.Mark({cells[0], cells[2]});
    QVERIFY(!marks.IsEmpty());
    QCOMPARE(TextColour(cells[0]), QColor(255, 0, 0));
    QCOMPARE(TextColour(cells[1]), normal);
    QCOMPARE(TextColour(cells[2]), QColor(255, 0, 0));

    // A cell set as a given meanwhile keeps its new background.
    QPalette given = cells[2]->palette();
    given.setColor(QPalette::Base, QColor(166, 202, 240));
    cells[2]->setPalette(given);

    // A new fix replaces the old marks.
    marks.Mark({cells[1]});
    QCOMPARE(TextColour(cells[0]), normal);
    QCOMPARE(TextColour(cells[1]), QColor(255, 0, 0));
    QCOMPARE(TextColour(cells[2]), normal);
    QCOMPARE(BaseColour(cells[2]), QColor(166, 202, 240));

    marks.Clear();
    QVERIFY(marks.IsEmpty());
    for (QLineEdit* cell : cells)
        QCOMPARE(TextColour(cell), normal);
}

QTEST_MAIN(TestWrongDigitCommand)
#include "test_wrong_digit_command.moc"
