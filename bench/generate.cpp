// generate [--count N] [--rated N] [--practice N] [--limit-s S] [--seed SEED] [--from K]
//
// Times the puzzle generator. First N minimal puzzles with one solution for
// each symmetry (default 2000): mean, median and slowest time per puzzle.
// Then, for each difficulty level, puzzles of that level made by generating
// and rating until one fits (default 10 a level), each given at most S
// seconds (default 10): mean time of those found, and the share found in
// time. Every puzzle is checked outside the timing: one solution, the
// symmetry asked, minimal, and (for the levels) rated again in the range.
// Then, for each technique to practise (from the K-th, default 0), N
// puzzles that need it and nothing harder (default 0), each given at most
// S seconds: the same figures, each puzzle rated again and checked.
// Beside the wall-clock figures, the processor time of the whole run per
// puzzle: on a shared machine it leaves out the time other processes had.
// A failed check is printed and makes the exit status 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "generate_choices.h"
#include "puzzle_generator.h"
#include "rate.h"
#include "rated_generator.h"
#include "search_stop.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::micro>(duration).count();
}

int failures = 0;

void Fail(const char* what, const PuzzleCells& cells)
{
    ++failures;
    std::printf("FAILED %s: %s\n", what, PuzzleLineText(cells).c_str());
}

void CheckPuzzle(const PuzzleCells& cells, Symmetry symmetry, bool minimal)
{
    if (CountUpToTwoSolutions(cells) != 1)
        Fail("not unique", cells);
    if (!HasSymmetry(cells, symmetry))
        Fail("not symmetric", cells);
    if (minimal && !IsMinimalPuzzle(cells, symmetry))
        Fail("not minimal", cells);
}

void TimeSymmetries(int count, unsigned seed)
{
    std::printf("%-14s %8s %10s %10s %10s %10s %7s\n", "symmetry", "puzzles", "mean us", "median us", "max us",
                "cpu us", "clues");
    for (const GenerateSymmetry& choice : kGenerateSymmetries) {
        PuzzleRandom random(seed);
        std::vector<double> times;
        std::vector<PuzzleCells> puzzles;
        const GeneratorOptions options{choice.symmetry, true};
        const std::clock_t cpuStart = std::clock();
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            const auto puzzle = GeneratePuzzle(options, random);
            times.push_back(Microseconds(Clock::now() - start));
            puzzles.push_back(*puzzle);
        }
        const double cpu = 1e6 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC / count;
        double clues = 0;
        for (const PuzzleCells& puzzle : puzzles) {
            CheckPuzzle(puzzle, choice.symmetry, true);
            clues += std::count_if(puzzle.begin(), puzzle.end(), [](int v) { return v != 0; });
        }
        double total = 0;
        for (const double t : times)
            total += t;
        std::sort(times.begin(), times.end());
        std::printf("%-14s %8d %10.1f %10.1f %10.1f %10.1f %7.1f\n", choice.key, count, total / count,
                    times[times.size() / 2], times.back(), cpu, clues / count);
    }
}

void TimeLevels(int count, double limitSeconds, unsigned seed)
{
    std::printf("\n%-12s %8s %8s %12s %12s %10s\n", "level", "asked", "found", "mean ms", "max ms", "tried");
    for (const GenerateLevel& level : kGenerateLevels) {
        PuzzleRandom random(seed);
        int found = 0;
        double total = 0;
        double slowest = 0;
        long long tried = 0;
        for (int i = 0; i < count; ++i) {
            // A level's puzzles in turn without symmetry and with a half turn.
            const Symmetry symmetry = i % 2 ? Symmetry::Rotate180 : Symmetry::None;
            SearchStop stop;
            const ScopedSearchStop scope(&stop);
            const auto start = Clock::now();
            const auto deadline = start + std::chrono::duration<double>(limitSeconds);
            int triedHere = 0;
            const auto puzzle = logic::GenerateRated({symmetry, true}, level.range, random, logic::Rate,
                                                     [&](int triedSoFar) {
                                                         triedHere = triedSoFar;
                                                         if (Clock::now() > deadline)
                                                             stop.Request();
                                                     });
            const double ms = Microseconds(Clock::now() - start) / 1000;
            tried += triedHere + (puzzle ? 1 : 0);
            if (!puzzle)
                continue;
            ++found;
            total += ms;
            slowest = std::max(slowest, ms);
            CheckPuzzle(puzzle->cells, symmetry, true);
            std::array<int, 81> cells{};
            std::copy(puzzle->cells.begin(), puzzle->cells.end(), cells.begin());
            const logic::PuzzleRating again = logic::Rate(cells);
            if (again.verdict != logic::Verdict::Rated || !level.range.Contains(again.er))
                Fail("rated out of range", puzzle->cells);
        }
        std::printf("%-12s %8d %8d %12.1f %12.1f %10lld\n", level.key, count, found, found ? total / found : 0.0,
                    slowest, tried);
    }
}

