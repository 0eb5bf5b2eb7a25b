// The file layer on POSIX systems. open/read/write/close stand in for the
// Win32 calls; a non-blocking flock gives the exclusive access that share
// mode 0 gives on Windows, between running copies of the program.
#include "file_access.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void CloseQuietly(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// What a name stands for: the file a link names, or for a file of the
// program's own the name itself (a link is then no regular file).
int Look(const std::string& path, struct stat& status, FileRole role)
{
    return role == FileRole::Library ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
}

// Opens `path` and takes its lock without waiting; -1 when either fails.
// Only a regular file is opened: a pipe or device of that name is refused
// before the open, and the open never waits (O_NONBLOCK) in case one took
// the file's place in between. A file of the program's own is never opened
// through a link (O_NOFOLLOW).
// The lock must be on the file that `path` names now: a copy that replaced
// the file while we waited for the lock leaves us holding the old one.
// `busy` tells whether it failed only for the lock that another holds;
// `created` whether O_CREAT made the file.
int OpenLocked(const std::string& path, int flags, FileRole role, bool& busy, bool* created = nullptr)
{
    busy = false;
    if (created)
        *created = false;
    struct stat named {};
    if (Look(path, named, role) == 0 && !S_ISREG(named.st_mode))
        return -1;
    const int always = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (role == FileRole::OwnFile ? O_NOFOLLOW : 0);
    int fd = ::open(path.c_str(), (flags & ~O_CREAT) | always);
    if (fd < 0 && errno == ENOENT && (flags & O_CREAT) != 0) {
        fd = ::open(path.c_str(), flags | O_EXCL | always, 0666);
        if (fd >= 0 && created)
            *created = true;
        else if (fd < 0 && errno == EEXIST) // made by another copy just now
            fd = ::open(path.c_str(), (flags & ~O_CREAT) | always);
    }
    if (fd < 0)
        return -1;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        CloseQuietly(fd);
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        CloseQuietly(fd);
        return -1;
    }
    if (Look(path, named, role) != 0 || opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        CloseQuietly(fd);
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1)
        CloseQuietly(fd);
    return fd;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The file a symbolic link points to, so that a rewrite replaces the
// library and not the link. The path itself when it cannot be resolved.
std::string ResolvedPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

