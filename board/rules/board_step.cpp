/*
 * Takes, compares and restores board snapshots for the history, and trims a cell's edited text to
 * one character. A snapshot copies the engine's global grid and problem arrays together with the
 * window's kinds, set flag and struck candidates. Restoring writes all of these back but rewrites
 * only the cell texts whose value disagrees with the grid.
 */
#include "board_step.h"

#include <algorithm>
#include <vector>

#include "board_state.h"
#include "cell_binding.h"
#include "typed_entry.h"

namespace rules {

BoardSnapshot TakeSnapshot(const BoardWindowState& state)
{
    BoardSnapshot snapshot;
    std::copy(std::begin(grid), std::end(grid), snapshot.grid.begin());
    std::copy(std::begin(problem), std::end(problem), snapshot.problem.begin());
    snapshot.kinds = state.kinds;
    snapshot.problemSet = state.problemSet;
    snapshot.removed = state.removed;
    return snapshot;
}

bool ChangesBoard(const BoardSnapshot& before, const BoardSnapshot& after)
{
    return before != after;
}

void RestoreSnapshot(BoardWindowState& state, const BoardSnapshot& snapshot)
{
    std::copy(snapshot.grid.begin(), snapshot.grid.end(), std::begin(grid));
    std::copy(snapshot.problem.begin(), snapshot.problem.end(), std::begin(problem));
    // Comparing values rather than texts leaves alone a cell whose text already stands for its
    // digit, such as "" or " " for 0.
    for (int cell = 0; cell < kCells; ++cell)
        if (CellValue(state.texts[cell]) != snapshot.grid[cell])
            state.texts[cell] = CellText(snapshot.grid[cell]);
    state.kinds = snapshot.kinds;
    state.problemSet = snapshot.problemSet;
    state.removed = snapshot.removed;
    // Only a grid with no 0 entry gets the solved text. The digits are not checked against the
    // rules here.
    const bool full = std::none_of(snapshot.grid.begin(), snapshot.grid.end(),
                                   [](std::int32_t value) { return value == 0; });
    state.status = full ? kSolvedText : "";
}

namespace {

// A UTF-8 continuation byte belongs to the character before it.
bool IsContinuation(char byte)
{
    // Continuation bytes have the form 10xxxxxx; every other byte starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string OneCharacterText(std::string_view text, int caret)
{
    // Byte offsets where the characters begin.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsContinuation(text[i]))
            starts.push_back(i);
    if (starts.empty())
        return {};
    const int count = static_cast<int>(starts.size());
    // The caret counts the characters before it, so the one just before it has index caret - 1.
    // Clamping maps a caret of 0 to the first character and a caret past the end to the last.
    // Example: "a5b" with caret 2 keeps "5".
    const int chosen = std::clamp(caret, 1, count) - 1;
    const std::size_t begin = starts[chosen];
    // The last character runs to the end of the text, with its continuation bytes.
    const std::size_t end = chosen + 1 < count ? starts[chosen + 1] : text.size();
    return std::string(text.substr(begin, end - begin));
}

BoardSound TakeCellEdit(BoardWindowState& state, int cell, int caret)
{
    state.texts[cell] = OneCharacterText(state.texts[cell], caret);
    // Any text other than '1'..'9' sets 0 here.
    grid[cell] = CellValue(state.texts[cell]);
    return CheckCompletion(state);
}

}  // namespace rules
