// Redundant givens: each given taken away in turn and the solutions counted.
#include "puzzle_minimality.h"

#include "board_kind.h"
#include "board_search.h"
#include "general_board.h"
#include "standard_board.h"

namespace {

// Solutions up to two, kSearchStopped when asked to stop.
template <class Board>
int CountUpToTwo(const std::array<std::int32_t, 81>& cells)
{
    Board root;
    if (!root.Init(cells.data()))
        return 0;
    return CountSolutions(root, 2, static_cast<Board*>(nullptr));
}

// Counts the whole puzzle first, then each given taken away on its own. Givens whose removal still
// leaves one solution are collected in ascending cell order.
template <class Board>
RedundantGivens Find(std::array<std::int32_t, 81> cells)
{
    RedundantGivens found;
    const int count = CountUpToTwo<Board>(cells);
    // The count may be too small when a stop came mid-search, so the stop flag is checked as well
    // as the return value.
    if (count == kSearchStopped || SearchStopRequested()) {
        found.outcome = RedundantGivens::Outcome::Stopped;
        return found;
    }
    if (count != 1) {
        found.outcome = RedundantGivens::Outcome::NotOneSolution;
        return found;
    }
    for (int cell = 0; cell < 81; ++cell) {
        const std::int32_t given = cells[cell];
        if (given == 0)
            continue;
        cells[cell] = 0;
        const int without = CountUpToTwo<Board>(cells);
        // The given goes back before the next cell is tried, so each count lacks exactly one
        // given.
        cells[cell] = given;
        if (without == kSearchStopped || SearchStopRequested()) {
            found.outcome = RedundantGivens::Outcome::Stopped;
            // A stopped result carries no partial list.
            found.cells.clear();
            return found;
        }
        if (without == 1)
            found.cells.push_back(cell);
    }
    return found;
}

} // namespace

RedundantGivens FindRedundantGivens(const std::array<std::int32_t, 81>& cells)
{
    // Taking givens away keeps a standard board standard.
    return IsStandardBoard(cells.data()) ? Find<StandardBoard>(cells) : Find<GeneralBoard>(cells);
}
