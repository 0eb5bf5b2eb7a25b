// uniqueness_bench: the finders of unique loops, the bivalue universal
// grave and aligned pair and triple exclusion, timed on every position met
// while solving the puzzles of a file step by step (where no step applies,
// the solution's digit goes into the first open cell). Prints, per finder,
// the calls, mean, p99 and max microseconds of processor time, and the mean
// per puzzle of all four together.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "board_search.h"
#include "finders.h"
#include "next_step.h"
#include "standard_board.h"

namespace {

double CpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

std::array<int, 81> SolutionOf(const std::array<int, 81>& cells)
{
    std::int32_t board[81];
    for (int i = 0; i < 81; ++i)
        board[i] = cells[i];
    std::array<int, 81> solution{};
    StandardBoard root, first;
    if (!root.Init(board) || CountSolutions(root, 2, &first) != 1)
        return solution;
    first.Write(board);
    for (int i = 0; i < 81; ++i)
        solution[i] = board[i];
    return solution;
}

void Report(const char* name, std::vector<double> times)
{
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    std::fprintf(stderr, "%-7s calls %zu mean %.1f p99 %.0f max %.0f us\n", name, times.size(),
                 sum / double(times.size()), times[times.size() * 99 / 100], times.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: uniqueness_bench FILE [COUNT]\n");
        return 2;
    }
    const long limit = argc > 2 ? std::stol(argv[2]) : -1;
    std::ifstream in(argv[1]);
    std::vector<double> times[4];
    double total = 0;
    long puzzles = 0;
    for (std::string line; std::getline(in, line) && puzzles != limit;) {
        if (line.size() < 81)
            continue;
        std::array<int, 81> cells{};
        for (int i = 0; i < 81; ++i)
            cells[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
        const std::array<int, 81> solution = SolutionOf(cells);
        if (solution[0] == 0)
            continue;
        ++puzzles;
        logic::CandidateGrid grid = logic::CandidateGrid::FromCells(cells);
        while (!grid.Solved()) {
            for (int finder = 0; finder < 4; ++finder) {
                const double start = CpuMicroseconds();
                if (finder == 0)
                    logic::FindUniqueLoop(grid);
                else if (finder == 1)
                    logic::FindBivalueUniversalGrave(grid);
                else
                    logic::FindAlignedExclusion(grid, finder);
                const double spent = CpuMicroseconds() - start;
                times[finder].push_back(spent);
                total += spent;
            }
            if (const auto step = logic::NextStep(grid)) {
                logic::ApplyStep(*step, grid);
                continue;
            }
            for (int cell = 0; cell < 81; ++cell)
                if (grid.IsEmpty(cell)) {
                    grid.Place(cell, solution[cell]);
                    break;
                }
        }
    }
    const char* names[4] = {"loops", "grave", "pair", "triple"};
    for (int finder = 0; finder < 4; ++finder)
        Report(names[finder], times[finder]);
    std::fprintf(stderr, "puzzles %ld, all four finders %.0f us per puzzle\n", puzzles,
                 puzzles ? total / double(puzzles) : 0.0);
    return 0;
}
