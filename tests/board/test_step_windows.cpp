// Steps shown on the board and beside it: a chain drawn over the candidates
// (solid strong links, dashed weak links, checked on the pixels), the 解き方
// window (choose a line, ここまで進める as one undoable step, copy the path),
// the すべての手 window (choose one to see it on the board, 適用), their menu
// items next to 次の一手, and their searches beside the window.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>
#include <memory>

#include "all_steps_window.h"
#include "board_parts.h"
#include "board_state.h"
#include "chain_overlay.h"
#include "form1.h"
#include "form1_test_access.h"
#include "typed_board.h"
#include "solving_path_window.h"

namespace {

// One solution; its hardest step is a pointing or claiming (2.6).
const QString kPuzzle = QStringLiteral(
    ".7...8.9.2..4..81.15...............5.9.18....8....5..7....2.7...13.4..2....6.1...");
const QString kSolution = QStringLiteral(
    "674318592239457816158962473326794185597186234841235967965823741713549628482671359");
// One solution, rated 7.2: its path needs chains.
const QString kChainPuzzle = QStringLiteral(
    ".....8....87.53..4.6.7..2......7....9..1.2....4...958...13.......452..6...5...7..");

QLineEdit* Cell(int index)
{
    return Form1->Cells()[index];
}

QUndoStack* History()
{
    return Form1->findChild<QUndoStack*>(QStringLiteral("BoardHistory"));
}

constexpr int Cell(int row, int column)  // 1-based, as solvers write r3c1
{
    return (row - 1) * 9 + column - 1;
}

// A 40-pixel cell at its place on a plain 9 x 9 board.
QRectF PlainCell(int cell)
{
    return {40.0 * (cell % 9), 40.0 * (cell / 9), 40.0, 40.0};
}

bool Inked(const QImage& image, QPointF point)
{
    const QColor colour = image.pixelColor(point.toPoint());
    return colour.red() + colour.green() + colour.blue() < 3 * 235;
}

// The pixels along the middle of an arrow's shaft (clear of the rings and
// the head): how many of them carry ink.
std::pair<int, int> InkAlong(const QImage& image, QPointF from, QPointF to)
{
    const QLineF line(from, to);
    int inked = 0;
    int samples = 0;
    for (qreal t = 0.3; t <= 0.7; t += 1.0 / line.length(), ++samples)
        inked += Inked(image, line.pointAt(t));
    return {inked, samples};
}

int Row(QTreeWidget* list, int row, int column = 0)
{
    return list->topLevelItem(row)->text(column).toInt();
}

}  // namespace

class TestStepWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void chainIsDrawnSolidAndDashed();
    void menuItemsSitNextToNextStep();
    void pathListsEveryStepToTheSolution();
    void advanceIsOneUndoableStep();
    void pathOfAChangedBoardIsNotApplied();
    void pathIsCopiedAsText();
    void chainStepsAreDrawnOnTheBoardAndBeside();
    void allStepsShowOnTheBoardAndApply();
    void searchesRunBesideTheWindow();

private:
    SolvingPathWindow* OpenPath();
    AllStepsWindow* OpenAll();
    QTemporaryDir dir;
};

