// The board window's searches and its solution count: the count after every
// kind of change of the board, the 解の数を表示 switch and its setting, the
// wrong-digit finder and its red marks, and cancelling solve, hint and finder
// at the "探索中…" dialog. The slow engine is a seam that waits for the stop
// flag; nothing here is timed.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "form1_test_access.h"
#include "search_waits.h"
#include "modal_answer.h"
#include "puzzle_library.h"
#include "search_progress_dialog.h"
#include "search_stop.h"
#include "solution_count_panel.h"
#include "temporary_settings.h"

namespace {

using namespace std::chrono_literals;

constexpr int kCountWait = 5000;  // ms; a count of these boards takes far less

const QString kFirstSolution = QStringLiteral(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");

QString WithHoles(std::initializer_list<int> holes)
{
    QString board = kFirstSolution;
    for (int i : holes)
        board[i] = u' ';
    return board;
}

// The six cells where the two smallest solutions differ: exactly two fillings;
// a 2 in cell 65 (the first solution's digit) leaves one.
const QString kTwoSolutions = WithHoles({65, 68, 71, 74, 77, 80});
const QString kOneSolution = [] {
    QString board = kTwoSolutions;
    board[65] = u'2';
    return board;
}();
// 1..8 in the top row and a 9 in the middle row's last cell: (0, 8) takes
// nothing; emptying cell 0 is the first fix in reading order.
const QString kUnsolvable = QStringLiteral("12345678 ") + QString(27, u' ')
                            + QStringLiteral("        9") + QString(36, u' ');

const QString kNone = QStringLiteral("解: なし");
const QString kOne = QStringLiteral("解: 1つ");
const QString kMany = QStringLiteral("解: 2つ以上");

QLineEdit* Cell(int index)
{
    return Form1->Cells()[index];
}

QString PanelText()
{
    return Form1->CountPanel()->Text();
}

// Puts `board` into the cells and grid, as typing would, and lets the window
// take it up.
void Type(const QString& board)
{
    for (int i = 0; i < 81; ++i) {
        const bool digit = board[i] != u' ';
        Cell(i)->setText(digit ? QString(board[i]) : QStringLiteral(" "));
        grid[i] = digit ? board[i].digitValue() : 0;
    }
    TForm1TestAccess::CheckCompletion(*Form1);
}

QString Cells()
{
    QString board;
    for (QLineEdit* cell : Form1->Cells())
        board += cell->text();
    return board;
}

QList<QColor> Colours(QPalette::ColorRole role)
{
    QList<QColor> colours;
    for (QLineEdit* cell : Form1->Cells())
        colours << cell->palette().color(role);
    return colours;
}

std::array<std::int32_t, 81> Values(const std::int32_t* values)
{
    std::array<std::int32_t, 81> board;
    std::copy(values, values + 81, board.begin());
    return board;
}

class OnePuzzleLibrary : public PuzzleLibrary {
public:
    explicit OnePuzzleLibrary(std::string puzzle) : puzzle_(std::move(puzzle)) {}
    std::optional<std::string> ChoosePuzzle() override { return puzzle_; }
    bool AddPuzzle(const std::string&, const std::string&) override { return false; }

private:
    std::string puzzle_;
};

using Step = void (*)();

// Opens PopupMenu2's item `name` with `cell` focused, as a right-click would.
void PopUp(int cell, const char* item)
{
    Cell(cell)->setFocus();
    MenuItem(Form1, item)->trigger();
}

}  // namespace

Q_DECLARE_METATYPE(Step)

class TestSearchCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void panelSitsRightOfStatusPanel();
    void countFollowsEveryChangeOfTheBoard_data();
    void countFollowsEveryChangeOfTheBoard();
    void switchHidesThePanelAndIsRemembered();
    void finderMarksTheCellUntilTheBoardChanges();
    void finderIsEnabledOnlyWhenThereIsNoFilling();
    void finderNamesTypedDigitsBeforeGivens();
    void cancelLeavesEverythingAsBefore_data();
    void cancelLeavesEverythingAsBefore();
    void closingTheWindowDuringASolveStopsItAndCloses();
    void aSearchCommandDuringASolveIsRefused_data();
    void aSearchCommandDuringASolveIsRefused();
    void progressDialogLeavesTheCloseBoxToTheWindow();
    void countFollowsTheSolutionAtEachPrompt();

private:
    QTemporaryDir dir;
    QString settingsFile;
};

