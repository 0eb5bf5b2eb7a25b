#pragma once
// The facts of the library's puzzles that take a search to find (how many
// solutions, the rating), kept in a file of their own beside the library
// ("sudoku.db.ratings") so that they are found once. Keyed by the puzzle's
// 81 cells, not by the record's place: moving a record or changing its
// comment needs nothing found again. The library file is never touched.
//
// The file: a 16-byte header ("SDKFACTS", format version, rater version,
// each number 4 bytes little-endian), then one 89-byte entry per puzzle
// (81 cells '0'..'9', solutions, rating state, ER, EP, ED as 2 bytes each),
// then an 8-byte check of the entries. A file that does not fit this, or
// was written by another rater version, is not used and is written anew.
// It is kept as the library is (file_access.h), but as a file of the
// program's own: never read or written through a link, and anything but a
// regular file of that name counts as no file.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "puzzle_store.h"

struct PuzzleFacts {
    enum class Solutions : std::uint8_t { Unknown, None, One, Several };
    // Unrated: the logic engine found no way to the end; ER..ED hold what
    // the steps it found reached.
    enum class Rating : std::uint8_t { Unknown, Rated, Unrated };

    Solutions solutions = Solutions::Unknown;
    Rating rating = Rating::Unknown;
    std::uint16_t er = 0;  // tenths
    std::uint16_t ep = 0;
    std::uint16_t ed = 0;

    bool operator==(const PuzzleFacts&) const = default;
};

class PuzzleFactsCache {
public:
    enum class LoadOutcome { Loaded, Missing, Damaged, Stale };

    // Replaces the facts by the file's; on anything but Loaded the cache
    // is left empty. A file that cannot be read is Missing.
    LoadOutcome Load(const std::string& path, std::uint32_t raterVersion);
    // Writes the facts whose solutions are known, by way of a new file that
    // then takes the old one's place. False when it could not be written;
    // the old file then stays as it was, and no new file is left behind.
    bool Save(const std::string& path, std::uint32_t raterVersion) const;
    // Drops the facts of every puzzle not in `puzzles` (the library's), so
    // that the file does not grow without end. How many were dropped.
    std::size_t KeepOnly(const RecordPartList& puzzles);

    // Nothing when the puzzle has no facts yet.
    const PuzzleFacts* Find(std::string_view puzzle) const;
    void Put(std::string_view puzzle, const PuzzleFacts& facts);
    std::size_t Size() const { return facts_.size(); }
    void Clear() { facts_.clear(); }

    // The key of a puzzle string: its 81 cells, '1'..'9' for a digit and
    // '0' for anything else (a short string is filled with '0').
    static std::string Key(std::string_view puzzle);

private:
    std::unordered_map<std::string, PuzzleFacts> facts_;
};

// "sudoku.db" -> "sudoku.db.ratings".
std::string FactsCachePath(const std::string& libraryPath);
