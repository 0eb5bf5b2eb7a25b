// canonical_bench: a collection of puzzles grouped by canonical form, the
// way the list window finds its duplicates. The collection holds every
// puzzle of the files given, then random changes of them (turned, bands,
// rows, stacks and columns reordered, digits renamed) up to N puzzles, so
// that it has duplicates. Prints the time of the whole grouping (wall clock
// and the process's processor time, the best of P passes) and checks that
// the groups found are the copies made.
//
//   canonical_bench [--puzzles N] [--passes P] [--seed S] FILE...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "duplicate_groups.h"
#include "puzzle_changes.h"
#include "puzzle_text.h"

namespace {

struct Options {
    std::size_t puzzles = 100000;
    int passes = 3;
    unsigned seed = 1;
    std::vector<std::string> files;
};

bool ReadOptions(int argc, char* argv[], Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--puzzles" && hasValue)
            options.puzzles = std::strtoul(argv[++i], nullptr, 10);
        else if (argument == "--passes" && hasValue)
            options.passes = std::atoi(argv[++i]);
        else if (argument == "--seed" && hasValue)
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else
            options.files.push_back(argument);
    }
    return !options.files.empty() && options.passes > 0;
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!ReadOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: canonical_bench [--puzzles N] [--passes P] [--seed S] FILE...\n");
        return 2;
    }
    std::vector<std::string> puzzles;
    for (const std::string& file : options.files) {
        std::ifstream in(file);
        if (!in) {
            std::fprintf(stderr, "canonical_bench: %s: cannot be read\n", file.c_str());
            return 2;
        }
        std::string line;
        while (std::getline(in, line) && puzzles.size() < options.puzzles) {
            if (line.size() >= 81)
                puzzles.push_back(line.substr(0, 81));
        }
    }
    const std::size_t originals = puzzles.size();
    if (originals == 0) {
        std::fprintf(stderr, "canonical_bench: no puzzles\n");
        return 2;
    }
    // Copies of random originals; each original copied at least once is one group.
    std::mt19937 random(options.seed);
    std::set<std::size_t> copied;
    while (puzzles.size() < options.puzzles) {
        const std::size_t original = random() % originals;
        copied.insert(original);
        puzzles.push_back(PuzzleString(RandomlyChanged(BoardFromText(puzzles[original]), random).data()));
    }
    std::shuffle(puzzles.begin(), puzzles.end(), random);

    double bestWall = 1e300;
    double bestProcessor = 1e300;
    std::size_t groups = 0;
    std::size_t inGroups = 0;
    for (int pass = 0; pass < options.passes; ++pass) {
        const auto wallStart = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        const auto found = FindDuplicateGroups(puzzles);
        const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        bestWall = std::min(bestWall, wall);
        bestProcessor = std::min(bestProcessor, processor);
        groups = found->size();
        inGroups = 0;
        for (const DuplicateGroup& group : *found)
            inGroups += group.size();
    }
    const std::size_t copies = puzzles.size() - originals;
    std::printf("puzzles %zu (%zu read, %zu changed copies)\n", puzzles.size(), originals, copies);
    std::printf("groups %zu holding %zu puzzles; expected %zu holding %zu: %s\n", groups, inGroups, copied.size(),
                copied.size() + copies,
                groups == copied.size() && inGroups == copied.size() + copies ? "ok" : "MISMATCH");
    std::printf("grouping, best of %d: %.2f s wall, %.2f s processor, %.1f us per puzzle (processor)\n",
                options.passes, bestWall, bestProcessor, bestProcessor * 1e6 / static_cast<double>(puzzles.size()));
    return groups == copied.size() ? 0 : 1;
}
