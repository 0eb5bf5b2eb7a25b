// The list window as a table: its columns, sorting by a column as a view
// (moves disabled meanwhile), the filter, and the file of solutions and
// ratings beside the library: used again, and written anew when damaged.
// A real sudoku.db in a temporary directory made the current directory.
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "temporary_settings.h"
#include "modal_answer.h"
#include "comment_form.h"
#include "file_form.h"
#include "library_facts_search.h"
#include "puzzle_facts_cache.h"
#include "puzzle_symmetry.h"
#include "rate.h"

namespace {

// Upper bound for WaitForFacts: when it passes, qWaitFor gives up and the test fails instead of
// hanging on a search that never ends.
constexpr int kFactsWait = 60000;  // ms; these few puzzles take far less

// Puzzles of 81 characters, '.' for an empty cell, written into the library as they stand. Per
// columns_data they have 17, 34 and 23 givens.
const std::string kSeventeen = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
const std::string kHalfTurn = ".5.1.874..62........7.52.3.746...125.........395...468.3.52.6........21..294.7.8.";
const std::string kEasy = ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..";
// Takes the puzzle by value, so the constant it is given stays as it was. `cell` is the row-major
// index 0–80 and is not checked; a '.' empties the cell.
std::string With(std::string puzzle, int cell, char digit)
{
    // Example: kSeventeen's index 17 holds its '1', so With(kSeventeen, 17, '.') leaves 16 givens.
    puzzle[static_cast<std::size_t>(cell)] = digit;
    return puzzle;
}

// A given taken away: several solutions; a second 1 in row 1: none.
const std::string kSeveral = With(kSeventeen, 17, '.');
// Index 9 is empty in kSeventeen, so this adds an 18th given: a '1' in the same row as the '1' at
// index 17.
const std::string kNone = With(kSeventeen, 9, '1');

// Each record is 81 + 58 + 2 = 141 bytes. resize both pads a short comment with spaces and cuts a
// longer one to 58 bytes, so no comment can shift the next record.
std::string Record(const std::string& puzzle, const std::string& comment)
{
    std::string field = comment;
    field.resize(58, ' ');
    return puzzle + field + "\r\n";
}

// Record i is puzzle i with comment "No.i" (i from 1).
std::string Library()
{
    // The five records in this order are what the expected lists below mean by records 1 to 5.
    return Record(kSeventeen, "No.1 seventeen") + Record(kHalfTurn, "No.2 half turn") + Record(kEasy, "No.3 easy") +
           Record(kSeveral, "No.4 several") + Record(kNone, "No.5 none");
}

// Truncate lets a test overwrite the library or the facts file written earlier. QVERIFY in this
// void helper only returns from it, so the calling test goes on after a failed open.
void WriteFile(const QString& name, const std::string& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A file that cannot be opened and an empty one both give an empty QByteArray, so a comparison
// cannot tell the two apart.
QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A relative name, so it lies beside sudoku.db in the temporary directory that init makes current.
const QString kFactsFile = QStringLiteral("sudoku.db.ratings");

// The rating column's text as the logic engine gives the rating.
QString EngineRating(const std::string& puzzle)
{
    // Cells holding '1'–'9' become that digit and every other character becomes 0, matching the
    // library's '.' for an empty cell.
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = puzzle[i] >= '1' && puzzle[i] <= '9' ? puzzle[i] - '0' : 0;
    const logic::PuzzleRating rating = logic::Rate(cells);
    // er is split into whole and tenths, so an er of 15 gives "1.5".
    const QString figure = QStringLiteral("%1.%2").arg(rating.er / 10).arg(rating.er % 10);
    switch (rating.verdict) {
    case logic::Verdict::Rated: return figure;
    // A stopped rating that reached some level shows it as a lower bound, e.g. "1.5以上". One that
    // reached nothing shows "評価不可".
    case logic::Verdict::Stopped: return rating.er > 0 ? figure + QStringLiteral("以上") : QStringLiteral("評価不可");
    default: return QStringLiteral("-");
    }
}

// 1-based record numbers in the order the lines are shown, so a sort or filter can be compared
// with the expected lists directly.
QList<int> ShownRecords(const TFileForm& form)
{
    QList<int> records;
    for (int i = 0; i < form.ShownLineCount(); ++i)
        records << form.RecordOfShownLine(i) + 1;
    return records;
}

// True once the form is no longer finding facts; false if kFactsWait passes first.
bool WaitForFacts(TFileForm& form)
{
    return QTest::qWaitFor([&] { return !form.FindingFacts(); }, kFactsWait);
}

}  // namespace

// Each test starts from the five-record library in a fresh temporary directory, with no facts file
// beside it.
class TestLibraryTable : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void columns_data();
    void columns();
    void sortIsAViewAndStopsMoves_data();
    void sortIsAViewAndStopsMoves();
    void filter_data();
    void filter();
    void factsFileIsUsedAgain();
    void movesAndCommentsNeedNothingFoundAgain();
    void damagedFactsFileIsWrittenAnew_data();
    void damagedFactsFileIsWrittenAnew();
    void closingStopsTheSearchAndKeepsWhatWasFound();
    void unusableFactsFileStillShowsTheList_data();
    void unusableFactsFileStillShowsTheList();
    void factsFileKeepsOnlyTheLibrarysPuzzles();
    void factsOfTheFirstRaterAreFoundAgain();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString previousDir_;
};

