// A search asked to stop returns without another word to the view: no
// prompt, no "no more solutions" (solver.cpp, search_stop.h). The same holds
// for a search taken a step at a time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "board_state.h"
#include "board_text.h"
#include "recording_view.h"
#include "search_stop.h"
#include "solver.h"

namespace {

// A board with no solution (row 0 holds 1..8, the 9 is below its last cell),
// one whose givens repeat a digit (no solution either), and the empty board.
Board NoSolutionBoard()
{
    Board board{1, 2, 3, 4, 5, 6, 7, 8};
    board[4 * 9 + 8] = 9;
    return board;
}

Board RepeatedGivenBoard()
{
    Board board{};
    board[0] = board[1] = 5;
    return board;
}

void SolveWith(SolverDialogue* view, const Board& start, bool interactive)
{
    Load(problem, start);
    Solve(interactive, view);
}

TEST(SearchStop, RequestedBeforehandSilencesEveryBoard)
{
    SearchStop stop;
    stop.Request();
    const ScopedSearchStop scope(&stop);
    for (const Board& start : {Board{}, NoSolutionBoard(), RepeatedGivenBoard()})
        for (bool interactive : {false, true}) {
            RecordingView view(1000);
            SolveWith(&view, start, interactive);
            EXPECT_TRUE(view.calls.empty()) << (interactive ? "interactive" : "quiet");
        }
}

TEST(SearchStop, OnlyTheRegisteredThreadIsStopped)
{
    SearchStop stop;
    stop.Request();
    {
        const ScopedSearchStop scope(&stop);
        EXPECT_TRUE(SearchStopRequested());
    }
    EXPECT_FALSE(SearchStopRequested());
    RecordingView view(0);
    SolveWith(&view, NoSolutionBoard(), true);
    EXPECT_EQ(view.calls.size(), 1u) << "without a stop the notice comes";
}

// Requests the stop while drawing the board (before the prompt) or when it
// answers the n-th prompt.
class StoppingView : public RecordingView {
public:
    StoppingView(SearchStop* stop, int stopAtShow, int stopAtPrompt)
        : RecordingView(1'000'000), stop_(stop), stopAtShow_(stopAtShow), stopAtPrompt_(stopAtPrompt)
    {
    }

    void ShowAllCells() override
    {
        RecordingView::ShowAllCells();
        if (++shows_ == stopAtShow_)
            stop_->Request();
    }

    bool AskForNextSolution() override
    {
        const bool answer = RecordingView::AskForNextSolution();
        if (++prompts_ == stopAtPrompt_)
            stop_->Request();
        return answer;
    }

private:
    SearchStop* stop_;
    int stopAtShow_, stopAtPrompt_;
    int shows_ = 0, prompts_ = 0;
};

TEST(SearchStop, FromTheViewWhileDrawing)
{
    SearchStop stop;
    const ScopedSearchStop scope(&stop);
    StoppingView view(&stop, 1, 0);
    SolveWith(&view, Board{}, true);
    ASSERT_EQ(view.calls.size(), 1u) << "the board drawn, then no prompt";
    EXPECT_EQ(view.calls[0].what, Said::Shown);
}

TEST(SearchStop, FromTheViewAtAPrompt)
{
    for (const Board& start : {Board{}, BoardFromText("123456789456789123789123456214365897365897214897214365"
                                                     "531642978000000000000000000")}) {
        SearchStop stop;
        const ScopedSearchStop scope(&stop);
        StoppingView view(&stop, 0, 3);
        SolveWith(&view, start, true);
        // Answered OK three times, then nothing more: no fourth solution, no notice.
        EXPECT_EQ(view.calls.size(), 6u);
        for (const ViewCall& call : view.calls)
            EXPECT_NE(call.what, Said::NoMore);
    }
}

// From another thread while the view is answering OK to every prompt of the
// empty board (millions of solutions): Solve returns soon after.
TEST(SearchStop, FromAnotherThread)
{
    SearchStop stop;
    std::atomic<bool> done{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.Request();
    });
    const auto start = std::chrono::steady_clock::now();
    {
        const ScopedSearchStop scope(&stop);
        RecordingView view(1'000'000'000);
        SolveWith(&view, Board{}, true);
        EXPECT_FALSE(view.calls.empty());
        EXPECT_NE(view.calls.back().what, Said::NoMore);
    }
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

}  // namespace
