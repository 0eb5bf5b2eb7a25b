// Import and export of the library as puzzle text.
#include "library_transfer.h"

#include "code_page_932.h"
#include "file_access.h"
#include "puzzle_text.h"

#include <algorithm>
#include <fstream>
#include <new>
#include <system_error>
#include <thread>

namespace {

// How many skipped line numbers a message names.
constexpr std::size_t kLinesNamed = 5;

// How often a busy library is tried again while waiting for it.
constexpr std::chrono::milliseconds kBusyRetry{50};

// Runs `attempt` until it no longer finds the library busy, or the wait is
// over. True when the last attempt did not find it busy.
template <typename Attempt>
bool WaitWhileBusy(Attempt attempt)
{
    const auto giveUp = std::chrono::steady_clock::now() + kLibraryBusyWait;
    while (attempt()) {
        if (std::chrono::steady_clock::now() >= giveUp)
            return false;
        std::this_thread::sleep_for(kBusyRetry);
    }
    return true;
}

bool IsLeadByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// A comment that ends in the first half of a double-byte character (a field
// cut in the middle of one) without that half: it is no character, and as
// text it would come back as a '?'.
std::string_view WithoutHalfCharacter(std::string_view comment)
{
    std::size_t i = 0;
    while (i + 1 < comment.size())
        i += IsLeadByte(comment[i]) ? 2 : 1;
    if (i + 1 == comment.size() && IsLeadByte(comment[i]))
        comment.remove_suffix(1);
    return comment;
}

// The comment text of a comment field: up to a NUL, without CR LF and the
// spaces that pad it, as UTF-8.
std::string CommentText(std::string_view field)
{
    field = field.substr(0, field.find('\0'));
    while (!field.empty() && (field.back() == ' ' || field.back() == '\r' || field.back() == '\n'))
        field.remove_suffix(1);
    return CodePage932ToUtf8(WithoutHalfCharacter(field));
}

bool IsRegularOrMissing(const std::filesystem::path& file)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    return status.type() == std::filesystem::file_type::not_found
           || status.type() == std::filesystem::file_type::regular;
}

} // namespace

ImportResult ImportPuzzleText(PuzzleStore& store, std::string_view fileBytes)
{
    ImportResult result;
    // UTF-16 holds NUL bytes in every ASCII character: only its text tells.
    const auto encoding = DetectEncoding(fileBytes);
    const bool utf16 = encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
    if (!utf16 && fileBytes.find('\0') != std::string_view::npos) {
        result.status = ImportResult::Status::NotText;
        return result;
    }
    try {
        const std::string text = TextAsUtf8(fileBytes);
        if (text.find('\0') != std::string::npos) {
            result.status = ImportResult::Status::NotText;
            return result;
        }
        const PuzzleTextScan scan = ReadPuzzleText(text);
        result.skipped = scan.skippedCount;
        result.firstSkippedLines.assign(scan.skippedLines.begin(),
                                        scan.skippedLines.begin()
                                            + static_cast<std::ptrdiff_t>(std::min(kLinesNamed, scan.skippedLines.size())));
        if (scan.puzzles.empty())
            return result;
        std::vector<std::pair<std::string, std::string>> records;
        records.reserve(scan.puzzles.size());
        for (const ParsedPuzzle& puzzle : scan.puzzles)
            records.emplace_back(puzzle.puzzle, Utf8ToCodePage932(puzzle.comment));
        bool added = false;
        WaitWhileBusy([&] {
            added = store.AddPuzzles(records);
            return !added && store.LastWriteOutcome() == WriteOutcome::Busy;
        });
        if (!added) {
            // The reload failed, or the rewrite: either way the file is as it was.
            switch (store.LastWriteOutcome()) {
            case WriteOutcome::Unreadable:
                result.status = ImportResult::Status::LibraryUnreadable;
                break;
            case WriteOutcome::Busy:
                result.status = ImportResult::Status::LibraryBusy;
                break;
            default:
                result.status = ImportResult::Status::LibraryNotWritten;
                break;
            }
            return result;
        }
        result.imported = records.size();
    } catch (const std::bad_alloc&) {
        result.status = ImportResult::Status::LibraryNotWritten;
    }
    return result;
}

