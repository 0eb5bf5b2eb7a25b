// The chain families as the published scale's rater groups them, each a
// search of its own that the next-step order tries in turn:
// 1. cycles and forcing X- and mixed chains (kind {}),
// 2. Nishio forcing chains ({nishio}),
// 3. cell and region forcing chains ({multiple}),
// 4. dynamic forcing chains ({multiple, dynamic}),
// 5. dynamic forcing chains with the easier techniques inside ({..., level 1}),
// 6. nested forcing chains ({..., level 2..5}).
// Within a family the step with the lowest rating wins, then the shortest.
#include "chaining.h"

namespace logic {

namespace chaining {

CellMasks MasksOf(const CandidateGrid& grid)
{
    CellMasks masks{};
    for (int cell = 0; cell < 81; ++cell)
        masks[cell] = grid.Candidates(cell);
    return masks;
}

}  // namespace chaining

void FindChainStep(const CandidateGrid& grid, const ChainingKind& kind, StepSink& sink)
{
    if (auto step = FindChainStep(grid, kind))
        sink.Add(std::move(*step));
}

std::optional<Step> FindChainStep(const CandidateGrid& grid, const ChainingKind& kind)
{
    const chaining::CellMasks masks = chaining::MasksOf(grid);
    chaining::BestStep best;
    const bool unary = !kind.multiple && !kind.dynamic && !kind.nishio && kind.level == 0;
    const bool finished = unary ? chaining::FindUnaryChains(masks, best)
                                : chaining::FindMultipleChains(masks, kind, best);
    if (!finished)
        return std::nullopt;
    return std::move(best.Result());
}

}  // namespace logic
