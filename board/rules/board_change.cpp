/*
 * An empty optional never equals a board, so the first count restarts.
 */
#include "board_change.h"

namespace rules {

bool RestartsCount(const std::optional<BoardValues>& counted, const BoardValues& now)
{
    return counted != now;
}

}  // namespace rules
