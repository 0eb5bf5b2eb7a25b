// The techniques' names and the steps' explanations in Japanese.
#include <gtest/gtest.h>

#include <set>

#include "step_text.h"
#include "technique_catalogue.h"

namespace {

using logic::Candidate;
using logic::DigitBit;
using logic::Step;
using logic::Technique;

struct NameCase {
    Technique technique;
    std::string name;
};

class TechniqueNameTest : public testing::TestWithParam<NameCase> {};

// Compares the whole string, so the Japanese name, the single space, and the English name in
// parentheses must all match exactly.
TEST_P(TechniqueNameTest, JapaneseThenEnglish)
{
    EXPECT_EQ(rules::TechniqueName(GetParam().technique), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TechniqueNameTest,
    testing::Values(NameCase{Technique::HiddenSingleBox, "ヒドゥンシングル (Hidden Single)"},
                    NameCase{Technique::HiddenSingleLine, "ヒドゥンシングル (Hidden Single)"},
                    NameCase{Technique::NakedSingle, "ネイキッドシングル (Naked Single)"},
                    NameCase{Technique::Pointing, "ポインティング (Pointing)"},
                    NameCase{Technique::XWing, "Xウィング (X-Wing)"},
                    NameCase{Technique::UniqueRectangle, "ユニークレクタングル (Unique Rectangle)"},
                    NameCase{Technique::NestedForcingChain, "ネスト・フォーシングチェーン (Nested Forcing Chain)"}));

// Every technique has a name of its own (the hidden singles in a box and in
// a line share theirs), with the English name in parentheses at the end.
TEST(TechniqueNameTest, EveryTechniqueHasItsOwnName)
{
    std::set<std::string> names;
    // Casts each index from 0 up to kTechniqueCount - 1 to Technique, so every value in that range
    // gets a name checked.
    for (int i = 0; i < logic::kTechniqueCount; ++i) {
        const auto technique = Technique(i);
        const std::string name = rules::TechniqueName(technique);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_EQ(name.back(), ')') << name;
        EXPECT_NE(name.find(" ("), std::string::npos) << name;
        // HiddenSingleLine is left out of the uniqueness check because it shares "ヒドゥンシングル (Hidden
        // Single)" with HiddenSingleBox; inserting it would make insert's second false and fail
        // the test.
        if (technique != Technique::HiddenSingleLine) {
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    }
}

// The English name in parentheses is the catalogue's name of the technique.
TEST(TechniqueNameTest, EnglishNameIsTheCataloguesName)
{
    // Each catalogue row's name must be the tail of TechniqueName, written as " (" + name + ")".
    // The ASSERT_GE stops the test before substr could be given an unsigned start that wrapped
    // below zero.
    for (const logic::CatalogueRow& row : logic::Catalogue()) {
        const std::string name = rules::TechniqueName(row.technique);
        const std::string english = std::string(" (") + row.name + ")";
        ASSERT_GE(name.size(), english.size());
        EXPECT_EQ(name.substr(name.size() - english.size()), english) << name;
    }
}

struct UnitCase {
    int unit;
    std::string name;
};

class UnitNameTest : public testing::TestWithParam<UnitCase> {};

TEST_P(UnitNameTest, RowsColumnsAndBoxes)
{
    EXPECT_EQ(rules::UnitName(GetParam().unit), GetParam().name);
}

// Units are numbered with 0 to 8 as rows, 9 to 17 as columns and 18 to 26 as boxes, each shown
// 1-based. For example, unit 17 is "9列" and unit 18 is "ブロック1".
INSTANTIATE_TEST_SUITE_P(Units, UnitNameTest,
                         testing::Values(UnitCase{0, "1行"}, UnitCase{8, "9行"}, UnitCase{9, "1列"},
                                         UnitCase{17, "9列"}, UnitCase{18, "ブロック1"},
                                         UnitCase{26, "ブロック9"}));

// Builds a step with rating 0. A digit of 0 leaves digits empty, and any other digit sets only its
// DigitBit. The size value is used only by fish patterns such as the X-Wing case, which passes 2.
Step MakeStep(Technique technique, std::vector<int> units, std::vector<int> cells, int digit,
              std::vector<Candidate> placements, std::vector<Candidate> eliminations, int size = 0)
{
    Step step;
    step.technique = technique;
    step.rating = 0;
    step.units = std::move(units);
    step.cells = std::move(cells);
    step.digits = digit ? DigitBit(digit) : 0;
    step.placements = std::move(placements);
    step.eliminations = std::move(eliminations);
    step.size = size;
    return step;
}

struct DescribeCase {
    const char* name;
    Step step;
    std::string text;
};

// Gives gtest the case name to print in place of the Step's contents.
void PrintTo(const DescribeCase& c, std::ostream* os) { *os << c.name; }

class DescribeStepTest : public testing::TestWithParam<DescribeCase> {};

TEST_P(DescribeStepTest, NamesWhatItSeesAndWhatItChanges)
{
    EXPECT_EQ(rules::DescribeStep(GetParam().step), GetParam().text);
}

// Sets digits to 1 and 2 after MakeStep, which takes only one digit. The eliminations hit cell 2
// for both digits and cell 9 for digit 1. The expected text groups them per digit, so 1 lists two
// cells and 2 lists one.
Step NakedPair()
{
    Step step = MakeStep(Technique::NakedPair, {18}, {0, 1}, 0, {}, {{2, 1}, {2, 2}, {9, 1}});
    step.digits = DigitBit(1) | DigitBit(2);
    return step;
}

// A step with two entries in links and one elimination, (40, 6); the expected text reports the
// chain's length as "2 個のつながり".
Step Chain()
{
    Step step = MakeStep(Technique::ForcingChain, {}, {}, 0, {}, {{40, 6}});
    step.links = {{{0, 1}, true, {1, 1}, false}, {{1, 1}, false, {40, 6}, false}};
    return step;
}

// Cells are numbered row * 9 + column and shown as 1-based "N行M列". For example, cell 24 = 2 * 9 +
// 6 is "3行7列" and cell 40 is "5行5列". In XWing, units 1 and 5 are rows 2 and 6, and units 11 and 15
// are columns 3 and 7.
INSTANTIATE_TEST_SUITE_P(
    Steps, DescribeStepTest,
    testing::Values(
        DescribeCase{"HiddenSingleInARow", MakeStep(Technique::HiddenSingleLine, {2}, {24}, 5, {{24, 5}}, {}),
                     "5 は 3行 の中で 3行7列 にしか入りません。"},
        DescribeCase{"HiddenSingleInABox", MakeStep(Technique::HiddenSingleBox, {18}, {0}, 5, {{0, 5}}, {}),
                     "5 は ブロック1 の中で 1行1列 にしか入りません。"},
        DescribeCase{"LastValue", MakeStep(Technique::LastValue, {0}, {8}, 9, {{8, 9}}, {}),
                     "1行 の空きマスは 1行9列 だけなので、1行9列 に 9 が入ります。"},
        DescribeCase{"NakedSingle", MakeStep(Technique::NakedSingle, {}, {40}, 9, {{40, 9}}, {}),
                     "5行5列 に入る数字は 9 だけです。"},
        DescribeCase{"Pointing",
                     MakeStep(Technique::Pointing, {18, 0}, {0, 1}, 4, {}, {{3, 4}, {4, 4}}),
                     "4 は ブロック1 では 1行 にしか入らないので、1行 の他のマスには入りません。"
                     "4 を 1行4列、1行5列 から消せます。"},
        DescribeCase{"DirectPointing",
                     MakeStep(Technique::DirectPointing, {18, 0, 19}, {0, 1}, 4, {{13, 4}}, {}),
                     "4 は ブロック1 では 1行 にしか入らないので、ブロック2 の中では 2行5列 にしか入りません。"},
        DescribeCase{"NakedPair", NakedPair(),
                     "1行1列、1行2列 には 1と2 しか入らないので、ブロック1 の他のマスには入りません。"
                     "1 を 1行3列、2行1列 から消せます。2 を 1行3列 から消せます。"},
        DescribeCase{"XWing",
                     MakeStep(Technique::XWing, {1, 5, 11, 15}, {11, 15, 47, 51}, 7, {}, {{2, 7}}, 2),
                     "7 は 2行、6行 の中で 3列、7列 にしか入らないので、3列、7列 の他のマスには入りません。"
                     "7 を 1行3列 から消せます。"},
        DescribeCase{"XYWing", MakeStep(Technique::XYWing, {}, {10, 14, 37}, 3, {}, {{41, 3}}),
                     "2行2列 に何が入っても 2行6列 か 5行2列 に 3 が入るので、両方から見えるマスに 3 は入りません。"
                     "3 を 5行6列 から消せます。"},
        DescribeCase{"ChainNamesItsLength", Chain(),
                     "フォーシングチェーン (Forcing Chain)（2 個のつながり） により、6 を 5行5列 から消せます。"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
