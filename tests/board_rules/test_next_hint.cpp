// "次の一手" and "候補を確かめる" on boards of every kind: what comes before a
// step, the step against the board's solution, its words, and what applying
// it leaves.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "board_rules_fixture.h"
#include "candidate_marks.h"
#include "next_hint.h"
#include "typed_entry.h"

using rules::HintKind;

namespace {

// One solution; its hardest step is a pointing or claiming (2.6).
constexpr std::string_view kLockedPuzzle =
    ".7...8.9.2..4..81.15...............5.9.18....8....5..7....2.7...13.4..2....6.1...";
// The single solution of kLockedPuzzle. Placements, eliminations and strikes are judged against
// it, and Solved() empties cells of it.
constexpr std::string_view kLockedSolution =
    "674318592239457816158962473326794185597186234841235967965823741713549628482671359";

// Digits '1' to '9' become their values; any other character ('.', ' ', '0') becomes 0, meaning
// empty. The board must hold at least rules::kCells characters.
rules::BoardCells Cells(std::string_view board)
{
    rules::BoardCells cells{};
    for (int cell = 0; cell < rules::kCells; ++cell)
        cells[cell] = board[cell] >= '1' && board[cell] <= '9' ? board[cell] - '0' : 0;
    return cells;
}

// struck holds (cell, digit) strikes that the test turns into bit masks. cells is the cell list
// the hint must name; it is empty except for WrongRemoval.
struct HintCase {
    const char* name;
    std::string board;
    std::vector<std::pair<int, int>> struck;  // cell, digit
    HintKind kind;
    std::vector<int> cells;
};

// Solved({0, 8, 9, 17}) empties 6 and 2 in row 0 and 2 and 6 in row 1. Swapping each pair also
// fits every row, column and box, which is why TwoSolutions expects several solutions.
std::string Solved(std::initializer_list<int> holes)
{
    std::string board(kLockedSolution);
    for (int cell : holes)
        board[cell] = '.';
    return board;
}

// The first empty cell of the puzzle and the solution's digit there.
constexpr int kFirstEmpty = 0;
// kLockedPuzzle has '.' at cell 0 and kLockedSolution starts with 6, so striking 6 at cell 0
// strikes the answer.
constexpr int kItsDigit = 6;

}  // namespace

class NextHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(NextHintTest, SaysWhatTheBoardAllows)
{
    const HintCase& c = GetParam();
    // One mask per cell, with bit digit-1 set for each struck digit; striking 6 sets bit 5 (value
    // 32).
    rules::RemovedCandidates removed{};
    for (auto [cell, digit] : c.struck)
        removed[cell] |= 1u << (digit - 1);
    // Only digits and strikes go in, with no givens. A wrong typed digit therefore counts like a
    // given and makes the board unsolvable.
    const rules::NextHint hint = rules::FindNextHint(Cells(c.board), removed);
    EXPECT_EQ(hint.kind, c.kind);
    EXPECT_EQ(hint.cells, c.cells);
    // A step is present exactly when the kind is Step; every other kind must leave it empty.
    EXPECT_EQ(hint.step.has_value(), c.kind == HintKind::Step);
    EXPECT_FALSE(rules::HintMessage(hint).empty());
}

// StrikesThatAreNotTheSolution strikes 1 and 2 at cell 0, not the solution's 6, so a step still
// comes. In StruckSolutionDigit, 6 at cell 0 and 9 at cell 80 are solution digits, but 1 at cell 2
// (solution 4) is not, so only {0, 80} are named. FullWithAClash puts 7 twice in row 0.
INSTANTIATE_TEST_SUITE_P(
    Boards, NextHintTest,
    ::testing::Values(
        HintCase{"Puzzle", std::string(kLockedPuzzle), {}, HintKind::Step, {}},
        HintCase{"StrikesThatAreNotTheSolution", std::string(kLockedPuzzle), {{0, 1}, {0, 2}},
                 HintKind::Step, {}},
        HintCase{"StruckSolutionDigit", std::string(kLockedPuzzle),
                 {{kFirstEmpty, kItsDigit}, {2, 1}, {80, 9}}, HintKind::WrongRemoval, {0, 80}},
        HintCase{"Full", std::string(kLockedSolution), {}, HintKind::Solved, {}},
        HintCase{"FullWithAClash", "77" + std::string(kLockedSolution.substr(2)), {},
                 HintKind::NoSolution, {}},
        HintCase{"FiveTwiceInRowZero", "5....5" + std::string(75, '.'), {}, HintKind::NoSolution, {}},
        HintCase{"WrongTypedDigitWithoutClash", "3" + std::string(kLockedPuzzle.substr(1)), {},
                 HintKind::NoSolution, {}},
        HintCase{"Empty", std::string(81, '.'), {}, HintKind::SeveralSolutions, {}},
        HintCase{"TwoSolutions", Solved({0, 8, 9, 17}), {},
                 HintKind::SeveralSolutions, {}}),
    [](const ::testing::TestParamInfo<HintCase>& info) { return info.param.name; });

