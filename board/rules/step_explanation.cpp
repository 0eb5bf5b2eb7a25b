// The level-3 explanation of every technique, and the chains in the forums'
// notation. A chain is told link by link in the order it is reasoned: a
// link comes after the links that lead to its starting node, so a dynamic
// chain, whose nodes may follow from several others, reads from its
// assumption forwards.
#include <algorithm>
#include <bit>
#include <map>
#include <vector>

#include "board_geometry.h"
#include "step_text.h"
#include "step_words.h"

namespace rules {

namespace {

using logic::Candidate;
using logic::ChainLink;
using logic::Step;
using logic::Technique;

std::string Digit(int digit)
{
    return std::to_string(digit);
}

// "r3c7 が 5" / "r3c7 が 5 でない"
std::string State(const Candidate& c, bool on)
{
    return CellCode(c.cell) + " が " + Digit(c.digit) + (on ? "" : " でない");
}

std::string LinkClause(const ChainLink& link)
{
    // A link reads as a condition on its from node followed by a result on its to node. An on
    // source gives "が 5 なら" and an off source "が 5 でなければ", while an off target is phrased with "は
    // … ではない".
    const std::string from = CellCode(link.from.cell) + " が " + Digit(link.from.digit) + (link.fromOn ? " なら" : " でなければ");
    const std::string to = link.toOn ? CellCode(link.to.cell) + " が " + Digit(link.to.digit)
                                     : CellCode(link.to.cell) + " は " + Digit(link.to.digit) + " ではない";
    return from + " " + to;
}

bool SameNode(const Candidate& a, bool aOn, const Candidate& b, bool bOn)
{
    // Two nodes match only with the same candidate in the same state, so r1c1 5 on and r1c1 5 off
    // are different nodes.
    return a == b && aOn == bOn;
}

// The step's links split into its branches (one when it has none marked);
// a branch whose start is itself the conclusion has no links.
std::vector<std::vector<ChainLink>> Branches(const Step& step)
{
    std::vector<std::vector<ChainLink>> branches;
    // A leading 0 is added when branchStarts is empty or does not begin at 0, so the links before
    // the first marked start also form a branch. Starts {3} over 7 links give branches [0,3) and
    // [3,7).
    std::vector<int> starts = step.branchStarts;
    if (starts.empty() || starts.front() != 0)
        starts.insert(starts.begin(), 0);
    for (std::size_t b = 0; b < starts.size(); ++b) {
        const std::size_t begin = std::size_t(starts[b]);
        const std::size_t end = b + 1 < starts.size() ? std::size_t(starts[b + 1]) : step.links.size();
        // Equal neighbouring starts give an empty branch, which is kept so that Forcing's branch
        // number still indexes step.candidates. A start greater than the next gives no branch.
        if (begin <= end)
            branches.emplace_back(step.links.begin() + long(begin), step.links.begin() + long(end));
    }
    return branches;
}

// A branch's links in reasoning order: each after every link that ends at
// its starting node. A loop (a cycle) has no such order and stays as it is.
std::vector<ChainLink> ReasoningOrder(const std::vector<ChainLink>& links)
{
    std::vector<ChainLink> ordered;
    std::vector<bool> done(links.size(), false);
    // Each pass takes every link whose starting node no unfinished link leads to. Links B→C and
    // A→B come out as A→B, then B→C. When a pass takes nothing, the unfinished links form a cycle
    // and the input order is returned whole.
    while (ordered.size() < links.size()) {
        bool progressed = false;
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (done[i])
                continue;
            bool ready = true;
            for (std::size_t j = 0; j < links.size() && ready; ++j)
                ready = done[j] || !SameNode(links[j].to, links[j].toOn, links[i].from, links[i].fromOn);
            if (!ready)
                continue;
            done[i] = true;
            ordered.push_back(links[i]);
            progressed = true;
        }
        if (!progressed)
            return links;
    }
    return ordered;
}

std::string Walk(const std::vector<ChainLink>& links)
{
    std::string text;
    // Each link becomes a bullet line ending in a newline.
    for (const ChainLink& link : links)
        text += "・" + LinkClause(link) + "\n";
    return text;
}

// The nodes a branch starts from: those no link of it leads to.
std::vector<std::pair<Candidate, bool>> Starts(const std::vector<ChainLink>& links)
{
    // A start is a from node no link of the branch reaches; listed keeps a node that several links
    // leave from being named twice.
    std::vector<std::pair<Candidate, bool>> starts;
    for (const ChainLink& link : links) {
        const bool reached = std::any_of(links.begin(), links.end(), [&](const ChainLink& other) {
            return SameNode(other.to, other.toOn, link.from, link.fromOn);
        });
        const bool listed = std::any_of(starts.begin(), starts.end(), [&](const auto& s) {
            return SameNode(s.first, s.second, link.from, link.fromOn);
        });
        if (!reached && !listed)
            starts.push_back({link.from, link.fromOn});
    }
    return starts;
}

std::string StartsText(const std::vector<ChainLink>& links)
{
    std::string text;
    for (const auto& [candidate, on] : Starts(links))
        text += (text.empty() ? "" : "、") + State(candidate, on);
    return text;
}

std::string Deadly(const Step& step)
{
    // Only UniqueRectangle is worded as a rectangle; every other technique sent here is worded as
    // a loop.
    const bool rectangle = step.technique == Technique::UniqueRectangle;
    return DigitList(step.digits) + " の" + (rectangle ? "長方形 " : "ループ ") + CellList(step.cells) +
           " は、どのマスも " + DigitList(step.digits) +
           " だけになると二つの数字を入れ替えた別の解ができる形（デッドリーパターン）です。解は一つなので、この形は避けられます。\n";
}

// Cells of `cells` holding, in the step's candidates, a digit outside `digits`.
std::vector<int> CellsWithOtherDigits(const Step& step, const std::vector<int>& cells, logic::DigitMask digits)
{
    // found keeps each cell once, in the order of `cells`.
    std::vector<int> found;
    for (int cell : cells)
        for (const Candidate& c : step.candidates)
            if (c.cell == cell && !(digits & logic::DigitBit(c.digit)) &&
                std::find(found.begin(), found.end(), cell) == found.end())
                found.push_back(cell);
    return found;
}

logic::DigitMask DigitsOf(const Step& step, int cell, logic::DigitMask outside)
{
    // The step's candidates in `cell`, without those in `outside`; an outside of 0 keeps them all.
    logic::DigitMask digits = 0;
    for (const Candidate& c : step.candidates)
        if (c.cell == cell && !(outside & logic::DigitBit(c.digit)))
            digits |= logic::DigitBit(c.digit);
    return digits;
}

logic::DigitMask Others(logic::DigitMask digits)
{
    // The complement within kAllDigits: for the digits {1,2} it holds every other digit of that
    // mask.
    return logic::DigitMask(logic::kAllDigits & ~digits);
}

std::string Uniqueness(const Step& step)
{
    std::string text = Deadly(step);
    const std::vector<int> extra = CellsWithOtherDigits(step, step.cells, step.digits);
    const std::string unit = step.units.empty() ? std::string() : UnitName(step.units[0]);
    // step.size picks the wording. Case 1 has one cell that can break the pattern, case 2 an extra
    // digit shared by the extra cells, and case 3 the extra cells acting as one cell in a unit.
    // Any other size has a digit confined to two cells.
    switch (step.size) {
    case 1: {
        // With no elimination listed, the cell named falls back to 0.
        const int rescue = step.eliminations.empty() ? 0 : step.eliminations[0].cell;
        text += "ほかのマスには " + DigitList(step.digits) + " しかないので、形を破れるのは " + Cell(rescue) +
                " だけで、そこには " + DigitList(step.digits) + " のどちらも入りません。\n";
        break;
    }
    case 2: {
        const int digit = step.eliminations.empty() ? 0 : step.eliminations[0].digit;
        text += "形を破れるのは " + Digit(digit) + " も持つ " + CellList(extra) + " だけなので、そのどれかに " +
                Digit(digit) + " が入り、それらすべてから見えるマスに " + Digit(digit) + " は入りません。\n";
        break;
    }
    case 3:
        text += CellList(extra) + " のどちらかに " + DigitList(step.digits) + " 以外の数字が入ります。" + unit +
                " で二つを一つのマスと見るとほかのマスと組になるので、組の数字は " + unit +
                " のほかのマスに入らず、組のマスにほかの数字は入りません。\n";
        break;
    default: {
        std::vector<int> pair;
        for (const Candidate& c : step.eliminations)
            pair.push_back(c.cell);
        const int removed = step.eliminations.empty() ? 0 : step.eliminations[0].digit;
        // held is the pattern digit left once the removed one is masked out. Digits {4,7} with 7
        // removed leave bit 8; countr_zero gives 3, plus 1 gives 4.
        const int held = std::countr_zero(unsigned(step.digits & ~logic::DigitBit(removed))) + 1;
        text += unit + " で " + Digit(held) + " は " + CellList(pair) + " のどちらかにしか入りません。もう一方が " +
                Digit(removed) + " なら形が完成してしまうので、どちらにも " + Digit(removed) + " は入りません。\n";
        break;
    }
    }
    return text + Changes(step);
}

std::string Grave(const Step& step)
{
    std::string extras;
    for (int cell : step.cells)
        extras += (extras.empty() ? "" : "、") + Cell(cell) + " の " + DigitList(DigitsOf(step, cell, Others(step.digits)));
    std::string text = "余分な候補（" + extras +
                       "）を除くと、空きマスはすべて候補が二つ、各ユニットの各数字は置き場所が二つになります。"
                       "この形（BUG）は解が一つに決まらないので、";
    // A size of 1 names the single breaking cell and returns at once; larger sizes go on to a
    // wording for 2, 3, or anything more.
    if (step.size == 1)
        return text + "形を破る唯一のマス " + Cell(step.cells[0]) + " には余分な候補 " +
               DigitList(DigitsOf(step, step.cells[0], Others(step.digits))) + " のどれかが入ります。\n" + Changes(step);
    text += CellList(step.cells) + " のどれかには余分な候補が入ります。\n";
    const std::string unit = step.units.empty() ? std::string() : UnitName(step.units[0]);
    if (step.size == 2)
        text += "余分な候補はどのマスも " + DigitList(step.digits) + " なので、それらすべてから見えるマスに " +
                DigitList(step.digits) + " は入りません。\n";
    else if (step.size == 3)
        text += unit + " で余分な候補を一つのマスと見るとほかのマスと組になるので、組の数字は " + unit +
                " のほかのマスに入りません。\n";
    else
        text += unit + " で二つのマスが同じ数字を分け合うので、もう一方のマスには余分な候補が入り、"
                "そのほかの候補は入りません。\n";
    return text + Changes(step);
}

// Aligned exclusion: for each struck candidate, every way of filling the
// other base cells with it, and what rules that way out: two base cells of
// one unit with the same digit, or a cell that sees them all and would be
// left without a candidate.
std::string Exclusion(const Step& step)
{
    // The first size cells are the base cells; the rest of step.cells are excluders, checked for
    // being left without a candidate.
    const std::size_t size = std::size_t(step.size);
    std::vector<int> bases(step.cells.begin(), step.cells.begin() + long(std::min(size, step.cells.size())));
    const std::vector<int> excluders(step.cells.begin() + long(bases.size()), step.cells.end());
    std::string text = CellList(bases) + " に入る数字の組み合わせを調べます。\n";
    for (const Candidate& struck : step.eliminations) {
        // An elimination outside the base cells gets no line.
        const auto at = std::find(bases.begin(), bases.end(), struck.cell);
        if (at == bases.end())
            continue;
        // ways grows one base cell at a time as a product. The struck cell adds only the struck
        // digit, and each other base cell adds every candidate it has; one other base cell with
        // {2,5} gives two ways.
        std::vector<std::vector<int>> ways{{}};
        for (int base : bases) {
            std::vector<std::vector<int>> longer;
            for (const auto& way : ways) {
                if (base == struck.cell) {
                    longer.push_back(way);
                    longer.back().push_back(struck.digit);
                    continue;
                }
                // m &= m - 1 clears the lowest set bit, so each candidate digit is visited once,
                // lowest first.
                for (unsigned m = DigitsOf(step, base, 0); m; m &= m - 1) {
                    longer.push_back(way);
                    longer.back().push_back(std::countr_zero(m) + 1);
                }
            }
            ways.swap(longer);
        }
        text += "・" + CellCode(struck.cell) + " が " + Digit(struck.digit) + " のとき:";
        for (const auto& way : ways) {
            std::string values;
            for (std::size_t k = 0; k < bases.size(); ++k)
                if (bases[k] != struck.cell)
                    values += (values.empty() ? "" : "、") + CellCode(bases[k]) + "=" + Digit(way[k]);
            std::string why;
            // The first reason found wins: two peer base cells holding the same digit are checked
            // before any excluder.
            for (std::size_t a = 0; a < bases.size() && why.empty(); ++a)
                for (std::size_t b = a + 1; b < bases.size() && why.empty(); ++b)
                    if (way[a] == way[b] && board_geometry::ArePeers(bases[a], bases[b]))
                        why = "同じユニットに " + Digit(way[a]) + " が二つ";
            for (int excluder : excluders) {
                if (!why.empty())
                    break;
                logic::DigitMask taken = 0;
                for (int digit : way)
                    taken |= logic::DigitBit(digit);
                const logic::DigitMask own = DigitsOf(step, excluder, 0);
                // An excluder rules a way out only when it has candidates and every one of them is
                // taken by the way. Own digits {3,8} against a way holding 3 and 8 is such a case.
                if (own && !(own & ~taken))
                    why = CellCode(excluder) + "（" + DigitList(own) + "）に入る数字がない";
            }
            // A way for which no reason was found is printed with "?".
            text += " " + values + " なら " + (why.empty() ? std::string("?") : why) + "。";
        }
        text += "\n";
    }
    return text + "どの組み合わせも成り立たないので、" + Changes(step);
}

std::string Cycle(const Step& step)
{
    return "次のつながりは強いリンクと弱いリンクが交互に並んで輪になっています。輪の中ではどのつながりも両向きに"
           "成り立つので、輪の二つのノードから見える同じ数字の候補は、どちらかが必ず入るため消せます。\n" +
           Walk(step.links) + Changes(step);
}

std::string SingleChain(const Step& step)
{
    const ChainLink& first = step.links.front();
    const ChainLink& last = step.links.back();
    // front and back need at least one link, which ExplainStep guarantees. clash means the chain
    // returns to its first candidate in the opposite state, so the assumption refutes itself;
    // otherwise the last node is the conclusion.
    const bool clash = first.from == last.to && first.fromOn != last.toOn;
    std::string text = State(first.from, first.fromOn) + " と仮定すると:\n" + Walk(step.links);
    if (clash)
        text += "と、仮定と逆になるので、仮定は成り立ちません。\n";
    else
        text += "となり、どちらにしても " + State(last.to, last.toOn) + " です。\n";
    return text + Changes(step);
}

// What the branches of a forcing chain start from, told by its data: a
// region chain names its unit, a double chain has one candidate taken both
// ways, a contradiction one branch, a cell chain one branch per candidate.
std::string BranchKind(const Step& step)
{
    // The tests run in order. A unit decides first, then a single branch means a contradiction,
    // then two branches on one candidate a double chain; anything else is told as a cell chain.
    const std::size_t branches = Branches(step).size();
    if (!step.units.empty())
        return UnitName(step.units[0]) + " の " +
               (step.candidates.empty() ? std::string() : Digit(step.candidates[0].digit)) +
               " をどの場所に置いても、同じ結論になります。\n";
    if (branches == 1)
        return "次の仮定から矛盾（同じマスに二つの数字、または数字やマスの置き場所がなくなる）が出るので、その仮定は成り立ちません。\n";
    if (branches == 2 && step.candidates.size() == 1)
        return CellCode(step.candidates[0].cell) + " に " + Digit(step.candidates[0].digit) +
               " が入っても入らなくても、同じ結論になります。\n";
    return "マス " + (step.cells.empty() ? std::string() : Cell(step.cells[0])) +
           " のどの候補を置いても、同じ結論になります。\n";
}

// "r1c9 が 1 であり、1 でもない: 矛盾です。" for a candidate both on and
// off in a branch; empty when there is none.
std::string ClashText(const std::vector<ChainLink>& links)
{
    // Only the first candidate found both on and off in the branch is named.
    for (const ChainLink& a : links)
        for (const ChainLink& b : links)
            if (a.to == b.to && a.toOn && !b.toOn)
                return "→ " + CellCode(a.to.cell) + " が " + Digit(a.to.digit) + " であり、" + Digit(a.to.digit) +
                       " でもない: 矛盾です。\n";
    return {};
}

std::string Forcing(const Step& step)
{
    std::string text = BranchKind(step);
    // Only these two techniques get the note that some links come from easier steps under the
    // assumption.
    if (step.technique == Technique::DynamicForcingChainPlus || step.technique == Technique::NestedForcingChain)
        text += "つながりの一部は、仮定のもとで使える易しい手筋" +
                std::string(step.technique == Technique::NestedForcingChain ? "や入れ子のチェーン" : "") +
                "で得られます。\n";
    int number = 0;
    for (const auto& branch : Branches(step)) {
        ++number;
        if (branch.empty()) {
            // A double chain's two branches start at one candidate, on and
            // off; the other kinds' at a candidate each.
            const bool single = step.candidates.size() == 1;
            // For a double chain, its one candidate is taken on in branch 1 and off in branch 2.
            // Otherwise branch n starts at candidates[n-1], taken on. Empty branches beyond the
            // candidates are skipped.
            const std::size_t k = single ? 0 : std::size_t(number - 1);
            if (k >= step.candidates.size())
                continue;
            const Candidate start = step.candidates[k];
            const bool on = !single || number == 1;
            // The wording depends on whether the start itself is a placement (when on) or an
            // elimination (when off).
            const bool isConclusion = (on && std::find(step.placements.begin(), step.placements.end(), start) !=
                                                 step.placements.end()) ||
                                      (!on && std::find(step.eliminations.begin(), step.eliminations.end(), start) !=
                                                  step.eliminations.end());
            text += "分岐 " + std::to_string(number) + ": " + State(start, on) +
                    (isConclusion ? " なら、それがそのまま結論です。\n"
                                  : " なら、その仮定のもとの手筋から直接、結論が出ます。\n");
            continue;
        }
        const std::vector<ChainLink> ordered = ReasoningOrder(branch);
        text += "分岐 " + std::to_string(number) + ": " + StartsText(ordered) + " から\n" + Walk(ordered) +
                ClashText(ordered);
    }
    int index = 0;
    // Inner steps are explained recursively through ExplainStep, numbered from 1.
    for (const Step& inner : step.inner)
        text += "入れ子のチェーン " + std::to_string(++index) + "（" + TechniqueName(inner.technique) + "）:\n" +
                ExplainStep(inner);
    return text + Changes(step);
}

std::string Node(const Candidate& c)
{
    return "(" + Digit(c.digit) + ")" + CellCode(c.cell);
}

std::string Sign(const ChainLink& link)
{
    // "=" joins an off node to an on node and "-" an on node to an off node. The two remaining
    // cases are written as implications: "=>" to an on node and "=>~" to an off node.
    if (!link.fromOn && link.toOn)
        return "=";
    if (link.fromOn && !link.toOn)
        return "-";
    return link.toOn ? "=>" : "=>~";
}

std::string Notation(const std::vector<ChainLink>& links)
{
    std::string text;
    const ChainLink* previous = nullptr;
    for (const ChainLink& link : links) {
        // A link that continues from the previous link's end node is appended directly. Any other
        // link opens a new segment after "; ", with "~" marking an off start, except for the very
        // first node.
        if (!previous || !SameNode(previous->to, previous->toOn, link.from, link.fromOn))
            text += (text.empty() ? "" : "; ") + std::string(link.fromOn || !previous ? "" : "~") + Node(link.from);
        text += Sign(link) + Node(link.to);
        previous = &link;
    }
    return text;
}

}  // namespace

