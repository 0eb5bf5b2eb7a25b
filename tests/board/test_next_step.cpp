// Candidates on the board and 次の一手: the 候補を表示 switch and its setting,
// striking and restoring with Ctrl+digit and the pop-up menu (undoable, typed
// entry unchanged), the three levels of a hint and 適用, the hints that give
// no step, 候補を確かめる, and the searches off the window's thread.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QUndoStack>
#include <QtTest>
#include <chrono>
#include <memory>
#include <thread>

#include "temporary_settings.h"
#include "board_parts.h"
#include "board_state.h"
#include "candidate_overlay.h"
#include "form1.h"
#include "form1_test_access.h"
#include "typed_board.h"
#include "modal_answer.h"
#include "search_progress_dialog.h"
#include "search_stop.h"

namespace {

// One solution; it needs a pointing or claiming on the way.
const QString kPuzzle = QStringLiteral(
    ".7...8.9.2..4..81.15...............5.9.18....8....5..7....2.7...13.4..2....6.1...");
const QString kSolution = QStringLiteral(
    "674318592239457816158962473326794185597186234841235967965823741713549628482671359");

// Cells are numbered row by row from 0 to 80, so index = row * 9 + column, and Down from cell 1
// lands on cell 10.
QLineEdit* Cell(int index)
{
    return Form1->Cells()[index];
}

// The candidate overlay is found as a child of the cell's line edit, so each cell is expected to
// hold one.
CandidateOverlay* Overlay(int index)
{
    return Cell(index)->findChild<CandidateOverlay*>();
}

// Digits 1 to 9 map to bits 0 to 8. For example, Bit(3) is 4 and Bit(6) is 32, and all nine
// together make 0x1FF, the mask an empty board shows.
std::uint16_t Bit(int digit)
{
    return std::uint16_t(1u << (digit - 1));
}

// Looks up an action of the shared window by its object name, so the tests trigger menu items
// without opening menus.
QAction* Item(const char* name)
{
    return MenuItem(Form1, name);
}

QWidget* Panel()
{
    return BoardPart(Form1, "HintPanel");
}

QString PanelText()
{
    return BoardPart<QLabel>(Form1, "HintText")->text();
}

// The cell gets focus first, so the key takes the same path as a user typing there, and the focus
// checks afterwards start from that cell.
void KeyInCell(int cell, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    Cell(cell)->setFocus();
    QTest::keyClick(Cell(cell), key, mods);
}

}  // namespace

// All tests but one share the single global window Form1, and init puts it back into a known state
// before each one.
class TestNextStep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void candidatesAreOffByDefaultAndRemembered();
    void cellsShowWhatThePlacementRuleAllows();
    void strikeAndRestore_data();
    void strikeAndRestore();
    void typedEntryIsTheSameWithCandidatesOnOrOff_data();
    void typedEntryIsTheSameWithCandidatesOnOrOff();
    void popupMenuStrikesTheFocusedCell();
    void screenReadersHearTheCandidates();
    void hintTellsMoreOnEachRequest();
    void applyMakesTheStepAndUndoTakesItBack();
    void hintsWithoutAStep_data();
    void hintsWithoutAStep();
    void noSolutionOffersTheFinder();
    void checkMarksWronglyStruckCells();
    void searchesRunBesideTheWindow();
    void cancelLeavesTheBoardAsItWas_data();
    void cancelLeavesTheBoardAsItWas();

private:
    // Holds the shared window's settings file, so nothing is read from or written to the user's
    // own settings.
    QTemporaryDir dir;
    QString settingsFile;
};

