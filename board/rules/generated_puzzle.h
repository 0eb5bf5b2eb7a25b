#pragma once
// What the board does with new puzzles: one is set on the board as the
// problem with its rating in the status bar, several go to the library with
// their rating as the comment.
#include <string>
#include <utility>
#include <vector>

#include "board_window_state.h"
#include "generate_choices.h"
#include "rated_generator.h"

namespace rules {

// The status text of a new puzzle on the board: "評価: ER 2.3 EP 1.2 ED 1.2".
std::string GeneratedPuzzleStatus(const logic::PuzzleRating& rating);

// The status text once `count` new puzzles went to the library.
std::string AddedPuzzlesStatus(int count);

// Replaces the board by the new puzzle, sets it as the problem and shows
// its rating in the status bar.
void SetGeneratedPuzzle(BoardWindowState& state, const logic::RatedPuzzle& puzzle);

// The library records of new puzzles: the stored puzzle string (a space for
// an empty cell) and the rating as the comment.
std::vector<std::pair<std::string, std::string>> GeneratedRecords(const std::vector<logic::RatedPuzzle>& puzzles);

// The board's layout as a clue pattern: the cells that hold a digit, given
// or typed (typing digits is how a pattern is marked on the board).
CluePattern BoardPattern(const BoardWindowState& state);

// Why no puzzle with one solution can have the pattern, for the dialog;
// empty when one may.
std::string ImpossiblePatternText(const CluePattern& pattern);

// Why no puzzle can be made for the dialog's choice, in a sentence or two;
// empty when one can.
std::string UnreachableTargetText(const logic::PuzzleTarget& target, int mostClues);

// The message after a search that gave up: how many puzzles it tried and
// for how long.
std::string GaveUpText(int tries, double seconds);

// What the dialog says under a technique to practise: how common its
// puzzles are and how long one may take.
std::string PracticeNote(const logic::PracticeTechnique& entry);

// A level as the dialog lists it: "普通（ER 1.6〜2.8）", "最難関（ER 6.3 以上）".
std::string LevelChoiceText(const GenerateLevel& level);

}  // namespace rules