ImportResult ImportPuzzleFile(PuzzleStore& store, const std::filesystem::path& file)
{
    ImportResult result;
    std::error_code error;
    // The library read into itself would hold every record twice.
    if (std::filesystem::equivalent(file, store.Path(), error)) {
        result.status = ImportResult::Status::FileIsTheLibrary;
        return result;
    }
    // A pipe or device would block the read or never end.
    const auto status = std::filesystem::status(file, error);
    if (error || status.type() != std::filesystem::file_type::regular) {
        result.status = ImportResult::Status::FileUnreadable;
        return result;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        result.status = ImportResult::Status::FileUnreadable;
        return result;
    }
    if (size > kImportFileLimit) {
        result.status = ImportResult::Status::TooLarge;
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
        if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(size))) {
            result.status = ImportResult::Status::FileUnreadable;
            return result;
        }
        // A file that grew since we asked its size: the rest too, within the limit.
        char extra[4096];
        while (in.read(extra, sizeof extra) || in.gcount() > 0) {
            bytes.append(extra, static_cast<std::size_t>(in.gcount()));
            if (bytes.size() > kImportFileLimit) {
                result.status = ImportResult::Status::TooLarge;
                return result;
            }
        }
    } catch (const std::bad_alloc&) {
        result.status = ImportResult::Status::TooLarge;
        return result;
    }
    return ImportPuzzleText(store, bytes);
}

namespace {

// Record i as one line of an export file, CR LF included.
std::string ExportRecordLine(const PuzzleStore& store, std::size_t i)
{
    const std::string_view record = store.Record(i);
    return ExportLine(record.substr(0, kPuzzleBytes), CommentText(record.substr(kPuzzleBytes))) + "\r\n";
}

} // namespace

std::string ExportText(const PuzzleStore& store)
{
    std::string text;
    text.reserve(store.Count() * (kPuzzleBytes + 40));
    for (std::size_t i = 0; i < store.Count(); ++i)
        text += ExportRecordLine(store, i);
    return text;
}

ExportResult ExportLibrary(PuzzleStore& store, const std::filesystem::path& file)
{
    ExportResult result;
    bool loaded = false;
    WaitWhileBusy([&] {
        loaded = store.LoadPuzzleFile();
        return !loaded && store.LastLoadOutcome() == LoadOutcome::Busy;
    });
    if (!loaded) {
        result.status = store.LastLoadOutcome() == LoadOutcome::Busy ? ExportResult::Status::LibraryBusy
                                                                     : ExportResult::Status::LibraryUnreadable;
        return result;
    }
    // Text written over the library would lose every record.
    std::error_code error;
    if (std::filesystem::equivalent(file, store.Path(), error)) {
        result.status = ExportResult::Status::FileIsTheLibrary;
        return result;
    }
    // Writing to a pipe or device could block for ever.
    if (!IsRegularOrMissing(file)) {
        result.status = ExportResult::Status::FileNotWritten;
        return result;
    }
    try {
        // Written aside and put in place whole: a full disk leaves no file
        // cut short, and an older file of that name stays as it was.
        FileReplacement out(file);
        bool written = out.IsOpen();
        for (std::size_t i = 0; written && i < store.Count(); ++i)
            written = out.Write(ExportRecordLine(store, i));
        if (!written || !out.Commit()) {
            result.status = ExportResult::Status::FileNotWritten;
            return result;
        }
    } catch (const std::bad_alloc&) {
        result.status = ExportResult::Status::FileNotWritten;
        return result;
    }
    result.exported = store.Count();
    return result;
}