// The window is shown and made active because several checks compare QApplication::focusWidget(),
// which needs an active window.
void TestNextStep::initTestCase()
{
    QVERIFY(dir.isValid());
    settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    Form1 = new TForm1(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Each test starts from the same state, whatever the previous one left: no search seam,
// unlockmenuClick run, every cell cleared, candidates shown and no hint open.
void TestNextStep::init()
{
    QApplication::setActiveWindow(Form1);
    // A seam left by a previous test (a recorder or a slow wait) would otherwise run inside this
    // test's searches.
    Form1->SetSearchSeam(nullptr);
    Form1->unlockmenuClick();
    TForm1TestAccess::ClearAllCells(*Form1);
    Item("ShowCandidatesMenu")->setChecked(true);
    TForm1TestAccess::CloseHint(*Form1);
}

void TestNextStep::cleanupTestCase()
{
    // The global is reset after delete, so nothing later can reach the freed window.
    delete Form1;
    Form1 = nullptr;
}

void TestNextStep::candidatesAreOffByDefaultAndRemembered()
{
    // A settings file of its own, so the default is read fresh and not taken from the shared
    // window's file.
    QTemporaryDir own;
    const QString file = own.filePath(QStringLiteral("s.ini"));
    {
        // The block ends the first window before the second opens on the same file, so the second
        // can only learn the choice through the file.
        TForm1 first(nullptr, std::make_unique<QSettings>(file, QSettings::IniFormat));
        QAction* item = MenuItem(&first, "ShowCandidatesMenu");
        QCOMPARE(item->text(), QStringLiteral("候補を表示(&K)"));
        QVERIFY(item->isCheckable());
        QVERIFY(!item->isChecked());
        // With candidates off the overlay reports no candidates. Switched on, an empty board
        // allows all nine digits, 0x1FF.
        QVERIFY(!first.Cells()[0]->findChild<CandidateOverlay*>()->CurrentLook().candidates);
        item->setChecked(true);
        QCOMPARE(first.Cells()[0]->findChild<CandidateOverlay*>()->CurrentLook().candidates, 0x1FF);
    }
    TForm1 second(nullptr, std::make_unique<QSettings>(file, QSettings::IniFormat));
    QVERIFY(MenuItem(&second, "ShowCandidatesMenu")->isChecked());
}

void TestNextStep::cellsShowWhatThePlacementRuleAllows()
{
    TypeBoard(*Form1, kPuzzle);
    // Cell 0: row 0 holds 7 8 9, column 0 holds 2 1 8, box 0 holds 7 2 1 5.
    QCOMPARE(Overlay(0)->CurrentLook().candidates, Bit(3) | Bit(4) | Bit(6));
    QVERIFY(Overlay(0)->isVisible());
    QCOMPARE(Overlay(1)->CurrentLook().candidates, 0);  // a 7 stands there
    // A 6 in cell 2, which shares row 0 and box 0 with cell 0, takes 6 away: 4 | 8 | 32 = 44
    // becomes 4 | 8 = 12.
    KeyInCell(2, Qt::Key_6);                            // a 6 in the same box
    QCOMPARE(Overlay(0)->CurrentLook().candidates, Bit(3) | Bit(4));
    Item("ShowCandidatesMenu")->setChecked(false);
    QVERIFY(!Overlay(0)->isVisible());
}

// Ctrl+3 twice strikes and then restores, which gives two history steps and nothing struck. Ctrl+7
// names a digit cell 0 cannot hold, since 7 stands in row 0, so it changes nothing and adds no
// step.
void TestNextStep::strikeAndRestore_data()
{
    QTest::addColumn<QList<int>>("digits");  // Ctrl+digit pressed in cell 0, in order
    QTest::addColumn<std::uint16_t>("struck");
    QTest::addColumn<std::uint16_t>("shown");
    QTest::addColumn<int>("steps");  // of the history
    QTest::newRow("strike") << QList<int>{3} << Bit(3) << std::uint16_t(Bit(4) | Bit(6)) << 1;
    QTest::newRow("strike two") << QList<int>{3, 6} << std::uint16_t(Bit(3) | Bit(6)) << Bit(4) << 2;
    QTest::newRow("strike and restore") << QList<int>{3, 3} << std::uint16_t(0)
                                        << std::uint16_t(Bit(3) | Bit(4) | Bit(6)) << 2;
    QTest::newRow("forbidden digit") << QList<int>{7} << std::uint16_t(0)
                                     << std::uint16_t(Bit(3) | Bit(4) | Bit(6)) << 0;
}

void TestNextStep::strikeAndRestore()
{
    QFETCH(QList<int>, digits);
    QFETCH(std::uint16_t, struck);
    QFETCH(std::uint16_t, shown);
    QFETCH(int, steps);
    TypeBoard(*Form1, kPuzzle);
    // The board text is kept to prove that Ctrl+digit never types the digit into the cell.
    const QString board = GridText();
    QUndoStack* history = Form1->findChild<QUndoStack*>(QStringLiteral("BoardHistory"));
    // The history index is read after TypeBoard, so only the strikes are counted and not the steps
    // that typing the board may have pushed.
    const int start = history->index();
    for (int digit : digits)
        KeyInCell(0, Qt::Key(Qt::Key_0 + digit), Qt::ControlModifier);
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1)[0], struck);
    QCOMPARE(Overlay(0)->CurrentLook().candidates, shown);
    QCOMPARE(GridText(), board);                        // no digit typed
    QCOMPARE(QApplication::focusWidget(), Cell(0));  // the focus stays
    // Each strike or restore is one step of the history.
    QCOMPARE(history->index() - start, steps);
    // Undoing exactly the counted steps must leave nothing struck, and redoing them must bring
    // back the same mask.
    for (int i = 0; i < steps; ++i)
        Item("UndoMenu")->trigger();
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1)[0], std::uint16_t(0));
    for (int i = 0; i < steps; ++i)
        Item("RedoMenu")->trigger();
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1)[0], struck);
}

