#pragma once
// Depth-first searches over a board type (StandardBoard or GeneralBoard) on a
// fixed stack: every level fills at least one cell, so 81 levels suffice and
// nothing is allocated while searching. Both give up when
// SearchStopRequested() is set: the count polls it every kStopPollInterval
// steps (a step is one Assign and Propagate: about a microsecond on standard
// boards, at most some tens on the others), the ordered walk at every one
// of its own steps, so a stop is seen within about kStopPollInterval steps.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "search_stop.h"

inline constexpr int kStopPollInterval = 32;

// CountSolutions' answer when a stop was requested.
inline constexpr int kSearchStopped = -1;
// CountSolutions' answer when it ran out of the steps it was given.
inline constexpr int kSearchGaveUp = -2;

template <class Board>
struct SearchFrame {
    Board board;
    int cell;
    std::uint32_t digits;  // still to try, bit digit - 1

    // The smallest digit still to try, taken off the list; 0 when none is left.
    int TakeDigit()
    {
        if (!digits)
            return 0;
        const int digit = std::countr_zero(digits) + 1;
        digits &= digits - 1;
        return digit;
    }
};

// Counts the solutions under a propagated `start`, up to `limit`, branching on
// the cell with the fewest candidates. The first solution found (not
// necessarily the smallest) goes to *first when first is not null, the
// second to *second likewise. Run returns the count, kSearchStopped when a
// stop was requested, or kSearchGaveUp after about `maxSteps` steps
// (counted in kStopPollInterval) when that is not negative; a count that
// gave up goes on where it was at the next Run.
template <class Board>
class SolutionCounter {
public:
    SolutionCounter(const Board& start, int limit, Board* first, Board* second)
        : limit_(limit), first_(first), second_(second)
    {
        if (start.Solved()) {
            if (first)
                *first = start;
            count_ = 1;
            depth_ = -1;
            return;
        }
        stack_[0].board = start;
        stack_[0].cell = start.BestCell(&stack_[0].digits);
    }

    int Run(int maxSteps = -1)
    {
        while (depth_ >= 0) {
            if (--untilPoll_ == 0) {
                untilPoll_ = kStopPollInterval;
                if (SearchStopRequested())
                    return kSearchStopped;
                // Checked with the poll, so the usual count pays nothing for it.
                if (maxSteps >= 0 && (maxSteps -= kStopPollInterval) < 0)
                    return kSearchGaveUp;
            }
            SearchFrame<Board>& frame = stack_[depth_];
            const int digit = frame.TakeDigit();
            if (!digit) {
                --depth_;
                continue;
            }
            // The last digit of a cell may reuse its frame's board.
            Board& child = frame.digits ? stack_[depth_ + 1].board : frame.board;
            if (frame.digits)
                child = frame.board;
            const bool alive = child.Assign(frame.cell, digit) && child.Propagate();
            if (!alive) {
                if (!frame.digits)
                    --depth_;
                continue;
            }
            if (child.Solved()) {
                if (count_ == 0 && first_)
                    *first_ = child;
                if (count_ == 1 && second_)
                    *second_ = child;
                if (++count_ >= limit_) {
                    depth_ = -1;
                    return count_;
                }
                if (!frame.digits)
                    --depth_;
                continue;
            }
            if (frame.digits) {
                ++depth_;
                stack_[depth_].cell = child.BestCell(&stack_[depth_].digits);
            } else {
                frame.cell = child.BestCell(&frame.digits);
            }
        }
        return count_;
    }

private:
    SearchFrame<Board> stack_[82];
    int depth_ = 0;
    int count_ = 0;
    int limit_;
    Board* first_;
    Board* second_;
    int untilPoll_ = kStopPollInterval;
};

// The whole count at once.
template <class Board>
int CountSolutions(const Board& start, int limit, Board* first, Board* second = nullptr)
{
    SolutionCounter<Board> counter(start, limit, first, second);
    return counter.Run();
}

// Counts the solutions under a propagated `start` up to two as CountSolutions
// does, for the boards where the count's guesses may reach rare solutions
// only late. When the count has not finished after kCountFirstSteps steps,
// the solutions are looked for in row-major order (the first open cell,
// digits ascending) for at most kProbeSteps steps: the ordered descent often
// meets two at once there, and settles a small tree outright. Only when
// neither happens does the count go on, where it stopped. Returns
// kSearchStopped when a stop was requested.
inline constexpr int kCountFirstSteps = 1024;
inline constexpr int kProbeSteps = 64;

