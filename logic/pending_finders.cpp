// Temporary: the chains, built beside this, find nothing until they land.
#include "finders.h"

namespace logic {

std::optional<Step> FindChainStep(const CandidateGrid&, const ChainingKind&)
{
    return std::nullopt;
}

}  // namespace logic