void TestNextStep::typedEntryIsTheSameWithCandidatesOnOrOff_data()
{
    QTest::addColumn<bool>("candidates");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestNextStep::typedEntryIsTheSameWithCandidatesOnOrOff()
{
    QFETCH(bool, candidates);
    Item("ShowCandidatesMenu")->setChecked(candidates);
    TypeBoard(*Form1, kPuzzle);
    // An allowed digit is entered and the focus moves on to the next cell, cell 1.
    KeyInCell(0, Qt::Key_6);
    QCOMPARE(grid[0], 6);
    QCOMPARE(Cell(0)->text(), QStringLiteral("6"));
    QCOMPARE(QApplication::focusWidget(), Cell(1));
    QTest::keyClick(Cell(1), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), Cell(10));
    // A refused key leaves a single space in the cell and the focus where it was. The pop-up path
    // further down leaves an empty text instead.
    KeyInCell(2, Qt::Key_7);  // 7 stands in row 0: refused, the cell blank
    QCOMPARE(grid[2], 0);
    QCOMPARE(Cell(2)->text(), QStringLiteral(" "));
    QCOMPARE(QApplication::focusWidget(), Cell(2));
    // A struck candidate stays struck until the cell gets a digit.
    KeyInCell(3, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1)[3], candidates ? Bit(3) : std::uint16_t(0));
    // Giving the cell a digit clears its struck candidates.
    KeyInCell(3, Qt::Key_3);
    QCOMPARE(grid[3], 3);
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1)[3], std::uint16_t(0));
    // The pop-up digits: the focus stays, a refused digit empties the cell.
    Cell(4)->setFocus();
    // The pop-up digit goes into the focused cell 4. A 1 is allowed there, and the focus does not
    // move.
    Item("n1Menu")->trigger();
    QCOMPARE(grid[4], 1);
    QCOMPARE(Cell(4)->text(), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), Cell(4));
    Cell(5)->setFocus();
    Item("n7Menu")->trigger();  // 7 stands in row 0
    QCOMPARE(grid[5], 0);
    QCOMPARE(Cell(5)->text(), QString());
    // Ctrl+letter still types its control character: Ctrl+H blanks the cell.
    KeyInCell(4, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(grid[4], 0);
}

