#pragma once
// Where a finder reports the steps it finds: either only the first (the
// next step, as the rater takes it) or all of them (every step possible at
// a position), so that a finder is written once for both. No Qt, no UI.
#include <optional>
#include <utility>
#include <vector>

#include "step.h"

namespace logic {

class StepSink {
public:
    enum class Mode { First, All };
    explicit StepSink(Mode mode) : mode_(mode) {}

    // Keeps `step`; true while the finder should look for more.
    bool Add(Step step)
    {
        steps_.push_back(std::move(step));
        return mode_ == Mode::All;
    }
    // True when the sink wants nothing more.
    bool Full() const { return mode_ == Mode::First && !steps_.empty(); }
    bool WantsAll() const { return mode_ == Mode::All; }
    std::vector<Step>& Steps() { return steps_; }

private:
    Mode mode_;
    std::vector<Step> steps_;
};

// The first step that `find` reports to a sink, or nothing.
template <class Find>
std::optional<Step> FirstStep(Find&& find)
{
    StepSink sink(StepSink::Mode::First);
    find(sink);
    if (sink.Steps().empty())
        return std::nullopt;
    return std::move(sink.Steps().front());
}

}  // namespace logic
