// rate_memory: the peak memory of `sudoku --rate` over a large file.
//   bench/rate_memory PUZZLES MEGABYTES [THREADS]
// Writes a temporary file of MEGABYTES from the lines of PUZZLES, repeated,
// rates it in this process as the command line does (results thrown away)
// and prints the file's size, the puzzles, the seconds and the process's
// peak resident memory. Run it for two sizes: the memory should not follow
// the file.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

// Counts what it is given and keeps none of it.
class Discard : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: rate_memory PUZZLES MEGABYTES [THREADS]\n";
        return 2;
    }
    std::ifstream source(argv[1]);
    std::vector<std::string> lines;
    for (std::string line; std::getline(source, line);)
        if (line.size() >= 81)
            lines.push_back(line.substr(0, 81));
    if (lines.empty()) {
        std::cerr << argv[1] << ": no puzzles\n";
        return 1;
    }
    const std::uintmax_t bytes = std::stoull(argv[2]) << 20;
    const std::string threads = argc > 3 ? argv[3] : "2";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rate_memory_" + std::to_string(::getpid()) + ".txt");
    std::size_t puzzles = 0;
    {
        std::ofstream out(file, std::ios::binary);
        for (std::uintmax_t written = 0; written < bytes; written += 82)
            out << lines[puzzles++ % lines.size()] << '\n';
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const std::string name = file.string();
    const char* args[] = {"sudoku", "--rate", name.c_str(), "--threads", threads.c_str()};
    Discard discard;
    std::ostream output(&discard);
    std::istringstream input;
    const auto start = std::chrono::steady_clock::now();
    const int status = command_line::RunCommandLine(5, args, input, output, std::cerr);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(file);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("file %ju MB, %zu puzzles, %s threads, %.1f s, peak RSS before %ld MB, after %ld MB, status %d\n",
                bytes >> 20, puzzles, threads.c_str(), seconds, before.ru_maxrss / 1024, after.ru_maxrss / 1024,
                status);
    return status;
}
