#pragma once
// The loop every command that reads puzzle lines shares (--rate, and
// --path): lines read as they come, each puzzle's result made on worker
// threads (--threads), written in the input's order as soon as it and
// those before it are done, with --part and --resume honoured.
#include <functional>
#include <string>

#include "command_table.h"
#include "puzzle_line_reader.h"
#include "result_output.h"

namespace command_line {

using PuzzleResult = std::function<std::string(const PuzzleLine& puzzle)>;

// The exit status; throws Refusal. `result` runs on the worker threads.
int RunForEachPuzzle(const Arguments& arguments, Streams& streams, ResultShape shape, const PuzzleResult& result);

}  // namespace command_line
