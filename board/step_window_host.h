#pragma once
// What the 解き方 and すべての手 windows need from the board window, as calls:
// the board as it stands, a search run beside the window (cancellable),
// steps made on the board as one undoable step, and a step shown on the
// board as the whole step of 次の一手 is.
#include <functional>
#include <vector>

#include "next_hint.h"

struct StepWindowHost {
    struct Board {
        rules::BoardCells cells{};
        rules::RemovedCandidates removed{};
    };
    std::function<Board()> board;
    // True when the search ran to its end.
    std::function<bool(const std::function<void()>& search)> run;
    std::function<void(const std::vector<logic::Step>& steps)> apply;
    std::function<void(const logic::Step& step)> show;
};