void TestStepWindows::initTestCase()
{
    QVERIFY(dir.isValid());
    Form1 = new TForm1(nullptr,
                       std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

void TestStepWindows::init()
{
    Form1->SetSearchSeam(nullptr);
    Form1->unlockmenuClick();
    TForm1TestAccess::ClearAllCells(*Form1);
    MenuItem(Form1, "ShowCandidatesMenu")->setChecked(true);
    TForm1TestAccess::CloseHint(*Form1);
}

void TestStepWindows::cleanup()
{
    for (QWidget* window : Form1->findChildren<StepListWindow*>())
        delete window;
}

void TestStepWindows::cleanupTestCase()
{
    delete Form1;
    Form1 = nullptr;
}

SolvingPathWindow* TestStepWindows::OpenPath()
{
    MenuItem(Form1, "SolvingPathMenu")->trigger();
    return Form1->findChild<SolvingPathWindow*>();
}

AllStepsWindow* TestStepWindows::OpenAll()
{
    MenuItem(Form1, "AllStepsMenu")->trigger();
    return Form1->findChild<AllStepsWindow*>();
}

// (5)r3c1=(5)r3c7-(5)r8c7=(5)r8c2-(5)r3c1 over a plain board: ink all along
// the strong links, ink broken by gaps along the weak ones, and none on the
// diagonal between two candidates that no link joins.
void TestStepWindows::chainIsDrawnSolidAndDashed()
{
    QWidget board;
    board.setFixedSize(360, 360);
    board.setAutoFillBackground(true);
    QPalette white = board.palette();
    white.setColor(QPalette::Window, Qt::white);
    board.setPalette(white);
    auto* overlay = new ChainOverlay(&board, PlainCell);
    const logic::Candidate r3c1{Cell(3, 1), 5}, r3c7{Cell(3, 7), 5}, r8c7{Cell(8, 7), 5}, r8c2{Cell(8, 2), 5};
    overlay->SetDrawing(rules::DrawChain({{r3c1, false, r3c7, true},
                                          {r3c7, true, r8c7, false},
                                          {r8c7, false, r8c2, true},
                                          {r8c2, true, r3c1, false}}));
    QVERIFY(overlay->isVisibleTo(&board));
    const QImage image = board.grab().toImage();
    const auto centre = [](logic::Candidate c) { return CandidateCentre(PlainCell(c.cell), c); };
    for (const rules::ChainArrow& arrow : overlay->Drawing().arrows) {
        const auto [inked, samples] = InkAlong(image, centre(arrow.from), centre(arrow.to));
        QVERIFY(samples > 20);
        if (arrow.style == rules::LinkStyle::Strong) {
            QCOMPARE(inked, samples);
        } else {
            QVERIFY2(inked > samples / 4 && inked < samples * 3 / 4,
                     qPrintable(QStringLiteral("%1 of %2 inked").arg(inked).arg(samples)));
        }
    }
    const auto [stray, samples] = InkAlong(image, centre(r3c1), centre(r8c7));
    QCOMPARE(stray, 0);
    QVERIFY(samples > 0);
    // The nodes are ringed: ink a ring's radius from the candidate's centre.
    QVERIFY(Inked(image, centre(r3c7) + QPointF(0, -40.0 / 7)));
}

void TestStepWindows::menuItemsSitNextToNextStep()
{
    QMenu* popup = BoardPart<QMenu>(Form1, "PopupMenu2");
    const QList<QAction*> items = popup->actions();
    const int next = items.indexOf(MenuItem(Form1, "NextStepMenu"));
    QVERIFY(next >= 0);
    QCOMPARE(items.value(next + 1), MenuItem(Form1, "SolvingPathMenu"));
    QCOMPARE(items.value(next + 2), MenuItem(Form1, "AllStepsMenu"));
    QCOMPARE(MenuItem(Form1, "SolvingPathMenu")->text(), QStringLiteral("解き方(&W)"));
    QCOMPARE(MenuItem(Form1, "AllStepsMenu")->text(), QStringLiteral("すべての手(&A)"));
    // In the 解答 menu too.
    QMenu* answers = BoardPart<QMenu>(Form1, "N3");
    QVERIFY(answers->actions().contains(MenuItem(Form1, "SolvingPathMenu")));
    QVERIFY(answers->actions().contains(MenuItem(Form1, "AllStepsMenu")));
}

void TestStepWindows::pathListsEveryStepToTheSolution()
{
    TypeBoard(*Form1, kPuzzle);
    SolvingPathWindow* window = OpenPath();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("解き方"));
    QTreeWidget* list = window->List();
    QCOMPARE(list->topLevelItemCount(), int(window->Steps().size()));
    QVERIFY(list->topLevelItemCount() > 10);
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        QCOMPARE(Row(list, row), row + 1);
    // The path is made for the board; the board itself stays as it was.
    QCOMPARE(GridText(), kPuzzle);
    list->setCurrentItem(list->topLevelItem(2));
    const QString explanation = BoardPart<QLabel>(window, "StepExplanation")->text();
    QVERIFY2(explanation.contains(QStringLiteral("難易度")), qPrintable(explanation));
    QVERIFY(explanation.contains(list->topLevelItem(2)->text(1)));
}

void TestStepWindows::advanceIsOneUndoableStep()
{
    TypeBoard(*Form1, kPuzzle);
    SolvingPathWindow* window = OpenPath();
    QTreeWidget* list = window->List();
    const std::vector<logic::Step> steps = window->Steps();
    const int rows = list->topLevelItemCount();
    const int start = History()->index();
    list->setCurrentItem(list->topLevelItem(4));
    QTest::mouseClick(BoardPart<QPushButton>(window, "AdvanceButton"), Qt::LeftButton);
    QCOMPARE(History()->index(), start + 1);
    // The first five steps are made: their digits stand, their strikes are struck.
    for (int i = 0; i < 5; ++i) {
        for (const logic::Candidate& c : steps[i].placements)
            QCOMPARE(grid[c.cell], c.digit);
        for (const logic::Candidate& c : steps[i].eliminations)
            if (!grid[c.cell])
                QVERIFY(TForm1TestAccess::StruckCandidates(*Form1)[c.cell] & (1u << (c.digit - 1)));
    }
    // The rest of the path goes on, numbered as before.
    QCOMPARE(list->topLevelItemCount(), rows - 5);
    QCOMPARE(Row(list, 0), 6);
    // To the end: the solution, then one undo takes it all back.
    list->setCurrentItem(list->topLevelItem(list->topLevelItemCount() - 1));
    QTest::mouseClick(BoardPart<QPushButton>(window, "AdvanceButton"), Qt::LeftButton);
    QCOMPARE(GridText(), kSolution);
    QCOMPARE(Form1->StatusText(), QStringLiteral("   *** おめでとう！正解です ***"));
    QVERIFY(BoardPart<QLabel>(window, "StepListMessage")->text().contains(QStringLiteral("埋まって")));
    MenuItem(Form1, "UndoMenu")->trigger();
    MenuItem(Form1, "UndoMenu")->trigger();
    QCOMPARE(GridText(), kPuzzle);
    QCOMPARE(TForm1TestAccess::StruckCandidates(*Form1), (std::array<std::uint16_t, 81>{}));
}

void TestStepWindows::pathOfAChangedBoardIsNotApplied()
{
    TypeBoard(*Form1, kPuzzle);
    SolvingPathWindow* window = OpenPath();
    Cell(0)->setFocus();
    QTest::keyClick(Cell(0), Qt::Key_6);
    const QString board = GridText();
    const int start = History()->index();
    window->List()->setCurrentItem(window->List()->topLevelItem(0));
    QTest::mouseClick(BoardPart<QPushButton>(window, "AdvanceButton"), Qt::LeftButton);
    QCOMPARE(GridText(), board);
    QCOMPARE(History()->index(), start);
    QVERIFY(BoardPart<QLabel>(window, "StepListMessage")->text().contains(QStringLiteral("盤面が変わりました")));
    // 盤面から作り直す makes the path of the board as it stands now.
    QTest::mouseClick(BoardPart<QPushButton>(window, "RefreshButton"), Qt::LeftButton);
    QVERIFY(BoardPart<QLabel>(window, "StepListMessage")->isHidden());
    for (const logic::Step& step : window->Steps())
        for (const logic::Candidate& c : step.placements)
            QVERIFY(c.cell != 0);
}

void TestStepWindows::pathIsCopiedAsText()
{
    TypeBoard(*Form1, kPuzzle);
    SolvingPathWindow* window = OpenPath();
    QApplication::clipboard()->clear();
    QTest::mouseClick(BoardPart<QPushButton>(window, "CopyPathButton"), Qt::LeftButton);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QTreeWidget* list = window->List();
    QCOMPARE(lines.size(), list->topLevelItemCount());
    // A line per step: its number, technique, rating and changes, as listed.
    for (int row = 0; row < lines.size(); ++row) {
        QStringList fields;
        for (int column = 0; column < list->columnCount(); ++column)
            if (!list->topLevelItem(row)->text(column).isEmpty())
                fields << list->topLevelItem(row)->text(column);
        QCOMPARE(lines[row], fields.join(u' '));
    }
}

// The first step of a hard puzzle's path that has a chain: beside the board
// on its line, and on the board itself as 次の一手's whole step once the
// steps before it are made.
void TestStepWindows::chainStepsAreDrawnOnTheBoardAndBeside()
{
    TypeBoard(*Form1, kChainPuzzle);
    SolvingPathWindow* window = OpenPath();
    const std::vector<logic::Step> steps = window->Steps();
    const auto chained = std::find_if(steps.begin(), steps.end(), [](const logic::Step& s) { return !s.links.empty(); });
    QVERIFY(chained != steps.end());
    const int row = int(chained - steps.begin());
    QVERIFY(row > 0);
    QTreeWidget* list = window->List();
    list->setCurrentItem(list->topLevelItem(row));
    QVERIFY(BoardPart<QWidget>(window, "ChainPanel")->isVisibleTo(window));

    list->setCurrentItem(list->topLevelItem(row - 1));
    QTest::mouseClick(BoardPart<QPushButton>(window, "AdvanceButton"), Qt::LeftButton);
    for (int level = 0; level < 3; ++level)
        Form1->NextStepMenuClick();
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 3);
    auto* overlay = BoardPart<ChainOverlay>(Form1, "ChainOverlay");
    QVERIFY(overlay->isVisible());
    const rules::ChainDrawing expected = rules::DrawChain(chained->links);
    QCOMPARE(overlay->Drawing().arrows.size(), expected.arrows.size());
    QVERIFY(overlay->Drawing().arrows == expected.arrows);
    // The board's cells still take the mouse through the drawing.
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    TForm1TestAccess::CloseHint(*Form1);
    QVERIFY(!overlay->isVisible());
}

