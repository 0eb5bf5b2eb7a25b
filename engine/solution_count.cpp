#include "solution_count.h"

#include <type_traits>

#include "board_kind.h"
#include "board_search.h"
#include "general_board.h"
#include "search_stop.h"
#include "standard_board.h"

namespace {

// The same choice of board and of count as the solver's, so both count the
// same fillings as soon.
template <class Board>
int CountUpToTwo(const std::int32_t* cells)
{
    Board root;
    if (!root.Init(cells))
        return 0;
    if constexpr (std::is_same_v<Board, GeneralBoard>)
        return CountUpToTwoProbing(root, static_cast<Board*>(nullptr), static_cast<Board*>(nullptr));
    else
        return CountSolutions(root, 2, static_cast<Board*>(nullptr));
}

}  // namespace

SolutionCount CountFillings(const std::array<std::int32_t, 81>& cells)
{
    if (SearchStopRequested())
        return SolutionCount::Stopped;
    const int count = IsStandardBoard(cells.data()) ? CountUpToTwo<StandardBoard>(cells.data())
                                                    : CountUpToTwo<GeneralBoard>(cells.data());
    // A search that gave up may have counted too few.
    if (SearchStopRequested())
        return SolutionCount::Stopped;
    if (count == 0)
        return SolutionCount::None;
    return count == 1 ? SolutionCount::One : SolutionCount::TwoOrMore;
}
