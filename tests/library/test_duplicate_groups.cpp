// Groups of the same puzzle in a collection.
#include "duplicate_groups.h"
#include "puzzle_samples.h"
#include "puzzle_text.h"
#include "search_stop.h"

#include <gtest/gtest.h>

namespace {

// Gives the puzzle as text after one random change; each seed gives its own fixed change.
std::string Changed(const char* puzzle, unsigned seed)
{
    std::mt19937 random(seed);
    return PuzzleString(RandomlyChanged(BoardFromText(puzzle), random).data());
}

struct GroupsCase {
    const char* name;
    std::vector<std::string> puzzles;
    // Each group holds the indices of puzzles that are the same puzzle, in rising order; a puzzle
    // with no copy is in no group.
    std::vector<DuplicateGroup> groups;
};

class Duplicates : public ::testing::TestWithParam<GroupsCase> {};

TEST_P(Duplicates, AreGroupedByFirstIndex)
{
    EXPECT_EQ(FindDuplicateGroups(GetParam().puzzles), GetParam().groups);
}

const char* const* kP = kSamplePuzzles;

// In ChangedCopies, indices 0 and 3 come from kP[4] and indices 1, 2 and 5 from kP[5], while index
// 4 has no copy and is left out.
INSTANTIATE_TEST_SUITE_P(
    Collections, Duplicates,
    ::testing::Values(
        GroupsCase{"Empty", {}, {}},
        GroupsCase{"AllDifferent", {kP[0], kP[1], kP[2], kP[3]}, {}},
        GroupsCase{"SameTextTwice", {kP[0], kP[1], kP[0]}, {{0, 2}}},
        GroupsCase{"ChangedCopies",
                   {kP[4], kP[5], Changed(kP[5], 1), Changed(kP[4], 2), kP[6], Changed(kP[5], 3)},
                   {{0, 3}, {1, 2, 5}}},
        GroupsCase{"GroupsOrderedByFirstIndex",
                   {kP[7], kP[8], Changed(kP[8], 4), Changed(kP[7], 5)},
                   {{0, 3}, {1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Duplicates, NothingWhenAskedToStop)
{
    SearchStop stop;
    // The stop is requested before the search, so the result is nullopt rather than a partial or
    // empty list.
    stop.Request();
    ScopedSearchStop scope(&stop);
    EXPECT_EQ(FindDuplicateGroups({kP[0], kP[0]}), std::nullopt);
}

} // namespace
