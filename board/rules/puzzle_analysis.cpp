/*
 * Runs every check of a puzzle in one call and renders the result as the lines of the analysis
 * window. AnalysePuzzle reduces the cells to givens, then takes the symmetry, the rating and the
 * solution count, and finds redundant givens only for a single solution. The rating's verdict
 * feeds the count, and the count decides whether the minimality search runs. The private helpers
 * turn each field into Japanese text for AnalysisLines.
 */
#include "puzzle_analysis.h"

#include <algorithm>
#include <utility>

#include "cell_name.h"
#include "generate_choices.h"
#include "search_stop.h"
#include "step_text.h"

namespace rules {

namespace {

// The names the generator's dialog offers, so that both say the same.
std::string SymmetryName(Symmetry symmetry)
{
    // Returns an empty name for a symmetry the generator's list does not contain.
    for (const GenerateSymmetry& choice : kGenerateSymmetries)
        if (choice.symmetry == symmetry)
            return choice.name;
    return {};
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator)
{
    // The separator is added only once text is non-empty, so empty leading parts add nothing.
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty())
            text += separator;
        text += part;
    }
    return text;
}

std::string SolutionsText(SolutionCount count)
{
    switch (count) {
    case SolutionCount::None: return "なし";
    case SolutionCount::One: return "1つ";
    case SolutionCount::TwoOrMore: return "2つ以上";
    case SolutionCount::Stopped: return "中断";
    }
    return {};
}

std::string MinimalityText(const RedundantGivens& redundant)
{
    switch (redundant.outcome) {
    case RedundantGivens::Outcome::NotOneSolution: return "解が1つでないため判定しません";
    case RedundantGivens::Outcome::Stopped: return "中断";
    case RedundantGivens::Outcome::Checked: break;
    }
    // A Checked result with no cells means that taking away any single given breaks uniqueness.
    if (redundant.cells.empty())
        return "最小 (どのヒントを除いても解が1つになりません)";
    std::vector<std::string> names;
    for (int cell : redundant.cells)
        names.push_back(CellName(cell, false));
    // Two removable givens, for example, give the count 2 followed by their names joined with 、.
    return "最小ではありません。除いても解が1つのヒント " + std::to_string(redundant.cells.size()) +
           " 個: " + Join(names, "、");
}

std::string DifficultyText(const logic::PuzzleRating& rating)
{
    const std::string figures =
        "ER " + RatingText(rating.er) + " / EP " + RatingText(rating.ep) + " / ED " + RatingText(rating.ed);
    switch (rating.verdict) {
    case logic::Verdict::Rated: return figures;
    case logic::Verdict::NoSolution: return "解がないため評価できません";
    case logic::Verdict::SeveralSolutions: return "解が複数あるため評価できません";
    case logic::Verdict::NoStep:
    case logic::Verdict::Stopped: break;
    }
    // NoStep and Stopped land here. With no steps found at all there is no figure to show.
    if (rating.steps.empty())
        return "評価できません (使える解法がありません)";
    // The steps found so far give a lower bound only.
    return figures + " 以上 (途中から先の解法がありません)";
}

// Each technique with its count; techniques sharing a name (the hidden
// single in a box and in a line) are counted together.
std::string TechniquesText(const logic::PuzzleRating& rating)
{
    // A linear search keeps names in first-seen order. A box hidden single ×3 and a line hidden
    // single ×2 sharing one name become a single entry ×5.
    std::vector<std::pair<std::string, int>> counted;
    for (const auto& [technique, count] : rating.techniques) {
        const std::string name = TechniqueName(technique);
        auto same = std::find_if(counted.begin(), counted.end(),
                                 [&name](const auto& entry) { return entry.first == name; });
        if (same == counted.end())
            counted.emplace_back(name, count);
        else
            same->second += count;
    }
    std::vector<std::string> parts;
    for (const auto& [name, count] : counted)
        parts.push_back(name + " ×" + std::to_string(count));
    return parts.empty() ? "なし" : Join(parts, "、");
}

}  // namespace

PuzzleAnalysis AnalysePuzzle(const std::array<std::int32_t, 81>& cells)
{
    PuzzleAnalysis analysis;
    // Values outside 1..9 become 0, so the engine sees only givens. rateCells holds the same
    // values in the int array that logic::Rate takes.
    std::array<std::int32_t, 81> givens{};
    std::array<int, 81> rateCells{};
    for (int cell = 0; cell < 81; ++cell) {
        const bool given = cells[cell] >= 1 && cells[cell] <= 9;
        givens[cell] = given ? cells[cell] : 0;
        rateCells[cell] = givens[cell];
        analysis.givens += given ? 1 : 0;
    }
    analysis.symmetries = GivenSymmetries(givens);
    analysis.rating = logic::Rate(rateCells);
    // Two equal givens in a unit leave no solution, which the engine's count
    // (it takes givens as they are) does not see; the rating does.
    analysis.solutions = analysis.rating.verdict == logic::Verdict::NoSolution ? SolutionCount::None
                                                                                : CountFillings(givens);
    // The minimality search runs only for a unique puzzle; otherwise redundant keeps its
    // NotOneSolution default.
    if (analysis.solutions == SolutionCount::One)
        analysis.redundant = FindRedundantGivens(givens);
    // stopped is set by a stop request still pending at the end, or by either search reporting
    // Stopped.
    analysis.stopped = SearchStopRequested() || analysis.solutions == SolutionCount::Stopped ||
                       analysis.redundant.outcome == RedundantGivens::Outcome::Stopped;
    return analysis;
}

std::string SymmetryText(SymmetrySet symmetries)
{
    std::vector<std::string> names;
    // Names follow the order of kAllSymmetries.
    for (Symmetry symmetry : kAllSymmetries)
        if (symmetries.Has(symmetry))
            names.push_back(SymmetryName(symmetry));
    return names.empty() ? "なし" : Join(names, "・");
}

std::vector<std::string> AnalysisLines(const PuzzleAnalysis& analysis)
{
    // One line per field in a fixed order; the rating feeds both the difficulty line and the
    // techniques line.
    return {
        "ヒントの数: " + std::to_string(analysis.givens),
        "解の数: " + SolutionsText(analysis.solutions),
        "最小性: " + MinimalityText(analysis.redundant),
        "対称性: " + SymmetryText(analysis.symmetries),
        "難易度: " + DifficultyText(analysis.rating),
        "使う解法: " + TechniquesText(analysis.rating),
    };
}

}  // namespace rules