// One comment form serves every test. It is made before the first test and deleted after the last.
// The starting directory is saved once here because every test returns to it in cleanup.
void TestLibraryTable::initTestCase()
{
    CommentForm = new TCommentForm;
    previousDir_ = QDir::currentPath();
}

void TestLibraryTable::cleanupTestCase()
{
    // Setting it back to null keeps the global from pointing at a deleted form.
    delete CommentForm;
    CommentForm = nullptr;
}

void TestLibraryTable::init()
{
    // A new directory for each test, so a facts file or a changed library from one test never
    // reaches the next.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
    WriteFile(QStringLiteral("sudoku.db"), Library());
}

void TestLibraryTable::cleanup()
{
    // Leaves the temporary directory before it is removed, so it is not the current directory
    // while being deleted.
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

void TestLibraryTable::columns_data()
{
    // `line` is the 0-based shown line, and on an unsorted list it is also the record's index.
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("givens");
    QTest::addColumn<QString>("solutions");
    QTest::addColumn<QString>("symmetry");

    QTest::newRow("seventeen") << 0 << QString::fromStdString(kSeventeen) << QStringLiteral("17") << QStringLiteral("1") << QStringLiteral("なし");
    QTest::newRow("half turn") << 1 << QString::fromStdString(kHalfTurn) << QStringLiteral("34") << QStringLiteral("1") << QStringLiteral("180°回転");
    QTest::newRow("easy") << 2 << QString::fromStdString(kEasy) << QStringLiteral("23") << QStringLiteral("1") << QStringLiteral("なし");
    QTest::newRow("several") << 3 << QString::fromStdString(kSeveral) << QStringLiteral("16") << QStringLiteral("2以上") << QStringLiteral("なし");
    QTest::newRow("none") << 4 << QString::fromStdString(kNone) << QStringLiteral("18") << QStringLiteral("なし") << QStringLiteral("なし");
}

void TestLibraryTable::columns()
{
    QFETCH(int, line);
    QFETCH(QString, puzzle);
    QFETCH(QString, givens);
    QFETCH(QString, solutions);
    QFETCH(QString, symmetry);

    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    QCOMPARE(form.ListBox1->model()->columnCount(), int(ListColumnCount));
    QCOMPARE(form.ListBox1->model()->headerData(RatingColumn, Qt::Horizontal).toString(), QStringLiteral("難易度"));
    QCOMPARE(form.ShownText(line, NumberColumn), QString::number(line + 1));
    QCOMPARE(form.ShownText(line, GivensColumn), givens);
    QCOMPARE(form.ShownText(line, SolutionsColumn), solutions);
    // Compared with what the engine gives now rather than with a fixed text, so the test follows
    // the engine's ratings.
    QCOMPARE(form.ShownText(line, RatingColumn), EngineRating(puzzle.toStdString()));
    QCOMPARE(form.ShownText(line, SymmetryColumn), symmetry);
    QVERIFY(form.ShownText(line, CommentColumn).startsWith(QStringLiteral("No.%1 ").arg(line + 1)));
    // The list's own line is unchanged: number, space, comment field.
    QVERIFY(form.LineText(line).startsWith(QStringLiteral("%1 No.%1 ").arg(line + 1)));
}

void TestLibraryTable::sortIsAViewAndStopsMoves_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("records");
    QTest::addColumn<bool>("moves");

    // Givens 17, 34, 23, 16, 18 sorted ascending are 16, 17, 18, 23, 34, which are records 4, 1,
    // 5, 3, 2. A column of -1 means no sort.
    QTest::newRow("givens up") << int(GivensColumn) << int(Qt::AscendingOrder) << QList<int>{4, 1, 5, 3, 2} << false;
    QTest::newRow("givens down") << int(GivensColumn) << int(Qt::DescendingOrder) << QList<int>{2, 3, 5, 1, 4}
                                 << false;
    QTest::newRow("comment down") << int(CommentColumn) << int(Qt::DescendingOrder) << QList<int>{5, 4, 3, 2, 1}
                                  << false;
    QTest::newRow("number up") << int(NumberColumn) << int(Qt::AscendingOrder) << QList<int>{1, 2, 3, 4, 5} << true;
    QTest::newRow("unsorted") << -1 << int(Qt::AscendingOrder) << QList<int>{1, 2, 3, 4, 5} << true;
}

