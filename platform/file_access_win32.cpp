// The file layer on Windows: CreateFileA, ReadFile, WriteFile and
// CloseHandle, always with share mode 0, so that no other process can open
// the file while one operation has it.
#include "file_access.h"

#include <windows.h>

namespace {

void CloseQuietly(HANDLE& handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

// ReplaceFile under Wine fails on relative names; Windows takes either.
std::string FullPath(const std::string& path)
{
    char full[MAX_PATH];
    DWORD n = ::GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH ? std::string(full, n) : path;
}

// Only a file on disk: a pipe or device of that name is refused, and so is
// a link (a reparse point) named as a file of the program's own. `busy`
// tells whether the open failed only because another handle holds the
// file; `created` whether the open made it.
HANDLE OpenRegular(const std::string& path, DWORD access, DWORD disposition, FileRole role, bool& busy,
                   bool* created = nullptr)
{
    busy = false;
    if (created)
        *created = false;
    DWORD refused = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
    if (role == FileRole::OwnFile)
        refused |= FILE_ATTRIBUTE_REPARSE_POINT;
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & refused) != 0)
        return INVALID_HANDLE_VALUE;
    HANDLE file = ::CreateFileA(path.c_str(), access, 0, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = ::GetLastError();
    if (file == INVALID_HANDLE_VALUE)
        busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
    else if (created && disposition == OPEN_ALWAYS)
        *created = error != ERROR_ALREADY_EXISTS;
    if (file != INVALID_HANDLE_VALUE && ::GetFileType(file) != FILE_TYPE_DISK) {
        CloseQuietly(file);
        if (created && *created)
            ::DeleteFileA(path.c_str());
    }
    return file;
}

} // namespace

struct FileReader::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;
    bool busy = false;
};

FileReader::FileReader(const std::string& path, FileRole role) : handle_(std::make_unique<Handle>())
{
    handle_->file = OpenRegular(path, GENERIC_READ, role == FileRole::Library ? OPEN_ALWAYS : OPEN_EXISTING, role,
                                handle_->busy);
}

FileReader::~FileReader()
{
    CloseQuietly(handle_->file);
}