std::string DirectoryOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes the rename itself survive a power loss. Best effort.
void SyncDirectory(const std::string& directory)
{
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

struct FileReader::Handle {
    int fd = -1;
    bool busy = false;
};

FileReader::FileReader(const std::string& path, FileRole role) : handle_(std::make_unique<Handle>())
{
    handle_->fd = OpenLocked(path, role == FileRole::Library ? O_RDONLY | O_CREAT : O_RDONLY, role, handle_->busy);
}

FileReader::~FileReader()
{
    CloseQuietly(handle_->fd);
}

bool FileReader::IsOpen() const
{
    return handle_->fd >= 0;
}

bool FileReader::IsBusy() const
{
    return handle_->busy;
}

std::optional<std::size_t> FileReader::Read(char* buffer, std::size_t size)
{
    if (!IsOpen())
        return std::nullopt;
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(handle_->fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::optional<std::uint64_t> FileReader::Size() const
{
    struct stat status {};
    if (!IsOpen() || ::fstat(handle_->fd, &status) != 0)
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

struct FileRewriter::Handle {
    int file = -1;      // the library, held for its lock and read for the change check
    int temporary = -1; // the new content
    bool ownsTemporary = false;
    bool createdFile = false; // the file was missing: removed again without a commit
    bool committed = false;
    bool busy = false;
};

FileRewriter::FileRewriter(const std::string& path, FileRole role)
    : handle_(std::make_unique<Handle>()), path_(role == FileRole::Library ? ResolvedPath(path) : path),
      temporaryPath_(TemporaryPathFor(path_))
{
    // Opening for writing, never creating a library, is what tells a missing
    // or unwritable file. Root may write anything, so a file that grants
    // nobody write permission counts as read-only as well.
    Handle& h = *handle_;
    // Read as well: the content is compared with what was loaded.
    h.file = OpenLocked(path_, role == FileRole::Library ? O_RDWR : O_RDWR | O_CREAT, role, h.busy, &h.createdFile);
    struct stat original {};
    if (h.file < 0 || ::fstat(h.file, &original) != 0
        || (original.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        CloseQuietly(h.file);
        h.createdFile = false;
        return;
    }
    // We hold the lock, so a temporary file that is there was left by a
    // copy that died: start afresh.
    ::unlink(temporaryPath_.c_str());
    h.temporary = ::open(temporaryPath_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (h.temporary < 0) {
        if (h.createdFile)
            ::unlink(path_.c_str());
        h.createdFile = false;
        CloseQuietly(h.file);
        return;
    }
    h.ownsTemporary = true;
    // The new file takes the place of the old one: give it the same owner
    // and mode. The owner can only be changed by root; elsewhere it is ours.
    if (::fchown(h.temporary, original.st_uid, original.st_gid) != 0) {
        // not permitted: the file keeps our own user and group
    }
    if (::fchmod(h.temporary, original.st_mode & 07777) != 0)
        writes_.Fail();
}

FileRewriter::~FileRewriter()
{
    Handle& h = *handle_;
    CloseQuietly(h.temporary);
    if (h.ownsTemporary && !h.committed)
        ::unlink(temporaryPath_.c_str());
    // Still under the lock: the empty file made for this rewrite goes again.
    if (h.createdFile && !h.committed)
        ::unlink(path_.c_str());
    CloseQuietly(h.file);
}

bool FileRewriter::IsOpen() const
{
    return handle_->temporary >= 0;
}

bool FileRewriter::IsBusy() const
{
    return handle_->busy;
}

std::optional<std::size_t> FileRewriter::ReadOriginal(std::uint64_t offset, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t n = ::pread(handle_->file, buffer, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        return static_cast<std::size_t>(n);
    }
}

bool FileRewriter::WriteTemporary(std::string_view bytes)
{
    return WriteAll(handle_->temporary, bytes);
}

bool FileRewriter::ReplaceWithTemporary()
{
    Handle& h = *handle_;
    bool onDisk = ::fsync(h.temporary) == 0;
    onDisk = ::close(h.temporary) == 0 && onDisk;
    h.temporary = -1;
    if (!onDisk || ::rename(temporaryPath_.c_str(), path_.c_str()) != 0)
        return false;
    h.committed = true;
    SyncDirectory(DirectoryOf(path_));
    return true;
}

struct FileReplacement::Handle {
    std::string path;
    std::string temporaryPath;
    int temporary = -1;
    bool committed = false;
};

FileReplacement::FileReplacement(const std::filesystem::path& path) : handle_(std::make_unique<Handle>())
{
    Handle& h = *handle_;
    // Through a symbolic link to the file it names, which is what is replaced.
    h.path = ResolvedPath(path.string());
    // A file that nobody may write is left alone, even where the folder
    // would let us replace it (and even for root).
    struct stat existing {};
    if (::stat(h.path.c_str(), &existing) == 0 && (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return;
    // A name of our own beside the file: never one that is there already.
    for (int attempt = 0; attempt < 100 && h.temporary < 0; ++attempt) {
        h.temporaryPath = h.path + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
        h.temporary = ::open(h.temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (h.temporary < 0 && errno != EEXIST)
            break;
    }
    if (h.temporary < 0)
        return;
    // A file replaced keeps its mode; a new one has the usual mode of a new file.
    if (::stat(h.path.c_str(), &existing) == 0 && ::fchmod(h.temporary, existing.st_mode & 07777) != 0) {
        // not permitted: the new file keeps the mode it was created with
    }
}

FileReplacement::~FileReplacement()
{
    Handle& h = *handle_;
    CloseQuietly(h.temporary);
    if (!h.committed && !h.temporaryPath.empty())
        ::unlink(h.temporaryPath.c_str());
}

bool FileReplacement::IsOpen() const
{
    return handle_->temporary >= 0;
}

bool FileReplacement::WriteTemporary(std::string_view bytes)
{
    return WriteAll(handle_->temporary, bytes);
}

bool FileReplacement::PutInPlace()
{
    Handle& h = *handle_;
    bool onDisk = ::fsync(h.temporary) == 0;
    onDisk = ::close(h.temporary) == 0 && onDisk;
    h.temporary = -1;
    if (!onDisk || ::rename(h.temporaryPath.c_str(), h.path.c_str()) != 0)
        return false;
    h.committed = true;
    SyncDirectory(DirectoryOf(h.path));
    return true;
}