void TestLibraryTable::sortIsAViewAndStopsMoves()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QList<int>, records);
    QFETCH(bool, moves);

    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    // Taken before sorting, to show below that a refused move writes nothing.
    const QByteArray before = ReadFile(QStringLiteral("sudoku.db"));
    form.SortBy(column, Qt::SortOrder(order));
    const QList<int> shown = ShownRecords(form);
    // Givens: 17, 34, 23, 16 and 18.
    QCOMPARE(shown, records);
    QCOMPARE(form.MovesAllowed(), moves);
    QCOMPARE(form.UpforwardButton->isEnabled(), moves);
    QCOMPARE(form.DownforwardButton->isEnabled(), moves);
    // Moves that are refused carry a tooltip; allowed ones carry none.
    QCOMPARE(form.UpforwardButton->toolTip().isEmpty(), moves);

    // The second shown line, chosen: opens and edits that record.
    form.SetCurrentLine(form.RecordOfShownLine(1));
    QCOMPARE(form.CurrentLine(), form.RecordOfShownLine(1));
    // Moving the chosen line up either changes the file, or, with moves off, leaves both the file
    // and the shown order as they were.
    form.UpforwardButtonClick();
    if (!moves) {
        QCOMPARE(ReadFile(QStringLiteral("sudoku.db")), before);
        QCOMPARE(ShownRecords(form), shown);
    } else {
        QVERIFY(ReadFile(QStringLiteral("sudoku.db")) != before);
    }
}

void TestLibraryTable::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("minRating");
    QTest::addColumn<double>("maxRating");
    QTest::addColumn<bool>("uniqueOnly");
    QTest::addColumn<QList<int>>("records");

    QTest::newRow("nothing") << QString() << 0.0 << 12.0 << false << QList<int>{1, 2, 3, 4, 5};
    // Upper-case "HALF" still finds "No.2 half turn", so the text filter must ignore case.
    QTest::newRow("text") << QStringLiteral("HALF") << 0.0 << 12.0 << false << QList<int>{2};
    QTest::newRow("text no match") << QStringLiteral("quarter") << 0.0 << 12.0 << false << QList<int>{};
    QTest::newRow("unique only") << QString() << 0.0 << 12.0 << true << QList<int>{1, 2, 3};
    // Only "seventeen" and "easy" contain an 'e' among the unique puzzles 1 to 3; "half turn" has
    // none.
    QTest::newRow("unique and text") << QStringLiteral("e") << 0.0 << 12.0 << true << QList<int>{1, 3};
    // The easy one is rated 1.5 by the well-known rater; the half-turn one,
    // with 34 givens, needs singles only.
    QTest::newRow("rating up to 1.5") << QString() << 0.0 << 1.5 << false << QList<int>{2, 3};
    QTest::newRow("rating from 1.6") << QString() << 1.6 << 12.0 << false << QList<int>{};
}

