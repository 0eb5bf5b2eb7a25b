// Solve, restore, hint, save and open on the board window, with the real
// message boxes and dialogs answered from the event loop.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "board_parts.h"
#include "board_state.h"
#include "comment_form.h"
#include "file_form.h"
#include "form1.h"
#include "form1_test_access.h"
#include "modal_answer.h"
#include "startup.h"
#include "temporary_settings.h"

namespace {

// Boards are 81 characters, row-major, a space for an empty cell.
const QString kFirstSolution = QStringLiteral(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
// The first solution with its last two rows replaced: the second solution of
// an empty board.
const QString kSecondSolution = kFirstSolution.left(63) + QStringLiteral("648971532972538641");

// Eighty-one spaces: the board with no givens, and the base that rows copy before putting a single
// entry or digit at one index.
const QString kEmptyBoard(81, u' ');

// The first solution with the cells in `holes` emptied.
QString WithHoles(std::initializer_list<int> holes)
{
    // Starts from a copy of the first solution, so each hole removes one known digit; for example,
    // hole 80 blanks the last cell of row 8, whose digit there is 2.
    QString board = kFirstSolution;
    for (int i : holes)
        board[i] = u' ';
    return board;
}

// One hole per row on the diagonal plus (0, 8): exactly one solution.
const QString kUniquePuzzle = WithHoles({0, 8, 10, 20, 30, 40, 50, 60, 70, 80});
// The six cells where the two smallest solutions differ: exactly two solutions.
const QString kTwoSolutions = WithHoles({65, 68, 71, 74, 77, 80});
// 1..8 in the top row and a 9 in the middle row's last cell: (0, 8) takes nothing.
const QString kUnsolvable = QStringLiteral("12345678 ") + QString(27, u' ')
                            + QStringLiteral("        9") + QString(36, u' ');

// The question text shown before looking for a further solution; the solve test expects it under
// the caption "Morvasta solver".
const QString kPrompt = QStringLiteral("次の解を探索しますか？");
// The text shown when the search finds no further solution, such as after the only solution of
// kUniquePuzzle has been shown.
const QString kNoMore = QStringLiteral("他に解はありませんでした");

// Joins the cells' texts in board order; a cell with empty text adds nothing, so a match with an
// 81-character board needs each blank cell to hold a space.
QString Cells()
{
    QString board;
    for (QLineEdit* cell : Form1->Cells())
        board += cell->text();
    return board;
}

// Reads exactly 81 values and writes 0 as a space and 1..9 as their characters (5 becomes '5'), so
// a grid or problem array compares directly with Cells() and the board constants.
QString Digits(const std::int32_t* values)
{
    QString board;
    for (int i = 0; i < 81; ++i)
        board += values[i] == 0 ? QChar(u' ') : QChar(u'0' + values[i]);
    return board;
}

// 'x' for each read-only cell, a space for each editable one.
QString LockedCells()
{
    // Gives the same positions as the board strings, so it can be compared with GivenMask of the
    // givens.
    QString mask;
    for (QLineEdit* cell : Form1->Cells())
        mask += cell->isReadOnly() ? u'x' : u' ';
    return mask;
}

// The mask of read-only cells that setting `board` as the problem gives.
QString GivenMask(const QString& board)
{
    // For example, "53" followed by spaces and a final "7" gives "xx", spaces and a final "x".
    QString mask;
    for (QChar c : board)
        mask += c == u' ' ? u' ' : u'x';
    return mask;
}

// Types a board into the cells the way entry does: text and grid together.
void Type(const QString& board)
{
    // Spaces are skipped, so cells at those positions keep whatever they held; typing entries
    // after lockmenuClick therefore leaves the givens in place.
    for (int i = 0; i < 81; ++i) {
        if (board[i] == u' ')
            continue;
        // Text and grid are set directly, with no key handling, so no row, column or box check,
        // beep or focus move happens here.
        Form1->Cells()[i]->setText(board[i]);
        grid[i] = board[i].digitValue();
    }
}

// A record is the puzzle bytes, the comment padded with spaces to 58 bytes, then CR LF; an 81-byte
// puzzle with the comment "hint" gives 81 + 4 + 54 + 2 = 141 bytes.
QByteArray Record(const QByteArray& puzzle, const QByteArray& comment)
{
    return puzzle + comment + QByteArray(58 - comment.size(), ' ') + "\r\n";
}

void WriteLibrary(const QByteArray& bytes)
{
    // A relative name, so the file lands in the temporary directory that init() makes current.
    QFile file(QStringLiteral("sudoku.db"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// "(none)" stands for a file that cannot be opened, so a test can tell a missing library from an
// empty one.
QByteArray ReadLibrary()
{
    QFile file(QStringLiteral("sudoku.db"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The menu state a set problem gives: setting is disabled, while releasing, solving, saving and
// hints are enabled.
bool ProblemIsSet()
{
    return !MenuItem(Form1, "lockmenu")->isEnabled() && MenuItem(Form1, "unlockmenu")->isEnabled()
           && MenuItem(Form1, "Resolvemenu")->isEnabled() && MenuItem(Form1, "SaveMenu")->isEnabled()
           && MenuItem(Form1, "Hint1")->isEnabled();
}

// Answers the list window by choosing `line` (-1: none) and pressing OK or Cancel.
ModalAnswerer::Action ChooseLine(int line, bool ok = true)
{
    return [line, ok](QWidget*) {
        // Clearing first means that a line of -1 really answers with no line chosen.
        FileForm->ListBox1->clearSelection();
        if (line >= 0)
            FileForm->SetCurrentLine(line);
        ok ? FileForm->accept() : FileForm->reject();
    };
}

// Answers the comment dialog with `text`, recording what it offered.
ModalAnswerer::Action AnswerComment(QString* offered, const QString& text, bool ok)
{
    return [offered, text, ok](QWidget*) {
        *offered = CommentForm->CommentEdit->text();
        CommentForm->CommentEdit->setText(text);
        ok ? CommentForm->accept() : CommentForm->reject();
    };
}

}  // namespace

class TestCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void solveStepsThroughSolutionsAndRestores_data();
    void solveStepsThroughSolutionsAndRestores();
    void solveStillAsksAfterAnOlderWindowWent();
    void hintShowsFirstSolutionsDigit_data();
    void hintShowsFirstSolutionsDigit();
    void openLoadsChosenPuzzle_data();
    void openLoadsChosenPuzzle();
    void saveStoresOnlyTheGivens();
    void failedSaveKeepsTheBoard();

private:
    // A fresh directory per test, so each test starts with no sudoku.db.
    std::unique_ptr<QTemporaryDir> dir;
    QString startDir;
};

// The windows are created once and shared by every test, so init() has to put them back to an
// empty, unset board.
void TestCommands::initTestCase()
{
    startDir = QDir::currentPath();
    CreateWindows();
    Form1->show();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Every test starts on an empty, unset board in a fresh directory.
void TestCommands::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(dir->path()));
    // Releases a problem that an earlier test left set, before the cells are cleared.
    Form1->unlockmenuClick();
    TForm1TestAccess::ClearAllCells(*Form1);
    CommentForm->CommentEdit->clear();
}

void TestCommands::cleanup()
{
    // The working directory is left before the temporary directory is deleted.
    QDir::setCurrent(startDir);
    dir.reset();
}

void TestCommands::solveStepsThroughSolutionsAndRestores_data()
{
    QTest::addColumn<QString>("givens");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("answers");  // button texts, "Esc" or "close"
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("shown");  // the cells while each box is open
    QTest::addColumn<QString>("solved");

    // The 9 at index 8 matches the first solution, so the unique puzzle stays solvable with it.
    QString entries = kEmptyBoard;
    entries[8] = u'9';
    // A 1 at index 8 leaves cell 0 only a 9 in row 0, but column 0 already holds a 9 at index 72,
    // so no solution exists.
    QString wrongEntry = kEmptyBoard;
    wrongEntry[8] = u'1';

    // After OK, the second solution replaces the first, and the question is asked again; Cancel
    // then keeps the second solution on the board.
    QTest::newRow("empty board, OK then Cancel")
        << kEmptyBoard << kEmptyBoard << QStringList{"OK", "キャンセル"}
        << QStringList{kPrompt, kPrompt} << QStringList{kFirstSolution, kSecondSolution}
        << kSecondSolution;
    // Esc and the close box answer Cancel.
    QTest::newRow("empty board, Esc")
        << kEmptyBoard << kEmptyBoard << QStringList{"Esc"} << QStringList{kPrompt}
        << QStringList{kFirstSolution} << kFirstSolution;
    QTest::newRow("empty board, close box")
        << kEmptyBoard << kEmptyBoard << QStringList{"close"} << QStringList{kPrompt}
        << QStringList{kFirstSolution} << kFirstSolution;
    // After the only solution is shown and OK is pressed, the next box reports that there are no
    // more, and the board keeps that solution.
    QTest::newRow("one solution with an entry, OK")
        << kUniquePuzzle << entries << QStringList{"OK", "OK"} << QStringList{kPrompt, kNoMore}
        << QStringList{kFirstSolution, kFirstSolution} << kFirstSolution;
    QTest::newRow("entry no solution can have")
        << kUniquePuzzle << wrongEntry << QStringList{"OK"} << QStringList{kNoMore}
        << QStringList{QString(kUniquePuzzle).replace(8, 1, u'1')}
        << QString(kUniquePuzzle).replace(8, 1, u'1');
}

void TestCommands::solveStepsThroughSolutionsAndRestores()
{
    QFETCH(QString, givens);
    QFETCH(QString, entries);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, shown);
    QFETCH(QString, solved);

    // The givens become the problem through lockmenuClick; the entries typed after it are the
    // user's own, which the restore must bring back.
    Type(givens);
    Form1->lockmenuClick();
    Type(entries);
    // Taken after the entries, so the restore is checked against the board as the user left it.
    const QString before = Cells();

    QStringList seenBoards;
    QList<ModalAnswerer::Action> actions;
    for (const QString& answer : answers)
        actions << [&seenBoards, answer](QWidget* box) {
            seenBoards << Cells();
            if (answer == "Esc")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == "close")
                box->close();
            else
                PressMessageButton(box, answer);
        };
    ModalAnswerer answerer(actions);
    Form1->ResolvemenuClick();

    QCOMPARE(answerer.extra, 0);
    QCOMPARE(seenBoards, shown);
    QCOMPARE(answerer.messages.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(answerer.messages[i].text, texts[i]);
        // The question carries the caption "solver"; every other message carries "resolver".
        QCOMPARE(answerer.messages[i].caption, texts[i] == kPrompt
                                                   ? QStringLiteral("Morvasta solver")
                                                   : QStringLiteral("Morvasta resolver"));
    }
    QCOMPARE(Cells(), solved);
    QCOMPARE(Digits(grid), solved);
    QCOMPARE(LockedCells(), GivenMask(givens));  // nothing the solver filled is locked
    QVERIFY(ProblemIsSet());

    // Restoring has to bring back both the shown cells and the grid, with the lock state
    // unchanged.
    Form1->RecoveryMenuClick();
    QCOMPARE(Cells(), before);
    QCOMPARE(Digits(grid), before);
    QCOMPARE(LockedCells(), GivenMask(givens));
}

// Each window asks its own solve's questions; an older window going away
// takes nothing from a newer one.
void TestCommands::solveStillAsksAfterAnOlderWindowWent()
{
    // The older window is destroyed before the newer one solves, so anything shared between
    // windows would already be gone.
    auto older = std::make_unique<TForm1>();
    auto newer = std::make_unique<TForm1>();
    older.reset();

    newer->lockmenuClick();
    ModalAnswerer answerer({[](QWidget* box) { PressMessageButton(box, QStringLiteral("キャンセル")); }});
    newer->ResolvemenuClick();

    QCOMPARE(answerer.extra, 0);
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.messages[0].text, kPrompt);
}

void TestCommands::hintShowsFirstSolutionsDigit_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<int>("focused");  // -1: no cell has the focus
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("message");  // empty: no message at all

    // Builds the hint text around one digit character; QChar(u'0' + (digit - '0')) turns '3' back
    // into the character 3.
    const auto says = [](char digit) {
        return QStringLiteral("ヒント!\n\n   ここには、『 ") + QChar(u'0' + (digit - '0'))
               + QStringLiteral(" 』が入ります\n\n");
    };
    // Cell 30 is row 3, column 3, and the first solution's row 3 is 214365897, so the digit is 3.
    QTest::newRow("empty cell") << kUniquePuzzle << 30 << QString() << says('3');
    // The hint gives the solution's 9 and ignores the 3 that was typed there.
    QTest::newRow("wrong entry") << kUniquePuzzle << 8 << QStringLiteral("3") << says('9');
    QTest::newRow("given cell") << kUniquePuzzle << 1 << QString() << QString();
    QTest::newRow("no focus") << kUniquePuzzle << -1 << QString() << QString();
    // Index 65 is row 7, column 2: 2 in the first solution and 8 in the second; the hint gives the
    // first solution's 2.
    QTest::newRow("two solutions, row 7") << kTwoSolutions << 65 << QString() << says('2');
    // Index 77 is row 8, column 5: 1 in the first solution and 8 in the second.
    QTest::newRow("two solutions, row 8") << kTwoSolutions << 77 << QString() << says('1');
    // Row 0 needs a 9 at index 8, and index 44 in the same column already holds one.
    QTest::newRow("no solution")
        << kUnsolvable << 8 << QString()
        << QStringLiteral("ヒント!\n\n   この問題には解がありません\n\n");
}

void TestCommands::hintShowsFirstSolutionsDigit()
{
    QFETCH(QString, puzzle);
    QFETCH(int, focused);
    QFETCH(QString, entry);
    QFETCH(QString, message);

    // Loading through Open makes the puzzle the problem, with its digits locked as givens.
    WriteLibrary(Record(puzzle.toLatin1(), "hint"));
    {
        // The inner scope ends this answerer before the hint gets its own.
        ModalAnswerer answerer({ChooseLine(0)});
        Form1->QTableMenuClick();
    }
    if (!entry.isEmpty())
        Type(QString(kEmptyBoard).replace(focused, 1, entry));
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    // With no focus wanted, cell 40 is focused and then cleared, so the window is active but no
    // cell holds the focus.
    QLineEdit* focusCell = Form1->Cells()[focused >= 0 ? focused : 40];
    focusCell->setFocus();
    QTRY_VERIFY(focusCell->hasFocus());
    if (focused < 0)
        focusCell->clearFocus();

    // Snapshots taken so the test can show that a hint changes neither the cells, the grid nor the
    // problem.
    const QString cells = Cells();
    const QString gridBefore = Digits(grid);
    const QString problemBefore = Digits(problem);
    ModalAnswerer answerer({[](QWidget* box) { PressMessageButton(box, "OK"); }});
    Form1->hintPMenuClick();

    if (message.isEmpty()) {
        QCOMPARE(answerer.messages.size(), 0);
    } else {
        QCOMPARE(answerer.messages.size(), 1);
        QCOMPARE(answerer.messages[0].text, message);
        QCOMPARE(answerer.messages[0].caption, QStringLiteral("Morvasta resolver"));
    }
    QCOMPARE(answerer.extra, 0);
    QCOMPARE(Cells(), cells);
    QCOMPARE(Digits(grid), gridBefore);
    QCOMPARE(Digits(problem), problemBefore);
}

void TestCommands::openLoadsChosenPuzzle_data()
{
    QTest::addColumn<int>("line");  // -1: none chosen
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("loaded");  // empty: the board is left as it was

    // The second record is a 5, then 78 spaces and a 9, so 81 cells load.
    QTest::newRow("second line") << 1 << true << QStringLiteral("5 ") + QString(78, u' ') + "9";
    // The NUL after "12" ends the entry, so only 1 and 2 load, and the rest stays blank.
    QTest::newRow("damaged short record")
        << 2 << true << QStringLiteral("12") + QString(79, u' ');
    // Bytes other than '1'..'9' open as empty cells.
    QTest::newRow("damaged bytes") << 3 << true << QStringLiteral("   9") + QString(76, u' ') + "8";
    // OK with no line, and Cancel, both leave the old board, including its typed entry.
    QTest::newRow("OK with no line") << -1 << true << QString();
    QTest::newRow("Cancel") << 1 << false << QString();
}

void TestCommands::openLoadsChosenPuzzle()
{
    QFETCH(int, line);
    QFETCH(bool, ok);
    QFETCH(QString, loaded);

    // A NUL in the third record's puzzle part cuts its entry short.
    WriteLibrary(Record(kUniquePuzzle.toLatin1(), "first")
                 + Record("5 " + QByteArray(78, ' ') + "9", "second")
                 + Record(QByteArray("12\0" "3456789", 10) + QByteArray(71, '4'), "damaged")
                 + Record("A0:9" + QByteArray(76, '\x82') + "8", "bad bytes"));
    // Sets a problem and types an entry at index 0, which is a hole in the unique puzzle, so the
    // rows that do not load can show that the entry survives.
    Type(kUniquePuzzle);
    Form1->lockmenuClick();
    Type(QString(kEmptyBoard).replace(0, 1, u'1'));  // a user entry on the old board
    const QString cells = Cells();
    const QString locked = LockedCells();
    const QString gridBefore = Digits(grid);
    const QString problemBefore = Digits(problem);

    ModalAnswerer answerer({ChooseLine(line, ok)});
    Form1->QTableMenuClick();
    QCOMPARE(answerer.extra, 0);

    if (loaded.isEmpty()) {
        QCOMPARE(Cells(), cells);
        QCOMPARE(LockedCells(), locked);
        QCOMPARE(Digits(grid), gridBefore);
        QCOMPARE(Digits(problem), problemBefore);
    } else {
        QCOMPARE(Cells(), loaded);
        QCOMPARE(LockedCells(), GivenMask(loaded));
        QCOMPARE(Digits(grid), loaded);
        QCOMPARE(Digits(problem), loaded);
    }
    // Holds in both cases, because a problem was set before Open as well as after a load.
    QVERIFY(ProblemIsSet());
}

// A cancelled save changes nothing and keeps the typed comment; a completed
// one stores the givens alone, clears the entries and empties the comment.
void TestCommands::saveStoresOnlyTheGivens()
{
    // 81 characters: 5 and 3 in the first two cells and 7 in the last.
    const QString givens = QStringLiteral("53") + QString(78, u' ') + "7";
    Type(givens);
    Form1->lockmenuClick();
    // Entries at 2 and 40 are user entries, so a completed save must leave them out of the record.
    Type(QString(kEmptyBoard).replace(2, 1, u'4').replace(40, 1, u'8'));
    const QString board = Cells();
    // A completed save has to empty this status text.
    Form1->SetStatusText(QStringLiteral("status"));

    QString offered;
    {
        // The first save is cancelled after typing a comment; the comment edit was cleared in
        // init(), so the dialog offers nothing.
        ModalAnswerer answerer({AnswerComment(&offered, QStringLiteral("テスト"), false)});
        Form1->SaveMenuClick();
    }
    QCOMPARE(offered, QString());
    QCOMPARE(ReadLibrary(), QByteArray("(none)"));
    QCOMPARE(Cells(), board);

    {
        // The second save accepts whatever the dialog offers, which must be the comment kept from
        // the cancelled save.
        ModalAnswerer answerer({[&offered](QWidget*) {
            offered = CommentForm->CommentEdit->text();
            CommentForm->accept();
        }});
        Form1->SaveMenuClick();
        QCOMPARE(answerer.extra, 0);
    }
    QCOMPARE(offered, QStringLiteral("テスト"));
    // テスト in code page 932
    QCOMPARE(ReadLibrary(), Record(givens.toLatin1(), QByteArray::fromHex("836583588367")));
    // After the save only the givens remain, in the cells and in both arrays.
    QCOMPARE(Cells(), givens);
    QCOMPARE(LockedCells(), GivenMask(givens));
    QCOMPARE(Digits(grid), givens);
    QCOMPARE(Digits(problem), givens);
    QCOMPARE(Form1->StatusText(), QString());
    QVERIFY(ProblemIsSet());

    {
        // A third save offers an empty comment, since the completed save emptied it.
        ModalAnswerer answerer({AnswerComment(&offered, QString(), false)});
        Form1->SaveMenuClick();
    }
    QCOMPARE(offered, QString());
}

void TestCommands::failedSaveKeepsTheBoard()
{
    QVERIFY(QDir().mkdir(QStringLiteral("sudoku.db")));  // neither readable nor writable as a file
    Type(QStringLiteral("53") + QString(79, u' '));
    Form1->lockmenuClick();
    Type(QString(kEmptyBoard).replace(2, 1, u'4'));
    const QString board = Cells();
    const QString gridBefore = Digits(grid);
    const QString problemBefore = Digits(problem);

    QString offered;
    // The first action answers the comment dialog with OK, and the second presses OK on the error
    // box.
    ModalAnswerer answerer({AnswerComment(&offered, QStringLiteral("lost"), true),
                            [](QWidget* box) { PressMessageButton(box, "OK"); }});
    Form1->SaveMenuClick();

    QCOMPARE(answerer.extra, 0);
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.messages[0].text, QStringLiteral("問題を保存できませんでした"));
    QCOMPARE(answerer.messages[0].caption, QStringLiteral("Morvasta solver"));
    QCOMPARE(Cells(), board);
    QCOMPARE(Digits(grid), gridBefore);
    QCOMPARE(Digits(problem), problemBefore);
    // A failed save keeps the comment that was typed.
    QCOMPARE(CommentForm->CommentEdit->text(), QStringLiteral("lost"));
    QVERIFY(ProblemIsSet());
}

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
