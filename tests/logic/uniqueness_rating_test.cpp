// The ratings of the reference puzzles whose hardest step is one of this
// family's or easier (4.5 to 6.2), against the published rater's figures:
// the hardest step, the hardest up to the first placement, the first step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "rate.h"

namespace {

using logic::Rating;
using logic::Technique;

// One line of the reference file: the puzzle's 81 characters, then, after one separating
// character, the three figures.
struct Reference {
    std::string puzzle;
    std::string figures;  // "ER/EP/ED"
};

void PrintTo(const Reference& r, std::ostream* os) { *os << r.puzzle << ' ' << r.figures; }

std::vector<Reference> ReferencesFrom45To62()
{
    // If the file cannot be opened, the loop reads nothing and the list comes back empty, which
    // the count test below catches.
    std::ifstream in(SUDOKU_LOGIC_TEST_DATA "/ratings_reference.txt");
    std::vector<Reference> result;
    for (std::string line; std::getline(in, line);) {
        // Lines too short to hold a puzzle, a separator and a figure, and lines starting with '#',
        // are skipped.
        if (line.size() < 83 || line[0] == '#')
            continue;
        Reference entry{line.substr(0, 81), line.substr(82)};
        // std::stod stops at the first '/', so "5.6/4.5/2.3" gives 5.6, the hardest step, which
        // alone decides the range.
        const double hardest = std::stod(entry.figures);
        if (hardest >= 4.5 && hardest <= 6.2)
            result.push_back(entry);
    }
    return result;
}

// Ratings are held in tenths: 45 gives "4.5" and 62 gives "6.2", the way the file writes them.
std::string Figure(Rating rating) { return std::to_string(rating / 10) + "." + std::to_string(rating % 10); }

bool IsOfThisFamily(Technique technique)
{
    return technique == Technique::UniqueRectangle || technique == Technique::UniqueLoop ||
           technique == Technique::BivalueUniversalGrave || technique == Technique::AlignedPairExclusion ||
           technique == Technique::AlignedTripleExclusion;
}

class ReferenceRating : public testing::TestWithParam<Reference> {};

TEST_P(ReferenceRating, MatchesThePublishedRater)
{
    std::array<int, 81> cells{};
    // Any character other than '1' to '9' is an empty cell.
    for (int i = 0; i < 81; ++i)
        cells[i] = GetParam().puzzle[i] >= '1' && GetParam().puzzle[i] <= '9' ? GetParam().puzzle[i] - '0' : 0;
    const logic::PuzzleRating rating = logic::Rate(cells);
    ASSERT_EQ(rating.verdict, logic::Verdict::Rated);
    EXPECT_EQ(Figure(rating.er) + "/" + Figure(rating.ep) + "/" + Figure(rating.ed), GetParam().figures);
    EXPECT_TRUE(IsOfThisFamily(rating.hardest));
}

INSTANTIATE_TEST_SUITE_P(From45To62, ReferenceRating, testing::ValuesIn(ReferencesFrom45To62()));

TEST(ReferenceRating, TheReferenceHoldsPuzzlesOfThisFamily)
{
    // An empty list would instantiate no cases, and the suite above would pass silently.
    EXPECT_GE(ReferencesFrom45To62().size(), 3u);
}

}  // namespace
