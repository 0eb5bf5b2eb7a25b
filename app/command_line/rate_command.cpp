// `sudoku --rate FILE [--threads N]`: every puzzle of FILE (`-`: standard
// input) rated on the published difficulty scale, one line a puzzle in the
// file's order, each printed as soon as it and those before it are done.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "command_table.h"
#include "ordered_work.h"
#include "puzzle_input.h"
#include "puzzle_line_reader.h"
#include "rate.h"
#include "result_output.h"
#include "step_text.h"

namespace command_line {

namespace {

std::string RatingLine(const PuzzleLine& puzzle)
{
    const logic::PuzzleRating rating = logic::Rate(puzzle.cells);
    switch (rating.verdict) {
    case logic::Verdict::Rated:
        if (rating.steps.empty())
            return puzzle.text + " 解済み";
        return puzzle.text + " " + rules::RatingText(rating.er) + "/" + rules::RatingText(rating.ep) + "/" +
               rules::RatingText(rating.ed) + " " + rules::TechniqueName(rating.hardest);
    case logic::Verdict::NoSolution:
        return puzzle.text + " 解なし";
    case logic::Verdict::SeveralSolutions:
        return puzzle.text + " 解が複数";
    case logic::Verdict::Stopped:
        break;
    }
    return puzzle.text + " 評価できません";
}

int ThreadCount(const Arguments& arguments)
{
    if (!arguments.Has("--threads"))
        return std::max(1, int(std::thread::hardware_concurrency()));
    const std::string value = arguments.Value("--threads");
    int threads = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), threads);
    if (error != std::errc() || end != value.data() + value.size() || threads < 1 || threads > 1024)
        throw Refusal("--threads " + value + ": the number of threads must be 1 to 1024");
    return threads;
}

}  // namespace

int RunRate(const Arguments& arguments, Streams& streams)
{
    const int threads = ThreadCount(arguments);
    PuzzleInput input(arguments.operand, streams.input);
    ResultOutput results(streams.output);
    {
        OrderedWork work(threads, std::size_t(threads) * 4,
                         [&results](const std::string& line) { return results.Write(line, true); });
        PuzzleLineReader reader(input.stream());
        BadLines badLines(streams.errors);
        for (auto kind = reader.Next(); kind != PuzzleLineReader::Kind::End; kind = reader.Next()) {
            if (kind == PuzzleLineReader::Kind::NotText) {
                badLines.Finish();
                work.Finish();
                results.Finish();
                throw Refusal(input.Name() + ": not a text file (a NUL byte on line " +
                              std::to_string(reader.lineNumber() + 1) + ")");
            }
            if (kind == PuzzleLineReader::Kind::NotPuzzle)
                badLines.Report(reader.lineNumber());
            else if (!work.Add([puzzle = reader.puzzle()] { return RatingLine(puzzle); }))
                break;
        }
        badLines.Finish();
        work.Finish();
    }
    results.Finish();
    return 0;
}

}  // namespace command_line