bool FileReader::IsOpen() const
{
    return handle_->file != INVALID_HANDLE_VALUE;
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
        DWORD n = 0;
        if (!::ReadFile(handle_->file, buffer + got, static_cast<DWORD>(size - got), &n, nullptr))
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

std::optional<std::uint64_t> FileReader::Size() const
{
    LARGE_INTEGER size;
    if (!IsOpen() || !::GetFileSizeEx(handle_->file, &size))
        return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

struct FileRewriter::Handle {
    HANDLE file = INVALID_HANDLE_VALUE;      // the library, held so nobody else opens it
    HANDLE temporary = INVALID_HANDLE_VALUE; // the new content
    bool ownsTemporary = false;
    bool createdFile = false; // the file was missing: removed again without a commit
    bool committed = false;
    bool busy = false;
};

FileRewriter::FileRewriter(const std::string& path, FileRole role)
    : handle_(std::make_unique<Handle>()), path_(path), temporaryPath_(TemporaryPathFor(path))
{
    // For writing: this fails for a read-only or held file, and for a
    // missing library. It is not emptied; the content is replaced whole in
    // Commit. It is read for the change check.
    Handle& h = *handle_;
    h.file = OpenRegular(path, GENERIC_READ | GENERIC_WRITE, role == FileRole::Library ? OPEN_EXISTING : OPEN_ALWAYS,
                         role, h.busy, &h.createdFile);
    if (h.file == INVALID_HANDLE_VALUE)
        return;
    // Holding the file, we are the only copy that writes the temporary
    // file; one that is there was left by a copy that died. It is removed,
    // never written through, and made anew.
    ::DeleteFileA(temporaryPath_.c_str());
    h.temporary = ::CreateFileA(temporaryPath_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h.temporary == INVALID_HANDLE_VALUE)
        return;
    h.ownsTemporary = true;
}

FileRewriter::~FileRewriter()
{
    Handle& h = *handle_;
    CloseQuietly(h.temporary);
    if (h.ownsTemporary && !h.committed)
        ::DeleteFileA(temporaryPath_.c_str());
    CloseQuietly(h.file);
    // The empty file made for this rewrite goes again.
    if (h.createdFile && !h.committed)
        ::DeleteFileA(path_.c_str());
}

bool FileRewriter::IsOpen() const
{
    return handle_->temporary != INVALID_HANDLE_VALUE;
}

bool FileRewriter::IsBusy() const
{
    return handle_->busy;
}

std::optional<std::size_t> FileRewriter::ReadOriginal(std::uint64_t offset, char* buffer, std::size_t size)
{
    LARGE_INTEGER position;
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(handle_->file, position, nullptr, FILE_BEGIN))
        return std::nullopt;
    DWORD n = 0;
    if (!::ReadFile(handle_->file, buffer, static_cast<DWORD>(size), &n, nullptr))
        return std::nullopt;
    return n;
}

bool FileRewriter::WriteTemporary(std::string_view bytes)
{
    DWORD n = 0;
    return ::WriteFile(handle_->temporary, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr)
           && n == bytes.size();
}

bool FileRewriter::ReplaceWithTemporary()
{
    Handle& h = *handle_;
    bool onDisk = ::FlushFileBuffers(h.temporary) != 0;
    onDisk = ::CloseHandle(h.temporary) != 0 && onDisk;
    h.temporary = INVALID_HANDLE_VALUE;
    // ReplaceFile needs the library closed; it keeps the library's
    // attributes and security on the new content.
    CloseQuietly(h.file);
    if (!onDisk)
        return false;
    const std::string library = FullPath(path_);
    const std::string temporary = FullPath(temporaryPath_);
    if (::ReplaceFileA(library.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                       nullptr, nullptr)) {
        h.committed = true;
        return true;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        // The old library is gone already and only the temporary file
        // holds the content: move it into place, and never delete it.
        h.committed = true;
        return ::MoveFileExA(temporary.c_str(), library.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               != 0;
    }
    return false;
}

struct FileReplacement::Handle {
    std::wstring path;
    std::wstring temporaryPath;
    HANDLE temporary = INVALID_HANDLE_VALUE;
    bool committed = false;
};

FileReplacement::FileReplacement(const std::filesystem::path& path) : handle_(std::make_unique<Handle>())
{
    Handle& h = *handle_;
    std::error_code error;
    h.path = std::filesystem::absolute(path, error).wstring();
    if (error)
        h.path = path.wstring();
    // A read-only file is left alone (a move over it is not refused everywhere).
    const DWORD attributes = ::GetFileAttributesW(h.path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return;
    // A name of our own beside the file: never one that is there already.
    for (int attempt = 0; attempt < 100 && h.temporary == INVALID_HANDLE_VALUE; ++attempt) {
        h.temporaryPath = h.path + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(attempt)
                          + L".tmp";
        h.temporary = ::CreateFileW(h.temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h.temporary == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
}

FileReplacement::~FileReplacement()
{
    Handle& h = *handle_;
    CloseQuietly(h.temporary);
    if (!h.committed && !h.temporaryPath.empty())
        ::DeleteFileW(h.temporaryPath.c_str());
}

bool FileReplacement::IsOpen() const
{
    return handle_->temporary != INVALID_HANDLE_VALUE;
}

bool FileReplacement::WriteTemporary(std::string_view bytes)
{
    DWORD n = 0;
    return ::WriteFile(handle_->temporary, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr)
           && n == bytes.size();
}

bool FileReplacement::PutInPlace()
{
    Handle& h = *handle_;
    bool onDisk = ::FlushFileBuffers(h.temporary) != 0;
    onDisk = ::CloseHandle(h.temporary) != 0 && onDisk;
    h.temporary = INVALID_HANDLE_VALUE;
    if (!onDisk
        || !::MoveFileExW(h.temporaryPath.c_str(), h.path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return false;
    h.committed = true;
    return true;
}