template <class Board>
int CountUpToTwoProbing(const Board& start, Board* first, Board* second)
{
    SolutionCounter<Board> counter(start, 2, first, second);
    const int quick = counter.Run(kCountFirstSteps);
    if (quick != kSearchGaveUp)
        return quick;
    Board probeFirst, probeSecond;
    SearchFrame<Board> stack[82];
    stack[0].board = start;
    stack[0].cell = start.FirstOpenCell();
    stack[0].digits = start.Candidates(stack[0].cell);
    int depth = 0;
    int found = 0;
    for (int steps = 0; depth >= 0; ++steps) {
        if (steps == kProbeSteps)
            return counter.Run();
        SearchFrame<Board>& frame = stack[depth];
        const int digit = frame.TakeDigit();
        if (!digit) {
            --depth;
            continue;
        }
        Board& child = stack[depth + 1].board;
        child = frame.board;
        if (!child.Assign(frame.cell, digit) || !child.Propagate())
            continue;
        if (child.Solved()) {
            (found == 0 ? probeFirst : probeSecond) = child;
            if (++found == 2)
                break;
            continue;
        }
        ++depth;
        stack[depth].cell = child.FirstOpenCell();
        stack[depth].digits = child.Candidates(stack[depth].cell);
    }
    // The probe settled it: the count may have stored other solutions.
    if (found >= 1 && first)
        *first = probeFirst;
    if (found == 2 && second)
        *second = probeSecond;
    return found;
}

// The digits a solved board holds in its open cells' places, 0 elsewhere.
template <class Board>
void WitnessDigits(const Board& solution, std::uint8_t* digits)
{
    std::int32_t cells[81] = {};
    solution.Write(cells);
    for (int cell = 0; cell < 81; ++cell)
        digits[cell] = static_cast<std::uint8_t>(cells[cell] >= 1 && cells[cell] <= 9 ? cells[cell] : 0);
}

enum class WalkEnd { Exhausted, Stopped };

// Hands out the solutions under a propagated `root` one at a time in
// ascending row-major order: branching on the first open cell with the digits
// ascending keeps that order, and branches without a solution are cut at
// once by a count, or left by the walk itself in order (kUncountedSteps
// below): a count never changes what is found, only how soon an empty
// branch is left. Known solutions (witnesses) save most of the counting: the
// `witnessCount` solutions under `root` given, and every solution a count
// finds on the way, up to kWitnessPool of them. Propagation is sound, so a
// witness that agrees with the digits chosen on the way down is a solution
// under every level it passed; at a level, a digit that such a witness
// holds in the level's cell leads to a solution and needs no count.
// The walk keeps its whole position in itself, so the caller may stop
// between two solutions (to ask the user) and go on later, on any thread.
inline constexpr int kWitnessPool = 32;

// Steps the walk may take, between two solutions, under choices that no
// known solution vouches for, before it counts again. Most such choices lead
// to a solution, which the walk's own ordered descent reaches in a few
// steps, where a count guided by the best cell can take far longer to find
// one; a choice without a solution costs at most these steps more.
inline constexpr int kUncountedSteps = 64;

// The solver walks boards with at least kWalkFirstGivens givens in order at
// once, for at most kWalkFirstSteps steps, before it counts (solver.cpp). On
// a corpus of such boards with several solutions the walk meets the first
// two of nearly every board within 16 steps (most within 8), where the count
// first took about 8 steps and the walk 8 more.
inline constexpr int kWalkFirstGivens = 30;
inline constexpr int kWalkFirstSteps = 24;

// GaveUp: the step budget given to Next ran out; the walk goes on from
// there at the next call.
enum class WalkStep { Found, Exhausted, Stopped, GaveUp };

template <class Board>
class OrderedSolutionWalk {
public:
    OrderedSolutionWalk(const Board& root, const Board* witnesses, int witnessCount)
    {
        Restart(root, witnesses, witnessCount);
    }