void TestSearchCommands::initTestCase()
{
    QVERIFY(dir.isValid());
    settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    Form1 = new TForm1(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Every test starts on an empty, unset board with the panel on.
void TestSearchCommands::init()
{
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form1->SetSearchSeam(nullptr);
    Form1->unlockmenuClick();
    TForm1TestAccess::ClearAllCells(*Form1);
    MenuItem(Form1, "ShowSolutionCountMenu")->setChecked(true);
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kMany, kCountWait);
}

void TestSearchCommands::cleanupTestCase()
{
    delete Form1;
    Form1 = nullptr;
}

void TestSearchCommands::panelSitsRightOfStatusPanel()
{
    const QLabel* label = Form1->CountPanel()->Label();
    QCOMPARE(label->parentWidget(), BoardPart(Form1, "StatusBar1"));
    QCOMPARE(label->width(), SolutionCountPanel::kWidth);
    QVERIFY(label->x() > BoardPart(Form1, "StatusPanel")->geometry().right());
    QCOMPARE(label->accessibleName(), kMany);
}

// Each row starts from `start` (typed, or set as the problem), checks the
// count of that board, takes one route that changes grid and checks the
// count of the board it leaves.
void TestSearchCommands::countFollowsEveryChangeOfTheBoard_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("setProblem");
    QTest::addColumn<QString>("before");
    QTest::addColumn<Step>("route");
    QTest::addColumn<QString>("after");

    QTest::newRow("typed digit") << kTwoSolutions << false << kMany
        << Step([] { QTest::keyClick(Cell(65), Qt::Key_2); }) << kOne;
    QTest::newRow("refused digit empties the cell") << kUnsolvable << false << kNone
        << Step([] { QTest::keyClick(Cell(0), Qt::Key_2); }) << kMany;
    QTest::newRow("pop-up digit") << kTwoSolutions << false << kMany
        << Step([] { PopUp(65, "n2Menu"); }) << kOne;
    QTest::newRow("pop-up blank") << kOneSolution << false << kOne
        << Step([] { PopUp(65, "spacePMenu"); }) << kMany;
    QTest::newRow("問題設定") << kOneSolution << false << kOne
        << Step([] { Form1->lockmenuClick(); }) << kOne;
    QTest::newRow("設定解除") << kOneSolution << true << kOne
        << Step([] { Form1->unlockmenuClick(); }) << kOne;
    QTest::newRow("クリア") << kUnsolvable << false << kNone
        << Step([] { Form1->Clear1Click(); }) << kMany;
    QTest::newRow("解く") << kTwoSolutions << true << kMany << Step([] {
        AnswerMessageBox(nullptr, QStringLiteral("キャンセル"));  // stop at the first solution
        Form1->ResolvemenuClick();
    }) << kOne;
    QTest::newRow("解く前に戻す") << kTwoSolutions << true << kMany << Step([] {
        AnswerMessageBox(nullptr, QStringLiteral("キャンセル"));
        Form1->ResolvemenuClick();
        QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kOne, kCountWait);
        Form1->RecoveryMenuClick();
    }) << kMany;
    QTest::newRow("open from the list") << kOneSolution << false << kOne << Step([] {
        Form1->SetPuzzleLibrary(
            std::make_unique<OnePuzzleLibrary>(kUnsolvable.toStdString()));
        Form1->QTableMenuClick();
        Form1->SetPuzzleLibrary(nullptr);
    }) << kNone;
    QTest::newRow("paste") << kOneSolution << false << kOne << Step([] {
        QGuiApplication::clipboard()->setText(QString(kUnsolvable).replace(u' ', u'.'));
        Form1->PasteMenuClick();
    }) << kNone;
}

void TestSearchCommands::countFollowsEveryChangeOfTheBoard()
{
    QFETCH(QString, start);
    QFETCH(bool, setProblem);
    QFETCH(QString, before);
    QFETCH(Step, route);
    QFETCH(QString, after);

    Type(start);
    if (setProblem)
        Form1->lockmenuClick();
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), before, kCountWait);
    route();
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), after, kCountWait);
    QCOMPARE(Form1->CountPanel()->Label()->accessibleName(), after);
}

void TestSearchCommands::switchHidesThePanelAndIsRemembered()
{
    QAction* item = MenuItem(Form1, "ShowSolutionCountMenu");
    QCOMPARE(item->text(), QStringLiteral("解の数を表示(&N)"));
    QVERIFY(item->isCheckable());
    QVERIFY(item->isChecked());
    const QLabel* label = Form1->CountPanel()->Label();

    item->setChecked(false);
    QVERIFY(!label->isVisible());
    QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("board/showSolutionCount").toBool(),
             false);
    // Off: no count of a new board.
    Type(kUnsolvable);
    QVERIFY(!Form1->CountPanel()->Count().has_value());

    // A window made later starts off as the setting says.
    {
        TForm1 later(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
        QVERIFY(!MenuItem(&later, "ShowSolutionCountMenu")->isChecked());
        QVERIFY(!later.CountPanel()->IsEnabled());
    }
    item->setChecked(true);
    QVERIFY(label->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kNone, kCountWait);
    QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("board/showSolutionCount").toBool(),
             true);
}

