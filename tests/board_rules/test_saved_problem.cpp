// What the board keeps after its problem went into the library.
#include <gtest/gtest.h>

#include "board_rules_fixture.h"
#include "problem_setting.h"
#include "saved_problem.h"

// Checks rules::ClearAfterSave on a board whose problem was set and then filled in. Each case
// enters its givens, makes them the problem with SetProblem, enters the board again with the
// entries laid over the empty cells, and sets the solved status. Afterwards grid and problem must
// hold only the givens, each cell's kind and text must match them, the problem must still be set
// and the status must be empty.
struct SavedCase {
    const char* name;
    std::string givens;   // set as the problem first
    std::string entries;  // typed afterwards over the empty cells
    std::string left;     // the cells' values afterwards, grid and problem alike
};

class ClearAfterSaveTest : public BoardRulesTest, public ::testing::WithParamInterface<SavedCase> {};

TEST_P(ClearAfterSaveTest, KeepsTheGivensAndDropsTheEntries)
{
    Enter(GetParam().givens);
    rules::SetProblem(state);
    std::string board = GetParam().givens;
    for (int cell = 0; cell < rules::kCells; ++cell)
        if (GetParam().entries[cell] != ' ')
            board[cell] = GetParam().entries[cell];
    Enter(board);
    // The status is set first so that the test shows ClearAfterSave empties it.
    state.status = "   *** おめでとう！正解です ***";

    rules::ClearAfterSave(state);

    EXPECT_EQ(Digits(grid), GetParam().left);
    EXPECT_EQ(Digits(problem), GetParam().left);
    for (int cell = 0; cell < rules::kCells; ++cell) {
        const bool given = GetParam().givens[cell] != ' ';
        EXPECT_EQ(rules::IsGiven(state, cell), given) << cell;
        // Cells that were not givens must show a single space.
        EXPECT_EQ(state.texts[cell], given ? std::string(1, GetParam().givens[cell]) : " ") << cell;
    }
    EXPECT_TRUE(state.problemSet);
    EXPECT_EQ(state.status, "");
}

INSTANTIATE_TEST_SUITE_P(
    Boards, ClearAfterSaveTest,
    ::testing::Values(
        SavedCase{"NoEntries", "12" + std::string(79, ' '), std::string(81, ' '), "12" + std::string(79, ' ')},
        SavedCase{"EntriesGo", "12" + std::string(79, ' '), "  3" + std::string(77, ' ') + "9",
                  "12" + std::string(79, ' ')},
        SavedCase{"SolvedBoard", std::string(kSolvedBoard.substr(0, 40)) + std::string(41, ' '),
                  std::string(40, ' ') + std::string(kSolvedBoard.substr(40)),
                  std::string(kSolvedBoard.substr(0, 40)) + std::string(41, ' ')},
        SavedCase{"NoGivens", std::string(81, ' '), "5" + std::string(80, ' '), std::string(81, ' ')}),
    [](const auto& info) { return std::string(info.param.name); });