void TestNextStep::popupMenuStrikesTheFocusedCell()
{
    TypeBoard(*Form1, kPuzzle);
    Cell(0)->setFocus();
    QMenu* menu = BoardPart<QMenu>(Form1, "CandidateMenu");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("候補を消す・戻す"));
    QAction* four = Item("CandidateMenu4");
    QCOMPARE(four->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    // The menu is never opened, so aboutToShow is emitted by hand. Its handler sets the checks
    // from the focused cell: checked means shown, and unchecked means struck.
    emit menu->aboutToShow();
    QVERIFY(four->isChecked());
    four->trigger();
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1)[0], Bit(4));
    emit menu->aboutToShow();
    QVERIFY(!four->isChecked());
}

void TestNextStep::screenReadersHearTheCandidates()
{
    TypeBoard(*Form1, kPuzzle);
    // The description lists only the shown candidates. A cell holding a digit, and any cell once
    // candidates are off, has an empty description.
    QCOMPARE(Cell(0)->accessibleDescription(), QStringLiteral("候補 3 4 6"));
    KeyInCell(0, Qt::Key_4, Qt::ControlModifier);
    QCOMPARE(Cell(0)->accessibleDescription(), QStringLiteral("候補 3 6"));
    QCOMPARE(Cell(1)->accessibleDescription(), QString());
    Item("ShowCandidatesMenu")->setChecked(false);
    QCOMPARE(Cell(0)->accessibleDescription(), QString());
}

void TestNextStep::hintTellsMoreOnEachRequest()
{
    TypeBoard(*Form1, kPuzzle);
    QCOMPARE(Item("NextStepMenu")->text(), QStringLiteral("次の一手"));
    QCOMPARE(Item("NextStepMenu")->shortcut(), QKeySequence(QStringLiteral("F2")));
    // Each request raises the hint level by one. Level 1 only tints cells and writes to the status
    // line; the panel stays hidden.
    KeyInCell(0, Qt::Key_F2);  // the key works in a cell
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 1);
    QVERIFY(!Panel()->isVisible());
    QVERIFY(Form1->StatusText().startsWith(QStringLiteral("次の一手")));
    int tinted = 0;
    for (int i = 0; i < 81; ++i)
        tinted += Overlay(i)->CurrentLook().tint.isValid();
    QVERIFY(tinted > 0);

    // Level 2 adds to the status text a part in parentheses and the word 難易度.
    Form1->NextStepMenuClick();
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 2);
    QVERIFY2(Form1->StatusText().contains(QStringLiteral(" (")) &&
                 Form1->StatusText().contains(QStringLiteral("難易度")),
             qPrintable(Form1->StatusText()));
    QVERIFY(!Panel()->isVisible());

    // Level 3 opens the panel with its 適用 and 閉じる buttons and marks the changed candidates in red
    // or green.
    Form1->NextStepMenuClick();
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 3);
    QVERIFY(Panel()->isVisible());
    QVERIFY(BoardPart<QPushButton>(Form1, "HintApplyButton")->isVisible());
    QCOMPARE(BoardPart<QPushButton>(Form1, "HintApplyButton")->text(), QStringLiteral("適用"));
    QCOMPARE(BoardPart<QPushButton>(Form1, "HintCloseButton")->text(), QStringLiteral("閉じる"));
    QVERIFY(PanelText().contains(QStringLiteral("難易度")));
    // The whole step shows what it changes in red or green.
    int marked = 0;
    for (int i = 0; i < 81; ++i)
        marked += (Overlay(i)->CurrentLook().red | Overlay(i)->CurrentLook().green) != 0;
    QVERIFY(marked > 0);
    // The panel never covers the board.
    for (QLineEdit* cell : Form1->Cells())
        QVERIFY(!Panel()->geometry().intersects(cell->geometry()));

    // A change of the board starts afresh.
    KeyInCell(80, Qt::Key_9);
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 0);
    QVERIFY(!Panel()->isVisible());
}

