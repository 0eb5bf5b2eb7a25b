// `sudoku --canonical FILE`: the canonical form of every puzzle in FILE
// (standard input for "-"), one line each in the file's order, without
// opening a window or touching the library. The file is read like an
// import, in any of its puzzle forms.
#include <iterator>
#include <sstream>

#include "canonical_form.h"
#include "command_table.h"
#include "puzzle_input.h"
#include "puzzle_text.h"
#include "result_output.h"

namespace command_line {

int RunCanonical(const Arguments& arguments, Streams& streams)
{
    PuzzleInput input(arguments.operand, streams.input);
    ResultOutput results(arguments, streams.output);
    if (results.Complete())
        return 0;
    std::string bytes;
    {
        // Read in blocks, each looked at for a NUL byte, so that a device
        // of zeros is refused at once.
        std::istream& in = input.stream();
        char block[1 << 16];
        while (in.read(block, sizeof block) || in.gcount() > 0) {
            bytes.append(block, std::size_t(in.gcount()));
            if (bytes.find('\0', bytes.size() - std::size_t(in.gcount())) != std::string::npos)
                throw Refusal(input.Name() + ": not a text file");
        }
        if (in.bad())
            throw Refusal(input.Name() + ": cannot be read");
    }
    const PuzzleTextScan scan = ReadPuzzleText(TextAsUtf8(bytes));
    for (std::size_t i = 0; i < scan.puzzles.size(); ++i) {
        if (results.Takes(i) && !results.Write(CanonicalForm(PuzzleCells(scan.puzzles[i].puzzle)), false))
            break;
    }
    results.Finish();
    for (std::size_t line : scan.skippedLines)
        streams.errors << "sudoku: " << input.Name() << ":" << line << ": no puzzle on this line, skipped\n";
    if (scan.skippedCount > scan.skippedLines.size())
        streams.errors << "sudoku: " << input.Name() << ": " << scan.skippedCount - scan.skippedLines.size()
                       << " more lines without a puzzle skipped\n";
    return scan.skippedCount == 0 ? 0 : 1;
}

}  // namespace command_line
