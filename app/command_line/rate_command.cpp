// `sudoku --rate FILE [--threads N] [--format F]`: every puzzle of FILE
// (`-`: standard input) rated on the published difficulty scale, one line
// a puzzle in the file's order, each printed as soon as it and those before
// it are done.
#include <string>

#include "puzzle_batch.h"
#include "rate.h"
#include "step_text.h"

namespace command_line {

namespace {

// The word for a puzzle that has no rating, or nothing when it has one.
std::string VerdictWord(const logic::PuzzleRating& rating)
{
    switch (rating.verdict) {
    case logic::Verdict::Rated:
        return rating.steps.empty() ? "解済み" : "";
    case logic::Verdict::NoSolution:
        return "解なし";
    case logic::Verdict::SeveralSolutions:
        return "解が複数";
    case logic::Verdict::NoStep:
    case logic::Verdict::Stopped:
        break;
    }
    return "評価できません";
}

// The fields of --format, as the published rater writes them: %g the
// puzzle, %r ER, %p EP, %d ED, %t the hardest technique (for a puzzle
// without a rating, its word: 解なし...), %% a percent sign.
constexpr std::string_view kFields = "grpdt%";

void CheckFormat(std::string_view format)
{
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 == format.size() || kFields.find(format[i + 1]) == std::string_view::npos)
            throw Refusal("--format " + std::string(format) + ": " + std::string(format.substr(i, 2)) +
                          " is no field (%g puzzle, %r ER, %p EP, %d ED, %t technique, %% a percent sign)");
        ++i;
    }
}

std::string FormattedLine(std::string_view format, const PuzzleLine& puzzle, const logic::PuzzleRating& rating)
{
    const std::string word = VerdictWord(rating);
    std::string line;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            line += format[i];
            continue;
        }
        switch (format[++i]) {
        case 'g': line += puzzle.text; break;
        case 'r': line += rules::RatingText(rating.er); break;
        case 'p': line += rules::RatingText(rating.ep); break;
        case 'd': line += rules::RatingText(rating.ed); break;
        case 't': line += word.empty() ? rules::TechniqueName(rating.hardest) : word; break;
        default: line += format[i]; break;
        }
    }
    return line;
}

// Without --format: "<puzzle> ER/EP/ED <hardest technique>", or the word.
std::string RatingLine(const std::string& format, const PuzzleLine& puzzle)
{
    const logic::PuzzleRating rating = logic::Rate(puzzle.cells);
    if (!format.empty())
        return FormattedLine(format, puzzle, rating);
    const std::string word = VerdictWord(rating);
    if (!word.empty())
        return puzzle.text + " " + word;
    return FormattedLine("%g %r/%p/%d %t", puzzle, rating);
}

}  // namespace

int RunRate(const Arguments& arguments, Streams& streams)
{
    const std::string format = arguments.Value("--format");
    CheckFormat(format);
    return RunForEachPuzzle(arguments, streams, ResultShape::Line,
                            [&format](const PuzzleLine& puzzle) { return RatingLine(format, puzzle); });
}

}  // namespace command_line
