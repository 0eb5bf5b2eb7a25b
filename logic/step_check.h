#pragma once
// Checking a step's chain against the position it was found on, link by
// link, and that its conclusion follows from its links.
//
// A weak link (on to off) holds when its two candidates are peers of one
// digit or two digits of one cell: one true leaves the other false. A
// strong link (off to on) holds when the two are the only places of their
// digit in a unit, or the only two candidates of a cell: one false leaves
// the other true.
//
// A dynamic chain follows one assumption over the grid as the assumption
// changes it, so a strong link may rest on candidates the same assumption
// has already struck: the digit has more places in the unit at the
// position, but all except the two are "off" nodes of the same branch.
// Such a link is checked that way (the branch's off nodes are what the
// assumption struck; the links are the parent-to-child links of the
// branch's implications, so each off node was reached before any node it
// leads to, and taking them as a set checks no less than in order). A link
// from on to on or off to off, and any other link of a chain that uses the
// easier techniques inside (level 1) or nested chains, rests on a step made
// inside the assumption (a single, an intersection, an inner chain): it is
// counted as such, not checked here; the test that walks whole corpora
// checks those steps' conclusions against the solution instead.
//
// The conclusion follows when every branch of a forcing chain reaches it
// (a branch may also start at it), or when the branch meets a clash (a
// candidate both on and off, or a cell or a unit's digit with every place
// off) and the conclusion is the opposite of the branch's assumption. In a chain with inner steps a branch may reach its conclusion by an
// inner step alone, with no link drawn; that is taken as it comes. A
// cycle must close, and each candidate it strikes see an on and an off
// node of its digit on it. No Qt, no UI.
#include <vector>

#include "candidate_grid.h"
#include "step.h"

namespace logic {

enum class LinkCheck {
    Strong,               // a conjugate pair or a bivalue cell at the position
    Weak,                 // peers of one digit, or one cell
    StrongInBranch,       // strong once the branch's earlier strikes are made
    InnerStep,            // rests on a step made inside the assumption
    Broken,               // none of these
};

// One verdict per link of `step`, found on `grid`.
std::vector<LinkCheck> CheckLinks(const CandidateGrid& grid, const Step& step);

// True when the step's chain(s) reach its conclusion, or meet a clash.
bool ConclusionFollows(const CandidateGrid& grid, const Step& step);

}  // namespace logic
