#pragma once
// The canonical form of a puzzle: one representative of all the puzzles
// that differ from it only by changes that keep every Sudoku a Sudoku -
// turning the board over its main diagonal (with the rest, every rotation
// and reflection), reordering the three bands and the three stacks,
// reordering the rows within a band and the columns within a stack, and
// renaming the digits. Two puzzles are the same puzzle exactly when their
// canonical forms are equal.
//
// Of all the boards those changes make, the canonical form is the first in
// this order: rows are compared from the top; within a row, first where
// its givens stand (a row whose givens stand further left comes first),
// then its digits from the left. Digits are renamed 1, 2, 3, ... in the
// order they first appear, reading the rows from the top.
#include <array>
#include <cstdint>
#include <string>

// The canonical form of the givens of `cells` (1..9; any other value is an
// empty cell) as an 81-character line, '.' for an empty cell.
std::string CanonicalForm(const std::array<std::int32_t, 81>& cells);
