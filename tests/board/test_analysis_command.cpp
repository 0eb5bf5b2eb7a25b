// The board window's "問題の分析": from the 解答 menu to the analysis window
// beside the board, with the redundant givens marked while it is open and
// unmarked when it closes or the board changes.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "temporary_settings.h"
#include "board_parts.h"
#include "board_state.h"
#include "form1.h"
#include "form1_test_access.h"
#include "puzzle_analysis_dialog.h"
#include "puzzle_minimality.h"

namespace {

// The base puzzle has seventeen givens; the rows below expect it to be minimal, with one solution
// and no symmetry.
const QString kSeventeen =
    QStringLiteral(".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...");

// Returns a copy with one position replaced: '.' blanks a cell, and a digit adds or changes a
// given.
QString With(QString puzzle, int cell, QChar digit)
{
    puzzle[cell] = digit;
    return puzzle;
}

QLineEdit* Cell(int index)
{
    return Form1->Cells()[index];
}

// Puts `puzzle` into the cells and grid, as typing would.
void Type(const QString& puzzle)
{
    // Both the cell text and the global grid are set, a blank as one space and 0, and the
    // completion check then runs so the window reacts as it would after an edit.
    for (int i = 0; i < 81; ++i) {
        const bool digit = puzzle[i] != u'.';
        Cell(i)->setText(digit ? QString(puzzle[i]) : QStringLiteral(" "));
        grid[i] = digit ? puzzle[i].digitValue() : 0;
    }
    TForm1TestAccess::CheckCompletion(*Form1);
}

// A cell counts only if the dialog reports it marked and its base colour is the redundant colour;
// with no dialog the list is empty.
QList<int> MarkedCells()
{
    QList<int> marked;
    PuzzleAnalysisDialog* dialog = TForm1TestAccess::AnalysisDialog(*Form1);
    for (int i = 0; dialog && i < 81; ++i)
        if (dialog->IsMarked(Cell(i)) && Cell(i)->palette().color(QPalette::Base) == PuzzleAnalysisDialog::kRedundantColour)
            marked << i;
    return marked;
}

// Waits up to 20 seconds for the dialog to exist and be visible; a failed QVERIFY here ends only
// this helper, but the failure is still recorded for the running test.
void Analyse()
{
    QAction* item = MenuItem(Form1, "AnalysisMenu");
    QVERIFY(item);
    item->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(TForm1TestAccess::AnalysisDialog(*Form1) && TForm1TestAccess::AnalysisDialog(*Form1)->isVisible(), 20000);
}

}  // namespace

class TestAnalysisCommand : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void itemSitsInTheSolveMenu();
    void analysisShowsAndMarks_data();
    void analysisShowsAndMarks();
    void givensAloneAreAnalysedWhenAProblemIsSet();
    void analysisAndPrintingTakeTheSamePuzzle();
    void marksGoWhenTheWindowCloses();
    void marksGoWhenTheBoardChanges();
    void windowLeavesTheBoardInView();

private:
    QTemporaryDir dir;
};

// One window serves the whole run, with its settings in an ini file in a temporary folder; it is
// shown and made active so the geometry and visibility checks are made on a real window.
void TestAnalysisCommand::initTestCase()
{
    QVERIFY(dir.isValid());
    Form1 = new TForm1(nullptr, std::make_unique<QSettings>(dir.filePath(QStringLiteral("settings.ini")),
                                                            QSettings::IniFormat));
    Form1->show();
    QApplication::setActiveWindow(Form1);
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// Before each test the analysis window is closed, the problem released and the cells cleared; the
// release comes first because clearing leaves read-only cells as they are.
void TestAnalysisCommand::init()
{
    if (TForm1TestAccess::AnalysisDialog(*Form1))
        TForm1TestAccess::AnalysisDialog(*Form1)->close();
    Form1->unlockmenuClick();
    TForm1TestAccess::ClearAllCells(*Form1);
}

void TestAnalysisCommand::cleanupTestCase()
{
    delete Form1;
    Form1 = nullptr;
}

void TestAnalysisCommand::itemSitsInTheSolveMenu()
{
    QAction* item = MenuItem(Form1, "AnalysisMenu");
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("問題の分析"));
    // N3 is the 解答 menu.
    auto* menu = BoardPart<QMenu>(Form1, "N3");
    QVERIFY(menu);
    QVERIFY(menu->actions().contains(item));
}

void TestAnalysisCommand::analysisShowsAndMarks_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QStringList>("says");

    QTest::newRow("minimal") << kSeventeen << QList<int>{}
                             << QStringList{QStringLiteral("ヒントの数: 17"), QStringLiteral("解の数: 1つ"),
                                            QStringLiteral("最小性: 最小"), QStringLiteral("対称性: なし")};
    // Changing cell 0 to 9 adds an eighteenth given; only cell 0 is expected to be marked,
    // reported as 1行1列.
    QTest::newRow("one redundant given")
        << With(kSeventeen, 0, u'9') << QList<int>{0}
        << QStringList{QStringLiteral("ヒントの数: 18"), QStringLiteral("1行1列"), QStringLiteral("最小ではありません")};
    // Index 17 holds one of the seventeen givens; blanking it leaves two or more solutions, so
    // minimality cannot be judged and nothing is marked.
    QTest::newRow("several solutions")
        << With(kSeventeen, 17, u'.') << QList<int>{}
        << QStringList{QStringLiteral("解の数: 2つ以上"), QStringLiteral("解が複数あるため評価できません")};
    // A puzzle symmetric under a half turn; the expected difficulty text ends in a space.
    QTest::newRow("half turn")
        << QStringLiteral(".5.1.874..62........7.52.3.746...125.........395...468.3.52.6........21..294.7.8.")
        << QList<int>{}
        << QStringList{QStringLiteral("対称性: 180°回転"), QStringLiteral("難易度: ER "),
                       QStringLiteral("最小ではありません")};
}

