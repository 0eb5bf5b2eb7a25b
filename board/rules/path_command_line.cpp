// The solving path of each puzzle as text: the rater's steps are the path,
// so a block costs one rating.
#include "path_command_line.h"

#include <map>
#include <string_view>

#include "step_text.h"
#include "step_words.h"

namespace rules {

std::string StepChangesText(const logic::Step& step)
{
    std::string text;
    for (const logic::Candidate& placement : step.placements)
        text += (text.empty() ? "" : " ") + CellCode(placement.cell) + "=" + std::to_string(placement.digit);
    // A map keyed by cell keeps each cell once and in index order. Its digits follow the order of
    // step.eliminations, so 4 then 8 in one cell become one item ending "-48".
    std::map<int, std::string> struck;  // by cell, in reading order
    for (const logic::Candidate& elimination : step.eliminations)
        struck[elimination.cell] += std::to_string(elimination.digit);
    for (const auto& [cell, digits] : struck)
        text += (text.empty() ? "" : " ") + CellCode(cell) + "-" + digits;
    return text;
}

std::string PathStepLine(int number, const logic::Step& step)
{
    return std::to_string(number) + " " + TechniqueName(step.technique) + " " + RatingText(step.rating) + " " +
           StepChangesText(step);
}

std::string PathBlock(const std::string& puzzle, const logic::PuzzleRating& rating)
{
    std::string block = puzzle + "\n";
    int number = 0;
    // Steps are numbered from 1.
    for (const logic::Step& step : rating.steps)
        block += PathStepLine(++number, step) + "\n";
    // A Rated path ends with its last step; any other verdict adds a line telling why the path
    // stopped.
    switch (rating.verdict) {
    case logic::Verdict::Rated: break;
    case logic::Verdict::NoSolution: block += "解なし\n"; break;
    case logic::Verdict::SeveralSolutions: block += "解が複数\n"; break;
    case logic::Verdict::NoStep: block += "ここから先に使える手筋がありません\n"; break;
    case logic::Verdict::Stopped: block += "中断しました\n"; break;
    }
    // The extra newline leaves an empty line between blocks.
    return block + "\n";
}

}  // namespace rules
