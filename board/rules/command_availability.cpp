/*
 * Every command's availability depends only on problemSet, so 問題設定 is always the opposite of the
 * other four.
 */
#include "command_availability.h"

namespace rules {

CommandAvailability AvailableCommands(const BoardWindowState& state)
{
    const bool set = state.problemSet;
    return {.setProblem = !set, .releaseProblem = set, .solve = set, .save = set, .hint = set};
}

}  // namespace rules
