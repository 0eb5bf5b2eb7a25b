// The level-3 explanation of one position per family of techniques: the
// words, the chain in the forums' notation, and that each drawn link holds
// on the position.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>

#include "finders.h"
#include "next_hint.h"
#include "position_text.h"
#include "step_check.h"
#include "step_text.h"

namespace {

using logic::CandidateGrid;
using logic::ChainingKind;
using logic::LinkCheck;
using logic::Step;
using logic::Technique;

// The grid just before a reference puzzle's step of `technique`, from the
// chain finders' test positions (values, then struck candidates in hex).
CandidateGrid ChainPosition(const char* file, Technique technique)
{
    // LOGIC_TEST_DATA_DIR is a macro naming the logic tests' data folder; the fields are read as
    // whitespace-separated words.
    std::ifstream in(std::string(LOGIC_TEST_DATA_DIR) + "/" + file);
    std::string puzzle, values, removedHex;
    // kind and rating are declared outside the loop because records in the nested file have
    // neither, and they are not read there.
    int kind = 0, rating = 0;
    // Each record is a puzzle, its values and its struck candidates in hex; every file but
    // chain_nested_position.txt also has a technique number and a rating, and a failed read of
    // those ends the scan.
    while (in >> puzzle >> values >> removedHex) {
        if (std::string(file) != "chain_nested_position.txt" && !(in >> kind >> rating))
            break;
        // The first record whose technique matches is used; from the nested file the first record
        // is taken whatever technique was asked for.
        if (std::string(file) == "chain_nested_position.txt" || Technique(kind) == technique) {
            // PositionFromHex rebuilds the grid from the placed values and the hex of struck
            // candidates.
            return logic_test::PositionFromHex(values, removedHex);
        }
    }
    // ADD_FAILURE marks the test failed without stopping it, and an empty grid is returned so the
    // caller can go on.
    ADD_FAILURE() << "no position for technique " << int(technique);
    return CandidateGrid::FromCells({});
}

// One row per technique family: where the grid comes from, which finder to run, the technique it
// must report, and the expected words and notation.
struct ExplainCase {
    const char* name;
    // Builds the position fresh for each run, from text or from a data file.
    std::function<CandidateGrid()> position;
    // The finder to run on that position; a row whose finder returns no step fails at once.
    std::function<std::optional<Step>(const CandidateGrid&)> find;
    Technique technique;
    std::string explanation;  // the whole text, or its start when `whole` is false
    bool whole;
    // With whole true, an empty notation must come out empty, as in the uniqueness and exclusion
    // rows.
    std::string notation;     // the whole notation, or its start
};

// Lets gtest print a failing row by its name instead of the bytes of its functions.
void PrintTo(const ExplainCase& c, std::ostream* os) { *os << c.name; }

// Reads 81 cells, optionally followed by tokens such as r1c5-2456789 that strike candidates; the
// AlignedPairExclusion row's explanation confirms that r1c5 then keeps only 1 and 3.
CandidateGrid Text(const std::string& text)
{
    return logic_test::PositionFromText(text);
}

std::function<std::optional<Step>(const CandidateGrid&)> Chains(ChainingKind kind)
{
    // The kind is captured by value, so the returned function does not depend on the caller's
    // variable.
    return [kind](const CandidateGrid& grid) { return logic::FindChainStep(grid, kind); };
}

class StepExplanation : public testing::TestWithParam<ExplainCase> {};

TEST_P(StepExplanation, TellsWhyLinkByLinkAndTheLinksHold)
{
    const ExplainCase& c = GetParam();
    const CandidateGrid grid = c.position();
    const std::optional<Step> step = c.find(grid);
    // ASSERT stops here because every later line dereferences the step.
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, c.technique);
    // ExplainStep and EurekaNotation work from the step alone, without the grid.
    const std::string text = rules::ExplainStep(*step);
    const std::string notation = rules::EurekaNotation(*step);
    // Long outputs are compared by their start; substr with a length past the end returns the
    // whole string, so a shorter text fails the comparison instead of throwing.
    if (c.whole) {
        EXPECT_EQ(text, c.explanation);
        EXPECT_EQ(notation, c.notation);
    } else {
        EXPECT_EQ(text.substr(0, c.explanation.size()), c.explanation) << text;
        EXPECT_EQ(notation.substr(0, c.notation.size()), c.notation) << notation;
    }
    // 次の一手's third level shows both.
    const std::string hint = rules::HintStepText(*step);
    EXPECT_NE(hint.find(text), std::string::npos);
    EXPECT_NE(hint.find(notation), std::string::npos);
    // Every link is told, and holds on the position.
    for (const logic::ChainLink& link : step->links) {
        // A cell index becomes r<row>c<column> counting from 1, as the texts write nodes: cell 40
        // gives 40/9+1 = 5 and 40%9+1 = 5, so r5c5.
        const std::string node = "r" + std::to_string(link.to.cell / 9 + 1) + "c" + std::to_string(link.to.cell % 9 + 1);
        // Only each link's target cell is looked for, so every link must end at a cell the text
        // names.
        EXPECT_NE(text.find(node), std::string::npos) << node;
    }
    // CheckLinks judges each drawn link on the grid; any verdict but Broken passes.
    for (LinkCheck check : logic::CheckLinks(grid, *step))
        EXPECT_NE(check, LinkCheck::Broken) << notation;
    if (!step->links.empty()) {
        // Only steps that have links are asked whether their conclusion follows from the grid.
        EXPECT_TRUE(logic::ConclusionFollows(grid, *step)) << notation;
    }
}

