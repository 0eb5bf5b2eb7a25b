// The parts of the file layer that every platform shares.
#include "file_access.h"

#include <algorithm>
#include <utility>

namespace {

// Write holds bytes back until 1 MiB has gathered, then hands them to the temporary file in one
// call.
constexpr std::size_t kWritePiece = 1 << 20;
constexpr std::size_t kReadPiece = 1 << 20;

std::function<bool(std::size_t)>& RewriteHook()
{
    // One hook for every rewrite and replacement in the process; an empty function means no seam.
    static std::function<bool(std::size_t)> hook;
    return hook;
}

bool RewriteHookAllows(std::size_t bytesWritten)
{
    const auto& hook = RewriteHook();
    return !hook || hook(bytesWritten);
}

} // namespace

std::string TemporaryPathFor(const std::string& path)
{
    return path + ".tmp";
}

void SetRewriteHookForTesting(std::function<bool(std::size_t bytesWritten)> hook)
{
    RewriteHook() = std::move(hook);
}

std::optional<bool> FileRewriter::HoldsExactly(const std::function<std::string_view()>& nextPiece)
{
    if (!IsOpen())
        return std::nullopt;
    // 64 KiB at a time; a piece that spans reads is compared in parts, e.g. a 100 KiB piece
    // against reads of 65536 and then 36864 bytes.
    char buffer[1 << 16];
    std::uint64_t offset = 0;
    std::string_view piece = nextPiece();
    for (;;) {
        const auto got = ReadOriginal(offset, buffer, sizeof buffer);
        if (!got)
            return std::nullopt;
        if (*got == 0)
            return piece.empty(); // the file ends: so must the pieces
        offset += *got;
        std::string_view read(buffer, *got);
        while (!read.empty()) {
            if (piece.empty())
                return false; // the file is longer
            const std::size_t n = std::min(piece.size(), read.size());
            if (piece.substr(0, n) != read.substr(0, n))
                return false;
            piece.remove_prefix(n);
            read.remove_prefix(n);
            if (piece.empty())
                piece = nextPiece();
        }
    }
}

bool FileReader::ReadAll(std::string& bytes)
{
    // Room for the whole file at once; the reads go on to its real end.
    if (const auto size = Size())
        bytes.reserve(bytes.size() + static_cast<std::size_t>(*size) + kReadPiece);
    // With a 3 MiB file, 4 MiB is reserved: three full reads, then a fourth of 0 bytes stops the
    // loop, all without reallocating.
    for (;;) {
        const std::size_t before = bytes.size();
        bytes.resize(before + kReadPiece);
        const auto got = Read(bytes.data() + before, kReadPiece);
        // The placeholder bytes are dropped before the failure check, so a failed read leaves
        // nothing behind that it did not read.
        bytes.resize(before + got.value_or(0));
        if (!got)
            return false;
        if (*got < kReadPiece)
            break;
    }
    // A file that grew while it was read leaves the buffer larger.
    if (bytes.capacity() > bytes.size() + 2 * kReadPiece)
        bytes.shrink_to_fit();
    return true;
}

bool PendingWrites::Write(bool open, std::string_view bytes)
{
    // Once failed, every later write and the commit fail; the hook sees the bytes accepted so far,
    // not those already on disk.
    if (!open || failed_ || !RewriteHookAllows(written_)) {
        failed_ = true;
        return false;
    }
    pending_ += bytes;
    written_ += bytes.size();
    if (pending_.size() >= kWritePiece)
        return Flush();
    return true;
}

bool PendingWrites::Flush()
{
    // The gathered bytes are dropped even when the write fails, since the failure is kept anyway.
    if (!pending_.empty() && !writeTemporary_(pending_))
        failed_ = true;
    pending_.clear();
    return !failed_;
}

bool PendingWrites::Commit(bool open, const std::function<bool()>& putInPlace)
{
    // The hook is asked once more here, and the last partial piece reaches the temporary file
    // before anything is put in place.
    if (!open || failed_ || !RewriteHookAllows(written_) || !Flush())
        return false;
    if (!putInPlace()) {
        failed_ = true;
        return false;
    }
    return true;
}

bool FileRewriter::Write(std::string_view bytes)
{
    return writes_.Write(IsOpen(), bytes);
}

bool FileRewriter::Commit()
{
    return writes_.Commit(IsOpen(), [this] { return ReplaceWithTemporary(); });
}

bool FileReplacement::Write(std::string_view bytes)
{
    return writes_.Write(IsOpen(), bytes);
}

bool FileReplacement::Commit()
{
    return writes_.Commit(IsOpen(), [this] { return PutInPlace(); });
}