void TimePractice(int count, double limitSeconds, unsigned seed, int from)
{
    std::printf("\n%-36s %6s %6s %10s %10s %8s %8s\n", "technique", "asked", "found", "mean ms", "max ms", "tried",
                "ER");
    for (std::size_t t = from; t < logic::kPracticeTechniques.size(); ++t) {
        const logic::PracticeTechnique& entry = logic::kPracticeTechniques[t];
        const logic::PuzzleTarget target{{0, logic::kHighestRating}, entry.technique, false};
        int found = 0;
        double total = 0;
        double slowest = 0;
        long long tried = 0;
        logic::Rating lowest = 1000, highest = 0;
        for (int i = 0; i < count; ++i) {
            PuzzleRandom random(seed, i);
            SearchStop stop;
            const ScopedSearchStop scope(&stop);
            const auto start = Clock::now();
            const auto deadline = start + std::chrono::duration<double>(limitSeconds);
            int triedHere = 0;
            logic::RatedSearch search;
            search.progress = [&](int triedSoFar) {
                triedHere = triedSoFar;
                if (Clock::now() > deadline)
                    stop.Request();
            };
            const auto puzzle = logic::GenerateFor({Symmetry::None, true}, target, random, search);
            const double ms = Microseconds(Clock::now() - start) / 1000;
            tried += triedHere + (puzzle ? 1 : 0);
            if (!puzzle) {
                slowest = std::max(slowest, ms);
                continue;
            }
            ++found;
            total += ms;
            slowest = std::max(slowest, ms);
            CheckPuzzle(puzzle->cells, Symmetry::None, true);
            std::array<int, 81> cells{};
            std::copy(puzzle->cells.begin(), puzzle->cells.end(), cells.begin());
            const logic::PuzzleRating again = logic::Rate(cells);
            if (!logic::Fits(again, target))
                Fail("does not need the technique alone", puzzle->cells);
            lowest = std::min(lowest, again.er);
            highest = std::max(highest, again.er);
        }
        std::printf("%-36s %6d %6d %10.1f %10.1f %8lld %4s-%s\n",
                    TechniqueEnglishName(entry.technique).c_str(), count, found, found ? total / found : 0.0,
                    slowest, tried, found ? rules::RatingText(lowest).c_str() : "-",
                    found ? rules::RatingText(highest).c_str() : "-");
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    int count = 2000;
    int rated = 10;
    int practice = 0;
    int from = 0;
    double limitSeconds = 10;
    unsigned seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--count"))
            count = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--rated"))
            rated = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--practice"))
            practice = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--from"))
            from = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--limit-s"))
            limitSeconds = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--seed"))
            seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr,
                         "generate [--count N] [--rated N] [--practice N] [--limit-s S] [--seed SEED] [--from K]\n");
            return 2;
        }
    }
    if (count > 0)
        TimeSymmetries(count, seed);
    if (rated > 0)
        TimeLevels(rated, limitSeconds, seed);
    if (practice > 0)
        TimePractice(practice, limitSeconds, seed, from);
    return failures ? 1 : 0;
}
