/*
 * The loop shared by the commands that act on each puzzle. It reads the input line by line with
 * PuzzleLineReader and reports lines that hold no puzzle through BadLines. Each puzzle that
 * ResultOutput takes goes to OrderedWork, whose writer passes the results on in input order. The
 * inner block ends OrderedWork before results.Finish, so every result is written first.
 */
#include "puzzle_batch.h"

#include "argument_parser.h"
#include "ordered_work.h"
#include "puzzle_input.h"

namespace command_line {

int RunForEachPuzzle(const Arguments& arguments, Streams& streams, ResultShape shape, const PuzzleResult& result)
{
    const int threads = ThreadCount(arguments);
    PuzzleInput input(arguments.operand, streams.input);
    ResultOutput results(arguments, streams.output, shape);
    if (results.Complete())
        return 0;
    {
        OrderedWork work(threads, std::size_t(threads) * 4,
                         [&results](const std::string& text) { return results.Write(text, true); });
        PuzzleLineReader reader(input.stream());
        BadLines badLines(streams.errors);
        // The index counts puzzles only, not comment or bad lines, so --part and --resume pick the
        // same puzzles from the same input.
        std::size_t index = 0;  // of the puzzle read, counted over the whole input
        for (auto kind = reader.Next(); kind != PuzzleLineReader::Kind::End; kind = reader.Next()) {
            if (kind == PuzzleLineReader::Kind::NotText) {
                // What was done is written; no trailer tells the run whole.
                badLines.Finish();
                work.Finish();
                // One is added because the reader returns NotText before it counts the line that
                // failed.
                throw Refusal(input.Name() + ": not a text file (a control character on line " +
                              std::to_string(reader.lineNumber() + 1) + ")");
            }
            if (kind == PuzzleLineReader::Kind::NotPuzzle)
                badLines.Report(reader.lineNumber());
            else if (results.Takes(index++) && !work.Add([&result, puzzle = reader.puzzle()] { return result(puzzle); }))
                break;
        }
        badLines.Finish();
        work.Finish();
    }
    results.Finish();
    return 0;
}

}  // namespace command_line
