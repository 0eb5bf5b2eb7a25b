#pragma once
// A step of a technique and rating with nothing in it yet, for the finders
// to fill. No Qt, no UI.
#include "step.h"

namespace logic {

inline Step StartStep(Technique technique, Rating rating)
{
    Step step;
    step.technique = technique;
    step.rating = rating;
    return step;
}

}  // namespace logic
