// rate_corpus [--count N] FILE
//
// Rates the puzzles of FILE (one per line, the first 81 characters: '1'..'9'
// a given, '0' or '.' empty) on the published difficulty scale, one after
// another on one thread; with --count N only N of them, taken evenly over
// the file. Prints the mean and largest time per puzzle (wall clock, and
// the mean processor time, which a busy machine inflates less), the ER
// distribution, and how many puzzles stopped without a step. Every step of
// every puzzle is checked against the solution the engine finds: a placed
// digit must be the solution's, a struck candidate must not be; the first
// wrong step ends the run with status 1 and names the puzzle and the step.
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

}  // namespace

int main(int argc, char* argv[])
{
    std::size_t count = 0;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--count") == 0 && i + 1 < argc)
            count = std::strtoul(argv[++i], nullptr, 10);
        else
            path = argv[i];
    }
    if (!path) {
        std::cerr << "usage: rate_corpus [--count N] FILE\n";
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::cerr << "rate_corpus: " << path << ": cannot be read\n";
        return 2;
    }
    std::vector<std::string> puzzles;
    for (std::string line; std::getline(in, line);)
        if (line.size() >= 81)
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
    double totalMs = 0, maxMs = 0, totalCpuMs = 0;
    for (const std::string& puzzle : puzzles) {
        const std::array<int, 81> cells = CellsOf(puzzle);
        std::array<std::int32_t, 81> solution{};
        if (!SolutionOf(cells, solution)) {
            ++unrated;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const logic::PuzzleRating rating = logic::Rate(cells);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        totalCpuMs += 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        totalMs += ms;
        maxMs = std::max(maxMs, ms);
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
        else
            ++stopped;
    }

    const std::size_t rated = puzzles.size() - std::size_t(unrated);
    std::printf("puzzles %zu, rated %zu, stopped without a step %d, not one solution %d\n", puzzles.size(),
                rated - std::size_t(stopped), stopped, unrated);
    std::printf("time per puzzle: mean %.3f ms, max %.3f ms (wall clock); mean %.3f ms of processor time\n",
                rated ? totalMs / double(rated) : 0.0, maxMs, rated ? totalCpuMs / double(rated) : 0.0);
    std::printf("%lld steps, all checked against the solution\n", steps);
    std::printf("ER distribution:");
    for (const auto& [er, n] : distribution)
        std::printf(" %s:%d", Figure(er).c_str(), n);
    std::printf("\n");
    return 0;
}