// An all-empty board onto which the AlignedPairExclusion row strikes candidates.
const std::string kEmpty(81, '.');

// In the notation '-' joins a weak link and '=' a strong one, matching the text's two sentence
// forms line by line. YCycle starts and ends at (7)r2c5 to close its loop, Nishio separates
// branches with ';' and marks a negated start with '~', and Nested uses '=>' for its one link.
// Both uniqueness rows use FindUniqueLoop; the chain rows load their grids from the data files and
// pass Chains the ChainingKind their technique needs.
INSTANTIATE_TEST_SUITE_P(
    Families, StepExplanation,
    testing::Values(
        ExplainCase{"UniqueRectangle",
                    [] { return Text("786492351349571268125386749..371..25..2.4.9.7..7.2.8..654.3.1729312.7.8.2781.4.93"); },
                    [](const CandidateGrid& g) { return logic::FindUniqueLoop(g); }, Technique::UniqueRectangle,
                    "5と6 の長方形 8行5列、9行5列、9行7列、8行7列 は、どのマスも 5と6 だけになると二つの数字を入れ替えた別の解ができる形（デッドリーパターン）です。解は一つなので、この形は避けられます。\n"
                    "ほかのマスには 5と6 しかないので、形を破れるのは 8行7列 だけで、そこには 5と6 のどちらも入りません。\n"
                    "5 を 8行7列 から消せます。6 を 8行7列 から消せます。",
                    true, ""},
        ExplainCase{"UniqueLoop",
                    [] { return Text("6793..8.5.3.9.......47.....8.52.3.9.1.78.....3.24.75..426.3....75368.1..9...7.6.."); },
                    [](const CandidateGrid& g) { return logic::FindUniqueLoop(g); }, Technique::UniqueLoop,
                    "1と8 のループ 2行3列、2行6列、3行6列、3行2列、9行2列、9行3列 は、どのマスも 1と8 だけになると二つの数字を入れ替えた別の解ができる形（デッドリーパターン）です。解は一つなので、この形は避けられます。\n"
                    "6列 で 8 は 2行6列、3行6列 のどちらかにしか入りません。もう一方が 1 なら形が完成してしまうので、どちらにも 1 は入りません。\n"
                    "1 を 2行6列、3行6列 から消せます。",
                    true, ""},
        ExplainCase{"BivalueUniversalGrave",
                    [] { return Text("368921547.173.582...58.7.31.5.638714674219358831574.9.5.648317.78319246514.756.83"); },
                    [](const CandidateGrid& g) { return logic::FindBivalueUniversalGrave(g); },
                    Technique::BivalueUniversalGrave,
                    "余分な候補（3行1列 の 9）を除くと、空きマスはすべて候補が二つ、各ユニットの各数字は置き場所が二つになります。この形（BUG）は解が一つに決まらないので、形を破る唯一のマス 3行1列 には余分な候補 9 のどれかが入ります。\n"
                    "2 を 3行1列 から消せます。4 を 3行1列 から消せます。",
                    true, ""},
        ExplainCase{"AlignedPairExclusion",
                    [] { return Text(kEmpty + " r1c1-3456789 r1c2-456789 r1c5-2456789 r1c6-1456789"); },
                    [](const CandidateGrid& g) { return logic::FindAlignedExclusion(g, 2); },
                    Technique::AlignedPairExclusion,
                    "1行1列、1行2列 に入る数字の組み合わせを調べます。\n"
                    "・r1c2 が 3 のとき: r1c1=1 なら r1c5（1と3）に入る数字がない。 r1c1=2 なら r1c6（2と3）に入る数字がない。\n"
                    "どの組み合わせも成り立たないので、3 を 1行2列 から消せます。",
                    true, ""},
        ExplainCase{"YCycle", [] { return ChainPosition("chain_positions.txt", Technique::BidirectionalYCycle); },
                    Chains({}), Technique::BidirectionalYCycle,
                    "次のつながりは強いリンクと弱いリンクが交互に並んで輪になっています。輪の中ではどのつながりも両向きに成り立つので、輪の二つのノードから見える同じ数字の候補は、どちらかが必ず入るため消せます。\n"
                    "・r2c5 が 7 なら r5c5 は 7 ではない\n"
                    "・r5c5 が 7 でなければ r5c5 が 1\n"
                    "・r5c5 が 1 なら r5c2 は 1 ではない\n"
                    "・r5c2 が 1 でなければ r5c2 が 8\n"
                    "・r5c2 が 8 なら r5c8 は 8 ではない\n"
                    "・r5c8 が 8 でなければ r5c8 が 2\n"
                    "・r5c8 が 2 なら r7c8 は 2 ではない\n"
                    "・r7c8 が 2 でなければ r7c8 が 1\n"
                    "・r7c8 が 1 なら r3c8 は 1 ではない\n"
                    "・r3c8 が 1 でなければ r3c8 が 5\n"
                    "・r3c8 が 5 なら r2c8 は 5 ではない\n"
                    "・r2c8 が 5 でなければ r2c8 が 8\n"
                    "・r2c8 が 8 なら r2c5 は 8 ではない\n"
                    "・r2c5 が 8 でなければ r2c5 が 7\n"
                    "8 を 2行6列、2行9列、5行4列 から消せます。7 を 6行5列 から消せます。",
                    true, "(7)r2c5-(7)r5c5=(1)r5c5-(1)r5c2=(8)r5c2-(8)r5c8=(2)r5c8-(2)r7c8=(1)r7c8-(1)r3c8=(5)r3c8-(5)r2c8=(8)r2c8-(8)r2c5=(7)r2c5"},
        ExplainCase{"ForcingXChain", [] { return ChainPosition("chain_positions.txt", Technique::ForcingXChain); },
                    Chains({}), Technique::ForcingXChain,
                    "r2c3 が 4 と仮定すると:\n"
                    "・r2c3 が 4 なら r2c6 は 4 ではない\n"
                    "・r2c6 が 4 でなければ r3c5 が 4\n"
                    "・r3c5 が 4 なら r7c5 は 4 ではない\n"
                    "・r7c5 が 4 でなければ r7c3 が 4\n"
                    "・r7c3 が 4 なら r2c3 は 4 ではない\n"
                    "と、仮定と逆になるので、仮定は成り立ちません。\n"
                    "4 を 2行3列 から消せます。",
                    true, "(4)r2c3-(4)r2c6=(4)r3c5-(4)r7c5=(4)r7c3-(4)r2c3"},
        ExplainCase{"ForcingChain", [] { return ChainPosition("chain_positions.txt", Technique::ForcingChain); },
                    Chains({}), Technique::ForcingChain,
                    "r7c1 が 8 と仮定すると:\n"
                    "・r7c1 が 8 なら r7c1 は 6 ではない\n"
                    "・r7c1 が 6 でなければ r7c6 が 6\n"
                    "・r7c6 が 6 なら r7c6 は 7 ではない\n"
                    "・r7c6 が 7 でなければ r8c6 が 7\n"
                    "・r8c6 が 7 なら r8c6 は 1 ではない\n"
                    "・r8c6 が 1 でなければ r8c7 が 1\n"
                    "・r8c7 が 1 なら r8c7 は 8 ではない\n"
                    "・r8c7 が 8 でなければ r7c7 が 8\n"
                    "・r7c7 が 8 なら r7c1 は 8 ではない\n"
                    "と、仮定と逆になるので、仮定は成り立ちません。\n"
                    "8 を 7行1列 から消せます。",
                    true, "(8)r7c1-(6)r7c1=(6)r7c6-(7)r7c6=(7)r8c6-(1)r8c6=(1)r8c7-(8)r8c7=(8)r7c7-(8)r7c1"},
        ExplainCase{"Nishio", [] { return ChainPosition("chain_positions.txt", Technique::NishioForcingChain); },
                    Chains({false, true, true, 0}), Technique::NishioForcingChain,
                    "次の仮定から矛盾（同じマスに二つの数字、または数字やマスの置き場所がなくなる）が出るので、その仮定は成り立ちません。\n"
                    "分岐 1: r1c5 が 7 から\n"
                    "・r1c5 が 7 なら r2c4 は 7 ではない\n"
                    "・r1c5 が 7 なら r2c5 は 7 ではない\n"
                    "・r1c5 が 7 なら r6c5 は 7 ではない\n"
                    "・r2c5 が 7 でなければ r2c3 が 7\n"
                    "・r2c4 が 7 でなければ r2c3 が 7\n"
                    "・r6c5 が 7 でなければ r6c3 が 7\n"
                    "・r2c3 が 7 なら r6c3 は 7 ではない\n"
                    "→ r6c3 が 7 であり、7 でもない: 矛盾です。\n"
                    "7 を 1行5列 から消せます。",
                    true, "(7)r1c5-(7)r2c4; (7)r1c5-(7)r2c5; (7)r1c5-(7)r6c5; ~(7)r2c5=(7)r2c3; ~(7)r2c4=(7)r2c3; ~(7)r6c5=(7)r6c3; (7)r2c3-(7)r6c3"},
        ExplainCase{"CellForcingChain",
                    [] { return ChainPosition("chain_positions.txt", Technique::CellForcingChain); },
                    Chains({true, false, false, 0}), Technique::CellForcingChain,
                    "マス 9行7列 のどの候補を置いても、同じ結論になります。\n"
                    "分岐 1: r9c7 が 7 から\n"
                    "・r9c7 が 7 なら r8c7 は 7 ではない\n"
                    "・r8c7 が 7 でなければ r8c7 が 9\n",
                    false, "(7)r9c7-(7)r8c7=(9)r8c7-(9)r5c7=(2)r5c7-(2)r5c2"},
        ExplainCase{"RegionForcingChain",
                    [] { return ChainPosition("chain_positions.txt", Technique::RegionForcingChain); },
                    Chains({true, false, false, 0}), Technique::RegionForcingChain,
                    "4行 の 5 をどの場所に置いても、同じ結論になります。\n"
                    "分岐 1: r4c1 が 5 から\n"
                    "・r4c1 が 5 なら r6c3 は 5 ではない\n"
                    "・r6c3 が 5 でなければ r6c3 が 9\n",
                    false, "(5)r4c1-(5)r6c3=(9)r6c3-(9)r3c3"},
        ExplainCase{"DynamicContradiction",
                    [] { return ChainPosition("chain_positions.txt", Technique::DynamicContradictionForcingChain); },
                    Chains({true, true, false, 0}), Technique::DynamicContradictionForcingChain,
                    "次の仮定から矛盾（同じマスに二つの数字、または数字やマスの置き場所がなくなる）が出るので、その仮定は成り立ちません。\n"
                    "分岐 1: r2c2 が 4 から\n"
                    "・r2c2 が 4 なら r2c2 は 7 ではない\n"
                    "・r2c2 が 4 なら r2c3 は 4 ではない\n",
                    false, "(4)r2c2-(7)r2c2; (4)r2c2-(4)r2c3; (4)r2c2-(4)r3c2; (4)r2c2-("},
        ExplainCase{"DynamicDouble",
                    [] { return ChainPosition("chain_positions.txt", Technique::DynamicDoubleForcingChain); },
                    Chains({true, true, false, 0}), Technique::DynamicDoubleForcingChain,
                    "r3c8 に 2 が入っても入らなくても、同じ結論になります。\n"
                    "分岐 1: r3c8 が 2 から\n"
                    "・r3c8 が 2 なら r3c8 は 5 ではない\n"
                    "分岐 2: r3c8 が 2 でない から\n",
                    false, "(2)r3c8-(5)r3c8"},
        ExplainCase{"Nested", [] { return ChainPosition("chain_nested_position.txt", Technique::NestedForcingChain); },
                    Chains({true, true, false, 2}), Technique::NestedForcingChain,
                    "r1c8 に 3 が入っても入らなくても、同じ結論になります。\n"
                    "つながりの一部は、仮定のもとで使える易しい手筋や入れ子のチェーンで得られます。\n"
                    "分岐 1: r1c8 が 3 なら、その仮定のもとの手筋から直接、結論が出ます。\n"
                    "分岐 2: r1c8 が 3 でない から\n"
                    "・r1c8 が 3 でなければ r4c7 は 3 ではない\n"
                    "3 を 4行7列 から消せます。",
                    true, "(3)r1c8=>~(3)r4c7"}),
    [](const testing::TestParamInfo<ExplainCase>& info) { return std::string(info.param.name); });

}  // namespace
