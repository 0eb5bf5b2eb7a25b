#pragma once
// The puzzle library sudoku.db and its in-memory mirror: the records of the
// file in order, each a puzzle string and a comment field (byte strings in
// code page 932).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline constexpr std::size_t kPuzzleBytes = 81;
inline constexpr std::size_t kCommentTextBytes = 58;
inline constexpr std::size_t kCommentFieldBytes = 60;
inline constexpr std::size_t kRecordBytes = kPuzzleBytes + kCommentFieldBytes;

// The 60-byte comment field: the first 58 bytes, padded with spaces, CR LF.
std::string MakeCommentField(std::string_view comment);

class PuzzleStore;

// One part of every record, the puzzle strings or the comment fields, read
// like a list of strings. Entry i ends at the part's first NUL byte, if any.
class RecordPartList {
public:
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::string operator[](std::size_t i) const;
    std::string at(std::size_t i) const;
    std::string back() const { return (*this)[size() - 1]; }
    std::vector<std::string> ToVector() const;

    friend bool operator==(const RecordPartList& list, const std::vector<std::string>& strings)
    {
        return list.ToVector() == strings;
    }

private:
    friend class PuzzleStore;
    RecordPartList(const PuzzleStore& store, std::size_t offset, std::size_t length)
        : store_(&store), offset_(offset), length_(length)
    {
    }
    const PuzzleStore* store_;
    std::size_t offset_;
    std::size_t length_;
};

// How the last rewrite ended.
enum class WriteOutcome {
    Written,
    // Nothing was written: the file could not be opened or written.
    Failed,
    // Nothing was written: the store does not hold the whole library, for
    // the load (or the reload of an append) could not read it.
    Unreadable,
    // Nothing was written: the file no longer holds what was loaded, for
    // another copy of the program changed it since.
    ChangedElsewhere,
    // Nothing was written: another operation (another copy of the program)
    // held the file at that moment.
    Busy,
};

// How the last load ended.
enum class LoadOutcome {
    Loaded,
    // The file could not be opened or read.
    Unreadable,
    // Another operation (another copy of the program) held the file at that moment.
    Busy,
};

class PuzzleStore {
public:
    explicit PuzzleStore(std::string path = "sudoku.db");

    // Replaces the records by the file's (creating an empty file when there
    // is none). False when the file could not be opened or read.
    bool LoadPuzzleFile();
    LoadOutcome LastLoadOutcome() const;
    // Rewrites the whole file from the records, but only when the file still
    // holds exactly what was loaded. True when the library was written.
    bool WritePuzzleFile();
    WriteOutcome LastWriteOutcome() const;
    // Reloads, appends one record and rewrites. True when the library was written.
    bool AddPuzzle(std::string_view puzzle, std::string_view comment);
    // Reloads, appends every record (81-byte puzzle, comment text) and
    // rewrites once: all are stored, or none. True when the library was written.
    bool AddPuzzles(const std::vector<std::pair<std::string, std::string>>& records);

    RecordPartList PuzzleList() const;
    RecordPartList CommentList() const;
    std::size_t Count() const;
    // The record's 141 bytes as they will be written.
    std::string_view Record(std::size_t i) const;

    // Edits that keep puzzle and comment together. The comment is stored as
    // its comment field (MakeCommentField).
    void ReplaceComment(std::size_t i, std::string_view comment);
    void Remove(std::size_t i);
    void Swap(std::size_t i, std::size_t j);

    const std::string& Path() const;

private:
    void Clear();
    void Append(std::string_view record);
    std::string_view RecordById(std::uint32_t id) const;
    WriteOutcome Rewrite();

    std::string path_;
    // The file's bytes as they were loaded. Records nobody changed are read
    // from here, so they come back byte for byte.
    std::string loaded_;
    // Records added or changed since: whole 141-byte records.
    std::vector<std::string> changed_;
    // The records in order: below loadedCount_ a record of loaded_, above it
    // an entry of changed_.
    std::vector<std::uint32_t> order_;
    std::uint32_t loadedCount_ = 0;
    // What the file must still hold for a rewrite to go ahead: these
    // records in this order, then (until the first rewrite) the loaded tail
    // shorter than a record. Kept as record numbers, not as a copy.
    std::vector<std::uint32_t> fileOrder_;
    std::size_t fileTailBytes_ = 0;
    // Only a store that holds the whole library may rewrite it.
    bool holdsLibrary_ = false;
    WriteOutcome lastWrite_ = WriteOutcome::Failed;
    LoadOutcome lastLoad_ = LoadOutcome::Unreadable;
};
