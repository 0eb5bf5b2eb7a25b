/*
 * Works out a cell's candidates as bit masks from the engine's grid: the digits the rule allows,
 * minus the bits struck in the window state. A digit can be struck or restored only where the rule
 * allows it, and a filled cell's struck bits are dropped.
 */
#include "candidate_marks.h"

#include "board_geometry.h"
#include "board_state.h"

namespace rules {

CandidateMask AllowedDigits(int cell)
{
    if (grid[cell] != 0)
        return 0;
    // Starts with all nine bits and clears each digit a peer holds. A peer value outside 1..9 is
    // ignored.
    CandidateMask allowed = 0x1FF;
    for (int peer : board_geometry::kPeers[cell])
        if (grid[peer] >= 1 && grid[peer] <= 9)
            allowed &= CandidateMask(~(1u << (grid[peer] - 1)));
    return allowed;
}

CandidateMask ShownCandidates(const BoardWindowState& state, int cell)
{
    // A struck bit for a digit the rule now forbids stays in removed, so the digit is still struck
    // when the peer is emptied.
    return AllowedDigits(cell) & CandidateMask(~state.removed[cell]);
}

bool CanToggleCandidate(const BoardWindowState& state, int digit)
{
    const int cell = state.focus;
    return cell != kNoCell && !IsGiven(state, cell) && digit >= 1 && digit <= 9 &&
           (AllowedDigits(cell) & (1u << (digit - 1))) != 0;
}

BoardSound ToggleCandidate(BoardWindowState& state, int digit)
{
    if (!CanToggleCandidate(state, digit))
        return BoardSound::DefaultBeep;
    // XOR makes the same key strike and restore. Example: digit 3 flips bit 2, mask 0x4.
    state.removed[state.focus] ^= CandidateMask(1u << (digit - 1));
    return BoardSound::None;
}

void ForgetFilledCells(BoardWindowState& state)
{
    ForgetFilledCells(state.removed);
}

void ForgetFilledCells(std::array<CandidateMask, kCells>& removed)
{
    for (int cell = 0; cell < kCells; ++cell)
        if (grid[cell] != 0)
            removed[cell] = 0;
}

std::string CandidateDescription(const BoardWindowState& state, int cell)
{
    if (grid[cell] != 0)
        return {};
    const CandidateMask shown = ShownCandidates(state, cell);
    // An empty cell has no candidate left when its peers hold every digit or the person struck the
    // rest.
    if (shown == 0)
        return "候補なし";
    std::string text = "候補";
    for (int digit = 1; digit <= 9; ++digit)
        if (shown & (1u << (digit - 1)))
            text += " " + std::to_string(digit);
    return text;
}

}  // namespace rules