    // Starts again under another root, as a new walk would.
    void Restart(const Board& root, const Board* witnesses, int witnessCount)
    {
        poolSize_ = 0;
        depth_ = 0;
        stopped_ = false;
        uncountedSteps_ = kUncountedSteps;
        rootOnly_ = root.Solved();
        agreeing_[0] = 0;
        for (int i = 0; i < witnessCount && poolSize_ < kWitnessPool; ++i) {
            WitnessDigits(witnesses[i], pool_[poolSize_]);
            agreeing_[0] |= 1u << poolSize_++;
        }
        stack_[0].board = root;
        if (!rootOnly_) {
            stack_[0].cell = root.FirstOpenCell();
            stack_[0].digits = root.Candidates(stack_[0].cell);
        }
    }

    // The next solution into *solution (Found), or the end of the walk.
    // Stopped when a stop was requested; the walk then stays stopped. With
    // `budget`, each step takes one from *budget, and when none is left the
    // walk pauses (GaveUp); the steps of a count below are not charged.
    WalkStep Next(Board* solution, int* budget = nullptr)
    {
        if (stopped_)
            return WalkStep::Stopped;
        if (rootOnly_) {
            if (depth_ < 0)
                return WalkStep::Exhausted;
            depth_ = -1;
            *solution = stack_[0].board;
            return WalkStep::Found;
        }
        while (depth_ >= 0) {
            // Every step: a count below may just have run up to
            // kStopPollInterval - 1 steps without a poll.
            if (SearchStopRequested())
                return Stop();
            if (budget && --*budget < 0)
                return WalkStep::GaveUp;
            SearchFrame<Board>& frame = stack_[depth_];
            const int digit = frame.TakeDigit();
            if (!digit) {
                --depth_;
                continue;
            }
            Board& child = stack_[depth_ + 1].board;
            child = frame.board;
            if (!agreeing_[depth_])
                --uncountedSteps_;
            if (!child.Assign(frame.cell, digit) || !child.Propagate())
                continue;
            if (child.Solved()) {
                *solution = child;
                uncountedSteps_ = kUncountedSteps;
                return WalkStep::Found;
            }
            std::uint32_t known = 0;
            for (std::uint32_t m = agreeing_[depth_]; m; m &= m - 1) {
                const int i = std::countr_zero(m);
                if (pool_[i][frame.cell] == digit)
                    known |= 1u << i;
            }
            if (!known && uncountedSteps_ <= 0) {
                const int count = CountSolutions(child, 1, &found_);
                if (count == kSearchStopped)
                    return Stop();
                if (count == 0)
                    continue;
                if (poolSize_ < kWitnessPool) {
                    WitnessDigits(found_, pool_[poolSize_]);
                    known = 1u << poolSize_++;
                }
            }
            agreeing_[depth_ + 1] = known;
            taken_[depth_] = static_cast<std::uint8_t>(digit);
            ++depth_;
            stack_[depth_].cell = child.FirstOpenCell();
            stack_[depth_].digits = child.Candidates(stack_[depth_].cell);
        }
        return WalkStep::Exhausted;
    }

    // A solution under the root learnt after the walk started (from a count
    // run beside it): it vouches for the levels whose path it agrees with.
    void AddWitness(const Board& witness)
    {
        if (rootOnly_ || poolSize_ == kWitnessPool)
            return;
        std::uint8_t* digits = pool_[poolSize_];
        WitnessDigits(witness, digits);
        const std::uint32_t bit = 1u << poolSize_++;
        // Each level lies under the digits taken at the levels above it.
        for (int level = 0; level <= depth_; ++level) {
            agreeing_[level] |= bit;
            if (digits[stack_[level].cell] != taken_[level])
                break;
        }
    }

private:
    WalkStep Stop()
    {
        stopped_ = true;
        return WalkStep::Stopped;
    }

    SearchFrame<Board> stack_[82];
    std::uint8_t pool_[kWitnessPool][81];
    int poolSize_ = 0;
    std::uint32_t agreeing_[82];  // per level, the witnesses that are solutions under it
    std::uint8_t taken_[82];      // per level above the deepest, the digit its cell took
    int depth_ = 0;
    bool rootOnly_ = false;  // the root itself is the one solution
    bool stopped_ = false;
    int uncountedSteps_ = kUncountedSteps;
    Board found_;
};
