// Temporary: the families built beside this one (unique loops, the bivalue
// universal grave, aligned exclusion, chains) find nothing until they land.
#include "finders.h"

namespace logic {

std::optional<Step> FindUniqueLoop(const CandidateGrid&)
{
    return std::nullopt;
}

std::optional<Step> FindBivalueUniversalGrave(const CandidateGrid&)
{
    return std::nullopt;
}

std::optional<Step> FindAlignedExclusion(const CandidateGrid&, int)
{
    return std::nullopt;
}

std::optional<Step> FindChainStep(const CandidateGrid&, const ChainingKind&)
{
    return std::nullopt;
}

}  // namespace logic
