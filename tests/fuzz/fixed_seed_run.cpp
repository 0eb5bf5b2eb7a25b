// A short, repeatable run of the puzzle text fuzz target without libFuzzer:
// seeds in every format the reader knows, mutated by a fixed-seed random
// generator, so that every run feeds the same inputs.
//
//   fuzz_puzzle_text_fixed [RUNS]
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

const std::string kDots = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

std::vector<std::string> Seeds()
{
    std::string rows;
    std::string framed = "*-----------*\n";
    for (int r = 0; r < 9; ++r) {
        const std::string row = kDots.substr(static_cast<std::size_t>(r) * 9, 9);
        rows += row + "\n";
        if (r == 3 || r == 6)
            framed += "|---+---+---|\n";
        framed += "|" + row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6, 3) + "|\n";
    }
    framed += "*-----------*\n";
    return {
        kDots + " # comment\n" + kDots + "\n",
        rows,
        framed,
        "#A author\n#C comment\n[Puzzle]\n" + rows + "[State]\n" + rows,
        "\xEF\xBC\x91\xEF\xBC\x90" + kDots + " \xE9\x9B\xA3\n",
        kDots + " \x93\xEF\x96\xE2\r\n",
        "1 . 3 . . . . . . . . . . . . . . 1 . . . . . 2 . 3 . . . . . . 3 . 2 . . . 1 . 4 . . . . . . 5 . . . . "
        "6 . . 3 . . . . . . 4 . 7 . . 8 . . . 9 6 2 . . . 7 . . . # spaced\n",
        "         \n" + rows,
        std::string("\0\x01\xFF\xFE", 4),
    };
}

// One of a few small changes, or a splice of two seeds.
std::string Mutate(std::string input, const std::vector<std::string>& seeds, std::mt19937& random)
{
    const char alphabet[] = "0123456789.*-_xX |+#[]\r\n\t\x81\x82\xEF\xBC\x90\xE3";
    const int changes = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < changes; ++i) {
        const std::size_t at = input.empty() ? 0 : random() % input.size();
        switch (random() % 6) {
        case 0: // replace a byte
            if (!input.empty())
                input[at] = alphabet[random() % (sizeof alphabet - 1)];
            break;
        case 1: // insert a byte
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), alphabet[random() % (sizeof alphabet - 1)]);
            break;
        case 2: // erase a run
            if (!input.empty())
                input.erase(at, 1 + random() % 16);
            break;
        case 3: // any byte at all
            if (!input.empty())
                input[at] = static_cast<char>(random() % 256);
            break;
        case 4: { // splice in part of another seed
            const std::string& other = seeds[random() % seeds.size()];
            const std::size_t from = other.empty() ? 0 : random() % other.size();
            input.insert(at, other.substr(from, 1 + random() % 120));
            break;
        }
        default: // repeat a run
            if (!input.empty())
                input.insert(at, input.substr(at, 1 + random() % 200));
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char* argv[])
{
    const long runs = argc > 1 ? std::atol(argv[1]) : 20000;
    const std::vector<std::string> seeds = Seeds();
    std::mt19937 random(20240101u);
    for (const std::string& seed : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size());
    std::string input = seeds.front();
    for (long i = 0; i < runs; ++i) {
        // Mostly build on the last input, sometimes start again from a seed.
        if (random() % 8 == 0 || input.size() > 20000)
            input = seeds[random() % seeds.size()];
        input = Mutate(std::move(input), seeds, random);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    std::printf("%ld inputs, no fault\n", runs);
    return 0;
}