void TestSearchCommands::finderMarksTheCellUntilTheBoardChanges()
{
    Type(kUnsolvable);
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kNone, kCountWait);
    const QColor plainText = Cell(0)->palette().color(QPalette::Text);
    QVERIFY(plainText != QColor(255, 0, 0));

    SeenMessage seen;
    AnswerMessageBox(&seen, QStringLiteral("OK"));
    MenuItem(Form1, "FindWrongMenu")->trigger();
    QVERIFY(seen.seen);
    QCOMPARE(seen.caption, QStringLiteral("Morvasta solver"));
    QCOMPARE(seen.text, QStringLiteral("次のマスを見直してください: 1行1列"));
    QCOMPARE(Cell(0)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(Cell(1)->palette().color(QPalette::Text), plainText);
    QCOMPARE(Values(grid)[0], 1);  // the board itself is untouched

    // Moving the focus changes nothing; a typed digit does.
    QTest::keyClick(Cell(0), Qt::Key_Right);
    QCOMPARE(Cell(0)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QTest::keyClick(Cell(20), Qt::Key_5);
    QCOMPARE(Cell(0)->palette().color(QPalette::Text), plainText);
}

void TestSearchCommands::finderIsEnabledOnlyWhenThereIsNoFilling()
{
    QAction* item = MenuItem(Form1, "FindWrongMenu");
    QVERIFY(!item->isEnabled());
    Type(kUnsolvable);
    QTRY_VERIFY_WITH_TIMEOUT(item->isEnabled(), kCountWait);
    Form1->Clear1Click();
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kMany, kCountWait);
    QVERIFY(!item->isEnabled());
    Type(kUnsolvable);
    QTRY_VERIFY_WITH_TIMEOUT(item->isEnabled(), kCountWait);
    MenuItem(Form1, "ShowSolutionCountMenu")->setChecked(false);
    QVERIFY(!item->isEnabled());
}

// A set puzzle with two wrong digits typed: emptying both fixes it, and so
// would a pair with a given that comes first in reading order.
void TestSearchCommands::finderNamesTypedDigitsBeforeGivens()
{
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "530070000600195000098000060800060003400803001700020006060000280000419005000080079"));
    Form1->PasteMenuClick();
    QTest::keyClick(Cell(2), Qt::Key_1);
    QTest::keyClick(Cell(72), Qt::Key_2);
    QCOMPARE(Values(grid)[2], 1);
    QCOMPARE(Values(grid)[72], 2);
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kNone, kCountWait);

    SeenMessage seen;
    AnswerMessageBox(&seen, QStringLiteral("OK"));
    MenuItem(Form1, "FindWrongMenu")->trigger();
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("次のマスを見直してください: 1行3列、9行1列"));
    QCOMPARE(Cell(2)->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(Cell(72)->palette().color(QPalette::Text), QColor(255, 0, 0));
}

void TestSearchCommands::cancelLeavesEverythingAsBefore_data()
{
    QTest::addColumn<Step>("command");
    QTest::addColumn<bool>("spoils");  // whether the engine works on the global arrays
    QTest::newRow("解く") << Step([] { Form1->ResolvemenuClick(); }) << true;
    QTest::newRow("ヒント") << Step([] {
        Cell(65)->setFocus();
        Form1->hintPMenuClick();
    }) << true;
    QTest::newRow("誤りを探す") << Step([] { Form1->FindWrongMenuClick(); }) << false;
}

void TestSearchCommands::cancelLeavesEverythingAsBefore()
{
    QFETCH(Step, command);
    QFETCH(bool, spoils);
    // A set problem with entries and a status text, and the arrays all different.
    Type(kTwoSolutions);
    Form1->lockmenuClick();
    QTest::keyClick(Cell(65), Qt::Key_2);
    std::fill(std::begin(snapshot), std::end(snapshot), 4);
    Form1->SetStatusText(QStringLiteral("状態"));
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kOne, kCountWait);

    const auto gridBefore = Values(grid);
    const auto snapshotBefore = Values(snapshot);
    const auto problemBefore = Values(problem);
    const QString cellsBefore = Cells();
    const QList<QColor> baseBefore = Colours(QPalette::Base);
    const QList<QColor> textBefore = Colours(QPalette::Text);

    // The seam stands for an engine slow enough for the dialog to show; it
    // spoils the arrays as a search stopped part way may leave them.
    std::atomic<bool> searched = false;
    Form1->SetSearchSeam([&searched, spoils] {
        if (spoils) {
            std::fill(std::begin(grid), std::end(grid), 7);
            std::fill(std::begin(problem), std::end(problem), 0);
        }
        searched = true;
        WaitForStop();
    });
    bool dialogSeen = false;
    WhenModalOpens([&dialogSeen](QWidget* modal) {
        if (auto* dialog = qobject_cast<SearchProgressDialog*>(modal)) {
            dialogSeen = true;
            dialog->CancelButton()->click();
        }
    });
    command();

    QVERIFY(searched);
    QVERIFY(dialogSeen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(Values(grid), gridBefore);
    QCOMPARE(Values(snapshot), snapshotBefore);
    QCOMPARE(Values(problem), problemBefore);
    QCOMPARE(Cells(), cellsBefore);
    QCOMPARE(Colours(QPalette::Base), baseBefore);
    QCOMPARE(Colours(QPalette::Text), textBefore);
    QCOMPARE(Form1->StatusText(), QStringLiteral("状態"));
    QCOMPARE(PanelText(), kOne);
}

