#pragma once
// A SolverDialogue that writes down every call with the board at that moment
// and answers OK to the first `okAnswers` prompts, Cancel after that.
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "board_state.h"
#include "board_text.h"
#include "solver.h"

// What the solver asked of its dialogue.
enum class Said { Shown, AskedForNext, NoMore };

struct ViewCall {
    Said what = Said::Shown;
    std::array<std::int32_t, 81> board{};

    bool operator==(const ViewCall&) const = default;
};

class RecordingView : public SolverDialogue {
public:
    explicit RecordingView(long long okAnswers) : okAnswersLeft_(okAnswers) {}

    void ShowAllCells() override { calls.push_back(Record(Said::Shown)); }

    bool AskForNextSolution() override
    {
        calls.push_back(Record(Said::AskedForNext));
        if (okAnswersLeft_ > 0) {
            --okAnswersLeft_;
            return true;
        }
        return false;
    }

    void TellNoMoreSolutions() override { calls.push_back(Record(Said::NoMore)); }

    std::vector<ViewCall> calls;

private:
    static ViewCall Record(Said what)
    {
        ViewCall call{what, {}};
        for (int i = 0; i < 81; ++i)
            call.board[i] = grid[i];
        return call;
    }

    long long okAnswersLeft_;
};

// What a solve showed and left: every view call, then grid and snapshot.
struct Outcome {
    std::vector<ViewCall> calls;
    Board grid, snapshot;
    bool operator==(const Outcome&) const = default;
};

// A board as 81 characters, '?' for a value outside 0..9.
inline std::string Text(const Board& board)
{
    std::ostringstream out;
    for (std::int32_t v : board)
        out << (v >= 0 && v <= 9 ? static_cast<char>('0' + v) : '?');
    return out.str();
}

// An outcome as lines, for a failure message that shows where two differ.
inline std::string Describe(const Outcome& outcome)
{
    std::ostringstream out;
    for (const ViewCall& call : outcome.calls)
        out << (call.what == Said::Shown ? "show" : call.what == Said::AskedForNext ? "next?" : "no more")
            << " " << Text(call.board) << "\n";
    out << "grid " << Text(outcome.grid) << "\nsnapshot " << Text(outcome.snapshot) << "\n";
    return out.str();
}
