// Typed and pop-up entry, auto-select, problem setting and clearing on a
// shown board window, driven by real key and mouse events.
#include <QAction>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "form1_test_access.h"
#include "sound.h"
#include "temporary_settings.h"

namespace {

// The status text shown when a typed or chosen digit completes the board.
const QString kSolved = QStringLiteral("   *** おめでとう！正解です ***");
const QString kOldStatus = QStringLiteral("old status");
// The base colour that a given cell shows.
const QColor kSkyBlue(166, 202, 240);

// Calls `act` with the pop-up menu as soon as one is open (polls every 10 ms).
void WhenPopupOpens(std::function<void(QMenu*)> act, int triesLeft = 500)
{
    // Retries every 10 ms, up to 500 times, which is about five seconds; it runs from timers
    // because opening a menu blocks the caller in the menu's own event loop.
    QTimer::singleShot(10, [act, triesLeft] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()); menu && menu->isVisible())
            act(menu);
        else if (triesLeft > 0)
            WhenPopupOpens(act, triesLeft - 1);
    });
}

// A valid full board: shifting rows of 1..9.
int SolutionAt(int index)
{
    // Each row starts 3 further along, plus 1 more per band; index 9 (row 1) gives 4, index 27
    // (row 3) gives (9 + 1) % 9 + 1 = 2, and index 80 gives 34 % 9 + 1 = 8.
    const int row = index / 9, column = index % 9;
    return (row * 3 + row / 3 + column) % 9 + 1;
}

}  // namespace

class TestEntry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedKeys_data();
    void typedKeys();
    void completionByTypingAndItsRemoval();
    void keysTheCellKeepsEditWhatItShows();
    void onlyTheFocusedCellShowsASelection_data();
    void onlyTheFocusedCellShowsASelection();
    void autoSelectOnlyForKeyboardAndProgramFocus();
    void focusReturningFromElsewhereSelectsNothing_data();
    void focusReturningFromElsewhereSelectsNothing();
    void inputMethodsAreOffOnTheCells();

    void popupEntry_data();
    void popupEntry();
    void popupCompletion();
    void popupThroughRightClickOnTheWindow();
    void rightClickOnACellOpensItsOwnMenu();
    void menusUseTheWindowsFont_data();
    void menusUseTheWindowsFont();
    void cellMenuShowsNoShortcuts();

    void settingAndReleasingSwitchTheMenuItems();
    void settingMakesGivensOfDigitCells_data();
    void settingMakesGivensOfDigitCells();
    void settingCapturesTheGivensAsTheProblem();
    void cellColours();
    void clear_data();
    void clear();
    void resettingAfterReleaseTakesTheBoardAsItIsNow();

private:
    // Board presets: "index:digit" entries; a leading '#' makes the cell a given.
    void SetBoard(const QString& entries);
    void FocusCell(int index);
    // Through the window system, which turns the click into a context-menu request.
    void RightClick(QWidget* widget, QPoint at);
    QLineEdit* Focused() const;
    int FocusedIndex() const;
    int Count(Sound sound) const;
    QColor BaseColourShown(QLineEdit* cell) const;

    // Each test gets its own window; the global Form1 points at it while the test runs.
    std::unique_ptr<TForm1> form;
    // The sounds played, in order, as reported by the observer set in init().
    std::vector<Sound> sounds;
};

void TestEntry::init()
{
    // grid and problem are global arrays that outlive each window, so they are zeroed before the
    // new window is made.
    std::fill(std::begin(grid), std::end(grid), 0);
    std::fill(std::begin(problem), std::end(problem), 0);
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    form->show();
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    sounds.clear();
    // The observer captures this fixture, and cleanup() removes it before the window goes.
    SetSoundObserver([this](Sound s) { sounds.push_back(s); });
}

void TestEntry::cleanup()
{
    // Nulls the global pointer before destroying the window, so nothing reaches a deleted window
    // through Form1.
    SetSoundObserver(nullptr);
    Form1 = nullptr;
    form.reset();
}

void TestEntry::SetBoard(const QString& entries)
{
    // For example, "#10:5 11:7" puts a locked 5 at index 10 and an editable 7 at index 11; it sets
    // the text and grid only, not the problem.
    for (QString entry : entries.split(u' ', Qt::SkipEmptyParts)) {
        const bool given = entry.startsWith(u'#');
        if (given)
            entry.remove(0, 1);
        const int index = entry.section(u':', 0, 0).toInt();
        const int digit = entry.section(u':', 1, 1).toInt();
        grid[index] = digit;
        form->Cells()[index]->setText(QString::number(digit));
        if (given)
            TForm1TestAccess::LockCell(*form, form->Cells()[index]);
    }
}