void TestSearchCommands::closingTheWindowDuringASolveStopsItAndCloses()
{
    TForm1 other(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.lockmenuClick();
    std::atomic<bool> stopped = false;
    other.SetSearchSeam([&stopped] {
        WaitForStop();
        stopped = SearchStopRequested();
    });
    WhenModalOpens([&other](QWidget* modal) {
        if (qobject_cast<SearchProgressDialog*>(modal))
            other.close();
    });
    other.ResolvemenuClick();
    QVERIFY(stopped);
    QTRY_VERIFY_WITH_TIMEOUT(!other.isVisible(), kCountWait);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// While a solve asks about its first solution, another search command does
// nothing at all: no box, no change of the arrays or the cells.
void TestSearchCommands::aSearchCommandDuringASolveIsRefused_data()
{
    cancelLeavesEverythingAsBefore_data();
}

void TestSearchCommands::aSearchCommandDuringASolveIsRefused()
{
    QFETCH(Step, command);
    Type(kTwoSolutions);
    Form1->lockmenuClick();
    QTest::keyClick(Cell(65), Qt::Key_2);

    bool unchanged = false;
    ModalAnswerer answerer({[&](QWidget* box) {
        const auto gridBefore = Values(grid);
        const auto snapshotBefore = Values(snapshot);
        const auto problemBefore = Values(problem);
        const QString cellsBefore = Cells();
        command();
        unchanged = Values(grid) == gridBefore && Values(snapshot) == snapshotBefore &&
                    Values(problem) == problemBefore && Cells() == cellsBefore;
        PressMessageButton(box, QStringLiteral("キャンセル"));
    }});
    Form1->ResolvemenuClick();

    QVERIFY(unchanged);
    QCOMPARE(answerer.extra, 0);
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.messages[0].text, QStringLiteral("次の解を探索しますか？"));
}

// The window system drops a close request for a window that a modal window
// holds: the "探索中…" dialog must not hold the board window, whose input the
// search blocks by itself.
void TestSearchCommands::progressDialogLeavesTheCloseBoxToTheWindow()
{
    TForm1 other(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.lockmenuClick();
    other.SetSearchSeam([] { WaitForStop(); });
    bool dialogShown = false;
    QWidget* modalMeanwhile = nullptr;
    WhenModalOpens([&](QWidget* w) {
        auto* dialog = qobject_cast<SearchProgressDialog*>(w);
        if (!dialog)
            return;
        dialogShown = dialog->isVisible();
        modalMeanwhile = QApplication::activeModalWidget();
        other.windowHandle()->close();
    });
    other.ResolvemenuClick();
    QVERIFY(dialogShown);
    QCOMPARE(modalMeanwhile, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!other.isVisible(), kCountWait);
}

// At each "次の解を探索しますか？" the cells show a solution; the count is of
// that board, not of the board before the solve.
void TestSearchCommands::countFollowsTheSolutionAtEachPrompt()
{
    Type(kTwoSolutions);
    Form1->lockmenuClick();
    QTRY_COMPARE_WITH_TIMEOUT(PanelText(), kMany, kCountWait);
    QStringList countsSeen;
    const auto answer = [&countsSeen](const QString& button) {
        return [&countsSeen, button](QWidget* w) {
            QTest::qWaitFor([] { return PanelText() == kOne; }, kCountWait);
            countsSeen << PanelText();
            PressMessageButton(w, button);
        };
    };
    ModalAnswerer answers({answer(QStringLiteral("OK")), answer(QStringLiteral("キャンセル"))});
    Form1->ResolvemenuClick();
    QCOMPARE(countsSeen, (QStringList{kOne, kOne}));
    QCOMPARE(answers.extra, 0);
}

QTEST_MAIN(TestSearchCommands)
#include "test_search_commands.moc"
