// Undo and redo of the board window: each command that changes the board is
// one step, undone and redone exactly; the 編集 menu follows the history,
// and its keys work in a focused cell too.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>

#include "temporary_settings.h"
#include "board_parts.h"
#include "board_state.h"
#include "comment_form.h"
#include "form1.h"
#include "modal_answer.h"
#include "puzzle_library.h"
#include "search_stop.h"
#include "solution_count_panel.h"

namespace {

// QTRY_COMPARE_WITH_TIMEOUT polls the count panel's text until it matches or this many
// milliseconds pass, so the solution count may arrive some time after the board changes without
// failing the test.
constexpr int kCountWait = 5000;  // ms; a count of these boards takes far less

// Boards are 81 characters, row-major, a space for an empty cell.
const QString kPuzzle = QStringLiteral(
    "53  7    6  195    98    6 8   6   34  8 3  17   2   6 6    28    419  5    8  79");
// The solution of kPuzzle; its cell 2 holds the 4 that kStart types, so solving from kStart
// reaches this board.
const QString kSolution = QStringLiteral(
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179");
// The empty board in the same notation; it also serves as a givens mask with no given.
const QString kEmpty(81, u' ');
// Another puzzle for the paste and the open: the first solution of the empty
// board with its top row emptied.
const QString kOther = QString(9, u' ') + QStringLiteral(
    "456789123789123456214365897365897214897214365531642978642978531978531642");

// The board is taken by value, so only the copy is changed and the caller's string stays as it
// was. For example, With(kStart, 3, u'6') is kStart with 6 in row 1, column 4. It is used on
// givens masks too, as in With(puzzleGivens, 2, u'x').
QString With(QString board, int cell, QChar digit)
{
    board[cell] = digit;
    return board;
}

// The board the tests start from: kPuzzle set as the problem, a 4 typed in
// cell 2 (the solution's digit).
const QString kStart = With(kPuzzle, 2, u'4');

// A library that offers the one puzzle it was built with, so QTableMenuClick opens that puzzle
// with no dialog; AddPuzzle refuses every save by returning false.
class OneChoiceLibrary : public PuzzleLibrary {
public:
    explicit OneChoiceLibrary(std::string puzzle) : puzzle(std::move(puzzle)) {}
    std::optional<std::string> ChoosePuzzle() override { return puzzle; }
    bool AddPuzzle(const std::string&, const std::string&) override { return false; }

private:
    std::string puzzle;
};

// Reads 81 values, such as the global grid or problem, into the board notation of kPuzzle: 1 to 9
// become their digit and anything else, 0 included, a space. For example, values {5, 3, 0, ...}
// give "53 ...". The pointer must reach at least 81 values.
QString Digits(const std::int32_t* values)
{
    QString board;
    for (int i = 0; i < 81; ++i)
        board += values[i] >= 1 && values[i] <= 9 ? QChar(u'0' + values[i]) : QChar(u' ');
    return board;
}

// Everything a step restores, in one comparable record.
struct BoardView {
    // Only a leading digit counts, so a cell whose text is " " reads as empty.
    QString shown;  // each cell's value as its text shows it
    // 'x' where the cell is read-only, the way givens are marked in the data rows.
    QString givens;
    // The name of each cell's base colour, so a step that restores digits but not their colouring
    // shows up.
    QStringList colours;
    QString grid;
    QString problem;
    // Each checked item's name followed by '+' when enabled or '-' when disabled.
    QStringList menus;

    // The defaulted comparison lets QCOMPARE check every field at once; toString below gives a
    // failed comparison something readable to print.
    bool operator==(const BoardView&) const = default;
};

// QCOMPARE finds this overload by argument-dependent lookup, since both it and BoardView sit in
// the same namespace. QTest::toString hands back a char* that QTest frees. The colours are left
// out of the printed text.
char* toString(const BoardView& view)
{
    return QTest::toString(QStringLiteral("shown[%1] givens[%2] grid[%3] problem[%4] %5")
                               .arg(view.shown, view.givens, view.grid, view.problem,
                                    view.menus.join(u' ')));
}

// A library that stores every puzzle saved into it.
class SavingLibrary : public PuzzleLibrary {
public:
    // The list pointer must outlive the library; here it is the global savedPuzzles. ChoosePuzzle
    // offers nothing, and AddPuzzle appends the puzzle and reports success.
    explicit SavingLibrary(QStringList* saved) : saved(saved) {}
    std::optional<std::string> ChoosePuzzle() override { return std::nullopt; }
    bool AddPuzzle(const std::string& puzzle, const std::string&) override
    {
        saved->append(QString::fromStdString(puzzle));
        return true;
    }

private:
    QStringList* saved;
};

// Cleared in init, so each test and each data row starts with nothing saved.
QStringList savedPuzzles;  // what the SavingLibrary of a test stored

// Made in init and deleted in cleanup, so each test function and each data row works on a fresh
// board window.
TForm1* window = nullptr;

QLineEdit* Cell(int index)
{
    return window->Cells()[index];
}

// Activating the window first lets setFocus take effect. QTRY_VERIFY then polls until the cell
// reports focus, because focus can arrive after this call returns.
void Focus(int index)
{
    // A message box just closed leaves no window active on this platform.
    QApplication::setActiveWindow(window);
    Cell(index)->setFocus();
    QTRY_VERIFY(Cell(index)->hasFocus());
}

using Route = void (*)();

}  // namespace

// Registers Route with Qt's meta-type system so addColumn<Route> and QFETCH can carry the function
// pointers. The macro specializes a Qt template, so it stands at global scope after the namespace
// closes.
Q_DECLARE_METATYPE(Route)

class TestUndo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editMenuFollowsFile();
    void eachCommandIsOneStep_data();
    void eachCommandIsOneStep();
    void commandsThatChangeNothingMakeNoStep_data();
    void commandsThatChangeNothingMakeNoStep();
    void menuItemsFollowTheHistory();
    void keysUndoAndRedo_data();
    void keysUndoAndRedo();
    void undoBackToEmptyAndRedoToSolved();
    void statusAndCountFollowTheRestoredBoard();
    void cellMenuUndoesTheBoard();

private:
    static BoardView View();
    static QUndoStack* History();
    // Looks up a menu action of the current window by its object name.
    static QAction* Item(const char* name) { return MenuItem(window, name); }
    // Pastes kStart's puzzle as the set problem and types its 4.
    static void Start();

