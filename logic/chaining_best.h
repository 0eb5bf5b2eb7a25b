#pragma once
// Keeping the easiest chain step of one search: the lowest rating, then the
// fewest nodes, then the kind's rank (double forcing, X, Y, mixed chains,
// cell, region, contradiction), then the first found. No Qt, no UI.
#include <array>
#include <bit>
#include <optional>
#include <vector>

#include "chaining_nodes.h"
#include "step.h"

namespace logic::chaining {

// A chain step with the figures it is ranked by.
struct FoundChain {
    double difficulty;
    int complexity;
    int rank;
    Step step;
};

class BestStep {
public:
    BestStep() = default;
    // Collecting: every step found goes to `all`, in the order found, and
    // none is ever out of reach (nested chains use all of a search's steps).
    explicit BestStep(std::vector<FoundChain>* all) : all_(all) {}
    bool Collecting() const { return all_ != nullptr; }

    // True when a step with these figures would replace the one kept.
    bool Beats(double difficulty, int complexity, int rank) const
    {
        if (all_)
            return true;
        if (!step_)
            return true;
        if (difficulty != difficulty_)
            return difficulty < difficulty_;
        if (complexity != complexity_)
            return complexity < complexity_;
        return rank < rank_;
    }
    // True when a chain of `base` rating and `complexity` nodes (or more)
    // can no longer replace the step kept, whatever its rank.
    bool OutOfReach(double base, int complexity) const
    {
        return !Beats(base + LengthDifficulty(complexity), complexity, -1);
    }
    void Take(double difficulty, int complexity, int rank, Step step)
    {
        if (all_) {
            all_->push_back({difficulty, complexity, rank, std::move(step)});
            return;
        }
        difficulty_ = difficulty;
        complexity_ = complexity;
        rank_ = rank;
        step.rating = RatingInTenths(difficulty);
        step_ = std::move(step);
    }
    bool Found() const { return step_.has_value(); }
    double Difficulty() const { return difficulty_; }
    int Complexity() const { return complexity_; }
    std::optional<Step>& Result() { return step_; }

private:
    std::vector<FoundChain>* all_ = nullptr;
    std::optional<Step> step_;
    double difficulty_ = 0;
    int complexity_ = 0;
    int rank_ = 0;
};

// The ranks of the kinds when rating and length are equal.
inline constexpr int kRankDouble = 1;
inline constexpr int kRankX = 2;
inline constexpr int kRankY = 3;
inline constexpr int kRankXY = 4;
inline constexpr int kRankCell = 5;
inline constexpr int kRankRegion = 6;
inline constexpr int kRankContradiction = 7;

// Candidate as the step's type.
inline Candidate CandidateValue(int candidate)
{
    return {CellOfCandidate(candidate), DigitOfCandidate(candidate)};
}

// What a chain concluding `node` changes: an "on" node places its digit,
// which strikes the cell's other candidates; an "off" node strikes it.
inline void AddConclusion(Step& step, int node, const std::array<DigitMask, 81>& grid)
{
    const int candidate = CandidateOfNode(node);
    const int cell = CellOfCandidate(candidate);
    if (!IsOn(node)) {
        step.eliminations.push_back(CandidateValue(candidate));
        return;
    }
    step.placements.push_back(CandidateValue(candidate));
    for (DigitMask others = grid[cell] & DigitMask(~DigitBit(DigitOfCandidate(candidate))); others;
         others &= DigitMask(others - 1))
        step.eliminations.push_back({cell, std::countr_zero(others) + 1});
}

}  // namespace logic::chaining
