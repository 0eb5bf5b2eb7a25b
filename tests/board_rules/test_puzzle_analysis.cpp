// The analysis of a puzzle against the engine's own answers, on puzzles
// that are minimal, have a redundant given, have each symmetry, have no
// solution or several.
#include "puzzle_analysis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cell_name.h"
#include "search_stop.h"
#include "step_text.h"

namespace {

using Board = std::array<std::int32_t, 81>;

// Checks rules::AnalysePuzzle against the engine on boards made from the 17-given kSeventeen and
// on six puzzles that each have a symmetry. The kSeventeen boards are the puzzle as is, with one
// given added, with a given that leaves no solution, and with one given removed. BoardOf turns a
// case string into the board that goes to the analysis and, through RateCellsOf, to logic::Rate
// and the standalone helpers, and the analysis must match them field by field. Further tables
// check the lines AnalysisLines writes and the tenths RatingText prints, and one test shows that a
// stop requested beforehand is reported.
Board BoardOf(const std::string& text)
{
    Board board{};
    // Any byte other than '1' to '9', such as '.', becomes 0, an empty cell; the text is indexed
    // without a check, so it must hold at least 81 characters.
    for (int i = 0; i < 81; ++i)
        board[i] = text[i] >= '1' && text[i] <= '9' ? text[i] - '0' : 0;
    return board;
}

// logic::Rate takes an array of int, so the int32 board is copied into that type with each value
// unchanged.
std::array<int, 81> RateCellsOf(const Board& board)
{
    std::array<int, 81> cells{};
    for (int i = 0; i < 81; ++i)
        cells[i] = board[i];
    return cells;
}

const std::string kSeventeen = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

// The puzzle is taken by value, so the caller's string is left untouched and a changed copy comes
// back; passing '.' empties the cell.
std::string With(std::string puzzle, int cell, char digit)
{
    puzzle[static_cast<std::size_t>(cell)] = digit;
    return puzzle;
}

// One row per puzzle: the fields after name are what AnalysePuzzle must report, with redundant
// listing the cells expected in redundant.cells and symmetryText the exact output of SymmetryText.
struct AnalysisCase {
    const char* name;
    std::string puzzle;
    int givens;
    SolutionCount solutions;
    RedundantGivens::Outcome minimality;
    std::vector<int> redundant;
    SymmetrySet symmetries;
    std::string symmetryText;
};

using O = RedundantGivens::Outcome;
using S = Symmetry;

// Setting cell 0 to 9 raises the count from 17 to 18 and makes cell 0 the only redundant given;
// setting cell 9 to 1 leaves no solution; emptying cell 17 drops the count to 16 with two or more
// solutions. A row lists every symmetry its puzzle has, so QuarterTurn carries Rotate180 as well.
const AnalysisCase kCases[] = {
    {"Minimal", kSeventeen, 17, SolutionCount::One, O::Checked, {}, {}, "なし"},
    {"OneRedundantGiven", With(kSeventeen, 0, '9'), 18, SolutionCount::One, O::Checked, {0}, {}, "なし"},
    {"NoSolution", With(kSeventeen, 9, '1'), 18, SolutionCount::None, O::NotOneSolution, {}, {}, "なし"},
    {"SeveralSolutions", With(kSeventeen, 17, '.'), 16, SolutionCount::TwoOrMore, O::NotOneSolution, {}, {},
     "なし"},
    {"HalfTurn", ".5.1.874..62........7.52.3.746...125.........395...468.3.52.6........21..294.7.8.", 34,
     SolutionCount::One, O::Checked, {}, {S::Rotate180}, "180°回転"},
    {"QuarterTurn", "..316874.86.7.4.5.4..9.2..6746...1252.......7395...4681..5.9..4.7.3.6.19.294175..", 44,
     SolutionCount::One, O::Checked, {}, {S::Rotate180, S::Rotate90}, "180°回転・90°回転"},
    {"UpsideDown", "...1.8.42.6...4.5.41..5..3..46.9.1252.........95.7.46813..2..7..7...6.1....4.7.83", 35,
     SolutionCount::One, O::Checked, {}, {S::MirrorUpDown}, "上下対称"},
    {"LeftRight", ".........86.7.4.514.79.28.6.4.8.3.2.28.6.5.973.5...4.81.8...6.45...8...9...4.7...", 35,
     SolutionCount::One, O::Checked, {}, {S::MirrorLeftRight}, "左右対称"},
    {"MainDiagonal", ".531.8.4286.734...4......3674.8..12..8...5...39..7..6....5.....5.43.6.1.6.9.....3", 34,
     SolutionCount::One, O::Checked, {}, {S::MainDiagonal}, "対角線対称（左上から右下）"},
    {"AntiDiagonal", "...1...4286....9.1..795..3.74..9....28..453...95...4.8.3.5..6...74386.1.....17.8.", 35,
     SolutionCount::One, O::Checked, {}, {S::AntiDiagonal}, "対角線対称（右上から左下）"},
};

class Analysis : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(Analysis, GivesThePuzzlesFacts)
{
    const AnalysisCase& c = GetParam();
    const rules::PuzzleAnalysis analysis = rules::AnalysePuzzle(BoardOf(c.puzzle));
    EXPECT_FALSE(analysis.stopped);
    EXPECT_EQ(analysis.givens, c.givens);
    EXPECT_EQ(analysis.solutions, c.solutions);
    EXPECT_EQ(analysis.redundant.outcome, c.minimality);
    if (c.minimality == O::Checked && c.redundant.empty()) {
        // The symmetric puzzles keep many givens: only the other rows name theirs.
        if (c.symmetries.Empty()) {
            EXPECT_TRUE(analysis.redundant.Minimal());
        }
    } else {
        // Reached by OneRedundantGiven, which must list exactly cell 0, and by NoSolution and
        // SeveralSolutions, whose list must stay empty because nothing was checked.
        EXPECT_EQ(analysis.redundant.cells, c.redundant);
    }
    EXPECT_EQ(analysis.symmetries, c.symmetries);
    // With more than one symmetry the texts are joined by '・', in the order the QuarterTurn row
    // shows: 180° before 90°.
    EXPECT_EQ(rules::SymmetryText(analysis.symmetries), c.symmetryText);
}

TEST_P(Analysis, AgreesWithTheEngine)
{
    const AnalysisCase& c = GetParam();
    const Board board = BoardOf(c.puzzle);
    const rules::PuzzleAnalysis analysis = rules::AnalysePuzzle(board);
    // The engine rates the same board directly, so each rating field the analysis reports can be
    // compared one to one.
    const logic::PuzzleRating rating = logic::Rate(RateCellsOf(board));
    EXPECT_EQ(analysis.rating.verdict, rating.verdict);
    EXPECT_EQ(analysis.rating.er, rating.er);
    EXPECT_EQ(analysis.rating.ep, rating.ep);
    EXPECT_EQ(analysis.rating.ed, rating.ed);
    EXPECT_EQ(analysis.rating.techniques, rating.techniques);
    EXPECT_EQ(analysis.symmetries, GivenSymmetries(board));
    if (c.solutions == SolutionCount::One) {
        EXPECT_EQ(analysis.solutions, CountFillings(board));
        EXPECT_EQ(analysis.redundant.cells, FindRedundantGivens(board).cells);
    }
    // A rated puzzle has one solution; no solution and several are the
    // rating's verdicts too.
    switch (c.solutions) {
    case SolutionCount::None: EXPECT_EQ(rating.verdict, logic::Verdict::NoSolution); break;
    case SolutionCount::TwoOrMore: EXPECT_EQ(rating.verdict, logic::Verdict::SeveralSolutions); break;
    // A one-solution puzzle only rules out NoSolution; its verdict is not pinned to Rated here.
    default: EXPECT_NE(rating.verdict, logic::Verdict::NoSolution);
    }
}

TEST_P(Analysis, SaysEachFactOnItsLine)
{
    const AnalysisCase& c = GetParam();
    const rules::PuzzleAnalysis analysis = rules::AnalysePuzzle(BoardOf(c.puzzle));
    const std::vector<std::string> lines = rules::AnalysisLines(analysis);
    // The indexes below depend on this count and order: givens, solutions, minimality, symmetry,
    // rating, techniques, as the text rows confirm.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "ヒントの数: " + std::to_string(c.givens));
    EXPECT_EQ(lines[3], "対称性: " + c.symmetryText);
    for (int cell : c.redundant)
        EXPECT_NE(lines[2].find(rules::CellName(cell, false)), std::string::npos) << lines[2];
    if (analysis.rating.verdict == logic::Verdict::Rated) {
        EXPECT_EQ(lines[4], "難易度: ER " + rules::RatingText(analysis.rating.er) + " / EP " +
                                rules::RatingText(analysis.rating.ep) + " / ED " +
                                rules::RatingText(analysis.rating.ed));
    }
    for (const auto& [technique, count] : analysis.rating.techniques)
        EXPECT_NE(lines[5].find(rules::TechniqueName(technique)), std::string::npos) << lines[5];
}

INSTANTIATE_TEST_SUITE_P(Puzzles, Analysis, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    std::string puzzle;
    std::vector<std::string> lines;
};

class AnalysisText : public ::testing::TestWithParam<TextCase> {};

TEST_P(AnalysisText, NamesTheFacts)
{
    const TextCase& c = GetParam();
    const std::vector<std::string> lines = rules::AnalysisLines(rules::AnalysePuzzle(BoardOf(c.puzzle)));
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        if (!c.lines[i].empty()) {
            EXPECT_EQ(lines.at(i), c.lines[i]);
        }
}

// Redundant shows the added cell 0 by name with a count of 1; the NoSolution and SeveralSolutions
// rows show the reasons the rating line gives when there is not exactly one solution.
const TextCase kTexts[] = {
    {"Redundant",
     With(kSeventeen, 0, '9'),
     {"ヒントの数: 18", "解の数: 1つ",
      "最小性: 最小ではありません。除いても解が1つのヒント 1 個: 1行1列", "対称性: なし"}},
    {"Minimal", kSeventeen, {"", "", "最小性: 最小 (どのヒントを除いても解が1つになりません)"}},
    {"NoSolution",
     With(kSeventeen, 9, '1'),
     {"", "解の数: なし", "最小性: 解が1つでないため判定しません", "",
      "難易度: 解がないため評価できません"}},
    {"SeveralSolutions",
     With(kSeventeen, 17, '.'),
     {"", "解の数: 2つ以上", "", "", "難易度: 解が複数あるため評価できません", "使う解法: なし"}},
    // Rated 1.5/1.2/1.2 by the well-known rater.
    {"Easy",
     ".........5.43.......89...158....7....3..2.......16.....1.5...68......79.72..3.1..",
     {"", "", "", "", "難易度: ER 1.5 / EP 1.2 / ED 1.2"}},
};

INSTANTIATE_TEST_SUITE_P(Lines, AnalysisText, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisStop, ReportsAStoppedSearch)
{
    SearchStop stop;
    // The stop is requested before the analysis starts and the scope keeps it in force for the
    // call, so the analysis must report stopped and the rating a Stopped verdict.
    stop.Request();
    ScopedSearchStop scope(&stop);
    const rules::PuzzleAnalysis analysis = rules::AnalysePuzzle(BoardOf(kSeventeen));
    EXPECT_TRUE(analysis.stopped);
    EXPECT_EQ(analysis.rating.verdict, logic::Verdict::Stopped);
}

struct RatingTextCase {
    logic::Rating rating;
    const char* text;
};

class RatingTexts : public ::testing::TestWithParam<RatingTextCase> {};

TEST_P(RatingTexts, WritesTenths)
{
    // RatingText reads a Rating as tenths: 72 gives 7.2, 119 gives 11.9 with two digits before the
    // point, and 0 still gives 0.0.
    EXPECT_EQ(rules::RatingText(GetParam().rating), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Figures, RatingTexts,
                         ::testing::Values(RatingTextCase{0, "0.0"}, RatingTextCase{10, "1.0"},
                                           RatingTextCase{72, "7.2"}, RatingTextCase{119, "11.9"}));

}  // namespace
