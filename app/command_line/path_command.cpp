// `sudoku --path FILE [--threads N]`: the solving path of every puzzle of
// FILE (`-`: standard input), a block a puzzle in the file's order: the
// puzzle, a line per step the rater takes, an empty line.
#include "path_command_line.h"
#include "puzzle_batch.h"
#include "rate.h"

namespace command_line {

int RunPath(const Arguments& arguments, Streams& streams)
{
    return RunForEachPuzzle(arguments, streams, ResultShape::Block, [](const PuzzleLine& puzzle) {
        std::string block = rules::PathBlock(puzzle.text, logic::Rate(puzzle.cells));
        block.pop_back();  // the output adds the block's last line break
        return block;
    });
}

}  // namespace command_line
