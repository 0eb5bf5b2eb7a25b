// Every step of every puzzle of the top 1465 list and of the 5,000 random
// minimal puzzles, as the rater takes it: it agrees with the solution, each
// link of its chain holds on the position it was found on (checked by the
// logic engine's checker), its conclusion follows from its links, and its
// explanation is the technique's own, never the general sentence.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "board_search.h"
#include "next_step.h"
#include "standard_board.h"
#include "step_check.h"
#include "step_text.h"

namespace {

using logic::CandidateGrid;
using logic::LinkCheck;
using logic::Step;
using logic::Technique;

// name becomes the test's suffix; file is resolved against EXPLAINED_CORPORA_DIR.
struct Corpus {
    const char* name;
    const char* file;
};

// Reads one puzzle per line. Lines shorter than 81 characters are skipped, and characters after
// the 81st, such as comments, are ignored. Any character other than 1 to 9 becomes an empty cell
// (0). A file that fails to open yields an empty list, which the size check at 326 then rejects.
std::vector<std::array<int, 81>> Puzzles(const char* file)
{
    std::ifstream in(std::string(EXPLAINED_CORPORA_DIR) + "/" + file);
    std::vector<std::array<int, 81>> puzzles;
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 81)
            continue;
        std::array<int, 81> cells{};
        for (int i = 0; i < 81; ++i)
            cells[i] = line[i] >= '1' && line[i] <= '9' ? line[i] - '0' : 0;
        puzzles.push_back(cells);
    }
    return puzzles;
}

// Returns false when the givens are rejected by Init or when the count is not exactly one. The
// limit of 2 lets CountSolutions stop as soon as a second solution shows uniqueness has failed. On
// success, solution holds the board CountSolutions left in first.
bool SolutionOf(const std::array<int, 81>& cells, std::array<int, 81>& solution)
{
    std::int32_t given[81];
    for (int i = 0; i < 81; ++i)
        given[i] = cells[i];
    StandardBoard root, first;
    if (!root.Init(given) || CountSolutions(root, 2, &first) != 1)
        return false;
    std::int32_t filled[81];
    first.Write(filled);
    for (int i = 0; i < 81; ++i)
        solution[i] = filled[i];
    return true;
}

// Relies on enum order: every technique from BidirectionalXCycle onward counts as a chain, except
// AlignedTripleExclusion. A new technique placed after BidirectionalXCycle is therefore treated as
// a chain.
bool IsChain(Technique technique)
{
    return technique >= Technique::BidirectionalXCycle && technique != Technique::AlignedTripleExclusion;
}

// What went wrong with the step at `grid`, or nothing.
std::string Fault(const CandidateGrid& grid, const Step& step, const std::array<int, 81>& solution)
{
    // Checks run in a fixed order and the first failure is returned. Truth against the solution
    // comes first, then the wording, then the chain's links.
    for (const logic::Candidate& c : step.placements)
        if (solution[c.cell] != c.digit)
            return "places a digit the solution does not hold";
    for (const logic::Candidate& c : step.eliminations)
        if (solution[c.cell] == c.digit)
            return "strikes the solution's digit";
    const std::string text = rules::ExplainStep(step);
    // Text containing either marker is taken as the general fallback sentence rather than the
    // technique's own explanation.
    if (text.find(" により、") != std::string::npos || text.find("個のつながり") != std::string::npos)
        return "explained only in general: " + text;
    if (text.find("なら?") != std::string::npos)
        return "a combination left without a reason: " + text;
    // Steps that are not chains pass once their digits and text are sound; link checks apply only
    // to chains.
    if (!IsChain(step.technique))
        return {};
    if (step.links.empty())
        return "a chain without links";
    if (rules::EurekaNotation(step).empty())
        return "a chain without notation";
    const std::vector<LinkCheck> checks = logic::CheckLinks(grid, step);
    // CheckLinks gives one result per link, and the message numbers links from 1. Example: a
    // broken third link, at i = 2, is reported as link 3.
    for (std::size_t i = 0; i < checks.size(); ++i)
        if (checks[i] == LinkCheck::Broken)
            return "link " + std::to_string(i + 1) + " does not hold: " + rules::EurekaNotation(step);
    // Reached only when no link is Broken.
    if (!logic::ConclusionFollows(grid, step))
        return "the conclusion does not follow: " + rules::EurekaNotation(step);
    return {};
}

class ExplainedCorpora : public testing::TestWithParam<Corpus> {};

TEST_P(ExplainedCorpora, EveryStepIsTrueCheckedAndExplained)
{
    const auto puzzles = Puzzles(GetParam().file);
    // Guards against a missing or misnamed file, which would otherwise read no puzzles and pass
    // without testing anything.
    ASSERT_GT(puzzles.size(), 1000u) << GetParam().file;
    long steps = 0, links = 0;
    std::array<int, logic::kTechniqueCount> used{};
    for (const auto& puzzle : puzzles) {
        std::array<int, 81> solution{};
        // Every corpus puzzle must have exactly one solution; otherwise Fault has nothing to
        // compare against.
        ASSERT_TRUE(SolutionOf(puzzle, solution));
        CandidateGrid grid = CandidateGrid::FromCells(puzzle);
        // Steps are applied until the grid is solved. A nullopt from NextStep means the engine is
        // stuck before the end, and the assert stops the test there.
        while (!grid.Solved()) {
            const std::optional<Step> step = logic::NextStep(grid);
            ASSERT_TRUE(step.has_value());
            const std::string fault = Fault(grid, *step, solution);
            // steps counts across all puzzles, so the number identifies the failing step within
            // the whole walk.
            ASSERT_TRUE(fault.empty()) << "step " << steps << " technique " << int(step->technique) << ": "
                                       << fault;
            ++steps;
            links += long(step->links.size());
            ++used[std::size_t(step->technique)];
            // The step is applied only after it has been checked on the grid it was found on,
            // because CheckLinks needs that exact position.
            logic::ApplyStep(*step, grid);
        }
    }
    // Chains must carry links in bulk. Example: 20,000 steps need more than 2,000 links in total.
    EXPECT_GT(links, steps / 10);
    // The walk met the chains as well as the easy steps.
    EXPECT_GT(used[std::size_t(Technique::HiddenSingleBox)], 0);
    EXPECT_GT(used[std::size_t(Technique::DynamicCellForcingChain)] +
                  used[std::size_t(Technique::CellForcingChain)],
              0);
}

// Each name is used as the test's suffix.
INSTANTIATE_TEST_SUITE_P(Lists, ExplainedCorpora,
                         testing::Values(Corpus{"Top1465", "puzzles3_magictour_top1465"},
                                         Corpus{"RandomMinimal", "random_minimal_5000.txt"}),
                         [](const testing::TestParamInfo<Corpus>& info) { return std::string(info.param.name); });

}  // namespace
