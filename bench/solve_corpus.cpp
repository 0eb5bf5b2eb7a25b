// solve_corpus [--naive] [--count N] [--timeout-ms T] [--passes P] [--times] FILE
//
// Solves every board of FILE (one per line, the first 81 characters: '1'..'9'
// a given, '0' or '.' empty, any other printable character c the value
// c - '0' outside 1..9, as a damaged library record holds it) through the interactive solve with every prompt
// answered OK until N solutions were seen. Prints per board the first
// solution (or NONE) and the number of solutions counted up to N; on standard
// error the time per board. --naive runs the plain backtracking reference
// instead, stopping each board after T milliseconds (TIMEOUT). --passes runs
// the whole file P times and keeps each board's shortest time, which filters
// out the moments a busy machine gives the processor to someone else.
// --times prints each board's time in microseconds (the shortest of the
// passes) instead of its solution, one a line.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "board_state.h"
#include "reference_solver.h"
#include "solver.h"

namespace {

// Answers OK until `limit` solutions were shown, keeping the first.
class CountingView : public SolverDialogue {
public:
    explicit CountingView(long long limit) : limit_(limit) {}

    void ShowAllCells() override
    {
        if (count == 0)
            std::copy(grid, grid + 81, first);
    }

    bool AskForNextSolution() override { return ++count < limit_; }
    void TellNoMoreSolutions() override {}

    long long count = 0;
    std::int32_t first[81] = {};

private:
    long long limit_;
};

int Usage()
{
    std::cerr << "usage: solve_corpus [--naive] [--count N] [--timeout-ms T] [--passes P] [--times] FILE\n";
    return 2;
}

bool ReadBoards(const char* path, std::vector<std::array<std::int32_t, 81>>* boards)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open\n";
        return false;
    }
    std::string line;
    for (long long number = 1; std::getline(in, line); ++number) {
        std::array<std::int32_t, 81> board{};
        bool good = line.size() >= 81;
        for (int i = 0; good && i < 81; ++i) {
            const char ch = line[i];
            if (ch >= '1' && ch <= '9')
                board[i] = ch - '0';
            else if (ch > ' ' && ch <= '~' && ch != '0' && ch != '.')
                board[i] = ch - '0';  // a value outside 1..9, as a damaged record holds it
            else if (ch != '0' && ch != '.')
                good = false;
        }
        if (!good) {
            std::cerr << path << ":" << number << ": not a board of 81 printable characters\n";
            return false;
        }
        boards->push_back(board);
    }
    return true;
}

struct Result {
    bool finished;      // false when the reference ran out of time
    std::string first;  // the first solution, or NONE
    long long count;    // solutions seen, up to the limit
    double micros;
};

Result SolveBoard(const std::array<std::int32_t, 81>& board, bool naive, long long count, double timeoutMs)
{
    std::copy(board.begin(), board.end(), problem);
    CountingView view(count);
    const auto start = std::chrono::steady_clock::now();
    bool finished = true;
    if (naive)
        finished = ReferenceSolve(true, &view, {-1, timeoutMs});
    else
        Solve(true, &view);
    const auto stop = std::chrono::steady_clock::now();

    Result result{finished, "NONE", view.count,
                  std::chrono::duration<double, std::micro>(stop - start).count()};
    if (view.count > 0) {
        result.first.clear();
        for (std::int32_t v : view.first)
            result.first += static_cast<char>('0' + v);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    bool naive = false;
    long long count = 2;
    double timeoutMs = 10000;
    int passes = 1;
    bool times = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--naive"))
            naive = true;
        else if (!std::strcmp(argv[i], "--count") && i + 1 < argc)
            count = std::atoll(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout-ms") && i + 1 < argc)
            timeoutMs = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--times"))
            times = true;
        else if (!std::strcmp(argv[i], "--passes") && i + 1 < argc)
            passes = std::atoi(argv[++i]);
        else if (argv[i][0] == '-' || path)
            return Usage();
        else
            path = argv[i];
    }
    if (!path || count < 1 || passes < 1)
        return Usage();

    std::vector<std::array<std::int32_t, 81>> boards;
    if (!ReadBoards(path, &boards))
        return 1;

    std::vector<double> micros(boards.size(), 0.0);
    long long timeouts = 0;
    std::string out;
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t b = 0; b < boards.size(); ++b) {
            const Result result = SolveBoard(boards[b], naive, count, timeoutMs);
            micros[b] = pass == 0 ? result.micros : std::min(micros[b], result.micros);
            if (pass > 0 || times)
                continue;
            if (!result.finished) {
                ++timeouts;
                out += "TIMEOUT\n";
            } else {
                out += result.first + ' ' + std::to_string(result.count) + '\n';
            }
            if (out.size() > (1 << 16)) {
                std::fwrite(out.data(), 1, out.size(), stdout);
                out.clear();
            }
        }
    }
    if (times) {
        char line[64];
        for (double m : micros) {
            std::snprintf(line, sizeof line, "%.1f\n", m);
            out += line;
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);

    if (micros.empty()) {
        std::fprintf(stderr, "%s: no boards\n", path);
        return 0;
    }
    double sum = 0;
    for (double m : micros)
        sum += m;
    std::vector<double> sorted = micros;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&sorted](double fraction) {
        const size_t index = static_cast<size_t>(fraction * (sorted.size() - 1) + 0.5);
        return sorted[std::min(index, sorted.size() - 1)];
    };
    const auto over5ms = std::count_if(sorted.begin(), sorted.end(), [](double m) { return m > 5000; });
    std::fprintf(stderr,
                 "%s%s: boards %zu, mean %.1f us, median %.1f us, p99 %.1f us, max %.1f us, over 5 ms %td",
                 naive ? "naive " : "", path, micros.size(), sum / micros.size(), at(0.5), at(0.99),
                 sorted.back(), over5ms);
    if (naive)
        std::fprintf(stderr, ", timeouts %lld (limit %.0f ms)", timeouts, timeoutMs);
    std::fprintf(stderr, "\n");
    return 0;
}