void TestLibraryTable::filter()
{
    QFETCH(QString, text);
    QFETCH(double, minRating);
    QFETCH(double, maxRating);
    QFETCH(bool, uniqueOnly);
    QFETCH(QList<int>, records);

    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    form.FilterEdit->setText(text);
    form.MinRatingBox->setValue(minRating);
    form.MaxRatingBox->setValue(maxRating);
    form.UniqueOnlyBox->setChecked(uniqueOnly);
    QList<int> shown = ShownRecords(form);
    // This row's expected list is not compared. Whether record 1 passes depends on the engine, so
    // only the records that must be excluded are checked.
    if (QString(QTest::currentDataTag()) == QStringLiteral("rating from 1.6")) {
        // Rated above 1.5 with the engine's techniques, if any: never the easy ones.
        QVERIFY(!shown.contains(2));
        QVERIFY(!shown.contains(3));
        QVERIFY(!shown.contains(4));
        QVERIFY(!shown.contains(5));
    } else {
        QCOMPARE(shown, records);
    }
    // False only for the "nothing" row, so moves must be off under any filter, even one that shows
    // every record.
    const bool filtered = records.size() != 5 || QString(QTest::currentDataTag()) != QStringLiteral("nothing");
    QCOMPARE(form.MovesAllowed(), !filtered);
    QCOMPARE(form.UpforwardButton->isEnabled(), !filtered);
    // LineCount is the library's line count, not the shown count, so filtering hides lines without
    // removing them.
    QCOMPARE(form.LineCount(), 5);  // the library's lines are all still there
}

void TestLibraryTable::factsFileIsUsedAgain()
{
    {
        TFileForm form;
        form.show();
        QVERIFY(WaitForFacts(form));
        form.hide();
    }
    const QByteArray written = ReadFile(kFactsFile);
    QVERIFY(!written.isEmpty());
    PuzzleFactsCache cache;
    QCOMPARE(cache.Load(kFactsFile.toStdString(), LibraryFactsSearch::kRaterVersion),
             PuzzleFactsCache::LoadOutcome::Loaded);
    QCOMPARE(cache.Size(), std::size_t(5));

    TFileForm again;
    again.show();
    // Every fact shown at once from the file, before anything could be found.
    QCOMPARE(again.ShownText(1, SolutionsColumn), QStringLiteral("1"));
    QCOMPARE(again.ShownText(2, RatingColumn), EngineRating(kEasy));
    QCOMPARE(again.ShownText(3, SolutionsColumn), QStringLiteral("2以上"));
    // And nothing is left to find.
    QVERIFY(WaitForFacts(again));
    QVERIFY(again.FactsProgress->isHidden());
    again.hide();
    // Byte-for-byte the same: finding nothing new, the second form leaves the file as the first
    // wrote it.
    QCOMPARE(ReadFile(kFactsFile), written);
}

void TestLibraryTable::movesAndCommentsNeedNothingFoundAgain()
{
    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    form.SetCurrentLine(1);
    form.UpforwardButtonClick();
    QCOMPARE(form.CurrentLine(), 0);
    // The half-turn puzzle moved up and took its facts along, shown at
    // once, before anything could be found.
    QCOMPARE(form.ShownText(0, SymmetryColumn), QStringLiteral("180°回転"));
    QCOMPARE(form.ShownText(0, SolutionsColumn), QStringLiteral("1"));
    QCOMPARE(form.ShownText(1, GivensColumn), QStringLiteral("17"));
    QCOMPARE(form.ShownText(1, RatingColumn), EngineRating(kSeventeen));
    // A changed comment keeps them too.
    form.Store.ReplaceComment(1, "changed");
    QVERIFY(form.Store.WritePuzzleFile());
    form.FormActivate();
    QCOMPARE(form.ShownText(1, CommentColumn).left(7), QStringLiteral("changed"));
    QCOMPARE(form.ShownText(1, SolutionsColumn), QStringLiteral("1"));
    QCOMPARE(form.ShownText(1, RatingColumn), EngineRating(kSeventeen));
}