// Every step from the puzzle to its end agrees with the solution, and
// applying it changes the board as the step says.
class HintStepsTest : public BoardRulesTest {};

TEST_F(HintStepsTest, StepsLeadToTheSolution)
{
    Enter(std::string(kLockedPuzzle));
    // Empty cells get the blank text the board keeps for an empty cell, matching the " " left by
    // clearing.
    for (int cell = 0; cell < rules::kCells; ++cell)
        if (grid[cell] == 0)
            state.texts[cell] = " ";
    int steps = 0;
    bool sawLocking = false;
    // The loop runs while any grid cell is 0. The ASSERT_LT below stops it after 199 rounds, so a
    // step that changes nothing fails instead of looping forever.
    while (std::any_of(std::begin(grid), std::end(grid), [](std::int32_t v) { return v == 0; })) {
        rules::BoardCells cells;
        std::copy(std::begin(grid), std::end(grid), cells.begin());
        const rules::NextHint hint = rules::FindNextHint(cells, state.removed);
        ASSERT_EQ(hint.kind, HintKind::Step) << "after " << steps << " steps";
        const logic::Step& step = *hint.step;
        sawLocking = sawLocking || step.technique == logic::Technique::Pointing ||
                     step.technique == logic::Technique::Claiming;
        for (const logic::Candidate& p : step.placements)
            EXPECT_EQ(p.digit, kLockedSolution[p.cell] - '0');
        for (const logic::Candidate& e : step.eliminations) {
            EXPECT_NE(e.digit, kLockedSolution[e.cell] - '0');
            // An elimination must remove a candidate the board still shows; ShownCandidates
            // returns a mask with bit digit-1 per shown digit.
            EXPECT_TRUE(rules::ShownCandidates(state, e.cell) & (1u << (e.digit - 1)));
        }
        // Applying the step must write placements into both grid and texts and hide eliminated
        // candidates, as checked next.
        rules::ApplyHintStep(state, step);
        for (const logic::Candidate& p : step.placements) {
            EXPECT_EQ(grid[p.cell], p.digit);
            EXPECT_EQ(state.texts[p.cell], std::string(1, char('0' + p.digit)));
        }
        for (const logic::Candidate& e : step.eliminations)
            EXPECT_FALSE(rules::ShownCandidates(state, e.cell) & (1u << (e.digit - 1)));
        ASSERT_LT(++steps, 200);
    }
    // The puzzle's hardest step is a pointing or claiming, so reaching the solution without one
    // fails here.
    EXPECT_TRUE(sawLocking);
    EXPECT_EQ(Digits(grid), std::string(kLockedSolution));
    // The final placement fills the board, which must leave the solved text in the status bar.
    EXPECT_EQ(state.status, rules::kSolvedText);
}

// Rating 12 is tenths, shown as "1.2". Cell 10 is row 1, column 1 counted from 0, written "2行2列".
// Unit 18 is focused as the top-left box's nine cells.
TEST(HintTextTest, LevelsSayMoreEachTime)
{
    logic::Step step{};
    step.technique = logic::Technique::HiddenSingleBox;
    step.rating = 12;
    step.units = {18};
    step.cells = {10};
    step.placements = {{10, 5}};
    // The kHintWhere level must not name the technique; the kHintTechnique level names it along
    // with its rating.
    const std::string where = rules::HintStatusText(step, rules::kHintWhere);
    const std::string technique = rules::HintStatusText(step, rules::kHintTechnique);
    EXPECT_EQ(where.find("ヒドゥンシングル"), std::string::npos);
    EXPECT_NE(technique.find("ヒドゥンシングル (Hidden Single)"), std::string::npos);
    EXPECT_NE(technique.find("1.2"), std::string::npos);
    const std::string whole = rules::HintStepText(step);
    EXPECT_NE(whole.find("2行2列"), std::string::npos);
    EXPECT_EQ(rules::HintFocusCells(step), (std::vector<int>{0, 1, 2, 9, 10, 11, 18, 19, 20}));
}