void TestStepWindows::allStepsShowOnTheBoardAndApply()
{
    TypeBoard(*Form1, kPuzzle);
    AllStepsWindow* window = OpenAll();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("すべての手"));
    QTreeWidget* list = window->List();
    QVERIFY(list->topLevelItemCount() > 0);
    QCOMPARE(GridText(), kPuzzle);
    const logic::Step first = window->Steps().front();
    list->setCurrentItem(list->topLevelItem(0));
    QCOMPARE(TForm1TestAccess::HintLevel(*Form1), 3);
    QVERIFY(BoardPart<QWidget>(Form1, "HintPanel")->isVisible());
    const int start = History()->index();
    QTest::mouseClick(BoardPart<QPushButton>(window, "ApplyStepButton"), Qt::LeftButton);
    QCOMPARE(History()->index(), start + 1);
    for (const logic::Candidate& c : first.placements)
        QCOMPARE(grid[c.cell], c.digit);
    // The list is made afresh for the new board.
    QVERIFY(list->topLevelItemCount() > 0);
    QVERIFY(BoardPart<QLabel>(window, "StepListMessage")->isHidden());
    MenuItem(Form1, "UndoMenu")->trigger();
    QCOMPARE(GridText(), kPuzzle);
}

void TestStepWindows::searchesRunBesideTheWindow()
{
    TypeBoard(*Form1, kPuzzle);
    QList<bool> onWindowThread;
    Form1->SetSearchSeam([&onWindowThread] {
        onWindowThread << (QThread::currentThread() == QCoreApplication::instance()->thread());
    });
    OpenPath();
    OpenAll();
    QCOMPARE(onWindowThread, (QList<bool>{false, false}));
}

QTEST_MAIN(TestStepWindows)
#include "test_step_windows.moc"