void TestEntry::FocusCell(int index)
{
    form->Cells()[index]->setFocus();
    // QTRY waits because the focus change is delivered through the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), form->Cells()[index]);
}

void TestEntry::RightClick(QWidget* widget, QPoint at)
{
    // The click goes to the native window at the mapped point, so the widget under that point is
    // found by hit-testing.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, widget->mapTo(form.get(), at));
}

QLineEdit* TestEntry::Focused() const
{
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

int TestEntry::FocusedIndex() const
{
    // -1 when the focus is on no cell.
    const auto it = std::find(form->Cells().begin(), form->Cells().end(), QApplication::focusWidget());
    return it == form->Cells().end() ? -1 : int(it - form->Cells().begin());
}

int TestEntry::Count(Sound sound) const
{
    return int(std::count(sounds.begin(), sounds.end(), sound));
}

// Grabs the rendered widget and reads one pixel just below the frame's top edge, where the base
// colour shows and no glyph does.
QColor TestEntry::BaseColourShown(QLineEdit* cell) const
{
    // Just inside the frame, above the glyph.
    return cell->grab().toImage().pixelColor(cell->width() / 2, 3);
}

// ---------------------------------------------------------------- typing

void TestEntry::typedKeys_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("cellText");  // the text of the cell typed in
    QTest::addColumn<int>("gridValue");     // its grid entry
    QTest::addColumn<int>("focus");         // the cell focused afterwards
    QTest::addColumn<QString>("selected");  // that cell's selected text
    QTest::addColumn<int>("caret");         // and its caret
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("beeps");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    // The next cell holds a 7 wherever it shows whether it is selected.
    QTest::newRow("accepted digit") << "11:7" << 10 << int(Qt::Key_5) << none
                                    << "5" << 5 << 11 << "" << 0 << "" << 0;
    // Index 12 is in row 1 with index 10, so the 5 is refused: the cell is blanked, one beep
    // sounds, and the focus stays.
    QTest::newRow("refused by its row") << "11:7 12:5" << 10 << int(Qt::Key_5) << none
                                        << " " << 0 << 10 << "" << 1 << "" << 1;
    // Index 37 is row 4, column 1, the same column as index 10.
    QTest::newRow("refused by its column") << "37:5" << 10 << int(Qt::Key_5) << none
                                           << " " << 0 << 10 << "" << 1 << "" << 1;
    // Index 20 is row 2, column 2, in the same top-left box as index 10 (row 1, column 1).
    QTest::newRow("refused by its box") << "20:5" << 10 << int(Qt::Key_5) << none
                                        << " " << 0 << 10 << "" << 1 << "" << 1;
    // Typing the digit a cell already holds blanks it and beeps, like a refused digit.
    QTest::newRow("same digit retyped") << "10:5" << 10 << int(Qt::Key_5) << none
                                        << " " << 0 << 10 << "" << 1 << "" << 1;
    QTest::newRow("other digit over a filled cell") << "10:5 11:7" << 10 << int(Qt::Key_6) << none
                                                    << "6" << 6 << 11 << "" << 0 << "" << 0;
    // Zero and each of the following non-digit keys blank the cell and move on, with the next cell
    // selected and the status cleared.
    QTest::newRow("zero") << "10:5 11:7" << 10 << int(Qt::Key_0) << none
                          << " " << 0 << 11 << "7" << 1 << "" << 0;
    QTest::newRow("space") << "11:7" << 10 << int(Qt::Key_Space) << none
                           << " " << 0 << 11 << "7" << 1 << "" << 0;
    QTest::newRow("letter") << "10:5 11:7" << 10 << int(Qt::Key_A) << none
                            << " " << 0 << 11 << "7" << 1 << "" << 0;
    QTest::newRow("Enter") << "10:5 11:7" << 10 << int(Qt::Key_Return) << none
                           << " " << 0 << 11 << "7" << 1 << "" << 0;
    QTest::newRow("Escape") << "10:5 11:7" << 10 << int(Qt::Key_Escape) << none
                            << " " << 0 << 11 << "7" << 1 << "" << 0;
    QTest::newRow("Ctrl+X") << "10:5 11:7" << 10 << int(Qt::Key_X) << ctrl
                            << " " << 0 << 11 << "7" << 1 << "" << 0;
    // With Control held, a digit key changes nothing, and the status stays.
    QTest::newRow("Ctrl+digit types nothing") << "10:3 11:7" << 10 << int(Qt::Key_5) << ctrl
                                              << "3" << 3 << 10 << "3" << 1 << kOldStatus << 0;
    // Moving on from the last cell wraps round to index 0.
    QTest::newRow("digit in Edit80 wraps") << "0:7" << 80 << int(Qt::Key_5) << none
                                           << "5" << 5 << 0 << "" << 0 << "" << 0;
    // Backspace blanks the cell and moves back one cell, selecting it.
    QTest::newRow("Backspace") << "9:7 10:5" << 10 << int(Qt::Key_Backspace) << none
                               << " " << 0 << 9 << "7" << 1 << "" << 0;
    // There is no cell before index 0, so the focus stays.
    QTest::newRow("Backspace in Edit0") << "0:5" << 0 << int(Qt::Key_Backspace) << none
                                        << " " << 0 << 0 << "" << 1 << "" << 0;

    // Arrows move the focus only: the cell keeps its text, the status stays.
    QTest::newRow("left from Edit9") << "8:7 9:5" << 9 << int(Qt::Key_Left) << none
                                     << "5" << 5 << 8 << "7" << 1 << kOldStatus << 0;
    QTest::newRow("right from Edit8") << "8:5 9:7" << 8 << int(Qt::Key_Right) << none
                                      << "5" << 5 << 9 << "7" << 1 << kOldStatus << 0;
    // Cell 10 is never set in this row, so its text is empty, not a space.
    QTest::newRow("up from Edit10") << "1:7" << 10 << int(Qt::Key_Up) << none
                                    << "" << 0 << 1 << "7" << 1 << kOldStatus << 0;
    QTest::newRow("down from Edit0") << "9:7" << 0 << int(Qt::Key_Down) << none
                                     << "" << 0 << 9 << "7" << 1 << kOldStatus << 0;
    QTest::newRow("down from Edit71") << "80:7" << 71 << int(Qt::Key_Down) << none
                                      << "" << 0 << 80 << "7" << 1 << kOldStatus << 0;
    // At the edge of the board the focus stays, and only the caret moves within the cell.
    QTest::newRow("left in Edit0 stays") << "0:5" << 0 << int(Qt::Key_Left) << none
                                         << "5" << 5 << 0 << "" << 0 << kOldStatus << 0;
    QTest::newRow("right in Edit80 stays") << "80:5" << 80 << int(Qt::Key_Right) << none
                                           << "5" << 5 << 80 << "" << 1 << kOldStatus << 0;
    QTest::newRow("up in Edit8 stays") << "" << 8 << int(Qt::Key_Up) << none
                                       << "" << 0 << 8 << "" << 0 << kOldStatus << 0;
    QTest::newRow("down in Edit72 stays") << "" << 72 << int(Qt::Key_Down) << none
                                          << "" << 0 << 72 << "" << 0 << kOldStatus << 0;
    QTest::newRow("Tab") << "10:5 11:7" << 10 << int(Qt::Key_Tab) << none
                         << "5" << 5 << 11 << "7" << 1 << kOldStatus << 0;
    QTest::newRow("Shift+Tab") << "9:7 10:5" << 10 << int(Qt::Key_Backtab) << int(Qt::ShiftModifier)
                               << "5" << 5 << 9 << "7" << 1 << kOldStatus << 0;

    // A given cell takes no character but lets the focus move.
    QTest::newRow("digit in a given") << "#10:5 11:7" << 10 << int(Qt::Key_3) << none
                                      << "5" << 5 << 10 << "5" << 1 << kOldStatus << 1;
    QTest::newRow("space in a given") << "#10:5" << 10 << int(Qt::Key_Space) << none
                                      << "5" << 5 << 10 << "5" << 1 << kOldStatus << 1;
    QTest::newRow("Backspace in a given") << "9:7 #10:5" << 10 << int(Qt::Key_Backspace) << none
                                          << "5" << 5 << 9 << "7" << 1 << kOldStatus << 1;
    QTest::newRow("arrow in a given") << "#10:5 11:7" << 10 << int(Qt::Key_Right) << none
                                      << "5" << 5 << 11 << "7" << 1 << kOldStatus << 0;
}