void TestLibraryTable::damagedFactsFileIsWrittenAnew_data()
{
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("text") << QByteArray("not a facts file\r\n");
    QTest::newRow("empty") << QByteArray();
    // The explicit length keeps the bytes after the first zero; the char-pointer constructor alone
    // would stop there.
    QTest::newRow("header of another version") << QByteArray("SDKFACTS\x01\x00\x00\x00\x63\x00\x00\x00", 16);
}

void TestLibraryTable::damagedFactsFileIsWrittenAnew()
{
    QFETCH(QByteArray, damaged);
    // Each damaged file is written before the form opens, so the form meets it on its first load.
    WriteFile(kFactsFile, damaged.toStdString());
    const QByteArray library = ReadFile(QStringLiteral("sudoku.db"));
    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    QCOMPARE(form.ShownText(0, SolutionsColumn), QStringLiteral("1"));
    form.hide();
    PuzzleFactsCache cache;
    QCOMPARE(cache.Load(kFactsFile.toStdString(), LibraryFactsSearch::kRaterVersion),
             PuzzleFactsCache::LoadOutcome::Loaded);
    QCOMPARE(cache.Size(), std::size_t(5));
    // The library itself is never touched.
    QCOMPARE(ReadFile(QStringLiteral("sudoku.db")), library);
}

void TestLibraryTable::closingStopsTheSearchAndKeepsWhatWasFound()
{
    // 20,000 distinct puzzles: the seventeen with its digits renamed.
    std::string library;
    std::vector<std::string> puzzles;
    std::string digits = "123456789";
    // next_permutation runs before first use, so even the first puzzle is renamed. 9! = 362880
    // orderings exceed 20,000, so no two puzzles are the same.
    for (int i = 0; i < 20000; ++i) {
        std::next_permutation(digits.begin(), digits.end());
        std::string puzzle = kSeventeen;
        for (char& c : puzzle)
            if (c != '.')
                c = digits[static_cast<std::size_t>(c - '1')];
        library += Record(puzzle, "No." + std::to_string(i + 1));
        puzzles.push_back(puzzle);
    }
    WriteFile(QStringLiteral("sudoku.db"), library);
    TFileForm form;
    form.show();
    // Hides only once the progress bar shows, so a search is under way when the window goes.
    QTRY_VERIFY(form.FactsProgress->isVisible());
    form.hide();
    // No wait here: the search must already have stopped when hide returns.
    QVERIFY(!form.FindingFacts());
    // What was found so far is kept; a file with some facts or none, never a damaged one.
    PuzzleFactsCache cache;
    const auto outcome = cache.Load(kFactsFile.toStdString(), LibraryFactsSearch::kRaterVersion);
    // Missing is accepted because a search stopped early may have saved nothing.
    QVERIFY(outcome == PuzzleFactsCache::LoadOutcome::Loaded || outcome == PuzzleFactsCache::LoadOutcome::Missing);
    int rated = 0;
    for (const std::string& puzzle : puzzles) {
        const PuzzleFacts* facts = cache.Find(puzzle);
        // A puzzle counts as rated only if the file has its facts and its rating is not Unknown.
        rated += facts && facts->rating != PuzzleFacts::Rating::Unknown ? 1 : 0;
    }
    QVERIFY2(rated < 20000, "the search ran to its end before the window closed");
}

void TestLibraryTable::unusableFactsFileStillShowsTheList_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder") << QStringLiteral("folder");
#ifndef Q_OS_WIN
    // A pipe is refused at once: reading it would wait for a writer for good.
    QTest::newRow("named pipe") << QStringLiteral("pipe");
    QTest::newRow("link to the library") << QStringLiteral("link");
#endif
}