    // Holds settings.ini for every window made in init. It lives as long as the test object, so
    // settings written in one test are read by the next.
    QTemporaryDir dir;
};

void TestUndo::initTestCase()
{
    QVERIFY(dir.isValid());
}

void TestUndo::init()
{
    // The board lives in the global grid and problem arrays, not in the window, so they are zeroed
    // before each new window to drop whatever the previous test left.
    std::fill(std::begin(grid), std::end(grid), 0);
    std::fill(std::begin(problem), std::end(problem), 0);
    window = new TForm1(nullptr, std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                                             QSettings::IniFormat));
    window->show();
    // The comment form gets the window as its parent, so deleting the window in cleanup deletes
    // the form too.
    CommentForm = new TCommentForm(window);
    window->SetDialogs(nullptr, CommentForm);
    savedPuzzles.clear();
    // Keys and shortcuts sent by QTest reach only the active window, so the test waits until this
    // one is active.
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestUndo::cleanup()
{
    delete window;  // and its comment dialog
    window = nullptr;
    // The form went with the window; resetting the pointer keeps the next test from seeing a
    // deleted form.
    CommentForm = nullptr;
}

// Reads the widgets and the global arrays side by side, so a step that restores one but not the
// other gives a different view.
BoardView TestUndo::View()
{
    BoardView view;
    for (QLineEdit* cell : window->Cells()) {
        const QString text = cell->text();
        view.shown += !text.isEmpty() && text[0] >= u'1' && text[0] <= u'9' ? text[0] : QChar(u' ');
        view.givens += cell->isReadOnly() ? u'x' : u' ';
        view.colours << cell->palette().color(QPalette::Base).name();
    }
    view.grid = Digits(grid);
    view.problem = Digits(problem);
    // These five items change with whether a problem is set and with what the board holds.
    for (const char* item : {"lockmenu", "unlockmenu", "Resolvemenu", "SaveMenu", "Hint1"})
        view.menus << QString::fromLatin1(item) + (Item(item)->isEnabled() ? u'+' : u'-');
    return view;
}

QUndoStack* TestUndo::History()
{
    // Found by object name; the result is null if the window has no such child.
    return window->findChild<QUndoStack*>(QStringLiteral("BoardHistory"));
}

void TestUndo::Start()
{
    // The clipboard holds kPuzzle with dots for empty cells, and the paste sets it as the problem;
    // the data rows expect its digits to be givens.
    QGuiApplication::clipboard()->setText(QString(kPuzzle).replace(u' ', u'.'));
    window->PasteMenuClick();
    // Cell 2 is empty in kPuzzle, so the typed 4 is an entry, not a given.
    QTest::keyClick(Cell(2), Qt::Key_4);
    QCOMPARE(Digits(grid), kStart);
}

