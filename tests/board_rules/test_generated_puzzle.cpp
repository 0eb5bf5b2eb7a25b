// New puzzles on the board and in the library: the board takes the puzzle
// as a set problem with its rating in the status bar; the records hold the
// stored form and the rating; the dialog's level texts.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "board_state.h"
#include "generated_puzzle.h"

namespace {

logic::RatedPuzzle SamplePuzzle()
{
    logic::RatedPuzzle puzzle;
    // Row 0 of the solved board, and its last cell of row 8.
    for (int cell = 0; cell < 9; ++cell)
        puzzle.cells[cell] = kSolvedBoard[cell] - '0';
    puzzle.cells[80] = kSolvedBoard[80] - '0';
    puzzle.rating.verdict = logic::Verdict::Rated;
    puzzle.rating.er = 23;
    puzzle.rating.ep = 15;
    puzzle.rating.ed = 12;
    return puzzle;
}

using GeneratedPuzzleTest = BoardRulesTest;

TEST_F(GeneratedPuzzleTest, ReplacesTheBoardBySetGivensWithTheRatingShown)
{
    Enter(WithHoles({0, 1, 2}));  // a full board of entries before
    const logic::RatedPuzzle puzzle = SamplePuzzle();
    rules::SetGeneratedPuzzle(state, puzzle);
    EXPECT_TRUE(state.problemSet);
    EXPECT_EQ(state.status, "評価: ER 2.3 EP 1.5 ED 1.2");
    for (int cell = 0; cell < rules::kCells; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(grid[cell], puzzle.cells[cell]);
        EXPECT_EQ(problem[cell], puzzle.cells[cell]);
        EXPECT_EQ(rules::IsGiven(state, cell), puzzle.cells[cell] != 0);
        EXPECT_EQ(state.texts[cell], puzzle.cells[cell] ? std::string(1, char('0' + puzzle.cells[cell])) : " ");
    }
}

TEST(GeneratedRecords, StoredPuzzleAndRatingComment)
{
    const auto records = rules::GeneratedRecords({SamplePuzzle(), SamplePuzzle()});
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].first, std::string(kSolvedBoard.substr(0, 9)) + std::string(71, ' ') + "2");
    EXPECT_EQ(records[0].second, "ER 2.3 EP 1.5 ED 1.2");
    EXPECT_EQ(rules::AddedPuzzlesStatus(12), "12問を一覧に追加しました");
}

struct LevelTextCase {
    int level;
    const char* text;
};

class LevelChoiceTextTest : public testing::TestWithParam<LevelTextCase> {};

TEST_P(LevelChoiceTextTest, NameAndRange)
{
    EXPECT_EQ(rules::LevelChoiceText(kGenerateLevels[GetParam().level]), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelChoiceTextTest,
                         testing::Values(LevelTextCase{0, "易しい（ER 1.5 まで）"},
                                         LevelTextCase{1, "普通（ER 1.6〜2.8）"},
                                         LevelTextCase{2, "難しい（ER 2.9〜4.4）"},
                                         LevelTextCase{3, "とても難しい（ER 4.5〜6.2）"},
                                         LevelTextCase{4, "最難関（ER 6.3 以上）"}));

}  // namespace
