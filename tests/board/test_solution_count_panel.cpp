// The status bar's live count of fillings: its texts, the "解: 計算中" of a
// long count, the newest board winning over older ones, switching it off and
// on, and the remembered switch. Long counts are fakes that wait for their
// stop flag; nothing here is timed.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "board_text.h"
#include "search_stop.h"
#include "search_waits.h"
#include "solution_count.h"
#include "solution_count_panel.h"
#include "solution_count_setting.h"
#include "temporary_settings.h"

namespace {

using namespace std::chrono_literals;
// The empty board, expected to count as 2つ以上.
const Board kEmpty{};
// A minimal puzzle with one solution, and the same with its given at (0, 6)
// changed from 2 to 9: no rule broken, no filling left.
const Board kPuzzle = BoardFromText(
    "..183.2....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......4.");
const Board kWrongPuzzle = BoardFromText(
    "..183.9....9........8..23.7.......3.81.45..6..7..9...8..76...2.....4.1..3......4.");
// Boards that the fake count takes long over: a 5 in the last cell.
Board Slow(int variant = 0)
{
    // Marks a board as slow for the fake count by putting 5 in cell 80, the last of the 81 cells.
    Board board{};
    board[80] = 5;
    // Cell 0 gets variant % 9 + 1, a value from 1 to 9, so nearby variants give different boards;
    // for example variants 0 and 9 both put 1 there.
    board[0] = variant % 9 + 1;
    return board;
}

// The engine's count, except for slow boards: those wait for the stop flag
// and then claim "no filling", which the panel must never show for them.
struct FakeCount {
    // Guards counted, which count threads append to and the test's thread reads.
    std::mutex mutex;
    QList<Board> counted;
    std::atomic<int> stopsSeen = 0;
    // Starts true and is only ANDed, so a single count on the window's thread leaves it false.
    std::atomic<bool> onOtherThread = true;

    SolutionCount Count(const Board& board)
    {
        onOtherThread = onOtherThread && QThread::currentThread() != qApp->thread();
        {
            const std::lock_guard lock(mutex);
            counted.append(board);
        }
        // Boards without the slow mark get the engine's real count.
        if (board[80] != 5)
            return CountFillings(board);
        // Only a count that ends because of a stop request adds to stopsSeen.
        if (WaitForStop())
            ++stopsSeen;
        // The late "no filling" claim: the tests check that it never reaches the panel's text.
        return SolutionCount::None;
    }

    QList<Board> Counted()
    {
        const std::lock_guard lock(mutex);
        return counted;
    }
};

}  // namespace

class TestSolutionCountPanel : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheCountOfTheBoard_data();
    void showsTheCountOfTheBoard();
    void sitsAtTheRightEndOfTheStatusBar();
    void saysCountingWhileACountRunsLong();
    void newestBoardWinsWhileTyping();
    void switchedOffItHidesAndStopsCounting();
    void switchIsOnByDefaultAndRemembered();
    void menuItemSwitchesThePanelAndSavesTheSetting();

private:
    std::unique_ptr<QMainWindow> window;
    QLabel* statusText = nullptr;  // panel 0
    // Shared so that the counting lambda's copy keeps the fake alive for as long as a count thread
    // still uses it.
    std::shared_ptr<FakeCount> fake;
    SolutionCountPanel* panel = nullptr;
    // Each distinct text the panel shows, in order, gathered from StateChanged.
    QStringList textsShown;
};