void TestEntry::onlyTheFocusedCellShowsASelection_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Puts the caret where a previously typed digit would have left it, so that Shift+arrow starts
    // from the same place.
    QTest::addColumn<bool>("caretAtStart");  // as a digit typed before leaves it
    QTest::addColumn<int>("focus");

    const int shift = Qt::ShiftModifier;
    const int ctrlShift = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::newRow("Shift+Left") << "8:7 9:5" << 9 << int(Qt::Key_Left) << shift << false << 8;
    QTest::newRow("Shift+Right") << "8:5 9:7" << 8 << int(Qt::Key_Right) << shift << true << 9;
    QTest::newRow("Ctrl+Shift+Left") << "8:7 9:5" << 9 << int(Qt::Key_Left) << ctrlShift << false << 8;
    QTest::newRow("Ctrl+Shift+Right") << "8:5 9:7" << 8 << int(Qt::Key_Right) << ctrlShift << true << 9;
    QTest::newRow("Shift+Up") << "1:7 10:5" << 10 << int(Qt::Key_Up) << shift << true << 1;
    QTest::newRow("Shift+Down") << "1:5 10:7" << 1 << int(Qt::Key_Down) << shift << false << 10;
    QTest::newRow("Shift+Left in a given") << "8:7 #9:5" << 9 << int(Qt::Key_Left) << shift << false << 8;
    QTest::newRow("Shift+Right in a given") << "#8:5 9:7" << 8 << int(Qt::Key_Right) << shift << true << 9;
}

