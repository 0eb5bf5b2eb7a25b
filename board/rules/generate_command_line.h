#pragma once
// `sudoku --generate N [--level L | --rating LOW-HIGH] [--symmetry S]
// [--minimal] [--seed SEED]` writes N new puzzles to standard output, one a
// line: the 81 cells ('.' for empty), " # " and the rating, the form the
// import reads back with the rating as the comment. No window is opened.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "generate_choices.h"
#include "rated_generator.h"

struct GenerateRequest {
    int count = 0;
    logic::RatingRange range;  // any rating when neither level nor range is given
    GeneratorOptions options{Symmetry::None, false};
    std::optional<std::uint64_t> seed;  // a fresh one from the system when not given
};

inline constexpr int kMostGeneratedPuzzles = 100000;

struct GenerateArguments {
    std::optional<GenerateRequest> request;
    std::string error;  // why the arguments are refused, when there is no request
};

// Nothing when the arguments do not start with --generate.
std::optional<GenerateArguments> ParseGenerateArguments(int argc, const char* const argv[]);

// The exit status when the arguments ask for puzzles: 0 once all are
// written, 1 with a one-line reason on `errors` when the arguments are
// wrong. Nothing when they do not ask for puzzles.
std::optional<int> RunGenerateCommandLine(int argc, const char* const argv[], std::ostream& output,
                                          std::ostream& errors, const logic::Rater& rate);
