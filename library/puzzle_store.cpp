// The puzzle store: loads, rewrites and appends to the library file.
#include "puzzle_store.h"

#include "file_access.h"

#include <new>
#include <numeric>

namespace {

// What the lists show of a record part: up to its first NUL byte.
std::string UpToNul(std::string_view part)
{
    return std::string(part.substr(0, part.find('\0')));
}

// How often an append is tried again when another copy of the program
// changed the library between the reload and the rewrite.
constexpr int kAppendAttempts = 3;

} // namespace

std::size_t RecordPartList::size() const
{
    return store_->Count();
}

std::string RecordPartList::operator[](std::size_t i) const
{
    return UpToNul(store_->Record(i).substr(offset_, length_));
}

std::string RecordPartList::at(std::size_t i) const
{
    if (i >= size())
        throw std::out_of_range("RecordPartList::at");
    return (*this)[i];
}

std::vector<std::string> RecordPartList::ToVector() const
{
    std::vector<std::string> strings;
    strings.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        strings.push_back((*this)[i]);
    return strings;
}

PuzzleStore::PuzzleStore(std::string path) : path_(std::move(path)) {}

void PuzzleStore::Clear()
{
    loaded_.clear();
    loaded_.shrink_to_fit();
    changed_.clear();
    order_.clear();
    loadedCount_ = 0;
    fileOrder_.clear();
    fileTailBytes_ = 0;
    holdsLibrary_ = false;
}

bool PuzzleStore::LoadPuzzleFile()
{
    Clear();
    lastLoad_ = LoadOutcome::Unreadable;
    FileReader file(path_);
    if (!file.IsOpen()) {
        if (file.IsBusy())
            lastLoad_ = LoadOutcome::Busy;
        return false;
    }
    try {
        if (!file.ReadAll(loaded_)) {
            // A read error: what we have is not the whole library, and
            // writing it back would lose the rest.
            Clear();
            return false;
        }
        // Whole records only: a tail shorter than a record is left out, and
        // so is dropped by the next rewrite.
        loadedCount_ = static_cast<std::uint32_t>(loaded_.size() / kRecordBytes);
        order_.resize(loadedCount_);
        std::iota(order_.begin(), order_.end(), 0u);
        fileOrder_ = order_;
        fileTailBytes_ = loaded_.size() % kRecordBytes;
    } catch (const std::bad_alloc&) {
        Clear();
        return false;
    }
    holdsLibrary_ = true;
    lastLoad_ = LoadOutcome::Loaded;
    return true;
}

LoadOutcome PuzzleStore::LastLoadOutcome() const
{
    return lastLoad_;
}

bool PuzzleStore::WritePuzzleFile()
{
    lastWrite_ = Rewrite();
    return lastWrite_ == WriteOutcome::Written;
}

WriteOutcome PuzzleStore::Rewrite()
{
    if (!holdsLibrary_)
        return WriteOutcome::Unreadable;
    try {
        FileRewriter file(path_);
        if (!file.IsOpen())
            return file.IsBusy() ? WriteOutcome::Busy : WriteOutcome::Failed;
        // Under the lock: a copy that changed the library since our load
        // would lose its change if we wrote ours over it.
        std::size_t next = 0;
        const auto unchanged = file.HoldsExactly([this, &next]() -> std::string_view {
            const std::size_t i = next++;
            if (i < fileOrder_.size())
                return RecordById(fileOrder_[i]);
            if (i == fileOrder_.size())
                return std::string_view(loaded_).substr(loaded_.size() - fileTailBytes_);
            return {};
        });
        if (!unchanged)
            return WriteOutcome::Failed;
        if (!*unchanged)
            return WriteOutcome::ChangedElsewhere;
        // Written straight from the records: no second copy of the library.
        for (std::size_t i = 0; i < order_.size(); ++i) {
            if (!file.Write(Record(i)))
                return WriteOutcome::Failed;
        }
        if (!file.Commit())
            return WriteOutcome::Failed;
        // What the file holds now is what the next rewrite must find.
        fileOrder_ = order_;
        fileTailBytes_ = 0;
        return WriteOutcome::Written;
    } catch (const std::bad_alloc&) {
        return WriteOutcome::Failed; // the file stays as it was
    }
}

WriteOutcome PuzzleStore::LastWriteOutcome() const
{
    return lastWrite_;
}

bool PuzzleStore::AddPuzzle(std::string_view puzzle, std::string_view comment)
{
    if (puzzle.size() != kPuzzleBytes)
        return false;
    return AddPuzzles({{std::string(puzzle), std::string(comment)}});
}

bool PuzzleStore::AddPuzzles(const std::vector<std::pair<std::string, std::string>>& records)
{
    for (const auto& record : records) {
        if (record.first.size() != kPuzzleBytes)
            return false;
    }
    for (int attempt = 0; attempt < kAppendAttempts; ++attempt) {
        // A reload that fails leaves the store without the library, and then
        // the rewrite refuses: the library is never replaced by the new
        // records alone.
        if (!LoadPuzzleFile()) {
            lastWrite_ = lastLoad_ == LoadOutcome::Busy ? WriteOutcome::Busy : WriteOutcome::Unreadable;
            return false;
        }
        try {
            changed_.reserve(records.size());
            order_.reserve(order_.size() + records.size());
            for (const auto& [puzzle, comment] : records)
                Append(puzzle + MakeCommentField(comment));
        } catch (const std::bad_alloc&) {
            Clear();
            lastWrite_ = WriteOutcome::Failed;
            return false;
        }
        if (WritePuzzleFile())
            return true;
        if (lastWrite_ != WriteOutcome::ChangedElsewhere)
            return false;
    }
    return false;
}

RecordPartList PuzzleStore::PuzzleList() const
{
    return RecordPartList(*this, 0, kPuzzleBytes);
}

RecordPartList PuzzleStore::CommentList() const
{
    return RecordPartList(*this, kPuzzleBytes, kCommentFieldBytes);
}

std::size_t PuzzleStore::Count() const
{
    return order_.size();
}

std::string_view PuzzleStore::Record(std::size_t i) const
{
    return RecordById(order_.at(i));
}

std::string_view PuzzleStore::RecordById(std::uint32_t id) const
{
    if (id < loadedCount_)
        return std::string_view(loaded_).substr(std::size_t{id} * kRecordBytes, kRecordBytes);
    return changed_[id - loadedCount_];
}

void PuzzleStore::ReplaceComment(std::size_t i, std::string_view comment)
{
    if (i >= order_.size())
        return;
    const std::string field = MakeCommentField(comment);
    // The comment as shown, given back unchanged: the record keeps its
    // bytes, including those after a NUL that the list does not show.
    if (field == MakeCommentField(CommentList()[i]))
        return;
    std::string record(Record(i));
    record.replace(kPuzzleBytes, kCommentFieldBytes, field);
    changed_.push_back(std::move(record));
    order_[i] = loadedCount_ + static_cast<std::uint32_t>(changed_.size() - 1);
}

void PuzzleStore::Remove(std::size_t i)
{
    if (i >= order_.size())
        return;
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(i));
}

void PuzzleStore::Swap(std::size_t i, std::size_t j)
{
    if (i >= order_.size() || j >= order_.size())
        return;
    std::swap(order_[i], order_[j]);
}

const std::string& PuzzleStore::Path() const
{
    return path_;
}

void PuzzleStore::Append(std::string_view record)
{
    changed_.emplace_back(record);
    order_.push_back(loadedCount_ + static_cast<std::uint32_t>(changed_.size() - 1));
}
