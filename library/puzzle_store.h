#pragma once
// The puzzle library sudoku.db and its in-memory mirror: two parallel lists
// of byte strings (code page 932), one entry per 141-byte record.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kPuzzleBytes = 81;
inline constexpr std::size_t kCommentTextBytes = 58;
inline constexpr std::size_t kCommentFieldBytes = 60;
inline constexpr std::size_t kRecordBytes = kPuzzleBytes + kCommentFieldBytes;

// The 60-byte comment field: the first 58 bytes, padded with spaces, CR LF.
std::string MakeCommentField(std::string_view comment);

class PuzzleStore {
public:
    explicit PuzzleStore(std::string path = "sudoku.db");

    // Replaces both lists by the file's records (creating an empty file when
    // there is none). False when the file could not be opened or read.
    bool LoadPuzzleFile();
    // Rewrites the whole file from the lists. True when the library was written.
    bool WritePuzzleFile();
    // Reloads, appends one record and rewrites. True when the library was written.
    bool AddPuzzle(std::string_view puzzle, std::string_view comment);

    // Entry i of each list ends at the record's first NUL byte, if any.
    const std::vector<std::string>& PuzzleList() const;
    const std::vector<std::string>& CommentList() const;

    // Edits that keep both lists in step. The comment is stored as its
    // comment field (MakeCommentField).
    void ReplaceComment(std::size_t i, std::string_view comment);
    void Remove(std::size_t i);
    void Swap(std::size_t i, std::size_t j);

    const std::string& Path() const;

private:
    void Append(std::string record);

    std::string path_;
    // The bytes each record is written back with: as the file held them,
    // so that records nobody changed come back byte for byte.
    std::vector<std::string> records_;
    std::vector<std::string> puzzles_;
    std::vector<std::string> comments_;
    // Only a store that holds the whole library may rewrite it.
    bool holdsLibrary_ = false;
};
