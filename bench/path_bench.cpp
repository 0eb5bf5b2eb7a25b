// path_bench [--count N] FILE
//
// The solving path of each puzzle of FILE (one per line, the first 81
// characters) against its rating, on one thread: the path as the 解き方
// window and `sudoku --path` give it (logic::SolvingPath from the givens,
// then a line of text per step) and the rating (logic::Rate, which counts
// the solutions first). Prints the mean processor time per puzzle of each
// and their ratio; with --count N only N puzzles, taken evenly over the file.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "path_command_line.h"
#include "rate.h"
#include "solving_path.h"

namespace {

std::array<int, 81> CellsOf(const std::string& line)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
    return cells;
}

double CpuMs(std::clock_t since)
{
    return 1000.0 * double(std::clock() - since) / CLOCKS_PER_SEC;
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
    std::ifstream in(path ? path : "");
    if (!in) {
        std::cerr << "usage: path_bench [--count N] FILE\n";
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
    double pathMs = 0, rateMs = 0;
    std::size_t characters = 0, mismatches = 0;
    for (const std::string& puzzle : puzzles) {
        const std::array<int, 81> cells = CellsOf(puzzle);
        std::clock_t start = std::clock();
        const std::vector<logic::Step> steps = logic::SolvingPath(logic::CandidateGrid::FromCells(cells));
        for (std::size_t k = 0; k < steps.size(); ++k)
            characters += rules::PathStepLine(int(k + 1), steps[k]).size();
        pathMs += CpuMs(start);
        start = std::clock();
        const logic::PuzzleRating rating = logic::Rate(cells);
        rateMs += CpuMs(start);
        mismatches += rating.steps.size() != steps.size();
    }
    const double n = puzzles.empty() ? 1.0 : double(puzzles.size());
    std::printf("puzzles %zu: path mean %.3f ms, rating mean %.3f ms of processor time, path/rating %.3f\n",
                puzzles.size(), pathMs / n, rateMs / n, rateMs > 0 ? pathMs / rateMs : 0.0);
    std::printf("%zu characters of path text; paths of another length than the rating's: %zu\n", characters,
                mismatches);
    return mismatches ? 1 : 0;
}
