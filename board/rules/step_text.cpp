/*
 * Turns the logic engine's techniques, units and steps into Japanese text. TechniqueName maps each
 * technique to a display name, and the two hidden single kinds share one. UnitName numbers rows,
 * columns and boxes from one. DescribeStep picks a sentence pattern for each technique it knows
 * and fills it from the step's units, cells, digits and placements with the step_words helpers.
 * Any other technique gets its name, its link count and its changes. RatingText prints tenths as a
 * decimal.
 */
#include "step_text.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "cell_name.h"
#include "step_words.h"

namespace rules {

using logic::Technique;

std::string TechniqueName(Technique technique)
{
    // A value matching no case falls out of the switch and yields an empty string.
    switch (technique) {
    case Technique::LastValue: return "フルハウス (Full House)";
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine: return "ヒドゥンシングル (Hidden Single)";
    case Technique::DirectPointing: return "ダイレクトポインティング (Direct Pointing)";
    case Technique::DirectClaiming: return "ダイレクトクレーミング (Direct Claiming)";
    case Technique::DirectHiddenPair: return "ダイレクトヒドゥンペア (Direct Hidden Pair)";
    case Technique::NakedSingle: return "ネイキッドシングル (Naked Single)";
    case Technique::DirectHiddenTriple: return "ダイレクトヒドゥントリプル (Direct Hidden Triple)";
    case Technique::Pointing: return "ポインティング (Pointing)";
    case Technique::Claiming: return "クレーミング (Claiming)";
    case Technique::NakedPair: return "ネイキッドペア (Naked Pair)";
    case Technique::XWing: return "Xウィング (X-Wing)";
    case Technique::HiddenPair: return "ヒドゥンペア (Hidden Pair)";
    case Technique::NakedTriple: return "ネイキッドトリプル (Naked Triple)";
    case Technique::Swordfish: return "ソードフィッシュ (Swordfish)";
    case Technique::HiddenTriple: return "ヒドゥントリプル (Hidden Triple)";
    case Technique::XYWing: return "XYウィング (XY-Wing)";
    case Technique::XYZWing: return "XYZウィング (XYZ-Wing)";
    case Technique::UniqueRectangle: return "ユニークレクタングル (Unique Rectangle)";
    case Technique::UniqueLoop: return "ユニークループ (Unique Loop)";
    case Technique::NakedQuad: return "ネイキッドクアッド (Naked Quad)";
    case Technique::Jellyfish: return "ジェリーフィッシュ (Jellyfish)";
    case Technique::HiddenQuad: return "ヒドゥンクアッド (Hidden Quad)";
    case Technique::BivalueUniversalGrave:
        return "バイバリュー・ユニバーサル・グレイブ (Bivalue Universal Grave)";
    case Technique::AlignedPairExclusion: return "アラインド・ペア・エクスクルージョン (Aligned Pair Exclusion)";
    case Technique::BidirectionalXCycle: return "双方向Xサイクル (Bidirectional X-Cycle)";
    case Technique::BidirectionalYCycle: return "双方向Yサイクル (Bidirectional Y-Cycle)";
    case Technique::BidirectionalCycle: return "双方向サイクル (Bidirectional Cycle)";
    case Technique::ForcingXChain: return "フォーシングXチェーン (Forcing X-Chain)";
    case Technique::ForcingChain: return "フォーシングチェーン (Forcing Chain)";
    case Technique::AlignedTripleExclusion:
        return "アラインド・トリプル・エクスクルージョン (Aligned Triple Exclusion)";
    case Technique::NishioForcingChain: return "ニシオ・フォーシングチェーン (Nishio Forcing Chain)";
    case Technique::CellForcingChain: return "セル・フォーシングチェーン (Cell Forcing Chain)";
    case Technique::RegionForcingChain: return "リージョン・フォーシングチェーン (Region Forcing Chain)";
    case Technique::ContradictionForcingChain:
        return "矛盾フォーシングチェーン (Contradiction Forcing Chain)";
    case Technique::DoubleForcingChain: return "ダブル・フォーシングチェーン (Double Forcing Chain)";
    case Technique::DynamicCellForcingChain:
        return "ダイナミック・セル・フォーシングチェーン (Dynamic Cell Forcing Chain)";
    case Technique::DynamicRegionForcingChain:
        return "ダイナミック・リージョン・フォーシングチェーン (Dynamic Region Forcing Chain)";
    case Technique::DynamicContradictionForcingChain:
        return "ダイナミック矛盾フォーシングチェーン (Dynamic Contradiction Forcing Chain)";
    case Technique::DynamicDoubleForcingChain:
        return "ダイナミック・ダブル・フォーシングチェーン (Dynamic Double Forcing Chain)";
    case Technique::DynamicForcingChainPlus:
        return "ダイナミック・フォーシングチェーン+ (Dynamic Forcing Chain (+))";
    case Technique::NestedForcingChain: return "ネスト・フォーシングチェーン (Nested Forcing Chain)";
    }
    return {};
}

std::string UnitName(int unit)
{
    // Units 0–8 are rows, 9–17 columns and 18 up boxes. Unit 10 gives "2列" and unit 20 gives
    // "ブロック3".
    if (unit < 9)
        return std::to_string(unit + 1) + "行";
    if (unit < 18)
        return std::to_string(unit - 8) + "列";
    return "ブロック" + std::to_string(unit - 17);
}

namespace {

int FirstDigit(logic::DigitMask digits)
{
    // The lowest set bit stands for the smallest digit, with bit 0 as digit 1. A mask with bits 2
    // and 4 set gives countr_zero 2, so digit 3. DescribeStep only calls this for a nonzero mask.
    return std::countr_zero(unsigned(digits)) + 1;
}

std::string At(const std::vector<int>& list, std::size_t i, std::string (*name)(int))
{
    // An index past the end gives an empty string. A step with fewer units or cells than its
    // pattern names still yields text, with a blank in that place.
    return i < list.size() ? name(list[i]) : std::string();
}

}  // namespace

std::string DescribeStep(const logic::Step& step)
{
    // Single-digit techniques name only the lowest digit of the mask. With no digits the text has
    // a blank there.
    const std::string digit = step.digits ? std::to_string(FirstDigit(step.digits)) : std::string();
    switch (step.technique) {
    case Technique::LastValue:
        return At(step.units, 0, UnitName) + " の空きマスは " + At(step.cells, 0, Cell) + " だけなので、" +
               Changes(step);
    case Technique::HiddenSingleBox:
    case Technique::HiddenSingleLine:
        return digit + " は " + At(step.units, 0, UnitName) + " の中で " + At(step.cells, 0, Cell) +
               " にしか入りません。";
    case Technique::NakedSingle:
        return At(step.cells, 0, Cell) + " に入る数字は " + digit + " だけです。";
    case Technique::DirectPointing:
    case Technique::DirectClaiming:
        // units[0] is where the digit is confined to units[1], and units[2] is the unit in which
        // it can then only go to the first placement's cell.
        return digit + " は " + At(step.units, 0, UnitName) + " では " + At(step.units, 1, UnitName) +
               " にしか入らないので、" + At(step.units, 2, UnitName) + " の中では " +
               (step.placements.empty() ? std::string() : Cell(step.placements[0].cell)) +
               " にしか入りません。";
    case Technique::Pointing:
    case Technique::Claiming:
        // units[1] is named twice: the strike applies to that unit's other cells.
        return digit + " は " + At(step.units, 0, UnitName) + " では " + At(step.units, 1, UnitName) +
               " にしか入らないので、" + At(step.units, 1, UnitName) + " の他のマスには入りません。" +
               Changes(step);
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
        // Every digit in the mask is listed in ascending order; a mask of 3 and 5 reads "3と5".
        return CellList(step.cells) + " には " + DigitList(step.digits) + " しか入らないので、" +
               At(step.units, 0, UnitName) + " の他のマスには入りません。" + Changes(step);
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
        return DigitList(step.digits) + " は " + At(step.units, 0, UnitName) + " の中で " +
               CellList(step.cells) + " にしか入らないので、それらのマスに他の数字は入りません。" +
               Changes(step);
    case Technique::DirectHiddenPair:
    case Technique::DirectHiddenTriple:
        return DigitList(step.digits) + " は " + At(step.units, 0, UnitName) + " の中で " +
               CellList(step.cells) + " にしか入らないので、" +
               (step.placements.empty() ? std::string()
                                        : std::to_string(step.placements[0].digit) + " は " +
                                              Cell(step.placements[0].cell)) +
               " にしか入りません。";
    case Technique::XWing:
    case Technique::Swordfish:
    case Technique::Jellyfish: {
        // step.size is the number of units on each side. units holds that many base units first,
        // then as many cover units. An X-Wing with size 2 has bases at units[0..1] and covers at
        // units[2..3], and the covers are named twice.
        const std::size_t n = std::size_t(step.size);
        return digit + " は " + UnitList(step.units, 0, n) + " の中で " + UnitList(step.units, n, n) +
               " にしか入らないので、" + UnitList(step.units, n, n) + " の他のマスには入りません。" +
               Changes(step);
    }
    case Technique::XYWing:
        // The first cell is the one whose value decides it; the second and third are the two that
        // then must hold the digit.
        return At(step.cells, 0, Cell) + " に何が入っても " + At(step.cells, 1, Cell) + " か " +
               At(step.cells, 2, Cell) + " に " + digit + " が入るので、両方から見えるマスに " + digit +
               " は入りません。" + Changes(step);
    case Technique::XYZWing:
        return At(step.cells, 0, Cell) + "、" + At(step.cells, 1, Cell) + "、" + At(step.cells, 2, Cell) +
               " のどれかに " + digit + " が入るので、三つとも見えるマスに " + digit + " は入りません。" +
               Changes(step);
    default:
        break;
    }
    // The uniqueness techniques, aligned exclusion and the chains: the
    // technique's name, the length of its chain, and what it changes.
    std::string text = TechniqueName(step.technique);
    // The link count is added only when the step has links.
    if (!step.links.empty())
        text += "（" + std::to_string(step.links.size()) + " 個のつながり）";
    return text + " により、" + Changes(step);
}

std::string RatingText(logic::Rating rating)
{
    // The rating is split into whole part and tenth: 23 gives 2 and 3, so "2.3", and 5 gives
    // "0.5".
    return std::to_string(rating / 10) + "." + std::to_string(rating % 10);
}

}  // namespace rules