struct RatingCase {
    logic::Rating rating;
    const char* text;
};

class RatingTextTest : public ::testing::TestWithParam<RatingCase> {};

// Ratings are tenths: 26 gives "2.6", 119 gives "11.9", and 10 keeps its ".0".
TEST_P(RatingTextTest, TenthsAsADecimal)
{
    EXPECT_EQ(rules::RatingText(GetParam().rating), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Ratings, RatingTextTest,
                         ::testing::Values(RatingCase{10, "1.0"}, RatingCase{26, "2.6"},
                                           RatingCase{119, "11.9"}));

struct CheckCase {
    const char* name;
    std::string board;
    std::vector<std::pair<int, int>> struck;
    // Cells marked as givens; only TypedDigitMakesItImpossible uses them.
    std::vector<int> givens;
    rules::CandidateCheckKind kind;
    std::vector<int> cells;
};

class CandidateCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CandidateCheckTest, MarksTheCellsToLookAtAgain)
{
    const CheckCase& c = GetParam();
    rules::RemovedCandidates removed{};
    for (auto [cell, digit] : c.struck)
        removed[cell] |= 1u << (digit - 1);
    std::array<bool, rules::kCells> givens{};
    for (int cell : c.givens)
        givens[cell] = true;
    const rules::CandidateCheck check = rules::CheckCandidates(Cells(c.board), removed, givens);
    EXPECT_EQ(check.kind, c.kind);
    EXPECT_EQ(check.cells, c.cells);
    const std::string message = rules::CandidateCheckMessage(check);
    EXPECT_FALSE(message.empty());
    // The message names cells, never the digit that belongs there.
    if (c.kind == rules::CandidateCheckKind::Checked && !c.cells.empty()) {
        // A message naming cells must not contain "6 ", the solution digit of cell 0.
        EXPECT_EQ(message.find(std::to_string(kItsDigit) + " "), std::string::npos);
    }
}

// RightStrikes strikes 1 and 2 at cell 0 (solution 6) and 3 at cell 80 (solution 9), so no cell is
// named. In WrongStrikes cell 0 appears once even though two digits are struck there. In
// TypedDigitMakesItImpossible, cells 1, 5 and 7 are the puzzle's row-0 givens; the typed 3 at cell
// 0 is not a given, so cell 0 is the one named.
INSTANTIATE_TEST_SUITE_P(
    Boards, CandidateCheckTest,
    ::testing::Values(
        CheckCase{"NothingStruck", std::string(kLockedPuzzle), {}, {}, rules::CandidateCheckKind::Checked, {}},
        CheckCase{"RightStrikes", std::string(kLockedPuzzle), {{0, 1}, {0, 2}, {80, 3}}, {},
                  rules::CandidateCheckKind::Checked, {}},
        CheckCase{"WrongStrikes", std::string(kLockedPuzzle),
                  {{0, 1}, {kFirstEmpty, kItsDigit}, {80, 9}}, {},
                  rules::CandidateCheckKind::Checked, {0, 80}},
        CheckCase{"TypedDigitMakesItImpossible", "3" + std::string(kLockedPuzzle.substr(1)), {},
                  {1, 5, 7}, rules::CandidateCheckKind::NoSolution, {0}},
        CheckCase{"Several", std::string(81, '.'), {{0, 1}}, {}, rules::CandidateCheckKind::SeveralSolutions, {}}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Every hint that gives no step still tells the person why; a stopped one
// (cancelled) shows nothing.
TEST(HintTextTest, EveryOutcomeWithoutAStepHasWords)
{
    // Every kind that carries no step must explain itself with a non-empty message.
    for (HintKind kind : {HintKind::Solved, HintKind::NoSolution, HintKind::SeveralSolutions,
                          HintKind::WrongRemoval, HintKind::NoStep}) {
        rules::NextHint hint;
        hint.kind = kind;
        EXPECT_FALSE(rules::HintMessage(hint).empty()) << int(kind);
    }
    // Stopped is the one kind with an empty message, and NoStep must mention "手筋".
    rules::NextHint stopped;
    stopped.kind = HintKind::Stopped;
    EXPECT_TRUE(rules::HintMessage(stopped).empty());
    rules::NextHint noStep;
    noStep.kind = HintKind::NoStep;
    EXPECT_NE(rules::HintMessage(noStep).find("手筋"), std::string::npos);
}
