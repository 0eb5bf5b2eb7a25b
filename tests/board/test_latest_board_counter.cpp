// The counter of the newest board on a thread of its own: a board handed in
// is counted and reported with its number; a newer board, Cancel and the
// counter's end each stop the count in progress, and a stopped count is
// never reported. The slow count is a fake that waits for its stop flag.
#include <QtTest>
#include <atomic>
#include <memory>
#include <mutex>

#include "board_text.h"
#include "latest_board_counter.h"
#include "search_waits.h"
#include "solution_count.h"

namespace {

const Board kFirst = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");

// A board the fake count takes for slow: 5 in its last cell.
Board SlowBoard()
{
    Board board{};
    board[80] = 5;
    return board;
}

// Row 0 holds 1..8 and the 9 stands below its last cell: no filling.
Board NoFillingBoard()
{
    Board board{1, 2, 3, 4, 5, 6, 7, 8};
    board[4 * 9 + 8] = 9;
    return board;
}

struct Report {
    unsigned long long number;
    SolutionCount count;
    bool operator==(const Report&) const = default;
};

// The count and report functions, with what they saw.
class Recorder {
public:
    SolutionCount Count(const Board& board)
    {
        if (board != SlowBoard())
            return CountFillings(board);
        slowStarted = true;
        const bool stopped = WaitForStop();
        stopsSeen += stopped;
        slowEnded = true;
        return stopped ? SolutionCount::Stopped : SolutionCount::None;
    }

    void Record(unsigned long long number, SolutionCount count)
    {
        const std::lock_guard lock(mutex_);
        reports_.append({number, count});
    }

    QList<Report> Reports()
    {
        const std::lock_guard lock(mutex_);
        return reports_;
    }

    std::unique_ptr<LatestBoardCounter> MakeCounter()
    {
        return std::make_unique<LatestBoardCounter>(
            [this](const Board& board) { return Count(board); },
            [this](unsigned long long number, SolutionCount count) { Record(number, count); });
    }

    std::atomic<bool> slowStarted = false;
    std::atomic<bool> slowEnded = false;
    std::atomic<int> stopsSeen = 0;

private:
    std::mutex mutex_;
    QList<Report> reports_;
};

}  // namespace

Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(SolutionCount)

class TestLatestBoardCounter : public QObject {
    Q_OBJECT

private slots:
    void reportsTheCountWithTheBoardsNumber_data();
    void reportsTheCountWithTheBoardsNumber();
    void aNewerBoardStopsTheCountInProgress();
    void cancelStopsTheCountAndReportsNothing();
    void endingWhileCountingStopsTheCount();
};

void TestLatestBoardCounter::reportsTheCountWithTheBoardsNumber_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<SolutionCount>("count");
    QTest::newRow("empty board") << Board{} << SolutionCount::TwoOrMore;
    QTest::newRow("complete board") << kFirst << SolutionCount::One;
    QTest::newRow("no filling") << NoFillingBoard() << SolutionCount::None;
}

void TestLatestBoardCounter::reportsTheCountWithTheBoardsNumber()
{
    QFETCH(Board, board);
    QFETCH(SolutionCount, count);
    Recorder recorder;
    auto counter = recorder.MakeCounter();
    const unsigned long long first = counter->Submit(board);
    QTRY_COMPARE(recorder.Reports(), (QList<Report>{{first, count}}));
    const unsigned long long second = counter->Submit(board);
    QVERIFY(second > first);
    QTRY_COMPARE(recorder.Reports(), (QList<Report>{{first, count}, {second, count}}));
}

void TestLatestBoardCounter::aNewerBoardStopsTheCountInProgress()
{
    Recorder recorder;
    auto counter = recorder.MakeCounter();
    counter->Submit(SlowBoard());
    QVERIFY(WaitFor(recorder.slowStarted));
    const unsigned long long newer = counter->Submit(kFirst);
    QTRY_COMPARE(recorder.Reports(), (QList<Report>{{newer, SolutionCount::One}}));
    QCOMPARE(recorder.stopsSeen.load(), 1);
}

void TestLatestBoardCounter::cancelStopsTheCountAndReportsNothing()
{
    Recorder recorder;
    auto counter = recorder.MakeCounter();
    counter->Submit(SlowBoard());
    QVERIFY(WaitFor(recorder.slowStarted));
    counter->Cancel();
    QVERIFY(WaitFor(recorder.slowEnded));
    QCOMPARE(recorder.stopsSeen.load(), 1);
    // The counter goes on with the next board; the cancelled one never shows.
    const unsigned long long next = counter->Submit(NoFillingBoard());
    QTRY_COMPARE(recorder.Reports(), (QList<Report>{{next, SolutionCount::None}}));
}

void TestLatestBoardCounter::endingWhileCountingStopsTheCount()
{
    Recorder recorder;
    auto counter = recorder.MakeCounter();
    counter->Submit(SlowBoard());
    QVERIFY(WaitFor(recorder.slowStarted));
    counter.reset();  // returns only once the thread has ended
    QVERIFY(recorder.slowEnded);
    QCOMPARE(recorder.stopsSeen.load(), 1);
    QVERIFY(recorder.Reports().isEmpty());
}

QTEST_GUILESS_MAIN(TestLatestBoardCounter)
#include "test_latest_board_counter.moc"