// A cell that the focus has just left must not act on the key that moved it.
void TestEntry::onlyTheFocusedCellShowsASelection()
{
    QFETCH(QString, board);
    QFETCH(int, cell);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, caretAtStart);
    SetBoard(board);
    FocusCell(cell);
    if (caretAtStart)
        Focused()->setCursorPosition(0);

    QTest::keyClick(Focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QTEST(FocusedIndex(), "focus");
    // The key that moved the focus must not leave a selection behind in the cell it left.
    for (QLineEdit* other : form->Cells())
        if (other != Focused())
            QVERIFY2(!other->hasSelectedText(), qPrintable(other->objectName()));
}

void TestEntry::typedKeys()
{
    QFETCH(QString, board);
    QFETCH(int, cell);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    SetBoard(board);
    // Keys that do not edit leave this text in place; editing keys clear it.
    form->SetStatusText(kOldStatus);
    FocusCell(cell);

    QTest::keyClick(Focused(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QTEST(form->Cells()[cell]->text(), "cellText");
    QTEST(int(grid[cell]), "gridValue");
    QTEST(FocusedIndex(), "focus");
    QTEST(Focused()->selectedText(), "selected");
    QTEST(Focused()->cursorPosition(), "caret");
    QTEST(form->StatusText(), "status");
    QTEST(Count(Sound::DefaultBeep), "beeps");
    QCOMPARE(Count(Sound::Information), 0);
}

void TestEntry::completionByTypingAndItsRemoval()
{
    // Fills every cell but the last with the valid board, so typing SolutionAt(80), which is 8,
    // completes it.
    for (int i = 0; i < 80; ++i) {
        grid[i] = SolutionAt(i);
        form->Cells()[i]->setText(QString::number(grid[i]));
    }
    FocusCell(80);
    QTest::keyClick(Focused(), Qt::Key(Qt::Key_0 + SolutionAt(80)));
    QCOMPARE(form->StatusText(), kSolved);
    QCOMPARE(Count(Sound::Information), 1);
    // Completing from the last cell wraps the focus round to index 0.
    QCOMPARE(FocusedIndex(), 0);

    // Blanking a cell takes the message away again.
    QTest::keyClick(Focused(), Qt::Key_Space);
    QCOMPARE(form->StatusText(), QString());
    QCOMPARE(grid[0], 0);
    QCOMPARE(Count(Sound::Information), 1);

    // So does a refused digit: the message comes back, then a 1 in Edit1 is refused.
    FocusCell(0);
    QTest::keyClick(Focused(), Qt::Key(Qt::Key_0 + SolutionAt(0)));
    QCOMPARE(form->StatusText(), kSolved);
    QCOMPARE(Count(Sound::Information), 2);
    QTest::keyClick(Focused(), Qt::Key(Qt::Key_0 + SolutionAt(0)));
    QCOMPARE(form->StatusText(), QString());
    QCOMPARE(Count(Sound::DefaultBeep), 1);
}

// Keys the cell handles itself (Delete, Home, End) edit its text, and the
// board follows what the cell shows.
void TestEntry::keysTheCellKeepsEditWhatItShows()
{
    SetBoard("10:5 20:3");
    // FocusCell gives program focus, which selects the whole text, so Delete removes the 5.
    FocusCell(10);  // whole text selected
    QTest::keyClick(Focused(), Qt::Key_Delete);
    QCOMPARE(form->Cells()[10]->text(), QString());
    QCOMPARE(grid[10], 0);  // the board is what the cell shows
    QCOMPARE(FocusedIndex(), 10);

    FocusCell(20);
    // End and then Home only move the caret and leave the digit and the grid alone.
    QTest::keyClick(Focused(), Qt::Key_End);
    QTest::keyClick(Focused(), Qt::Key_Home);
    QCOMPARE(Focused()->cursorPosition(), 0);
    QCOMPARE(form->Cells()[20]->text(), QStringLiteral("3"));
    QCOMPARE(grid[20], 3);
    QVERIFY(sounds.empty());
}

// ---------------------------------------------------------------- focus

void TestEntry::autoSelectOnlyForKeyboardAndProgramFocus()
{
    SetBoard("30:4 31:6");
    // Focus set by the program selects the text.
    FocusCell(30);
    QCOMPARE(Focused()->selectedText(), QStringLiteral("4"));

    // A mouse click inside the cell focuses it without selecting anything.
    QTest::mouseClick(form->Cells()[31], Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(FocusedIndex(), 31);
    QVERIFY(!form->Cells()[31]->hasSelectedText());

    // Focus moved by the keyboard selects again.
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusedIndex(), 30);
    QCOMPARE(Focused()->selectedText(), QStringLiteral("4"));
}

void TestEntry::focusReturningFromElsewhereSelectsNothing_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("another window") << false;
    QTest::newRow("the pop-up menu") << true;
}

void TestEntry::focusReturningFromElsewhereSelectsNothing()
{
    QFETCH(bool, throughMenu);
    SetBoard("40:8");
    FocusCell(40);
    // Deselected first, so any selection after the focus returns would have come from the return
    // itself.
    form->Cells()[40]->deselect();

    if (throughMenu) {
        bool opened = false;
        WhenPopupOpens([&](QMenu* menu) {
            opened = true;
            QTest::keyClick(menu, Qt::Key_Escape);
        });
        // A right click on the help panel opens the board's pop-up menu, which Escape then closes.
        RightClick(BoardPart(form.get(), "Panel1"), QPoint(100, 480));
        QTRY_VERIFY(opened);
        // Without a window manager the closed menu keeps the activation; hand it
        // back as the window system would.
        if (QApplication::activeWindow() != form.get())
            QApplication::setActiveWindow(form.get());
    } else {
        // A plain window takes the activation away, then gives it back to the board.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    QTRY_COMPARE(FocusedIndex(), 40);
    QVERIFY(!form->Cells()[40]->hasSelectedText());
}

void TestEntry::inputMethodsAreOffOnTheCells()
{
    // The query the input method asks of the focused field: any "yes" lets it compose.
    const auto inputMethodOn = [](QLineEdit* cell) {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(cell, &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    SetBoard("50:2");
    // Cell 49 was never set, and cell 50 becomes editable again through release, so both ways of
    // getting an editable cell are checked.
    QVERIFY(!inputMethodOn(form->Cells()[49]));
    form->lockmenuClick();
    form->unlockmenuClick();  // a cell made editable again
    QVERIFY(!inputMethodOn(form->Cells()[50]));
}

// ---------------------------------------------------------------- pop-up

void TestEntry::popupEntry_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("choice");  // 0 = "空白"
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<int>("gridValue");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("beeps");

    QTest::newRow("accepted 4") << "" << 10 << 4 << "4" << 4 << "" << 0;
    QTest::newRow("9 over a filled cell") << "10:5" << 10 << 9 << "9" << 9 << "" << 0;
    // Index 15 is in row 1 with index 10, so a 4 is refused: one beep, the old status kept, and
    // the cell left empty.
    QTest::newRow("refused by its row") << "15:4" << 10 << 4 << "" << 0 << kOldStatus << 1;
    // Choosing the digit a cell already holds empties it and beeps, leaving the status unchanged.
    QTest::newRow("same digit") << "10:4" << 10 << 4 << "" << 0 << kOldStatus << 1;
    QTest::newRow("blank") << "10:4" << 10 << 0 << "" << 0 << "" << 0;
    // On a given, neither a digit nor blank changes anything, and no beep sounds.
    QTest::newRow("digit on a given") << "#10:4" << 10 << 6 << "4" << 4 << kOldStatus << 0;
    QTest::newRow("blank on a given") << "#10:4" << 10 << 0 << "4" << 4 << kOldStatus << 0;
}

void TestEntry::popupEntry()
{
    QFETCH(QString, board);
    QFETCH(int, cell);
    QFETCH(int, choice);
    // The array is indexed by digit, with item 0 being the blank entry; the names are used exactly
    // as the form gives them.
    const std::array<const char*, 10> items = {"spacePMenu", "n1Menu", "n2Menu", "N3Menu", "n4Menu",
                                               "n5Menu",     "n6Menu", "n7Menu", "n8Menu", "n9Menu"};
    SetBoard(board);
    form->SetStatusText(kOldStatus);
    FocusCell(cell);
    QStringList before;
    for (QLineEdit* c : form->Cells())
        before << c->text();

    // Triggering the action directly bypasses opening the menu; the entry goes to the focused
    // cell.
    MenuItem(form.get(), items[choice])->trigger();

    QTEST(form->Cells()[cell]->text(), "cellText");
    QTEST(int(grid[cell]), "gridValue");
    QTEST(form->StatusText(), "status");
    QTEST(Count(Sound::DefaultBeep), "beeps");
    // SelectedDigit follows the chosen item even when the entry is refused or the cell is a given.
    QCOMPARE(form->SelectedDigit, choice);
    QCOMPARE(FocusedIndex(), cell);
    // Only the focused cell is touched.
    for (int i = 0; i < 81; ++i)
        if (i != cell)
            QCOMPARE(form->Cells()[i]->text(), before[i]);
}

void TestEntry::popupCompletion()
{
    // Every cell but index 0 is filled, so choosing 1 (SolutionAt(0)) completes the board.
    for (int i = 1; i < 81; ++i) {
        grid[i] = SolutionAt(i);
        form->Cells()[i]->setText(QString::number(grid[i]));
    }
    FocusCell(0);
    MenuItem(form.get(), "n1Menu")->trigger();  // SolutionAt(0) is 1
    QCOMPARE(form->Cells()[0]->text(), QStringLiteral("1"));
    QCOMPARE(form->StatusText(), kSolved);
    QCOMPARE(Count(Sound::Information), 1);

    // A refused digit leaves the message; a blank takes it away.
    MenuItem(form.get(), "n1Menu")->trigger();
    QCOMPARE(form->StatusText(), kSolved);
    QCOMPARE(Count(Sound::DefaultBeep), 1);
    MenuItem(form.get(), "spacePMenu")->trigger();
    QCOMPARE(form->StatusText(), QString());
}

void TestEntry::popupThroughRightClickOnTheWindow()
{
    // The pop-up writes into the focused cell, not into whatever lies under the click.
    FocusCell(22);
    bool menuWasOurs = false;
    WhenPopupOpens([&](QMenu* menu) {
        menuWasOurs = menu == BoardPart<QMenu>(form.get(), "PopupMenu2");
        // Clicks the centre of the 7 item, so the choice goes through the open menu rather than a
        // direct trigger.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(MenuItem(form.get(), "n7Menu")).center());
    });
    RightClick(BoardPart(form.get(), "Panel1"), QPoint(100, 480));  // the help panel, beside the board

    QTRY_VERIFY(menuWasOurs);
    QTRY_COMPARE(form->Cells()[22]->text(), QStringLiteral("7"));
    QCOMPARE(grid[22], 7);
    QCOMPARE(form->SelectedDigit, 7);
    QCOMPARE(FocusedIndex(), 22);
}

void TestEntry::rightClickOnACellOpensItsOwnMenu()
{
    bool opened = false;
    // Starts true, so a false result can only come from the callback having seen another menu.
    bool wasPopupMenu2 = true;
    WhenPopupOpens([&](QMenu* menu) {
        opened = true;
        wasPopupMenu2 = menu == BoardPart<QMenu>(form.get(), "PopupMenu2");
        menu->close();
    });
    RightClick(form->Cells()[5], QPoint(10, 10));
    QTRY_VERIFY(opened);
    QVERIFY(!wasPopupMenu2);
}

// ---------------------------------------------------------------- problem setting

void TestEntry::menusUseTheWindowsFont_data()
{
    QTest::addColumn<QString>("menu");  // "cell": the cells' own menu
    // The cells' own menu exists only while it is open, so its row is caught with WhenPopupOpens.
    for (const char* menu : {"File1", "EditMenu", "N3", "Clear1", "Help1", "PopupMenu2", "cell"})
        QTest::newRow(menu) << menu;
}

// Menus open as windows of their own and take no font from the window.
void TestEntry::menusUseTheWindowsFont()
{
    QFETCH(QString, menu);
    QFont shown;
    if (menu == "cell") {
        bool opened = false;
        WhenPopupOpens([&](QMenu* open) {
            opened = true;
            shown = open->font();
            open->close();
        });
        RightClick(form->Cells()[5], QPoint(10, 10));
        QTRY_VERIFY(opened);
    } else {
        // Looks the menu up by object name; the QVERIFY stops on a name that matches nothing.
        const QMenu* named = BoardPart<QMenu>(form.get(), menu.toLatin1().constData());
        QVERIFY(named);
        shown = named->font();
    }
    QCOMPARE(shown.families(), form->font().families());
    QCOMPARE(shown.pixelSize(), form->font().pixelSize());
}

// Ctrl+X and A typed in a cell blank it and move on, and Ctrl+Z, C and V are
// the board's undo, copy and paste, so the cells' menu offers no shortcuts.
void TestEntry::cellMenuShowsNoShortcuts()
{
    QStringList texts;
    QStringList shortcuts;
    WhenPopupOpens([&](QMenu* open) {
        for (const QAction* action : open->actions())
            if (!action->isSeparator()) {
                texts << action->text();
                if (!action->shortcut().isEmpty())
                    shortcuts << action->shortcut().toString();
            }
        open->close();
    });
    RightClick(form->Cells()[5], QPoint(10, 10));
    // Waits until the callback has collected the open menu's items.
    QTRY_VERIFY(!texts.isEmpty());
    // The same items as the line edit's standard menu.
    const std::unique_ptr<QMenu> standard(form->Cells()[5]->createStandardContextMenu());
    const auto items = std::count_if(standard->actions().cbegin(), standard->actions().cend(),
                                     [](const QAction* action) { return !action->isSeparator(); });
    QCOMPARE(texts.size(), items);
    for (const QString& text : texts)
        QVERIFY2(!text.contains(u'\t'), qPrintable(text));
    QVERIFY2(shortcuts.isEmpty(), qPrintable(shortcuts.join(u' ')));
}

void TestEntry::settingAndReleasingSwitchTheMenuItems()
{
    const auto state = [this] {
        // The order is set, release, solve, save, hint, matching the two lists below.
        return QList<bool>{MenuItem(form.get(), "lockmenu")->isEnabled(), MenuItem(form.get(), "unlockmenu")->isEnabled(),
                           MenuItem(form.get(), "Resolvemenu")->isEnabled(), MenuItem(form.get(), "SaveMenu")->isEnabled(),
                           MenuItem(form.get(), "Hint1")->isEnabled()};
    };
    const QList<bool> unset{true, false, false, false, false};
    const QList<bool> set{false, true, true, true, true};
    QCOMPARE(state(), unset);
    form->lockmenuClick();  // an empty board: no givens, yet the state is set
    QCOMPARE(state(), set);
    // With an empty board there are no givens, so no cell becomes read-only.
    for (QLineEdit* cell : form->Cells())
        QVERIFY(!cell->isReadOnly());
    form->unlockmenuClick();
    QCOMPARE(state(), unset);
}

void TestEntry::settingMakesGivensOfDigitCells_data()
{
    // Only a text whose first character is 1..9 makes a given, so "75" counts, while " 7", "0" and
    // a full-width digit do not.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("given");
    QTest::newRow("digit") << "5" << true;
    QTest::newRow("9") << "9" << true;
    QTest::newRow("digit first") << "75" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("space") << " " << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("space then digit") << " 7" << false;
    QTest::newRow("letter") << "a" << false;
    QTest::newRow("full-width digit") << "５" << false;
}

void TestEntry::settingMakesGivensOfDigitCells()
{
    QFETCH(QString, text);
    QFETCH(bool, given);
    QLineEdit* cell = form->Cells()[33];
    // Measured before the text is set, so the rows that make no given can show that the colour
    // stays as it was.
    const QColor before = BaseColourShown(cell);
    cell->setText(text);
    form->lockmenuClick();
    QCOMPARE(cell->isReadOnly(), given);
    QCOMPARE(BaseColourShown(cell), given ? kSkyBlue : before);
    QCOMPARE(cell->text(), text);
}

void TestEntry::settingCapturesTheGivensAsTheProblem()
{
    SetBoard("0:1 40:5 80:9");
    // A 0 is not a given, so problem[41] must come out 0 and the stale 3 must go.
    form->Cells()[41]->setText("0");
    problem[41] = 3;  // stale
    form->lockmenuClick();
    for (int i = 0; i < 81; ++i)
        QCOMPARE(problem[i], (i == 0 ? 1 : i == 40 ? 5 : i == 80 ? 9 : 0));
}

void TestEntry::cellColours()
{
    // A window colour other than white, so that released and never-set cells differ.
    struct PaletteGuard {
        // Restores the application palette when the test ends, including on an early return from a
        // failed check.
        QPalette saved = QApplication::palette();
        ~PaletteGuard() { QApplication::setPalette(saved); }
    } guard;
    QPalette cream = guard.saved;
    const QColor windowColour(255, 250, 220);
    cream.setColor(QPalette::Base, windowColour);
    QApplication::setPalette(cream);
    // The window is rebuilt after the palette change, so its cells start with the cream base; the
    // window made in init() is destroyed here.
    form = std::make_unique<TForm1>();
    Form1 = form.get();

    SetBoard("12:3");
    QLineEdit* neverSet = form->Cells()[13];
    QCOMPARE(BaseColourShown(neverSet), windowColour);

    form->lockmenuClick();
    QCOMPARE(BaseColourShown(form->Cells()[12]), kSkyBlue);
    form->unlockmenuClick();
    // A released given turns white, while a cell that was never set keeps the window colour.
    QCOMPARE(BaseColourShown(form->Cells()[12]), QColor(Qt::white));
    QVERIFY(!form->Cells()[12]->isReadOnly());
    QCOMPARE(form->Cells()[12]->text(), QStringLiteral("3"));
    QCOMPARE(BaseColourShown(neverSet), windowColour);
}

void TestEntry::clear_data()
{
    QTest::addColumn<bool>("problemSet");
    QTest::newRow("unset") << false;
    QTest::newRow("set") << true;
}

void TestEntry::clear()
{
    QFETCH(bool, problemSet);
    SetBoard("0:1 40:5 80:9");
    if (problemSet)
        form->lockmenuClick();
    SetBoard("1:2 41:6");  // answers typed afterwards
    // A stale problem value on a non-given cell, which Clear must zero as well.
    problem[1] = 2;
    form->SetStatusText(kSolved);

    form->Clear1Click();

    QCOMPARE(form->StatusText(), QString());
    for (int i = 0; i < 81; ++i) {
        // Only givens of a set problem survive; every other cell, including the unset board's
        // digits, becomes a single space, with zero in grid and problem.
        const bool keeps = problemSet && (i == 0 || i == 40 || i == 80);
        QCOMPARE(form->Cells()[i]->isReadOnly(), keeps);
        QCOMPARE(form->Cells()[i]->text(), keeps ? QString::number(grid[i]) : QStringLiteral(" "));
        QCOMPARE(grid[i] != 0, keeps);
        QCOMPARE(problem[i] != 0, keeps);
    }
    if (problemSet)
        QCOMPARE(BaseColourShown(form->Cells()[40]), kSkyBlue);
    // Clear leaves the problem state as it was: setting stays enabled only when no problem was
    // set.
    QCOMPARE(MenuItem(form.get(), "lockmenu")->isEnabled(), !problemSet);
}

void TestEntry::resettingAfterReleaseTakesTheBoardAsItIsNow()
{
    SetBoard("0:1 40:5");
    form->lockmenuClick();
    form->unlockmenuClick();
    FocusCell(40);
    // The former given at index 40 is now editable, so Space blanks it.
    QTest::keyClick(Focused(), Qt::Key_Space);  // a former given blanked
    FocusCell(60);
    QTest::keyClick(Focused(), Qt::Key_4);  // a new digit typed
    // Setting again takes the board as it is now: index 0 stays a given, index 40 loses that
    // state, and index 60 gains it.
    form->lockmenuClick();

    QVERIFY(form->Cells()[0]->isReadOnly());
    QVERIFY(!form->Cells()[40]->isReadOnly());
    QVERIFY(form->Cells()[60]->isReadOnly());
    QCOMPARE(BaseColourShown(form->Cells()[40]), QColor(Qt::white));
    QCOMPARE(BaseColourShown(form->Cells()[60]), kSkyBlue);
    QCOMPARE(problem[40], 0);
    QCOMPARE(problem[60], 4);
}

QTEST_MAIN(TestEntry)
#include "test_entry.moc"
