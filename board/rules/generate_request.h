#pragma once
// What a request for new puzzles holds, from the "新しい問題を作る" dialog
// or from `sudoku --generate` (app/command_line/generate_command.cpp), and
// how puzzle i of a run is made from it: from the seed and i alone, so that
// a run split in parts or spread over threads writes the same lines.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "generate_choices.h"
#include "rated_generator.h"

struct GenerateRequest {
    int count = 0;
    logic::RatingRange range;  // any rating when neither level nor range is given
    GeneratorOptions options{Symmetry::None, false};
    std::optional<std::uint64_t> seed;  // a fresh one from the system when not given
    std::optional<logic::Technique> technique;  // to practise: the path uses it
    bool harderAllowed = false;                 // and steps rated above it too
    int mostTries = 0;  // puzzles tried for one before giving up; 0: kDefaultTries
    int threads = 1;
    bool unrated = false;  // no rating: any puzzle, the line without a comment
};

inline constexpr int kMostTries = 100000000;

inline constexpr int kMostGeneratedPuzzles = 100000;

// The line of puzzle `index` of a run: its cells and comment, or the cells
// alone unrated; nothing when the search gave up.
std::optional<std::string> GeneratedLine(const GenerateRequest& request, std::uint64_t seed, int index,
                                         const logic::RatedSearch& search);

// What the puzzles must be.
logic::PuzzleTarget TargetOf(const GenerateRequest& request);
// Why no puzzle can be made for the request; empty when one can.
std::string UnreachableRequestReason(const GenerateRequest& request);

// Why a run stopped after a search of `tries` puzzles, `took` long, found
// none: for a pattern, that none fitted it; otherwise how to allow more.
std::string GaveUpText(const GenerateRequest& request, int tries, std::chrono::steady_clock::duration took);
