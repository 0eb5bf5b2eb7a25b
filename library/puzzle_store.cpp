// The puzzle store: loads, rewrites and appends to the library file.
#include "puzzle_store.h"

#include "file_access.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// What the lists show of a record part: up to its first NUL byte.
std::string UpToNul(std::string_view part)
{
    return std::string(part.substr(0, part.find('\0')));
}

} // namespace

PuzzleStore::PuzzleStore(std::string path) : path_(std::move(path)) {}

bool PuzzleStore::LoadPuzzleFile()
{
    records_.clear();
    puzzles_.clear();
    comments_.clear();
    holdsLibrary_ = false;

    FileReader file(path_);
    if (!file.IsOpen())
        return false;
    // Whole records only: a tail shorter than a record is left out, and so
    // is dropped by the next rewrite.
    try {
        std::string record(kRecordBytes, '\0');
        for (;;) {
            const auto got = file.Read(record.data(), record.size());
            if (!got) {
                // A read error: what we have is not the whole library, and
                // writing it back would lose the rest.
                return false;
            }
            if (*got < record.size())
                break;
            Append(record);
        }
    } catch (const std::bad_alloc&) {
        // Keep what was read, the three lists in step.
        const std::size_t n = std::min({records_.size(), puzzles_.size(), comments_.size()});
        records_.resize(n);
        puzzles_.resize(n);
        comments_.resize(n);
        return false;
    }
    holdsLibrary_ = true;
    return true;
}

bool PuzzleStore::WritePuzzleFile()
{
    if (!holdsLibrary_)
        return false;
    try {
        FileRewriter file(path_);
        if (!file.IsOpen())
            return false;
        for (const auto& record : records_) {
            if (!file.Write(record))
                return false;
        }
        return file.Commit();
    } catch (const std::bad_alloc&) {
        return false; // the file stays as it was
    }
}

bool PuzzleStore::AddPuzzle(std::string_view puzzle, std::string_view comment)
{
    if (puzzle.size() != kPuzzleBytes)
        return false;
    std::string field = MakeCommentField(comment);
    // A reload that fails leaves the store without the library, and then
    // WritePuzzleFile refuses: the library is never replaced by the new
    // record alone.
    if (!LoadPuzzleFile())
        return false;
    Append(std::string(puzzle) + field);
    return WritePuzzleFile();
}

const std::vector<std::string>& PuzzleStore::PuzzleList() const
{
    return puzzles_;
}

const std::vector<std::string>& PuzzleStore::CommentList() const
{
    return comments_;
}

void PuzzleStore::ReplaceComment(std::size_t i, std::string_view comment)
{
    if (i >= records_.size())
        return;
    const std::string field = MakeCommentField(comment);
    // The comment as shown, given back unchanged: the record keeps its
    // bytes, including those after a NUL that the list does not show.
    if (field == MakeCommentField(comments_[i]))
        return;
    records_[i].replace(kPuzzleBytes, kCommentFieldBytes, field);
    comments_[i] = UpToNul(field);
}

void PuzzleStore::Remove(std::size_t i)
{
    if (i >= records_.size())
        return;
    records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
    puzzles_.erase(puzzles_.begin() + static_cast<std::ptrdiff_t>(i));
    comments_.erase(comments_.begin() + static_cast<std::ptrdiff_t>(i));
}

void PuzzleStore::Swap(std::size_t i, std::size_t j)
{
    if (i >= records_.size() || j >= records_.size())
        return;
    std::swap(records_[i], records_[j]);
    std::swap(puzzles_[i], puzzles_[j]);
    std::swap(comments_[i], comments_[j]);
}

const std::string& PuzzleStore::Path() const
{
    return path_;
}

void PuzzleStore::Append(std::string record)
{
    const std::string_view bytes(record);
    puzzles_.push_back(UpToNul(bytes.substr(0, kPuzzleBytes)));
    comments_.push_back(UpToNul(bytes.substr(kPuzzleBytes, kCommentFieldBytes)));
    records_.push_back(std::move(record));
}