void TestNextStep::applyMakesTheStepAndUndoTakesItBack()
{
    TypeBoard(*Form1, kPuzzle);
    const QString before = GridText();
    int steps = 0;
    // The cap of 200 rounds ends the loop even if some 適用 makes no progress. The check below also
    // catches a step that changes neither digits nor strikes.
    while (GridText() != kSolution && steps < 200) {
        // Three requests reach level 3 on each round, which shows that 適用 puts the level back to
        // 0.
        for (int level = 0; level < 3; ++level)
            Form1->NextStepMenuClick();
        QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 3);
        const QString board = GridText();
        const auto struck = TForm1TestAccess::StruckCandidates(*Form1);
        QTest::mouseClick(BoardPart<QPushButton>(Form1, "HintApplyButton"), Qt::LeftButton);
        QVERIFY(GridText() != board || TForm1TestAccess::StruckCandidates(*Form1) != struck);
        // Every digit placed so far must match the single solution.
        for (int i = 0; i < 81; ++i)
            if (grid[i])
                QCOMPARE(QChar(u'0' + grid[i]), kSolution[i]);
        ++steps;
    }
    QCOMPARE(GridText(), kSolution);
    QCOMPARE(Form1->StatusText(), QStringLiteral("   *** おめでとう！正解です ***"));
    // Each 適用 is one step of the history.
    for (int i = 0; i < steps; ++i)
        Item("UndoMenu")->trigger();
    QCOMPARE(GridText(), before);
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1), (std::array<std::uint16_t, 81>{}));
}

void TestNextStep::hintsWithoutAStep_data()
{
    QTest::addColumn<QString>("board");
    // -1 means no strike. For example, row 0 strikes cell 0's solution digit 6 out of its
    // candidates 3 4 6.
    QTest::addColumn<int>("struckCell");  // Ctrl+digit of the solution's digit there, or -1
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("findWrong");
    QTest::newRow("several") << QString(81, u'.') << -1 << QStringLiteral("解が複数") << false;
    // A 3 in cell 0 is one of that cell's candidates, so no placement rule is broken, but the
    // solution needs a 6 there, so there is no solution. Only this row offers the finder.
    QTest::newRow("no solution") << QStringLiteral("3") + kPuzzle.mid(1) << -1
                                 << QStringLiteral("解がありません") << true;
    // The hint names the cell with the struck solution digit by its place, 1行1列.
    QTest::newRow("struck solution digit") << kPuzzle << 0 << QStringLiteral("1行1列") << false;
    QTest::newRow("full") << kSolution << -1 << QStringLiteral("埋まって") << false;
}

void TestNextStep::hintsWithoutAStep()
{
    QFETCH(QString, board);
    QFETCH(int, struckCell);
    QFETCH(QString, says);
    QFETCH(bool, findWrong);
    TypeBoard(*Form1, board);
    if (struckCell >= 0)
        KeyInCell(struckCell, Qt::Key(Qt::Key_0 + kSolution[struckCell].digitValue()), Qt::ControlModifier);
    Form1->NextStepMenuClick();
    QVERIFY(Panel()->isVisible());
    QVERIFY2(PanelText().contains(says), qPrintable(PanelText()));
    QVERIFY(!BoardPart<QPushButton>(Form1, "HintApplyButton")->isVisible());
    QCOMPARE(BoardPart<QPushButton>(Form1, "HintFindWrongButton")->isVisible(), findWrong);
    if (struckCell >= 0) {
        QVERIFY(Overlay(struckCell)->CurrentLook().tint.isValid());
        // The digit itself is not told.
        QVERIFY(!PanelText().contains(kSolution[struckCell]));
    }
}

