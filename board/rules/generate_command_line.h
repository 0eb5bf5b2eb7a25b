#pragma once
// What a request for new puzzles holds, from the "新しい問題を作る" dialog
// or from `sudoku --generate` (app/command_line/generate_command.cpp).
#include <optional>

#include "generate_choices.h"
#include "rated_generator.h"

struct GenerateRequest {
    int count = 0;
    logic::RatingRange range;  // any rating when neither level nor range is given
    GeneratorOptions options{Symmetry::None, false};
    std::optional<unsigned> seed;  // a fresh one from the system when not given
};

inline constexpr int kMostGeneratedPuzzles = 100000;