void TestSolutionCountPanel::init()
{
    window = std::make_unique<QMainWindow>();
    statusText = new QLabel(QStringLiteral("   *** おめでとう！正解です ***"));
    // The stretch factor of 1 lets this label take the free width, which pushes the panel to the
    // right end of the bar.
    window->statusBar()->addPermanentWidget(statusText, 1);
    fake = std::make_shared<FakeCount>();
    panel = new SolutionCountPanel(window->statusBar(),
                                   [fake = fake](const Board& board) { return fake->Count(board); });
    textsShown.clear();
    connect(panel, &SolutionCountPanel::StateChanged, this, [this] {
        // Appends only when the text changes, so repeated StateChanged signals with the same text
        // record it once.
        if (textsShown.isEmpty() || textsShown.last() != panel->Text())
            textsShown.append(panel->Text());
    });
    // A fixed window width keeps the layout checks in sitsAtTheRightEndOfTheStatusBar
    // reproducible.
    window->resize(598, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestSolutionCountPanel::cleanup()
{
    // The window, and with it the panel in its status bar, goes first; the fake is released after
    // it.
    window.reset();
    fake.reset();
}

void TestSolutionCountPanel::showsTheCountOfTheBoard_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("noSolution");
    QTest::newRow("empty") << kEmpty << QStringLiteral("解: 2つ以上") << false;
    QTest::newRow("puzzle") << kPuzzle << QStringLiteral("解: 1つ") << false;
    QTest::newRow("wrong given") << kWrongPuzzle << QStringLiteral("解: なし") << true;
}

void TestSolutionCountPanel::showsTheCountOfTheBoard()
{
    QFETCH(Board, board);
    QFETCH(QString, text);
    QFETCH(bool, noSolution);
    panel->BoardChanged(board);
    // The count runs on another thread, so the text is polled until it arrives.
    QTRY_COMPARE(panel->Text(), text);
    QCOMPARE(panel->Label()->accessibleName(), text);
    QCOMPARE(panel->HasNoSolution(), noSolution);
    QVERIFY(panel->Count().has_value());
    QVERIFY(fake->onOtherThread);
    QCOMPARE(statusText->text(), QStringLiteral("   *** おめでとう！正解です ***"));
}

void TestSolutionCountPanel::sitsAtTheRightEndOfTheStatusBar()
{
    QCOMPARE(panel->Label()->width(), 150);
    QTRY_VERIFY(panel->Label()->isVisible());
    QVERIFY(statusText->x() < panel->Label()->x());
    QVERIFY(statusText->width() > panel->Label()->width());
}

void TestSolutionCountPanel::saysCountingWhileACountRunsLong()
{
    panel->BoardChanged(kPuzzle);
    QTRY_COMPARE(panel->Text(), QStringLiteral("解: 1つ"));

    panel->BoardChanged(Slow());
    // While the slow count runs, the panel has no count value.
    QVERIFY(!panel->Count().has_value());
    QTRY_COMPARE(panel->Text(), QStringLiteral("解: 計算中"));
    QCOMPARE(panel->Label()->accessibleName(), QStringLiteral("解: 計算中"));
    QVERIFY(!panel->HasNoSolution());

    panel->BoardChanged(kEmpty);
    QTRY_COMPARE(panel->Text(), QStringLiteral("解: 2つ以上"));
    // Moving to the empty board stopped the slow count exactly once.
    QCOMPARE(fake->stopsSeen.load(), 1);
    // The slow board's late claim of no filling was never shown.
    QVERIFY(!textsShown.contains(QStringLiteral("解: なし")));
}

void TestSolutionCountPanel::newestBoardWinsWhileTyping()
{
    // Each change returns at once, though the count before it is still busy.
    for (int key = 0; key < 250; ++key)
        panel->BoardChanged(Slow(key));
    panel->BoardChanged(kPuzzle);
    QTRY_COMPARE(panel->Text(), QStringLiteral("解: 1つ"));
    QVERIFY(!textsShown.contains(QStringLiteral("解: なし")));
    // At most one count per board: 250 slow boards plus kPuzzle, fewer if the panel skips boards
    // that were replaced before their count began.
    QVERIFY(fake->Counted().size() <= 251);
    QCOMPARE(fake->Counted().last(), kPuzzle);
    // Every count except the last one, for kPuzzle, was a slow count that was stopped.
    QCOMPARE(fake->stopsSeen.load(), fake->Counted().size() - 1);
}

void TestSolutionCountPanel::switchedOffItHidesAndStopsCounting()
{
    panel->BoardChanged(Slow());
    // Waits until the slow count has started before switching the panel off.
    QTRY_COMPARE(fake->Counted().size(), 1);
    panel->SetEnabled(false);
    QVERIFY(!panel->IsEnabled());
    QVERIFY(panel->Label()->isHidden());
    // Switching off stops the count that was running.
    QTRY_COMPARE(fake->stopsSeen.load(), 1);
    QVERIFY(!panel->Count().has_value());

    // Changes while off are kept, not counted; switching on counts the last.
    panel->BoardChanged(kPuzzle);
    panel->BoardChanged(kWrongPuzzle);
    panel->SetEnabled(true);
    QVERIFY(!panel->Label()->isHidden());
    QTRY_COMPARE(panel->Text(), QStringLiteral("解: なし"));
    QVERIFY(panel->HasNoSolution());
    // kPuzzle was never counted: only the last board set while the panel was off is counted when
    // it is switched on.
    QCOMPARE(fake->Counted(), (QList<Board>{Slow(), kWrongPuzzle}));
}

void TestSolutionCountPanel::switchIsOnByDefaultAndRemembered()
{
    // A temporary file keeps these tests away from the user's real settings.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        // A fresh file reads as on.
        QVERIFY(ShowSolutionCountSetting(settings));
        SaveShowSolutionCountSetting(settings, false);
    }
    {
        QSettings settings(file, QSettings::IniFormat);
        QVERIFY(!ShowSolutionCountSetting(settings));
        SaveShowSolutionCountSetting(settings, true);
    }
    QSettings settings(file, QSettings::IniFormat);
    QVERIFY(ShowSolutionCountSetting(settings));
}

void TestSolutionCountPanel::menuItemSwitchesThePanelAndSavesTheSetting()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings settings(file, QSettings::IniFormat);
        SaveShowSolutionCountSetting(settings, false);
    }
    // Held on the heap so it can be destroyed before each check, which writes the setting to the
    // file a new QSettings then reads.
    auto settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    QMenu* menu = window->menuBar()->addMenu(QStringLiteral("解答(&V)"));
    QAction* item = AddShowSolutionCountItem(menu, panel, settings.get());
    QCOMPARE(item->text(), QStringLiteral("解の数を表示(&N)"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QVERIFY(!panel->IsEnabled());
    QVERIFY(panel->Label()->isHidden());

    // This board change arrives while the panel is off; triggering the item switches it on and
    // counts this board.
    panel->BoardChanged(kPuzzle);
    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(panel->IsEnabled());
    QTRY_COMPARE(panel->Text(), QStringLiteral("解: 1つ"));
    settings.reset();
    QVERIFY(ShowSolutionCountSetting(QSettings(file, QSettings::IniFormat)));

    settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // A second item built from the reopened settings starts checked, because the earlier trigger
    // saved true.
    QAction* again = AddShowSolutionCountItem(menu, panel, settings.get());
    QVERIFY(again->isChecked());
    again->trigger();
    QVERIFY(!panel->IsEnabled());
    settings.reset();
    QVERIFY(!ShowSolutionCountSetting(QSettings(file, QSettings::IniFormat)));
}

QTEST_MAIN(TestSolutionCountPanel)
#include "test_solution_count_panel.moc"
