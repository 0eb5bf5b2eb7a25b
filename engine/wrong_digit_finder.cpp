/*
 * Looks for the fewest filled cells whose emptying gives the board a filling: first each cell
 * alone, then each pair, testing every trial board with CountFillings through IsSolvable. A
 * Stopped answer from the counter ends the whole search at once. FindWrongDigits treats every cell
 * as an entry by passing an all-false givens array. WrongDigitMessage turns a result into the text
 * shown to the user, naming cells with CellName.
 */
#include "wrong_digit_finder.h"

#include "solution_count.h"

namespace {

enum class Solvable { No, Yes, Stopped };

// Any count other than None or Stopped means at least one filling exists, so it counts as
// solvable.
Solvable IsSolvable(const std::array<std::int32_t, 81>& cells)
{
    switch (CountFillings(cells)) {
    case SolutionCount::None:
        return Solvable::No;
    case SolutionCount::Stopped:
        return Solvable::Stopped;
    default:
        return Solvable::Yes;
    }
}

WrongDigitResult Stopped()
{
    return {WrongDigitOutcome::Stopped, {}};
}

}  // namespace

// With no givens marked, every cell falls in the entries-only pass, so the order is plain reading
// order.
WrongDigitResult FindWrongDigits(const std::array<std::int32_t, 81>& cells)
{
    return FindWrongDigitsEntriesFirst(cells, std::array<bool, 81>{});
}

WrongDigitResult FindWrongDigitsEntriesFirst(const std::array<std::int32_t, 81>& cells,
                                             const std::array<bool, 81>& givens)
{
    // An already solvable board returns before any trial, so Found always means the board as it
    // stands has no filling.
    switch (IsSolvable(cells)) {
    case Solvable::Yes:
        return {WrongDigitOutcome::AlreadySolvable, {}};
    case Solvable::Stopped:
        return Stopped();
    case Solvable::No:
        break;
    }

    std::vector<int> filled;
    for (int index = 0; index < 81; ++index)
        if (cells[index] != 0)
            filled.push_back(index);

    // Each emptied cell is restored right after its test, so every trial differs from `cells` only
    // in the cells under test.
    std::array<std::int32_t, 81> trial = cells;
    // Pass 0 tries entries only and pass 1 givens only; for example, an entry at 40 is tried
    // before a given at 3.
    for (const int givensInFix : {0, 1}) {
        for (int index : filled) {
            if (int{givens[index]} != givensInFix)
                continue;
            trial[index] = 0;
            const Solvable solvable = IsSolvable(trial);
            trial[index] = cells[index];
            if (solvable == Solvable::Stopped)
                return Stopped();
            if (solvable == Solvable::Yes)
                return {WrongDigitOutcome::Found, {index}};
        }
    }

    // givensInFix is the number of givens in the pair; the skip at the outer loop drops a first
    // cell that alone already exceeds it.
    for (const int givensInFix : {0, 1, 2}) {
        for (std::size_t i = 0; i < filled.size(); ++i) {
            const int first = filled[i];
            if (int{givens[first]} > givensInFix)
                continue;
            // The first cell stays empty for the whole inner loop and is put back once all its
            // partners have been tried.
            trial[first] = 0;
            for (std::size_t j = i + 1; j < filled.size(); ++j) {
                const int second = filled[j];
                // In pass 1, for example, a given first cell pairs only with entries and an entry
                // only with givens.
                if (int{givens[first]} + int{givens[second]} != givensInFix)
                    continue;
                trial[second] = 0;
                const Solvable solvable = IsSolvable(trial);
                trial[second] = cells[second];
                if (solvable == Solvable::Stopped)
                    return Stopped();
                if (solvable == Solvable::Yes)
                    return {WrongDigitOutcome::Found, {first, second}};
            }
            trial[first] = cells[first];
        }
    }
    return {WrongDigitOutcome::NotFound, {}};
}

std::string CellName(int index)
{
    // Index 22 gives row 22 / 9 + 1 = 3 and column 22 % 9 + 1 = 5.
    return std::to_string(index / 9 + 1) + "行" + std::to_string(index % 9 + 1) + "列";
}

std::string WrongDigitMessage(const WrongDigitResult& result)
{
    switch (result.outcome) {
    case WrongDigitOutcome::Found: {
        std::string text = "次のマスを見直してください: ";
        for (std::size_t i = 0; i < result.cells.size(); ++i) {
            if (i > 0)
                text += "、";
            text += CellName(result.cells[i]);
        }
        return text;
    }
    case WrongDigitOutcome::NotFound:
        return kNoFixWithinTwoCells;
    case WrongDigitOutcome::AlreadySolvable:
    case WrongDigitOutcome::Stopped:
        break;
    }
    // AlreadySolvable and Stopped yield an empty string.
    return {};
}
