// The oracle: a depth-first counter over plain arrays that rescans the board
// at every node, with its own pruning, none of it shared with the engine:
// - an empty cell with no digit left kills the node;
// - a unit whose givens are distinct digits 1..9 must end up holding each
//   digit (its empty cells take distinct digits other than the given ones,
//   as many as are missing), so a missing digit with no place kills it;
// - any other unit whose empty cells have, all together, fewer digits left
//   than there are empty cells kills the node (they take distinct digits);
//   with exactly as many, each of those digits must go into the unit, as in
//   a unit with distinct givens;
// - per digit, the cells that will hold it are never two in one unit and
//   cover every unit that must still get it: the node dies when no set of
//   places does that (found by a small exhaustive search per digit). This is
//   what settles the pigeonhole boards ("5 twice in row 0": eight rows need
//   a 5 and only seven columns can take one).
// A node branches on the empty cell with the fewest digits, or on the places
// of a digit a unit must still get when they are fewer.
// The first filling in row-major order is built cell by cell, taking the
// smallest digit under which a filling still exists; the second is the
// smallest filling that differs from it, found from the last cell backwards.
#include "oracle_solver.h"

#include <bit>
#include <utility>
#include <vector>

namespace {

class Oracle {
public:
    Oracle(const std::array<std::int32_t, 81>& problem, long long maxNodes) : problem_(problem), maxNodes_(maxNodes)
    {
        for (int i = 0; i < 9; ++i)
            for (int k = 0; k < 9; ++k) {
                units_[i][k] = i * 9 + k;
                units_[9 + i][k] = k * 9 + i;
                units_[18 + i][k] = (i / 3 * 3 + k / 3) * 9 + i % 3 * 3 + k % 3;
            }
        for (int a = 0; a < 81; ++a)
            for (int b = 0; b < 81; ++b)
                if (a != b && (a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3)))
                    peers_[a].push_back(b);
        for (int cell = 0; cell < 81; ++cell) {
            const std::int32_t v = problem[cell];
            value_[cell] = v == 0 ? 0 : (v >= 1 && v <= 9 ? v : -1);
            given_[cell] = v != 0;
        }
        for (int u = 0; u < 27; ++u) {
            int seen = 0;
            complete_[u] = true;
            for (int cell : units_[u]) {
                const int v = value_[cell];
                if (v == 0)
                    continue;
                if (v < 0 || (seen >> v & 1)) {
                    complete_[u] = false;  // a damaged value or a repeated digit
                    continue;
                }
                seen |= 1 << v;
            }
        }
    }

    OracleAnswer Run()
    {
        OracleAnswer answer;
        const std::array<int, 81> start = value_;
        if (!Feasible()) {
            answer.finished = !out_;
            return answer;
        }
        if (!CompleteSmallest(0))
            return answer;
        const std::array<int, 81> first = value_;
        answer.count = 1;
        Copy(first, &answer.first);
        // The smallest other filling: it agrees with `first` up to some cell
        // and is larger there; the later that cell, the smaller the filling.
        for (int cell = 80; cell >= 0 && answer.count == 1; --cell) {
            if (given_[cell])
                continue;
            for (int i = 0; i < 81; ++i)
                value_[i] = i < cell ? first[i] : start[i];
            for (int d = first[cell] + 1; d <= 9; ++d) {
                if (!Allowed(cell, d))
                    continue;
                value_[cell] = d;
                if (Feasible()) {
                    if (!CompleteSmallest(cell + 1))
                        return answer;
                    answer.count = 2;
                    Copy(value_, &answer.second);
                    break;
                }
                if (out_)
                    return answer;
                value_[cell] = 0;
            }
        }
        answer.finished = !out_;
        return answer;
    }

private:
    // A filling as the board arrays hold it: the givens as they were.
    void Copy(const std::array<int, 81>& from, std::array<std::int32_t, 81>* to) const
    {
        for (int i = 0; i < 81; ++i)
            (*to)[i] = given_[i] ? problem_[i] : from[i];
    }

    bool Allowed(int cell, int digit) const
    {
        for (int peer : peers_[cell])
            if (value_[peer] == digit)
                return false;
        return true;
    }

    int CandidatesOf(int cell) const
    {
        int digits = 0x3FE;  // bit d for digit d
        for (int peer : peers_[cell])
            if (value_[peer] > 0)
                digits &= ~(1 << value_[peer]);
        return digits;
    }

    // With a filling known to exist, fills the empty cells from `from` on
    // with the smallest digits that keep one.
    bool CompleteSmallest(int from)
    {
        for (int cell = from; cell < 81; ++cell) {
            if (value_[cell] != 0)
                continue;
            bool found = false;
            for (int d = 1; d <= 9 && !found; ++d) {
                if (!Allowed(cell, d))
                    continue;
                value_[cell] = d;
                found = Feasible();
                if (out_)
                    return false;
                if (!found)
                    value_[cell] = 0;
            }
            if (!found)
                return false;  // cannot happen: a filling existed
        }
        return true;
    }

