#include "step_check.h"

#include <algorithm>
#include <bit>

#include "board_geometry.h"

namespace logic {

namespace {

struct Branch {
    std::size_t begin, end;
};

std::vector<Branch> BranchesOf(const Step& step)
{
    std::vector<int> starts = step.branchStarts;
    if (starts.empty() || starts.front() != 0)
        starts.insert(starts.begin(), 0);
    std::vector<Branch> branches;
    for (std::size_t b = 0; b < starts.size(); ++b)
        branches.push_back({std::size_t(starts[b]),
                            b + 1 < starts.size() ? std::size_t(starts[b + 1]) : step.links.size()});
    return branches;
}

// The candidates that are off nodes of links begin..end (either end of a link).
std::vector<Candidate> OffNodes(const Step& step, const Branch& branch)
{
    std::vector<Candidate> offs;
    for (std::size_t i = branch.begin; i < branch.end; ++i) {
        const ChainLink& link = step.links[i];
        if (!link.fromOn)
            offs.push_back(link.from);
        if (!link.toOn)
            offs.push_back(link.to);
    }
    return offs;
}

bool Struck(const std::vector<Candidate>& offs, int cell, int digit)
{
    return std::find(offs.begin(), offs.end(), Candidate{cell, digit}) != offs.end();
}

// `to` is the last of its digit's places in a unit that holds `from` too,
// or the last candidate of its cell, once `offs` are struck.
bool LastLeft(const CandidateGrid& grid, const ChainLink& link, const std::vector<Candidate>& offs)
{
    const Candidate& from = link.from;
    const Candidate& to = link.to;
    auto has = [&](int cell, int digit) { return (grid.Candidates(cell) & DigitBit(digit)) != 0; };
    if (!has(from.cell, from.digit) || !has(to.cell, to.digit))
        return false;
    if (from.cell == to.cell) {
        if (from.digit == to.digit)
            return false;
        for (int digit = 1; digit <= 9; ++digit)
            if (digit != to.digit && has(to.cell, digit) && !Struck(offs, to.cell, digit))
                return false;
        return true;
    }
    if (from.digit != to.digit)
        return false;
    for (const auto& unit : board_geometry::kUnits) {
        if (std::find(unit.begin(), unit.end(), from.cell) == unit.end() ||
            std::find(unit.begin(), unit.end(), to.cell) == unit.end())
            continue;
        const bool last = std::none_of(unit.begin(), unit.end(), [&](int cell) {
            return cell != to.cell && has(cell, to.digit) && !Struck(offs, cell, to.digit);
        });
        if (last)
            return true;
    }
    return false;
}

bool WeakHolds(const CandidateGrid& grid, const ChainLink& link)
{
    const Candidate& a = link.from;
    const Candidate& b = link.to;
    if (!(grid.Candidates(a.cell) & DigitBit(a.digit)) || !(grid.Candidates(b.cell) & DigitBit(b.digit)))
        return false;
    if (a.cell == b.cell)
        return a.digit != b.digit;
    return a.digit == b.digit && board_geometry::ArePeers(a.cell, b.cell);
}

bool InsideSteps(Technique technique)
{
    return technique == Technique::DynamicForcingChainPlus || technique == Technique::NestedForcingChain;
}

// A clash among the nodes of links begin..end.
bool Clashes(const CandidateGrid& grid, const Step& step, const Branch& branch)
{
    std::vector<Candidate> ons;
    const std::vector<Candidate> offs = OffNodes(step, branch);
    for (std::size_t i = branch.begin; i < branch.end; ++i) {
        if (step.links[i].fromOn)
            ons.push_back(step.links[i].from);
        if (step.links[i].toOn)
            ons.push_back(step.links[i].to);
    }
    for (const Candidate& on : ons)
        if (Struck(offs, on.cell, on.digit))
            return true;
    for (int cell = 0; cell < 81; ++cell) {
        const DigitMask candidates = grid.Candidates(cell);
        if (!grid.IsEmpty(cell) || !candidates)
            continue;
        bool allOff = true;
        for (int digit = 1; digit <= 9 && allOff; ++digit)
            allOff = !(candidates & DigitBit(digit)) || Struck(offs, cell, digit);
        if (allOff)
            return true;
    }
    for (const auto& unit : board_geometry::kUnits)
        for (int digit = 1; digit <= 9; ++digit) {
            int places = 0, struck = 0;
            for (int cell : unit)
                if (grid.IsEmpty(cell) && (grid.Candidates(cell) & DigitBit(digit))) {
                    ++places;
                    struck += Struck(offs, cell, digit);
                }
            bool placed = false;
            for (int cell : unit)
                placed = placed || grid.Value(cell) == digit;
            if (!placed && places > 0 && struck == places)
                return true;
        }
    return false;
}

// A clash refutes the branch's assumption: the conclusion must be its
// opposite (the start is the node no link of the branch leads to).
bool Refutes(const Step& step, const Branch& branch, const Candidate& conclusion, bool on)
{
    for (std::size_t i = branch.begin; i < branch.end; ++i) {
        const ChainLink& link = step.links[i];
        bool reached = false;
        for (std::size_t j = branch.begin; j < branch.end && !reached; ++j)
            reached = step.links[j].to == link.from && step.links[j].toOn == link.fromOn;
        if (!reached)
            return link.from == conclusion && link.fromOn != on;
    }
    return false;
}

}  // namespace

std::vector<LinkCheck> CheckLinks(const CandidateGrid& grid, const Step& step)
{
    std::vector<LinkCheck> checks(step.links.size(), LinkCheck::Broken);
    for (const Branch& branch : BranchesOf(step)) {
        const std::vector<Candidate> offs = OffNodes(step, branch);
        for (std::size_t i = branch.begin; i < branch.end; ++i) {
            const ChainLink& link = step.links[i];
            LinkCheck& check = checks[i];
            if (link.fromOn && !link.toOn && WeakHolds(grid, link))
                check = LinkCheck::Weak;
            else if (!link.fromOn && link.toOn && LastLeft(grid, link, {link.from}))
                check = LinkCheck::Strong;
            else if (!link.fromOn && link.toOn && LastLeft(grid, link, offs))
                check = LinkCheck::StrongInBranch;
            else if (InsideSteps(step.technique))
                check = LinkCheck::InnerStep;
        }
    }
    return checks;
}

bool ConclusionFollows(const CandidateGrid& grid, const Step& step)
{
    if (step.links.empty())
        return false;
    const bool on = !step.placements.empty();
    const Candidate conclusion = on ? step.placements.front() : step.eliminations.front();
    switch (step.technique) {
    case Technique::BidirectionalXCycle:
    case Technique::BidirectionalYCycle:
    case Technique::BidirectionalCycle: {
        // A loop, and each struck candidate sees an on and an off node of
        // its digit on it (or is a candidate of a loop cell whose two nodes
        // in that cell are both outside it).
        const ChainLink& first = step.links.front();
        const ChainLink& last = step.links.back();
        if (!(last.to == first.from && last.toOn == first.fromOn))
            return false;
        for (const Candidate& struck : step.eliminations) {
            bool seesOn = false, seesOff = false;
            for (const ChainLink& link : step.links) {
                const bool same = link.to == struck;
                if (same)
                    return false;
                const bool sees = link.to.digit == struck.digit && board_geometry::ArePeers(link.to.cell, struck.cell);
                seesOn = seesOn || (sees && link.toOn);
                seesOff = seesOff || (sees && !link.toOn);
            }
            if (!(seesOn && seesOff))
                return false;
        }
        return true;
    }
    default:
        break;
    }
    for (const Branch& branch : BranchesOf(step)) {
        bool reaches = false;
        for (std::size_t i = branch.begin; i < branch.end && !reaches; ++i)
            reaches = step.links[i].to == conclusion && step.links[i].toOn == on;
        if (branch.begin == branch.end) {
            // A branch that starts at the conclusion (one of the step's
            // starts), or, inside a chain with inner steps, reaches it by
            // such a step alone.
            reaches = InsideSteps(step.technique) ||
                      std::find(step.candidates.begin(), step.candidates.end(), conclusion) != step.candidates.end();
        }
        if (!reaches && !(Clashes(grid, step, branch) && Refutes(step, branch, conclusion, on)))
            return false;
    }
    return true;
}

}  // namespace logic