std::string ExplainStep(const Step& step)
{
    // Techniques with links go to the chain explanations. Without links, or for any technique not
    // routed here, DescribeStep gives the general text.
    switch (step.technique) {
    case Technique::UniqueRectangle:
    case Technique::UniqueLoop: return Uniqueness(step);
    case Technique::BivalueUniversalGrave: return Grave(step);
    case Technique::AlignedPairExclusion:
    case Technique::AlignedTripleExclusion: return Exclusion(step);
    case Technique::BidirectionalXCycle:
    case Technique::BidirectionalYCycle:
    case Technique::BidirectionalCycle:
        if (!step.links.empty())
            return Cycle(step);
        break;
    case Technique::ForcingXChain:
    case Technique::ForcingChain:
        if (!step.links.empty())
            return SingleChain(step);
        break;
    default:
        // This depends on the enumeration order: every technique from NishioForcingChain onwards
        // with links is told as a forcing chain.
        if (step.technique >= Technique::NishioForcingChain && !step.links.empty())
            return Forcing(step);
        break;
    }
    return DescribeStep(step);
}

std::string EurekaNotation(const Step& step)
{
    std::string text;
    const auto branches = Branches(step);
    for (const auto& branch : branches) {
        if (branch.empty())
            continue;
        // Without branchStarts, the one branch is written in stored order. With them, each
        // non-empty branch is put in reasoning order first, and each goes on its own line.
        const bool loop = step.branchStarts.empty();
        text += (text.empty() ? "" : "\n") + Notation(loop ? branch : ReasoningOrder(branch));
    }
    return text;
}

}  // namespace rules
