#pragma once
// Puzzles of a collection that are the same puzzle: equal canonical forms.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Indices of the puzzles that share one canonical form, ascending.
using DuplicateGroup = std::vector<std::size_t>;

// The groups of two or more puzzles among `puzzles` (81-character strings,
// '1'..'9' a given, anything else an empty cell), ordered by their first
// index. Nothing when the search on this thread was asked to stop
// (SearchStopRequested), which is polled between puzzles.
std::optional<std::vector<DuplicateGroup>> FindDuplicateGroups(const std::vector<std::string>& puzzles);
