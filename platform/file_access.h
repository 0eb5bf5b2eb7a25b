#pragma once
// Access to the library file, open only for the span of one load or one
// rewrite and never shared with another running copy of the program; and
// files written whole, such as an export. Win32 file calls on Windows,
// POSIX calls elsewhere. No Qt.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// What a file is to the program. The library is the user's: a symbolic link
// of its name is followed to the file it names, a load creates a missing
// library and a rewrite never does. A file of the program's own beside it
// (the ratings) is never read or written through a link of its name, which
// could name the library itself: a load leaves a missing file missing, and
// a rewrite creates it.
enum class FileRole { Library, OwnFile };

// A file opened for a load: an existing file is opened, a missing library
// is created empty. Nobody else can open it while this object lives. Only a
// regular file is opened: a pipe, device or socket of that name is refused
// at once, never waited on.
class FileReader {
public:
    explicit FileReader(const std::string& path, FileRole role = FileRole::Library);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool IsOpen() const;
    // The open failed only because another operation holds the file now.
    bool IsBusy() const;
    // Reads up to `size` bytes; fewer only at the end of the file.
    // Nothing on a read error.
    std::optional<std::size_t> Read(char* buffer, std::size_t size);
    // The file's size now; nothing when it cannot be told.
    std::optional<std::uint64_t> Size() const;
    // Appends the rest of the file to `bytes`, with room made for it at
    // once; false on a read error. May throw std::bad_alloc.
    bool ReadAll(std::string& bytes);

    struct Handle;
private:
    std::unique_ptr<Handle> handle_;
};

// The buffered writing that FileRewriter and FileReplacement share: bytes
// gathered into large pieces for the temporary file, the first failure
// remembered, the rewrite hook of the tests asked before each write.
class PendingWrites {
public:
    explicit PendingWrites(std::function<bool(std::string_view)> writeTemporary)
        : writeTemporary_(std::move(writeTemporary))
    {
    }
    // True when the bytes were accepted; `open` is the writer's IsOpen().
    bool Write(bool open, std::string_view bytes);
    // The rest to the temporary file, then `putInPlace`; true when both did.
    bool Commit(bool open, const std::function<bool()>& putInPlace);
    void Fail() { failed_ = true; }

private:
    bool Flush();

    std::function<bool(std::string_view)> writeTemporary_;
    std::string pending_;
    std::size_t written_ = 0;
    bool failed_ = false;
};

// A rewrite of an existing file. The new content goes to a temporary file
// beside it and takes the file's place only in Commit, after it is on disk,
// so that the file is always either the old content or the new, whole.
// A missing library is never created (a missing file of the program's own
// is, and removed again without a successful Commit); a read-only file is
// never replaced. Nobody else can open the file while this object lives.
class FileRewriter {
public:
    explicit FileRewriter(const std::string& path, FileRole role = FileRole::Library);
    // Without a successful Commit the file stays as it was and the
    // temporary file is removed.
    ~FileRewriter();
    FileRewriter(const FileRewriter&) = delete;
    FileRewriter& operator=(const FileRewriter&) = delete;

    bool IsOpen() const;
    // The open failed only because another operation holds the file now.
    bool IsBusy() const;
    // Whether the file, as it is now, holds exactly the pieces that
    // `nextPiece` gives one after another (an empty piece ends them);
    // nothing when it could not be read. Asked before writing, under the
    // lock, so that a change made by another copy since our load is never
    // written over.
    std::optional<bool> HoldsExactly(const std::function<std::string_view()>& nextPiece);
    // True when all bytes were accepted (they reach the disk in Commit at
    // the latest).
    bool Write(std::string_view bytes);
    // Puts the new content in the file's place, keeping the file's
    // permissions. True when the file now holds the new content.
    bool Commit();

    struct Handle;
private:
    // The platform's part.
    std::optional<std::size_t> ReadOriginal(std::uint64_t offset, char* buffer, std::size_t size);
    bool WriteTemporary(std::string_view bytes);
    bool ReplaceWithTemporary();

    std::unique_ptr<Handle> handle_;
    std::string path_;
    std::string temporaryPath_;
    PendingWrites writes_{[this](std::string_view bytes) { return WriteTemporary(bytes); }};
};

// A file of any name written whole: the content goes to a temporary file in
// the same folder and takes the file's place only in Commit, once it is on
// disk. Until then an older file of that name stays as it was, and a file
// cut short (a full disk) never takes its place. A read-only file is never
// replaced.
class FileReplacement {
public:
    explicit FileReplacement(const std::filesystem::path& path);
    // Without a successful Commit the temporary file is removed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool IsOpen() const;
    // True when all bytes were accepted (they reach the disk in Commit at
    // the latest).
    bool Write(std::string_view bytes);
    // Puts the new content in the file's place. True when the file now
    // holds the new content.
    bool Commit();

    struct Handle;
private:
    // The platform's part.
    bool WriteTemporary(std::string_view bytes);
    bool PutInPlace();

    std::unique_ptr<Handle> handle_;
    PendingWrites writes_{[this](std::string_view bytes) { return WriteTemporary(bytes); }};
};

// The temporary file that a rewrite of `path` uses. A rewrite that was
// killed leaves it behind; the next rewrite replaces it.
std::string TemporaryPathFor(const std::string& path);

// Test seam, consulted by every rewrite and every file replacement: called with the number of bytes
// written so far before each write and once more before Commit replaces the
// file. Returning false makes that write come up short, or the commit fail.
// An empty function removes the seam.
void SetRewriteHookForTesting(std::function<bool(std::size_t bytesWritten)> hook);