// The list is shown and its facts are found as for a missing file; what is
// there is left alone, and the library is never touched.
void TestLibraryTable::unusableFactsFileStillShowsTheList()
{
    QFETCH(QString, kind);
    const QByteArray library = ReadFile(QStringLiteral("sudoku.db"));
    const std::string path = kFactsFile.toStdString();
    // Puts something other than a plain file at the facts path before the form opens.
    if (kind == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(kFactsFile));
#ifndef Q_OS_WIN
    if (kind == QStringLiteral("pipe"))
        QCOMPARE(::mkfifo(path.c_str(), 0666), 0);
    if (kind == QStringLiteral("link"))
        QVERIFY(QFile::link(QStringLiteral("sudoku.db"), kFactsFile));
#endif
    {
        TFileForm form;
        form.show();
        QCOMPARE(form.LineCount(), 5);
        QVERIFY(WaitForFacts(form));
        QCOMPARE(form.ShownText(0, SolutionsColumn), QStringLiteral("1"));
        QCOMPARE(form.ShownText(2, RatingColumn), EngineRating(kEasy));
        form.hide();
    }
    // Afterwards the path must still be the same kind of thing, so the form replaced nothing
    // there.
    const QFileInfo left(kFactsFile);
    QCOMPARE(left.isDir(), kind == QStringLiteral("folder"));
    QCOMPARE(left.isSymLink(), kind == QStringLiteral("link"));
#ifndef Q_OS_WIN
    struct stat status {};
    // lstat describes the path itself, so a link is not followed to the library.
    QCOMPARE(::lstat(path.c_str(), &status), 0);
    QCOMPARE(bool(S_ISFIFO(status.st_mode)), kind == QStringLiteral("pipe"));
#endif
    QCOMPARE(ReadFile(QStringLiteral("sudoku.db")), library);
}

// Facts of puzzles the library no longer holds are dropped: the file does
// not grow without end.
void TestLibraryTable::factsFileKeepsOnlyTheLibrarysPuzzles()
{
    // Cell 0 of kEasy is empty, so this is a puzzle the library does not hold.
    const std::string gone = With(kEasy, 0, '9');
    {
        TFileForm form;
        form.show();
        QVERIFY(WaitForFacts(form));
        form.hide();
    }
    PuzzleFactsCache cache;
    QCOMPARE(cache.Load(kFactsFile.toStdString(), LibraryFactsSearch::kRaterVersion),
             PuzzleFactsCache::LoadOutcome::Loaded);
    // The saved file now holds six entries, one of them for a puzzle outside the library.
    cache.Put(gone, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Rated, 20, 12, 12});
    QVERIFY(cache.Save(kFactsFile.toStdString(), LibraryFactsSearch::kRaterVersion));

    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    // A record deleted from the list takes its facts along.
    form.SetCurrentLine(4);
    {
        // The answerer presses OK on the box the delete opens, which trigger waits for. Closing
        // the block stops its polling.
        ModalAnswerer answerer({[](QWidget* box) { PressMessageButton(box, QStringLiteral("OK")); }});
        form.DelMenu->trigger();
    }
    QCOMPARE(form.LineCount(), 4);
    QVERIFY(WaitForFacts(form));
    form.hide();
    // After the delete the file must hold only the four remaining puzzles: neither the outside one
    // nor the deleted record.
    QCOMPARE(cache.Load(kFactsFile.toStdString(), LibraryFactsSearch::kRaterVersion),
             PuzzleFactsCache::LoadOutcome::Loaded);
    QCOMPARE(cache.Size(), std::size_t(4));
    QVERIFY(!cache.Find(gone));
    QVERIFY(!cache.Find(kNone));
    QVERIFY(cache.Find(kSeventeen));
}

// The first rater could not finish the hardest puzzles; a file it wrote
// says "評価不可" for a puzzle the engine rates now, and is not used.
void TestLibraryTable::factsOfTheFirstRaterAreFoundAgain()
{
    // Saved with version 1 rather than LibraryFactsSearch::kRaterVersion, and every puzzle marked
    // Unrated.
    PuzzleFactsCache first;
    for (const std::string& puzzle : {kSeventeen, kHalfTurn, kEasy})
        first.Put(puzzle, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Unrated, 0, 0, 0});
    QVERIFY(first.Save(kFactsFile.toStdString(), 1));
    TFileForm form;
    form.show();
    QVERIFY(WaitForFacts(form));
    // The form's rating must match the engine, so the version 1 file's facts were found again
    // instead of being shown.
    QCOMPARE(form.ShownText(2, RatingColumn), EngineRating(kEasy));
    QVERIFY(form.ShownText(2, RatingColumn) != QStringLiteral("評価不可"));
}

// The application QTEST_MAIN makes runs UseTemporarySettings from the included header, so these
// windows keep their settings in a temporary folder.
QTEST_MAIN(TestLibraryTable)
#include "test_library_table.moc"