void TestNextStep::noSolutionOffersTheFinder()
{
    TypeBoard(*Form1, QStringLiteral("3") + kPuzzle.mid(1));
    Form1->NextStepMenuClick();
    auto* finder = BoardPart<QPushButton>(Form1, "HintFindWrongButton");
    QCOMPARE(finder->text(), QStringLiteral("誤りを探す"));
    // The finder's message box is modal: answer it as soon as it shows.
    WhenModalOpens([](QWidget* modal) { modal->close(); });
    QTest::mouseClick(finder, Qt::LeftButton);
    QVERIFY(!Panel()->isVisible());
    // After the finder, cell 0, the one holding the wrong 3, shows its text in red.
    QCOMPARE(Cell(0)->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void TestNextStep::checkMarksWronglyStruckCells()
{
    TypeBoard(*Form1, kPuzzle);
    QCOMPARE(Item("CheckCandidatesMenu")->text(), QStringLiteral("候補を確かめる"));
    // Striking 3 is no error because the solution has a 6 there, so the check finds nothing and
    // tints nothing.
    KeyInCell(0, Qt::Key_3, Qt::ControlModifier);  // not the solution's 6
    Form1->CheckCandidatesMenuClick();
    QVERIFY2(PanelText().contains(QStringLiteral("誤りはありません")), qPrintable(PanelText()));
    QVERIFY(!Overlay(0)->CurrentLook().tint.isValid());
    KeyInCell(0, Qt::Key_6, Qt::ControlModifier);  // the solution's digit
    // The strike changed the board, which closes the panel the check had opened.
    QVERIFY(!Panel()->isVisible());                // the board changed
    Form1->CheckCandidatesMenuClick();
    // The check names the place of the wrongly struck cell but not the digit, and it tints that
    // cell without starting a hint.
    QVERIFY2(PanelText().contains(QStringLiteral("1行1列")), qPrintable(PanelText()));
    QVERIFY(!PanelText().contains(u'6'));
    QVERIFY(Overlay(0)->CurrentLook().tint.isValid());
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 0);
}

void TestNextStep::searchesRunBesideTheWindow()
{
    TypeBoard(*Form1, kPuzzle);
    QList<bool> onWindowThread;
    // The seam runs inside each search and records whether it ran on the window's thread.
    Form1->SetSearchSeam([&onWindowThread] {
        onWindowThread << (QThread::currentThread() == QCoreApplication::instance()->thread());
    });
    Form1->NextStepMenuClick();
    // A second request on an unchanged board only raises the level, so two searches are expected:
    // one for the first request and one for the check.
    Form1->NextStepMenuClick();  // the same board: no new search
    Form1->CheckCandidatesMenuClick();
    QCOMPARE(onWindowThread, (QList<bool>{false, false}));
}

void TestNextStep::cancelLeavesTheBoardAsItWas_data()
{
    QTest::addColumn<bool>("check");  // 候補を確かめる, else 次の一手
    QTest::newRow("next step") << false;
    QTest::newRow("check") << true;
}

// A slow search, cancelled at the "探索中…" dialog: no hint, no marks, the
// board and its struck candidates as they were.
void TestNextStep::cancelLeavesTheBoardAsItWas()
{
    QFETCH(bool, check);
    TypeBoard(*Form1, kPuzzle);
    KeyInCell(0, Qt::Key_3, Qt::ControlModifier);
    const QString board = GridText();
    const auto struck = TForm1TestAccess::StruckCandidates(*Form1);
    // The seam keeps the search busy until a stop is requested. The 10-second limit keeps a stop
    // that never comes from hanging the run.
    Form1->SetSearchSeam([] {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!SearchStopRequested() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    bool dialogSeen = false;
    // Only the progress dialog is answered, by clicking its Cancel button; any other modal window
    // is left alone.
    WhenModalOpens([&dialogSeen](QWidget* modal) {
        if (auto* dialog = qobject_cast<SearchProgressDialog*>(modal)) {
            dialogSeen = true;
            dialog->CancelButton()->click();
        }
    });
    // The call runs the progress dialog modally and returns once Cancel has stopped the search.
    if (check)
        Form1->CheckCandidatesMenuClick();
    else
        Form1->NextStepMenuClick();
    QVERIFY(dialogSeen);
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 0);
    QVERIFY(!Panel()->isVisible());
    QCOMPARE(GridText(), board);
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1), struck);
    for (int i = 0; i < 81; ++i)
        QVERIFY(!Overlay(i)->CurrentLook().tint.isValid());
}

// A full application object is needed here because the tests build and show widgets.
QTEST_MAIN(TestNextStep)
#include "test_next_step.moc"