    // Whether the empty cells can be filled.
    bool Feasible()
    {
        if (++nodes_ > maxNodes_) {
            out_ = true;
            return false;
        }
        int candidates[81];
        int best = -1, fewest = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (value_[cell] != 0)
                continue;
            candidates[cell] = CandidatesOf(cell);
            const int count = std::popcount(static_cast<unsigned>(candidates[cell]));
            if (count == 0)
                return false;
            if (count < fewest) {
                fewest = count;
                best = cell;
            }
        }
        if (best < 0)
            return true;
        int owed[27];  // per unit, the digits (bit d) it must still get
        for (int u = 0; u < 27; ++u) {
            int left = 0, empty = 0, held = 0;
            for (int cell : units_[u]) {
                if (value_[cell] == 0) {
                    ++empty;
                    left |= candidates[cell];
                } else if (value_[cell] > 0) {
                    held |= 1 << value_[cell];
                }
            }
            const int count = std::popcount(static_cast<unsigned>(left));
            if (count < empty)
                return false;
            owed[u] = complete_[u] ? 0x3FE & ~held : (count == empty ? left : 0);
        }
        for (int d = 1; d <= 9; ++d)
            if (!DigitHasPlaces(d, candidates, owed))
                return false;
        // A unit's owed digit with fewer places than the best cell has
        // digits is the narrower choice: the digit goes to one of them.
        int owingUnit = -1, owedDigit = 0;
        for (int u = 0; u < 27; ++u)
            for (int d = 1; d <= 9; ++d) {
                if (!(owed[u] >> d & 1))
                    continue;
                int places = 0;
                for (int cell : units_[u])
                    places += value_[cell] == 0 && (candidates[cell] >> d & 1);
                if (places < fewest) {
                    fewest = places;
                    owingUnit = u;
                    owedDigit = d;
                }
            }
        std::vector<std::pair<int, int>> choices;  // cell, digit
        if (owingUnit >= 0) {
            for (int cell : units_[owingUnit])
                if (value_[cell] == 0 && (candidates[cell] >> owedDigit & 1))
                    choices.emplace_back(cell, owedDigit);
        } else {
            for (int d = 1; d <= 9; ++d)
                if (candidates[best] >> d & 1)
                    choices.emplace_back(best, d);
        }
        for (const auto& [cell, d] : choices) {
            value_[cell] = d;
            const bool found = Feasible();
            value_[cell] = 0;
            if (found)
                return true;
            if (out_)
                return false;
        }
        return false;
    }

    // Some set of empty cells with `digit` as a candidate, no two in one
    // unit, meets every unit that must still get the digit.
    bool DigitHasPlaces(int digit, const int* candidates, const int* owed)
    {
        std::vector<int> needy;
        for (int u = 0; u < 27; ++u)
            if (owed[u] >> digit & 1)
                needy.push_back(u);
        bool usable[81];
        for (int cell = 0; cell < 81; ++cell)
            usable[cell] = value_[cell] == 0 && (candidates[cell] >> digit & 1);
        return CoverUnits(needy, usable);
    }

    bool CoverUnits(const std::vector<int>& needy, bool* usable)
    {
        if (++nodes_ > maxNodes_) {
            out_ = true;
            return false;
        }
        // The needy unit with the fewest usable cells, skipping covered ones.
        int pick = -1, fewest = 10;
        for (int u : needy) {
            int count = 0;
            bool covered = false;
            for (int cell : units_[u]) {
                covered = covered || chosen_[cell];
                count += usable[cell];
            }
            if (covered)
                continue;
            if (count < fewest) {
                fewest = count;
                pick = u;
            }
        }
        if (pick < 0)
            return true;
        if (fewest == 0)
            return false;
        for (int cell : units_[pick]) {
            if (!usable[cell])
                continue;
            // Choose it: it and its peers are no longer usable.
            bool saved[81];
            for (int i = 0; i < 81; ++i)
                saved[i] = usable[i];
            usable[cell] = false;
            chosen_[cell] = true;
            for (int peer : peers_[cell])
                usable[peer] = false;
            const bool found = CoverUnits(needy, usable);
            chosen_[cell] = false;
            for (int i = 0; i < 81; ++i)
                usable[i] = saved[i];
            if (found)
                return true;
            if (out_)
                return false;
        }
        return false;
    }

    const std::array<std::int32_t, 81> problem_;
    std::array<std::array<int, 9>, 27> units_{};
    std::vector<int> peers_[81];
    std::array<int, 81> value_{};  // 0 empty, 1..9 a digit, -1 a value outside 1..9
    bool given_[81] = {};
    bool complete_[27] = {};
    bool chosen_[81] = {};
    long long nodes_ = 0;
    long long maxNodes_;
    bool out_ = false;
};

}  // namespace

OracleAnswer OracleSolve(const std::array<std::int32_t, 81>& problem, long long maxNodes)
{
    return Oracle(problem, maxNodes).Run();
}
