// rate_corpus [--count N | --part K/N] [--max-seconds S] [--dump] FILE
//
// Rates the puzzles of FILE (one per line, the first 81 characters: '1'..'9'
// a given, '0' or '.' empty) on the published difficulty scale, one after
// another on one thread; with --count N only N of them, taken evenly over
// the file; with --part K/N only the lines K, K + N, K + 2N... (counted
// from 0), so that N runs, on as many cores or days, rate the whole file. Prints the mean and largest time per puzzle (wall clock, and
// the mean processor time, which a busy machine inflates less), the ER
// distribution, and how many puzzles stopped without a step. Every step of
// every puzzle is checked against the solution the engine finds: a placed
// digit must be the solution's, a struck candidate must not be; the first
// wrong step ends the run with status 1 and names the puzzle and the step.
// With --max-seconds S, a puzzle still being rated after S seconds stops
// there and counts apart, its ratings lower bounds ("at least" in the dump).
// With --dump, every step of every puzzle is written to standard output in
// full (technique, rating, what it looks at, its links, what it changes), so
// that two builds can be compared step for step with diff.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "board_search.h"
#include "rate.h"
#include "standard_board.h"

namespace {

std::array<int, 81> CellsOf(const std::string& line)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
    return cells;
}

// The engine's solution, or nothing when the puzzle has none or several.
bool SolutionOf(const std::array<int, 81>& cells, std::array<std::int32_t, 81>& solution)
{
    std::copy(cells.begin(), cells.end(), solution.begin());
    StandardBoard root, first, second;
    if (!root.Init(solution.data()) || CountSolutions(root, 2, &first, &second) != 1)
        return false;
    first.Write(solution.data());
    return true;
}

std::string Figure(int rating)
{
    return std::to_string(rating / 10) + "." + std::to_string(rating % 10);
}

void PrintCandidates(const char* label, const std::vector<logic::Candidate>& list)
{
    std::printf(" %s", label);
    for (const logic::Candidate& c : list)
        std::printf(" %d:%d", c.cell, c.digit);
}

void Dump(const std::string& puzzle, const logic::PuzzleRating& rating)
{
    std::printf("%s verdict %d er %d ep %d ed %d%s\n", puzzle.c_str(), int(rating.verdict), rating.er,
                rating.ep, rating.ed, rating.lowerBound ? " at least" : "");
    for (const logic::Step& step : rating.steps) {
        std::printf("  t%d r%d d%d s%d u", int(step.technique), step.rating, int(step.digits), step.size);
        for (int unit : step.units)
            std::printf(" %d", unit);
        std::printf(" c");
        for (int cell : step.cells)
            std::printf(" %d", cell);
        PrintCandidates("k", step.candidates);
        PrintCandidates("p", step.placements);
        PrintCandidates("e", step.eliminations);
        std::printf(" l");
        for (const logic::ChainLink& link : step.links)
            std::printf(" %d:%d%c%d:%d%c", link.from.cell, link.from.digit, link.fromOn ? '+' : '-',
                        link.to.cell, link.to.digit, link.toOn ? '+' : '-');
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    std::size_t count = 0, part = 0, parts = 1;
    bool dump = false;
    double maxSeconds = 0;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc)
            count = std::strtoul(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--part") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%zu/%zu", &part, &parts) != 2 || part >= parts) {
                std::cerr << "rate_corpus: --part wants K/N with K < N\n";
                return 2;
            }
        }
        else if (std::strcmp(argv[i], "--dump") == 0)
            dump = true;
        else if (std::strcmp(argv[i], "--max-seconds") == 0 && i + 1 < argc)
            maxSeconds = std::strtod(argv[++i], nullptr);
        else
            path = argv[i];
    }
    if (!path) {
        std::cerr << "usage: rate_corpus [--count N | --part K/N] [--max-seconds S] [--dump] FILE\n";
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::cerr << "rate_corpus: " << path << ": cannot be read\n";
        return 2;
    }
    std::vector<std::string> puzzles;
    std::size_t lineIndex = 0;
    for (std::string line; std::getline(in, line); ++lineIndex)
        if (line.size() >= 81 && lineIndex % parts == part)
            puzzles.push_back(line.substr(0, 81));
    if (count && count < puzzles.size()) {
        std::vector<std::string> sample;
        for (std::size_t k = 0; k < count; ++k)
            sample.push_back(puzzles[k * puzzles.size() / count]);
        puzzles.swap(sample);
    }

    std::map<int, int> distribution;  // ER in tenths -> puzzles
    int stopped = 0, unrated = 0;
    long long steps = 0;
    double totalMs = 0, maxMs = 0, totalCpuMs = 0, maxCpuMs = 0;
    int bounded = 0;
    for (const std::string& puzzle : puzzles) {
        const std::array<int, 81> cells = CellsOf(puzzle);
        std::array<std::int32_t, 81> solution{};
        if (!SolutionOf(cells, solution)) {
            ++unrated;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        logic::RateLimits limits;
        if (maxSeconds > 0)
            limits.deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(maxSeconds));
        const logic::PuzzleRating rating = logic::RateWithin(cells, limits);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        const double cpuMs = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        totalCpuMs += cpuMs;
        maxCpuMs = std::max(maxCpuMs, cpuMs);
        totalMs += ms;
        maxMs = std::max(maxMs, ms);
        if (dump)
            Dump(puzzle, rating);
        for (std::size_t s = 0; s < rating.steps.size(); ++s) {
            const logic::Step& step = rating.steps[s];
            bool wrong = false;
            for (const logic::Candidate& c : step.placements)
                wrong = wrong || solution[c.cell] != c.digit;
            for (const logic::Candidate& c : step.eliminations)
                wrong = wrong || solution[c.cell] == c.digit;
            if (wrong) {
                std::cerr << "rate_corpus: WRONG STEP " << s + 1 << " (technique " << int(step.technique)
                          << ", rating " << Figure(step.rating) << ") in " << puzzle << "\n";
                return 1;
            }
        }
        steps += long(rating.steps.size());
        if (rating.verdict == logic::Verdict::Rated)
            ++distribution[rating.er];
        else if (rating.lowerBound)
            ++bounded;
        else
            ++stopped;
    }

    const std::size_t rated = puzzles.size() - std::size_t(unrated);
    std::printf("puzzles %zu, rated %zu, stopped without a step %d, not one solution %d\n", puzzles.size(),
                rated - std::size_t(stopped), stopped, unrated);
    std::printf("time per puzzle: mean %.3f ms, max %.3f ms (wall clock); mean %.3f ms, max %.3f ms of "
                "processor time\n",
                rated ? totalMs / double(rated) : 0.0, maxMs, rated ? totalCpuMs / double(rated) : 0.0, maxCpuMs);
    if (maxSeconds > 0)
        std::printf("stopped at the time bound of %g s, their ratings lower bounds: %d\n", maxSeconds, bounded);
    std::printf("%lld steps, all checked against the solution\n", steps);
    std::printf("ER distribution:");
    for (const auto& [er, n] : distribution)
        std::printf(" %s:%d", Figure(er).c_str(), n);
    std::printf("\n");
    return 0;
}
