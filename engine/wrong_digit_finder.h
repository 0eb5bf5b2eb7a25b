#pragma once
// Finding the digits that make a board unsolvable: the fewest filled cells
// (givens and entries alike) whose emptying leaves a board with a filling.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class WrongDigitOutcome {
    AlreadySolvable,  // the board has a filling as it stands: nothing to find
    Found,            // `cells` holds one fix
    NotFound,         // no single cell and no pair is enough
    Stopped,          // the search was asked to stop (SearchStopRequested)
};

struct WrongDigitResult {
    WrongDigitOutcome outcome = WrongDigitOutcome::NotFound;
    std::vector<int> cells;  // board indices in reading order; only for Found
};

// Tries every filled cell alone in reading order, then every pair of filled
// cells in reading order (by first cell, then second). Several fixes of the
// same size are common, but the message names the cells of one fix, so the
// result is the first that works: the first single cell, or when none is
// enough the first pair. Touches no global board.
WrongDigitResult FindWrongDigits(const std::array<std::int32_t, 81>& cells);
// The same, with the user's digits before the givens: `givens` marks the
// cells of the set problem. A fix of fewer cells still comes first; among
// fixes of one size, those with fewer givens come first, each group in the
// order above. A typed digit is far more often the wrong one than a given.
WrongDigitResult FindWrongDigitsEntriesFirst(const std::array<std::int32_t, 81>& cells,
                                             const std::array<bool, 81>& givens);

inline constexpr const char* kFindWrongDigitsItem = "誤りを探す";
inline constexpr const char* kNoFixWithinTwoCells = "2マスまでの見直しでは解けるようになりません";
inline constexpr const char* kWrongDigitsCaption = "Morvasta solver";

// "3行5列": row and column counted from 1.
std::string CellName(int index);
// What the user is told: "次のマスを見直してください: 3行5列、7行2列" for a
// fix, kNoFixWithinTwoCells when there is none; "" when there is nothing to
// tell (the board is solvable, or the search was stopped).
std::string WrongDigitMessage(const WrongDigitResult& result);
