// Duplicates by canonical form: one hash-map entry per form.
#include "duplicate_groups.h"

#include "canonical_form.h"
#include "puzzle_text.h"
#include "search_stop.h"

#include <algorithm>
#include <unordered_map>

std::optional<std::vector<DuplicateGroup>> FindDuplicateGroups(const std::vector<std::string>& puzzles)
{
    std::unordered_map<std::string, DuplicateGroup> byForm;
    byForm.reserve(puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        // Polled before each puzzle; a stop discards everything gathered so far.
        if (SearchStopRequested())
            return std::nullopt;
        // A new form gets an empty group; since i rises, each group's indices come out ascending.
        byForm[CanonicalForm(PuzzleCells(puzzles[i]))].push_back(i);
    }
    std::vector<DuplicateGroup> groups;
    for (auto& entry : byForm) {
        if (entry.second.size() > 1)
            groups.push_back(std::move(entry.second));
    }
    // Map order is unspecified, so the groups are sorted by their first index to make the output
    // repeatable.
    std::sort(groups.begin(), groups.end(),
              [](const DuplicateGroup& a, const DuplicateGroup& b) { return a.front() < b.front(); });
    return groups;
}