void TestUndo::editMenuFollowsFile()
{
    const QList<QAction*> bar = window->menuBar()->actions();
    QCOMPARE(bar.value(0)->text(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(bar.value(1)->text(), QStringLiteral("編集(&E)"));
    const QList<QAction*> items = bar.value(1)->menu()->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0], Item("UndoMenu"));
    QCOMPARE(items[1], Item("RedoMenu"));
    QCOMPARE(items[0]->text(), QStringLiteral("元に戻す(&U)"));
    QCOMPARE(items[1]->text(), QStringLiteral("やり直し(&R)"));
    QCOMPARE(items[0]->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    QCOMPARE(items[1]->shortcuts(), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                         QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QCOMPARE(Item("PasteMenu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    QCOMPARE(Item("CopyMenu")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    // The 編集 menu shows in the window's font families, not a default one.
    QCOMPARE(bar.value(1)->menu()->font().families(), window->font().families());
}

// Each row starts from kStart (a set problem and a typed 4), prepares, runs
// one command and checks the board it leaves; undo gives back the board
// before the command, redo the one after, again and again.
void TestUndo::eachCommandIsOneStep_data()
{
    // Runs after Start but before the before-snapshot, so its changes belong to the board that
    // undo must return to, not to the undone step.
    QTest::addColumn<Route>("prepare");
    QTest::addColumn<Route>("command");
    QTest::addColumn<QString>("gridAfter");
    QTest::addColumn<QString>("givensAfter");  // 'x' for a given
    QTest::addColumn<bool>("setAfter");

    // A captureless lambda converts to Route, for rows that need no preparation.
    const Route nothing = [] {};
    // 'x' wherever kPuzzle has a digit; for example, "53  7" gives "xx  x".
    const QString puzzleGivens = [] {
        QString mask;
        for (QChar c : kPuzzle)
            mask += c == u' ' ? u' ' : u'x';
        return mask;
    }();
    const QString noGivens = kEmpty;

    QTest::newRow("typed digit") << nothing << Route([] { QTest::keyClick(Cell(3), Qt::Key_6); })
                                 << With(kStart, 3, u'6') << puzzleGivens << true;
    // Typing 5 over cell 2's 4 is refused and leaves the cell blank, yet that still counts as one
    // step: the expected grid is kPuzzle.
    QTest::newRow("refused digit blanks the cell") << nothing
        << Route([] { QTest::keyClick(Cell(2), Qt::Key_5); }) << kPuzzle << puzzleGivens << true;
    QTest::newRow("pop-up digit") << nothing << Route([] {
        Focus(3);
        MenuItem(window, "n6Menu")->trigger();
    }) << With(kStart, 3, u'6') << puzzleGivens << true;
    QTest::newRow("pop-up blank") << nothing << Route([] {
        Focus(2);
        MenuItem(window, "spacePMenu")->trigger();
    }) << kPuzzle << puzzleGivens << true;
    // Shift+Insert is the line edit's own paste key; with "7" on the clipboard it puts 7 in cell
    // 3.
    QTest::newRow("cell's own paste") << nothing << Route([] {
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        Focus(3);
        QTest::keyClick(Cell(3), Qt::Key_Insert, Qt::ShiftModifier);
    }) << With(kStart, 3, u'7') << puzzleGivens << true;
    QTest::newRow("cell's own delete") << nothing << Route([] {
        Focus(2);
        // With the cursor before the digit, Delete removes it.
        Cell(2)->setCursorPosition(0);
        QTest::keyClick(Cell(2), Qt::Key_Delete);
    }) << kPuzzle << puzzleGivens << true;
    // The preparation unsets the problem so lockmenu can set it again. The typed 4 in cell 2 then
    // becomes a given as well, hence the extra 'x'.
    QTest::newRow("問題設定") << Route([] { window->unlockmenuClick(); })
                              << Route([] { window->lockmenuClick(); }) << kStart
                              << With(puzzleGivens, 2, u'x') << true;
    // Unsetting keeps every digit but leaves no givens, and unlockmenu turns disabled.
    QTest::newRow("設定解除") << nothing << Route([] { window->unlockmenuClick(); }) << kStart
                              << noGivens << false;
    // With a problem set, クリア keeps the givens and drops only the typed 4; with none set, it
    // empties the board.
    QTest::newRow("クリア, set") << nothing << Route([] { window->Clear1Click(); }) << kPuzzle
                                 << puzzleGivens << true;
    QTest::newRow("クリア, unset") << Route([] { window->unlockmenuClick(); })
                                   << Route([] { window->Clear1Click(); }) << kEmpty << noGivens
                                   << false;
    // The comment form is accepted as soon as it opens. The library receives kPuzzle without the
    // typed 4, and the board keeps only the givens.
    QTest::newRow("問題の保存 clears the entries") << nothing << Route([] {
        window->SetPuzzleLibrary(std::make_unique<SavingLibrary>(&savedPuzzles));
        WhenModalOpens([](QWidget* w) {
            if (w == CommentForm)
                CommentForm->accept();
        });
        window->SaveMenuClick();
        QCOMPARE(savedPuzzles, QStringList{kPuzzle});
    }) << kPuzzle << puzzleGivens << true;
    QTest::newRow("paste") << nothing << Route([] {
        // This paste uses '0' for empty cells, where Start uses '.'. The givens mask is nine empty
        // cells followed by 72 givens.
        QGuiApplication::clipboard()->setText(QString(kOther).replace(u' ', u'0'));
        window->PasteMenuClick();
    }) << kOther << QString(9, u' ') + QString(72, u'x') << true;
    QTest::newRow("open from the list") << nothing << Route([] {
        window->SetPuzzleLibrary(std::make_unique<OneChoiceLibrary>(kOther.toStdString()));
        window->QTableMenuClick();
    }) << kOther << QString(9, u' ') + QString(72, u'x') << true;
    // The message box after the first solution is answered キャンセル, and the board ends on kSolution.
    QTest::newRow("解く, stopped at the first solution") << nothing << Route([] {
        AnswerMessageBox(nullptr, QStringLiteral("キャンセル"));
        window->ResolvemenuClick();
    }) << kSolution << puzzleGivens << true;
    QTest::newRow("解く to the end") << nothing << Route([] {
        // Both message boxes of a full solve are answered OK; answers.messages confirms that
        // exactly two were shown.
        ModalAnswerer answers({[](QWidget* w) { PressMessageButton(w, QStringLiteral("OK")); },
                               [](QWidget* w) { PressMessageButton(w, QStringLiteral("OK")); }});
        window->ResolvemenuClick();
        QCOMPARE(answers.messages.size(), 2);
    }) << kSolution << puzzleGivens << true;
    // The preparation solves the board, so 解く前に戻す takes it back to kStart as a step of its own.
    QTest::newRow("解く前に戻す") << Route([] {
        AnswerMessageBox(nullptr, QStringLiteral("キャンセル"));
        window->ResolvemenuClick();
    }) << Route([] { window->RecoveryMenuClick(); }) << kStart << puzzleGivens << true;
}

void TestUndo::eachCommandIsOneStep()
{
    QFETCH(Route, prepare);
    QFETCH(Route, command);
    QFETCH(QString, gridAfter);
    QFETCH(QString, givensAfter);
    QFETCH(bool, setAfter);

    Start();
    prepare();
    const BoardView before = View();
    const int steps = History()->count();

    command();
    const BoardView after = View();
    QCOMPARE(after.grid, gridAfter);
    QCOMPARE(after.shown, gridAfter);
    QCOMPARE(after.givens, givensAfter);
    QCOMPARE(Item("unlockmenu")->isEnabled(), setAfter);
    QCOMPARE(History()->count(), steps + 1);

    // Two rounds show that undo and redo can be repeated and that neither adds to the history; the
    // count is checked again after the loop.
    for (int round = 0; round < 2; ++round) {
        Item("UndoMenu")->trigger();
        const BoardView undone = View();
        QCOMPARE(undone.grid, before.grid);
        QCOMPARE(undone.problem, before.problem);
        QCOMPARE(undone.shown, before.shown);
        QCOMPARE(undone.givens, before.givens);
        QCOMPARE(undone.colours, before.colours);
        QCOMPARE(undone.menus, before.menus);
        Item("RedoMenu")->trigger();
        QCOMPARE(View(), after);
    }
    QCOMPARE(History()->count(), steps + 1);
    QVERIFY(savedPuzzles.size() <= 1);  // the library is never part of a step
}

void TestUndo::commandsThatChangeNothingMakeNoStep_data()
{
    QTest::addColumn<Route>("command");
    // The arrow only moves the caret, and the cell's value stays as it was.
    QTest::newRow("arrow key") << Route([] { QTest::keyClick(Cell(3), Qt::Key_Right); });
    // Cell 0 holds a given 5, so typing there changes nothing.
    QTest::newRow("digit in a given") << Route([] { QTest::keyClick(Cell(0), Qt::Key_5); });
    QTest::newRow("ヒント") << Route([] {
        AnswerMessageBox(nullptr, QStringLiteral("OK"));
        Focus(3);
        window->hintPMenuClick();
    });
    // The seam keeps the search running until a stop is requested, so the progress dialog stays
    // open. Rejecting the dialog must make SearchStopRequested return true, or the seam never
    // returns. The seam is cleared afterwards so other rows search normally.
    QTest::newRow("解く cancelled at the dialog") << Route([] {
        window->SetSearchSeam([] {
            while (!SearchStopRequested())
                QThread::msleep(1);
        });
        WhenModalOpens([](QWidget* w) {
            if (w->objectName() == QStringLiteral("SearchProgressDialog"))
                QMetaObject::invokeMethod(w, "reject");
        });
        window->ResolvemenuClick();
        window->SetSearchSeam(nullptr);
    });
    QTest::newRow("copy") << Route([] { window->CopyMenuClick(); });
    // Clipboard text with no puzzle brings a message answered OK, and the board stays as it was.
    QTest::newRow("paste of no puzzle") << Route([] {
        QGuiApplication::clipboard()->setText(QStringLiteral("なし"));
        AnswerMessageBox(nullptr, QStringLiteral("OK"));
        window->PasteMenuClick();
    });
}

void TestUndo::commandsThatChangeNothingMakeNoStep()
{
    QFETCH(Route, command);
    Start();
    const BoardView before = View();
    const int steps = History()->count();
    command();
    QCOMPARE(View(), before);
    QCOMPARE(History()->count(), steps);
}

void TestUndo::menuItemsFollowTheHistory()
{
    QAction* undo = Item("UndoMenu");
    QAction* redo = Item("RedoMenu");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // With nothing to undo or redo the keys do nothing, in a cell too.
    Focus(0);
    // With an empty history these keys neither blank the focused cell nor move the focus.
    for (const char* key : {"Ctrl+Z", "Ctrl+Y", "Ctrl+Shift+Z"})
        QTest::keySequence(Cell(0), QKeySequence(QString::fromLatin1(key)));
    QVERIFY(Cell(0)->hasFocus());
    QCOMPARE(Cell(0)->text(), QString());
    QTest::keyClick(Cell(0), Qt::Key_5);
    QTest::keySequence(Cell(1), QKeySequence(QStringLiteral("Ctrl+Y")));
    QCOMPARE(Cell(0)->text(), QStringLiteral("5"));
    QVERIFY(Cell(1)->hasFocus());
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // A new change after an undo drops what could be redone.
    undo->trigger();
    QTest::keyClick(Cell(1), Qt::Key_6);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    QCOMPARE(Digits(grid), QStringLiteral(" 6") + QString(79, u' '));
}

// The keys work with the focus in a cell, where Ctrl+letters otherwise
// blank it, and in a given, where typed keys only beep.
void TestUndo::keysUndoAndRedo_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<QKeySequence>("redoKey");
    QTest::newRow("editable cell, Ctrl+Y") << 3 << QKeySequence(QStringLiteral("Ctrl+Y"));
    QTest::newRow("editable cell, Ctrl+Shift+Z") << 3 << QKeySequence(QStringLiteral("Ctrl+Shift+Z"));
    QTest::newRow("given, Ctrl+Y") << 0 << QKeySequence(QStringLiteral("Ctrl+Y"));
}

void TestUndo::keysUndoAndRedo()
{
    QFETCH(int, focus);
    QFETCH(QKeySequence, redoKey);
    Start();
    // This adds a second step on top of Start's typed 4, so two undos lead back to kPuzzle and two
    // redos to the typed board.
    QTest::keyClick(Cell(3), Qt::Key_6);
    const BoardView typed = View();
    Focus(focus);
    const QString focusedText = Cell(focus)->text();

    QTest::keySequence(Cell(focus), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(Digits(grid), kStart);
    // An emptied cell shows a single space, not an empty string.
    QCOMPARE(Cell(3)->text(), QStringLiteral(" "));
    QVERIFY(Cell(focus)->hasFocus());  // the undo moves no focus
    QTest::keySequence(Cell(focus), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(Digits(grid), kPuzzle);
    QTest::keySequence(Cell(focus), redoKey);
    QCOMPARE(Digits(grid), kStart);
    QTest::keySequence(Cell(focus), redoKey);
    QCOMPARE(View(), typed);
    // When the focus sits in another cell, the keys leave that cell's text untouched; cell 3's own
    // text changes with the undo and redo.
    if (focus != 3)
        QCOMPARE(Cell(focus)->text(), focusedText);
}

// The whole way of a user: typed, pop-up and pasted digits, set as the
// problem and solved; then undone back to the empty board and redone to the
// solved one.
void TestUndo::undoBackToEmptyAndRedoToSolved()
{
    // Six steps in all: two typed digits, the pop-up 7, the pasted 6, setting the problem and the
    // solve, which the count below checks.
    QTest::keyClick(Cell(0), Qt::Key_5);
    QTest::keyClick(Cell(1), Qt::Key_3);
    Focus(4);
    MenuItem(window, "n7Menu")->trigger();
    QGuiApplication::clipboard()->setText(QStringLiteral("6"));
    Focus(9);
    QTest::keyClick(Cell(9), Qt::Key_Insert, Qt::ShiftModifier);
    window->lockmenuClick();
    AnswerMessageBox(nullptr, QStringLiteral("キャンセル"));
    window->ResolvemenuClick();
    const BoardView solved = View();
    QCOMPARE(History()->count(), 6);

    Focus(20);
    for (int i = 0; i < 6; ++i)
        QTest::keySequence(Cell(20), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(Digits(grid), kEmpty);
    QCOMPARE(Digits(problem), kEmpty);
    // The set problem is undone too, so no cell is a given and lockmenu turns enabled again.
    QCOMPARE(View().givens, kEmpty);
    QVERIFY(Item("lockmenu")->isEnabled());
    QVERIFY(!Item("UndoMenu")->isEnabled());
    for (int i = 0; i < 6; ++i)
        Item("RedoMenu")->trigger();
    QCOMPARE(View(), solved);
    QVERIFY(!Item("RedoMenu")->isEnabled());
}

void TestUndo::statusAndCountFollowTheRestoredBoard()
{
    // The solution with one hole: its digit completes the board.
    window->SetPuzzleLibrary(std::make_unique<OneChoiceLibrary>(With(kSolution, 80, u' ').toStdString()));
    window->QTableMenuClick();
    QTRY_COMPARE_WITH_TIMEOUT(window->CountPanel()->Text(), QStringLiteral("解: 1つ"), kCountWait);
    QTest::keyClick(Cell(80), Qt::Key_9);
    QCOMPARE(window->StatusText(), QStringLiteral("   *** おめでとう！正解です ***"));

    Item("UndoMenu")->trigger();
    QCOMPARE(window->StatusText(), QString());
    // Undoing the open returns to the fresh window's empty board, which has two or more solutions;
    // redoing both steps brings back the solved board, its status and its count.
    Item("UndoMenu")->trigger();  // the open
    QTRY_COMPARE_WITH_TIMEOUT(window->CountPanel()->Text(), QStringLiteral("解: 2つ以上"), kCountWait);
    Item("RedoMenu")->trigger();
    Item("RedoMenu")->trigger();
    QCOMPARE(window->StatusText(), QStringLiteral("   *** おめでとう！正解です ***"));
    QTRY_COMPARE_WITH_TIMEOUT(window->CountPanel()->Text(), QStringLiteral("解: 1つ"), kCountWait);
}

// The cell's own menu offers 元に戻す and やり直し: they are the board's.
void TestUndo::cellMenuUndoesTheBoard()
{
    Start();
    QTest::keyClick(Cell(3), Qt::Key_6);
    // The menu is owned here and deleted at scope end; its actions are found by the object names
    // "edit-undo" and "edit-redo".
    std::unique_ptr<QMenu> menu(window->CreateCellMenu(Cell(5)));
    QAction* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
    QAction* redo = menu->findChild<QAction*>(QStringLiteral("edit-redo"));
    QVERIFY(undo && redo);
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    undo->trigger();
    QCOMPARE(Digits(grid), kStart);
    // The menu is built again so the redo action checked is one made after the undo.
    menu.reset(window->CreateCellMenu(Cell(5)));
    redo = menu->findChild<QAction*>(QStringLiteral("edit-redo"));
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(Digits(grid), With(kStart, 3, u'6'));
}

QTEST_MAIN(TestUndo)
#include "test_undo.moc"
