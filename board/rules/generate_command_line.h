#pragma once
// `sudoku --generate N [--level L | --rating LOW-HIGH] [--symmetry S]
// [--minimal] [--seed SEED] [--technique NAME [--allow-harder]] [--tries N]
// [--pattern P] [--threads N] [--unrated]`
// writes N new puzzles to standard output, one a line: the 81 cells ('.'
// for empty), " # " and the rating (after the technique practised, when
// one is asked), the form the import reads back with the rating as the
// comment; with --unrated the cells alone. --pattern P (81 characters, 'x'
// for a clue, '.' for none) puts the clues exactly there. Puzzle i is made
// from the seed and i alone, so --threads N writes the same lines, in the
// same order. No window is opened.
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
    std::optional<logic::Technique> technique;  // to practise: the path uses it
    bool harderAllowed = false;                 // and steps rated above it too
    int mostTries = 0;  // puzzles tried for one before giving up; 0: kDefaultTries
    int threads = 1;
    bool unrated = false;  // no rating: any puzzle, the line without a comment
};

inline constexpr int kMostThreads = 256;

inline constexpr int kMostTries = 100000000;

// The line of puzzle `index` of a run: its cells and comment, or the cells
// alone unrated; nothing when the search gave up.
std::optional<std::string> GeneratedLine(const GenerateRequest& request, std::uint64_t seed, int index,
                                         const logic::RatedSearch& search);

// What the puzzles must be.
logic::PuzzleTarget TargetOf(const GenerateRequest& request);
// Why no puzzle can be made for the request; empty when one can.
std::string UnreachableRequestReason(const GenerateRequest& request);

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
