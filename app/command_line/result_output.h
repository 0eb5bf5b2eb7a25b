#pragma once
// Where a batch command's results go, and which of them it writes, so that
// a run can be split over processes and machines and a cut-short run be
// taken up again:
// - `--part K/N`: only the puzzles whose index r (0-based, counting the
//   puzzles of the input) has r % N == K; the output ends with the trailer
//   line "#part K/N R", R the results written, so that a merge can tell a
//   whole part from a cut-short one. Merging the parts round-robin gives the
//   output of one run without --part, byte for byte.
// - `--resume OUT`: results are appended to OUT; the complete results it
//   holds are kept and their puzzles passed over (an unfinished last line or
//   block is cut off first); an OUT that ends with its trailer is left as it
//   is.
// A result that cannot be written (a full disk, a closed pipe) ends the
// command with status 1 instead of a quiet success.
#include <cstddef>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "command_table.h"

namespace command_line {

// A line a result, or a block of lines ending with an empty line.
enum class ResultShape { Line, Block };

struct Part {
    std::size_t index = 0;  // K
    std::size_t count = 1;  // N
};

// "K/N" with 0 <= K < N; throws Refusal.
Part ParsePart(std::string_view text);
// The trailer line of a part, without its line break.
std::string PartTrailer(const Part& part, std::size_t results);

class ResultOutput {
public:
    // Reads --part and --resume; throws Refusal when either is wrong, or
    // OUT is no regular file, cannot be read, or ends with another part's
    // trailer.
    ResultOutput(const Arguments& arguments, std::ostream& standardOutput, ResultShape shape = ResultShape::Line);

    // OUT ends with its trailer: nothing is left to do.
    bool Complete() const { return complete_; }
    // Whether the result of the puzzle at `index` (0-based, over the whole
    // input) is this run's to write: in its part and not yet in OUT. Called
    // once for each index, in order.
    bool Takes(std::size_t index);
    // One result and its line break; flushed at once when `flush`, so that
    // a reader of a pipe sees it as it comes. False once a result could not
    // be written.
    bool Write(std::string_view result, bool flush);
    // The trailer of a part; flushes; throws Refusal when anything could
    // not be written.
    void Finish();

private:
    void Resume(const std::string& name, ResultShape shape);

    std::ostream* output_;
    std::ofstream file_;
    std::string name_;  // OUT, when results go there
    std::optional<Part> part_;
    std::size_t kept_ = 0;    // results OUT held
    std::size_t passed_ = 0;  // of them, those whose puzzle was passed over
    std::size_t written_ = 0;
    bool complete_ = false;
    bool failed_ = false;
};

// Throws Refusal when standard output could not be written (after a flush).
void CheckWritten(std::ostream& output);

}  // namespace command_line