void TestAnalysisCommand::analysisShowsAndMarks()
{
    QFETCH(QString, puzzle);
    QFETCH(QList<int>, marked);
    QFETCH(QStringList, says);
    Type(puzzle);
    Analyse();
    const QString text = TForm1TestAccess::AnalysisDialog(*Form1)->Text();
    for (const QString& part : says)
        QVERIFY2(text.contains(part), qPrintable(text));
    // Every redundant given the engine finds is marked, and only those.
    if (!marked.isEmpty())
        QCOMPARE(MarkedCells(), marked);
    // The engine is run on the same board, and the marks must match its answer exactly and in
    // order, for every row including those with no expected marks.
    std::array<std::int32_t, 81> board{};
    for (int i = 0; i < 81; ++i)
        board[i] = puzzle[i] == u'.' ? 0 : puzzle[i].digitValue();
    const RedundantGivens redundant = FindRedundantGivens(board);
    QCOMPARE(MarkedCells(), QList<int>(redundant.cells.begin(), redundant.cells.end()));
    // The window beside the board does not take the board's input away.
    QVERIFY(!TForm1TestAccess::AnalysisDialog(*Form1)->isModal());
    QVERIFY(Form1->isEnabled());
}

void TestAnalysisCommand::givensAloneAreAnalysedWhenAProblemIsSet()
{
    Type(kSeventeen);
    Form1->lockmenuClick();
    // A digit entered after the problem was set is not part of the puzzle.
    Cell(1)->setText(QStringLiteral("5"));
    grid[1] = 5;
    TForm1TestAccess::CheckCompletion(*Form1);
    // The analysed puzzle takes only the givens: the later 5 at index 1 reads as 0, while the
    // given 1 at index 17 stays.
    QCOMPARE(TForm1TestAccess::AnalysedPuzzle(*Form1)[1], 0);
    QCOMPARE(TForm1TestAccess::AnalysedPuzzle(*Form1)[17], 1);
    Analyse();
    QVERIFY2(TForm1TestAccess::AnalysisDialog(*Form1)->Text().contains(QStringLiteral("ヒントの数: 17")),
             qPrintable(TForm1TestAccess::AnalysisDialog(*Form1)->Text()));
}

// 問題設定 on an empty board sets a problem without givens: the digits
// typed after it are the solver's, for the analysis as for printing.
void TestAnalysisCommand::analysisAndPrintingTakeTheSamePuzzle()
{
    Form1->lockmenuClick();
    Type(QStringLiteral("123") + QString(78, u'.'));
    QCOMPARE(TForm1TestAccess::AnalysedPuzzle(*Form1), TForm1TestAccess::PrintedPuzzle(*Form1));
    QCOMPARE(TForm1TestAccess::AnalysedPuzzle(*Form1), (std::array<std::int32_t, 81>{}));
    Analyse();
    QVERIFY2(TForm1TestAccess::AnalysisDialog(*Form1)->Text().contains(QStringLiteral("ヒントの数: 0")),
             qPrintable(TForm1TestAccess::AnalysisDialog(*Form1)->Text()));
}

void TestAnalysisCommand::marksGoWhenTheWindowCloses()
{
    Type(With(kSeventeen, 0, u'9'));
    // The colour from before the mark is kept so the test can show that closing restores it, not
    // merely that the colour changes.
    const QColor before = Cell(0)->palette().color(QPalette::Base);
    Analyse();
    QCOMPARE(MarkedCells(), QList<int>{0});
    TForm1TestAccess::AnalysisDialog(*Form1)->close();
    QCOMPARE(Cell(0)->palette().color(QPalette::Base), before);
}

void TestAnalysisCommand::marksGoWhenTheBoardChanges()
{
    Type(With(kSeventeen, 0, u'9'));
    const QColor before = Cell(0)->palette().color(QPalette::Base);
    Analyse();
    QCOMPARE(MarkedCells(), QList<int>{0});
    // An edit through Type, here a 5 at index 1 with cell 0 blank again, must hide the dialog and
    // restore cell 0's colour.
    Type(With(kSeventeen, 1, u'5'));
    QVERIFY(!TForm1TestAccess::AnalysisDialog(*Form1)->isVisible());
    QCOMPARE(Cell(0)->palette().color(QPalette::Base), before);
}

void TestAnalysisCommand::windowLeavesTheBoardInView()
{
    Type(kSeventeen);
    Analyse();
    const QRect board = Form1->frameGeometry();
    const QRect analysis = TForm1TestAccess::AnalysisDialog(*Form1)->frameGeometry();
    // The dialog's frame must not overlap the board window's frame; on failure the message gives
    // the dialog's place and size.
    QVERIFY2(!board.intersects(analysis), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                         .arg(analysis.x())
                                                         .arg(analysis.y())
                                                         .arg(analysis.width())
                                                         .arg(analysis.height())));
}

QTEST_MAIN(TestAnalysisCommand)
#include "test_analysis_command.moc"
