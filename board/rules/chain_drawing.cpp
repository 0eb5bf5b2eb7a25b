/*
 * Turns a step's chain links into something the window can paint. LinkBranches gives each link a
 * branch number, and DrawChain uses those numbers to collect the distinct nodes and one styled
 * arrow per link. ChainViews makes one view for the step's own chain and one for each inner step
 * that has links, and pairs each drawing with its Eureka notation.
 */
#include "chain_drawing.h"

#include <algorithm>

#include "step_text.h"

namespace rules {

CandidatePlace PlaceOf(logic::Candidate candidate)
{
    // The digit becomes a 3×3 position: digit 5 gives column 1 and row 1, the centre, and digit 7
    // gives column 0 and row 2.
    return {candidate.cell, (candidate.digit - 1) % 3, (candidate.digit - 1) / 3};
}

std::vector<int> LinkBranches(const std::vector<logic::ChainLink>& links, const std::vector<int>& starts)
{
    std::vector<int> branch(links.size(), 0);
    int current = 0;
    // With starts given, the counter rises at each listed index after 0, so starts {0, 3} over
    // five links give 0, 0, 0, 1, 1.
    if (!starts.empty()) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            if (i > 0 && std::find(starts.begin(), starts.end(), int(i)) != starts.end())
                ++current;
            branch[i] = current;
        }
        return branch;
    }
    // The candidates (with their truth) the branch being walked has reached.
    std::vector<logic::ChainLink> walked;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const logic::ChainLink& link = links[i];
        const bool continues = std::any_of(walked.begin(), walked.end(), [&](const logic::ChainLink& earlier) {
            // A link continues only from a candidate an earlier link of this branch reached with
            // the same truth; the same candidate reached with the other truth starts a new branch.
            return earlier.to == link.from && earlier.toOn == link.fromOn;
        });
        if (i > 0 && !continues) {
            ++current;
            // Clearing keeps a new branch from continuing off candidates that only earlier
            // branches reached.
            walked.clear();
        }
        walked.push_back(link);
        branch[i] = current;
    }
    return branch;
}

ChainDrawing DrawChain(const std::vector<logic::ChainLink>& links, const std::vector<int>& branchStarts)
{
    ChainDrawing drawing;
    if (links.empty())
        return drawing;
    const std::vector<int> branch = LinkBranches(links, branchStarts);
    const auto addNode = [&drawing](logic::Candidate candidate, bool on) {
        // A candidate keeps the truth of its first appearance; later links through it add no node.
        const bool known = std::any_of(drawing.nodes.begin(), drawing.nodes.end(),
                                       [&](const ChainNode& node) { return node.candidate == candidate; });
        if (!known)
            drawing.nodes.push_back({candidate, on});
    };
    for (std::size_t i = 0; i < links.size(); ++i) {
        const logic::ChainLink& link = links[i];
        addNode(link.from, link.fromOn);
        addNode(link.to, link.toOn);
        // A link that makes its end true is a strong one: the end holds
        // because the start does not. One that makes its end false is weak.
        const LinkStyle style = link.toOn ? LinkStyle::Strong : LinkStyle::Weak;
        drawing.arrows.push_back({link.from, link.to, style, branch[i]});
    }
    // The counter never falls, so the last link's branch is the highest, and the count is one
    // more.
    drawing.branches = branch.back() + 1;
    // A loop needs a single branch of more than two links whose last arrow ends on the candidate
    // the first one starts from.
    drawing.loop = drawing.branches == 1 && links.size() > 2 && links.front().from == links.back().to;
    return drawing;
}

std::vector<ChainView> ChainViews(const logic::Step& step)
{
    std::vector<ChainView> views;
    if (!step.links.empty())
        views.push_back({"つながり", DrawChain(step.links, step.branchStarts), EurekaNotation(step)});
    for (std::size_t i = 0; i < step.inner.size(); ++i) {
        const logic::Step& inner = step.inner[i];
        if (!inner.links.empty())
            views.push_back({"内側のつながり " + std::to_string(i + 1), DrawChain(inner.links, inner.branchStarts),
                             EurekaNotation(inner)});
    }
    return views;
}

}  // namespace rules
