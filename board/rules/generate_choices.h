#pragma once
// What a person chooses when asking for new puzzles: the difficulty levels
// with the rating ranges behind them, the symmetries with their names, and
// how a rating is written. Shared by the "新しい問題を作る" dialog and the
// command line.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "practice_techniques.h"
#include "puzzle_generator.h"
#include "rate.h"
#include "rated_generator.h"
#include "step_text.h"

// A puzzle of a range or technique no generated puzzle has in this many
// tries is given up (the command line's --tries asks for more).
inline constexpr int kDefaultTries = 20000;
// A technique whose puzzles take a second or more on average is called rare.
inline constexpr int kRarePracticeMs = 1000;

struct GenerateLevel {
    const char* name;  // as shown
    const char* key;   // as typed on the command line
    logic::RatingRange range;
};

// The levels by the hardest step's rating (ER, tenths): 易しい needs no more
// than hidden singles, 最難関 needs chains.
inline constexpr std::array<GenerateLevel, 5> kGenerateLevels = {{
    {"易しい", "easy", {0, 15}},
    {"普通", "medium", {16, 28}},
    {"難しい", "hard", {29, 44}},
    {"とても難しい", "very-hard", {45, 62}},
    {"最難関", "hardest", {63, logic::kHighestRating}},
}};

struct GenerateSymmetry {
    const char* name;
    const char* key;
    Symmetry symmetry;
};

inline constexpr std::array<GenerateSymmetry, 7> kGenerateSymmetries = {{
    {"なし", "none", Symmetry::None},
    {"180°回転", "180", Symmetry::Rotate180},
    {"90°回転", "90", Symmetry::Rotate90},
    {"左右対称", "left-right", Symmetry::MirrorLeftRight},
    {"上下対称", "up-down", Symmetry::MirrorUpDown},
    {"対角線対称（左上から右下）", "diagonal", Symmetry::MainDiagonal},
    {"対角線対称（右上から左下）", "anti-diagonal", Symmetry::AntiDiagonal},
}};

// A level by its name, its key or its number 1..5.
std::optional<GenerateLevel> FindGenerateLevel(std::string_view text);
// A symmetry by its name or its key.
std::optional<Symmetry> FindGenerateSymmetry(std::string_view text);
// A range written "2.0-3.5" (either end may be left out: "-1.5", "6.3-").
std::optional<logic::RatingRange> ParseRatingRange(std::string_view text);

// A technique to practise by its English name in any case, with or without
// spaces and hyphens ("X-Wing", "x-wing", "naked pair"), or its Japanese name.
std::optional<logic::Technique> FindPracticeTechnique(std::string_view text);
// The English name of a technique, as the command line takes it ("X-Wing").
std::string TechniqueEnglishName(logic::Technique technique);

// A clue pattern written as 81 characters, 'x' (or 'X') for a clue and '.'
// for an empty cell.
std::optional<CluePattern> ParseCluePattern(std::string_view text);
// The most clues the puzzles made with `options` can have, for
// logic::UnreachableTarget: the pattern's, else fewer than 54.
int MostClues(const GeneratorOptions& options);

// "ER 2.3 EP 1.2 ED 1.2": the rating a generated puzzle is shown and stored with.
std::string PuzzleRatingText(const logic::PuzzleRating& rating);
// A new puzzle's comment: its rating, then the technique practised when
// one was asked, by its English name to keep within the library's comment
// ("ER 3.2 EP 1.2 ED 1.2 X-Wing").
std::string GeneratedComment(const logic::RatedPuzzle& puzzle);
// The command line's line of a new puzzle: the cells, " # ", the comment.
std::string GeneratedLineText(const logic::RatedPuzzle& puzzle);
// The puzzle as one 81-character line, '.' for an empty cell.
std::string PuzzleLineText(const PuzzleCells& cells);
