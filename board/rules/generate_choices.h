#pragma once
// What a person chooses when asking for new puzzles: the difficulty levels
// with the rating ranges behind them, the symmetries with their names, and
// how a rating is written. Shared by the "新しい問題を作る" dialog and the
// command line.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle_generator.h"
#include "rate.h"
#include "rated_generator.h"
#include "step_text.h"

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

// "ER 2.3 EP 1.2 ED 1.2": the rating a generated puzzle is shown and stored with.
std::string PuzzleRatingText(const logic::PuzzleRating& rating);
// The puzzle as one 81-character line, '.' for an empty cell.
std::string PuzzleLineText(const PuzzleCells& cells);
