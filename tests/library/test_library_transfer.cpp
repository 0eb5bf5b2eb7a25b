// Import of puzzle files into the library, export of the library, and both
// from the command line.
#include "library_fixture.h"

#include "file_access.h"
#include "library_transfer.h"

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

// The first sample puzzle as import text, with '.' for each empty cell.
const std::string kDots = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
// The same cells as the library stores them: 81 bytes, with a space for each empty cell.
const std::string kPuzzle = [] {
    std::string p = kDots;
    for (char& c : p)
        c = c == '.' ? ' ' : c;
    return p;
}();

// One library record: the 81 cell bytes, then the 58-byte comment field and CR LF.
std::string RecordOf(const std::string& puzzle, const std::string& commentCp932)
{
    return puzzle + MakeCommentField(commentCp932);
}

// "第１２問　難易度" in code page 932: full-width digits and an ideographic space.
const std::string kFullWidthCommentCp932 = "\x91\xE6\x82\x50\x82\x51\x96\xE2\x81\x40\x93\xEF\x88\xD5\x93\x78";

// The text as UTF-16, little-endian, with its byte order mark (ASCII only).
std::string Utf16LittleEndian(const std::string& ascii)
{
    // The little-endian byte order mark, then each ASCII byte followed by a zero byte, which
    // together form its UTF-16 code unit.
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

struct ImportCase {
    const char* name;
    std::string file;
    // The exact bytes expected after the two existing records.
    std::string appended; // the records the library gains
    ImportResult::Status status;
    std::size_t imported;
    std::size_t skipped;
    // The one-based numbers of the first skipped lines. In BadLinesAreCounted, seven lines are
    // skipped (1, 3, 4, 6, 7, 8 and 9), and only the first five are listed.
    std::vector<std::size_t> lines;
};

class ImportTest : public LibraryTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportTest, AppendsEveryPuzzleFoundWithOneRewrite)
{
    const ImportCase& c = GetParam();
    // Two records are already in the library, and every case checks that they stay first and
    // unchanged.
    WriteBytes(Records(2));
    PuzzleStore store;
    // The store is not loaded first; the import reads the library and appends the new records to
    // it in one rewrite.
    const ImportResult result = ImportPuzzleText(store, c.file);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.imported, c.imported);
    EXPECT_EQ(result.skipped, c.skipped);
    EXPECT_EQ(result.firstSkippedLines, c.lines);
    EXPECT_EQ(ReadBytes(), Records(2) + c.appended);
}

using Status = ImportResult::Status;

// A UTF-8 comment is stored as code page 932 bytes, and a code page 932 comment is kept as
// written. Characters the code page lacks, and bytes valid in neither encoding, become '?', so in
// NeitherUtf8NorShiftJis the space after \x81 stays. Givens are not checked for clashes. A line
// with no given, or with a run of cells longer or shorter than 81, is skipped and counted. A file
// with a NUL byte is NotText and counts nothing.
INSTANTIATE_TEST_SUITE_P(
    Files, ImportTest,
    ::testing::Values(
        ImportCase{"OneLineWithComment", kDots + " # easy\n", RecordOf(kPuzzle, "easy"), Status::Imported, 1, 0, {}},
        ImportCase{"Utf8JapaneseComment", kDots + " #\xE9\x9B\xA3\xE5\x95\x8F\n", RecordOf(kPuzzle, "\x93\xEF\x96\xE2"),
                   Status::Imported, 1, 0, {}},
        ImportCase{"ShiftJisComment", kDots + " \x93\xEF\x96\xE2\r\n", RecordOf(kPuzzle, "\x93\xEF\x96\xE2"),
                   Status::Imported, 1, 0, {}},
        ImportCase{"SdkComment", "#A author\n#C from sdk\n[Puzzle]\n" + [] {
                       // Nine rows of nine cells follow the [Puzzle] heading. The comment comes
                       // from the #C line; the #A line is not kept.
                       std::string rows;
                       for (int r = 0; r < 9; ++r)
                           rows += kDots.substr(static_cast<std::size_t>(r) * 9, 9) + "\n";
                       return rows;
                   }(),
                   RecordOf(kPuzzle, "from sdk"), Status::Imported, 1, 0, {}},
        ImportCase{"LongCommentIsCut", kDots + " " + std::string(100, 'c'), RecordOf(kPuzzle, std::string(58, 'c')),
                   Status::Imported, 1, 0, {}},
        ImportCase{"CharacterOutsideTheCodePage", kDots + " a\xF0\x9F\x98\x80z", RecordOf(kPuzzle, "a?z"),
                   Status::Imported, 1, 0, {}},
        ImportCase{"NeitherUtf8NorShiftJis", kDots + " a\x81\x20z\xFF", RecordOf(kPuzzle, "a? z?"),
                   Status::Imported, 1, 0, {}},
        ImportCase{"RepeatedGivensAccepted", "55" + kDots.substr(2), RecordOf("55" + kPuzzle.substr(2), ""),
                   Status::Imported, 1, 0, {}},
        ImportCase{"BadLinesAreCounted", "x\n" + kDots + "\ny\nz\n" + kDots + " # two\n1\n2\n3\n4\n",
                   RecordOf(kPuzzle, "") + RecordOf(kPuzzle, "two"), Status::Imported, 2, 7, {1, 3, 4, 6, 7}},
        ImportCase{"NoPuzzle", "nothing\n", "", Status::Imported, 0, 1, {1}},
        ImportCase{"EmptyFile", "", "", Status::Imported, 0, 0, {}},
        ImportCase{"Binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10) + kDots, "", Status::NotText, 0, 0, {}},
        // Comments are kept as written; only the cells are read with
        // full-width forms as ASCII.
        ImportCase{"Utf8CommentWithFullWidthForms", kDots + " 第１２問　難易度\n", RecordOf(kPuzzle, kFullWidthCommentCp932),
                   Status::Imported, 1, 0, {}},
        ImportCase{"ShiftJisCommentWithFullWidthForms", kDots + " " + kFullWidthCommentCp932 + "\r\n",
                   RecordOf(kPuzzle, kFullWidthCommentCp932), Status::Imported, 1, 0, {}},
        ImportCase{"ShiftJisHalfWidthKatakanaThatIsAlsoUtf8", kDots + " \xCF\xB2\xC5\xBD\r\n" + kDots + "\r\n",
                   RecordOf(kPuzzle, "\xCF\xB2\xC5\xBD") + RecordOf(kPuzzle, ""), Status::Imported, 2, 0, {}},
        ImportCase{"HeadingsInBrackets", "[Easy]\n" + kDots + "\n[1]\n" + kDots + " # b\n[Puzzle]\n" + kDots + "\n",
                   RecordOf(kPuzzle, "") + RecordOf(kPuzzle, "b") + RecordOf(kPuzzle, ""), Status::Imported, 3, 0, {}},
        ImportCase{"EmptyBoardsAreNoPuzzles", std::string(81, 'x') + "\n" + std::string(81, '_') + " # none\n"
                                                  + std::string(100, 'X') + "\n" + std::string(81, '.') + "\n",
                   "", Status::Imported, 0, 4, {1, 2, 3, 4}},
        ImportCase{"CellRunsLongerThanABoard", kDots + "x\n" + kDots.substr(1) + " comment\n" + kDots + "ABCDEFG\n",
                   "", Status::Imported, 0, 3, {1, 2, 3}},
        ImportCase{"Utf16WithByteOrderMark", Utf16LittleEndian(kDots + " # one\r\n" + kDots + "\r\n"),
                   RecordOf(kPuzzle, "one") + RecordOf(kPuzzle, ""), Status::Imported, 2, 0, {}},
        ImportCase{"Utf16WithANulCharacter", Utf16LittleEndian(kDots + std::string(1, '\0')), "", Status::NotText, 0, 0,
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

using TransferTest = LibraryTest;

TEST_F(TransferTest, AnImportThatFailsPartWayLeavesTheLibraryUnchanged)
{
    WriteBytes(Records(2));
    std::string file;
    for (int i = 0; i < 50; ++i)
        file += kDots + "\n";
    // The rewrite fails after 20 records were written.
    SetRewriteHookForTesting([](std::size_t written) { return written < 20 * kRecordBytes; });
    PuzzleStore store;
    const ImportResult result = ImportPuzzleText(store, file);
    SetRewriteHookForTesting({});
    // Twenty records reach the rewrite before the hook fails, yet the import reports no puzzle
    // imported, and the library keeps its two records.
    EXPECT_EQ(result.status, Status::LibraryNotWritten);
    EXPECT_EQ(result.imported, 0u);
    EXPECT_EQ(ReadBytes(), Records(2));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

TEST_F(TransferTest, TheWholeImportIsOneRewrite)
{
    WriteBytes(Records(2));
    std::string file;
    for (int i = 0; i < 50; ++i)
        file += kDots + " # " + std::to_string(i) + "\n";
    int rewrites = 0;
    // Every rewrite starts with nothing written yet.
    SetRewriteHookForTesting([&rewrites](std::size_t written) {
        // Counting the calls where nothing has been written yet gives one count per rewrite, so
        // the 50 appended puzzles must count as 1.
        rewrites += written == 0 ? 1 : 0;
        return true;
    });
    PuzzleStore store;
    const ImportResult result = ImportPuzzleText(store, file);
    SetRewriteHookForTesting({});
    EXPECT_EQ(result.imported, 50u);
    EXPECT_EQ(rewrites, 1);
    // 52 records: the two already there and the 50 imported.
    EXPECT_EQ(ReadBytes().size(), 52 * kRecordBytes);
}

TEST_F(TransferTest, AFileOverTheLimitIsRefusedUnread)
{
    WriteBytes(Records(1));
    WriteBytes(kDots + "\n", "big.txt");
    // Makes the file 100 MB without writing its bytes. The import is refused as TooLarge, and the
    // library is not touched.
    std::filesystem::resize_file("big.txt", 100u << 20); // 100 MB, sparse
    PuzzleStore store;
    const ImportResult result = ImportPuzzleFile(store, "big.txt");
    EXPECT_EQ(result.status, Status::TooLarge);
    EXPECT_EQ(ReadBytes(), Records(1));
}

TEST_F(TransferTest, AMissingFileIsTold)
{
    PuzzleStore store;
    EXPECT_EQ(ImportPuzzleFile(store, "missing.txt").status, Status::FileUnreadable);
    // A directory cannot be read as a file, so "." gets the same status as a missing name.
    EXPECT_EQ(ImportPuzzleFile(store, ".").status, Status::FileUnreadable);
}

#ifndef _WIN32
TEST_F(TransferTest, APipeIsNeverWaitedOn)
{
    // Opening a FIFO for reading blocks until a writer appears, so the test would hang if an
    // import or export opened it like a plain file.
    ASSERT_EQ(::mkfifo("pipe.txt", 0666), 0);
    PuzzleStore store;
    EXPECT_EQ(ImportPuzzleFile(store, "pipe.txt").status, Status::FileUnreadable);
    EXPECT_EQ(ExportLibrary(store, "pipe.txt").status, ExportResult::Status::FileNotWritten);

    std::filesystem::remove("pipe.txt");
    std::filesystem::remove("sudoku.db");
    // Now the library itself is a FIFO, which both the import and the export report as
    // LibraryUnreadable.
    ASSERT_EQ(::mkfifo("sudoku.db", 0666), 0);
    WriteBytes(kDots + "\n", "one.txt");
    EXPECT_EQ(ImportPuzzleFile(store, "one.txt").status, Status::LibraryUnreadable);
    EXPECT_EQ(ExportLibrary(store, "out.txt").status, ExportResult::Status::LibraryUnreadable);
}
#endif

TEST_F(TransferTest, ExportWritesOneLinePerRecord)
{
    // Three records: one with a plain comment, an empty board, and one with a code page 932
    // comment.
    WriteBytes(RecordOf(kPuzzle, "easy") + RecordOf(std::string(81, ' '), "") + RecordOf(kPuzzle, "\x93\xEF\x96\xE2"));
    PuzzleStore store;
    const ExportResult result = ExportLibrary(store, "out.txt");
    EXPECT_EQ(result.status, ExportResult::Status::Exported);
    EXPECT_EQ(result.exported, 3u);
    // Each line is the cells with '.' for empty, then " # " and the comment in UTF-8 if there is
    // one, ending in CR LF. The empty board still gets a line of 81 dots.
    EXPECT_EQ(ReadBytes("out.txt"), kDots + " # easy\r\n" + std::string(81, '.') + "\r\n" + kDots
                                        + " # \xE9\x9B\xA3\xE5\x95\x8F\r\n");
}

TEST_F(TransferTest, ExportReadBackByTheImportGivesTheSameRecords)
{
    const std::string first = RecordOf(kPuzzle, "easy");
    // An empty board is written, but read back it is no puzzle.
    const std::string emptyBoard = RecordOf(std::string(81, ' '), "");
    // A comment that starts with spaces and holds a '#' has to come back whole, so the import must
    // take everything after the first " # " as the comment.
    const std::string rest = RecordOf("9" + kPuzzle.substr(1), "  starts with spaces # and has a hash")
                             + RecordOf(kPuzzle, "\x93\xEF\x96\xE2\x82\xCC\x96\xE2\x91\xE8")
                             + RecordOf(kPuzzle, kFullWidthCommentCp932) + Records(3);
    WriteBytes(first + emptyBoard + rest);
    PuzzleStore store;
    ASSERT_EQ(ExportLibrary(store, "out.txt").status, ExportResult::Status::Exported);

    // With the library removed, the import builds a new one from out.txt alone.
    std::filesystem::remove("sudoku.db");
    const ImportResult result = ImportPuzzleFile(store, "out.txt");
    EXPECT_EQ(result.status, Status::Imported);
    EXPECT_EQ(result.imported, 7u);
    EXPECT_EQ(result.skipped, 1u);
    EXPECT_EQ(result.firstSkippedLines, std::vector<std::size_t>{2});
    EXPECT_EQ(ReadBytes(), first + rest);
}

TEST_F(TransferTest, ImportOfTheLibraryItselfIsRefused)
{
    WriteBytes(Records(2));
    std::filesystem::create_directory("sub");
    // Three spellings of the same path; each is recognised as the library, which is left as it
    // was.
    for (const char* name : {"sudoku.db", "./sudoku.db", "sub/../sudoku.db"}) {
        PuzzleStore store;
        EXPECT_EQ(ImportPuzzleFile(store, name).status, Status::FileIsTheLibrary) << name;
        EXPECT_EQ(ReadBytes(), Records(2));
    }
}

// A record whose comment field was cut inside a double-byte character
// comes back without that half, not with a '?' in its place.
TEST_F(TransferTest, AHalfCharacterAtTheEndOfACommentIsLeftOut)
{
    // 2 + 55 = 57 bytes are kept. The 58th comment byte is the lead byte \x93 on its own, which
    // with CR LF makes a 60-byte field.
    const std::string kept = "\x93\xEF" + std::string(55, 'a'); // 57 bytes
    WriteBytes(kPuzzle + kept + "\x93\r\n");
    PuzzleStore store;
    ASSERT_EQ(ExportLibrary(store, "out.txt").status, ExportResult::Status::Exported);
    // The whole character at the start is written in UTF-8, and the lone byte is dropped.
    EXPECT_EQ(ReadBytes("out.txt"), kDots + " # \xE9\x9B\xA3" + std::string(55, 'a') + "\r\n");

    std::filesystem::remove("sudoku.db");
    ASSERT_EQ(ImportPuzzleFile(store, "out.txt").imported, 1u);
    // Importing the text back gives the 57 bytes, padded with one space to the field length.
    EXPECT_EQ(ReadBytes(), RecordOf(kPuzzle, kept));
}

// An export that fails (a full disk) before its first byte, part-way or
// when the file is put in place.
class FailingExportTest : public LibraryTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FailingExportTest, LeavesAnOlderFileAsItWasAndNoOtherFile)
{
    WriteBytes(Records(3));
    const std::string older = kDots + " # an older export\r\n";
    WriteBytes(older, "out.txt");
    const std::size_t failAt = GetParam();
    // Export writes go through the same hook. Each line is 95 bytes: 81 cells, " # comment N" (12
    // bytes) and CR LF. So 3 * 95 fails only when the finished file is put in place.
    SetRewriteHookForTesting([failAt](std::size_t written) { return written < failAt; });
    PuzzleStore store;
    const ExportResult toOld = ExportLibrary(store, "out.txt");
    const ExportResult toNew = ExportLibrary(store, "new.txt");
    SetRewriteHookForTesting({});
    EXPECT_EQ(toOld.status, ExportResult::Status::FileNotWritten);
    EXPECT_EQ(toNew.status, ExportResult::Status::FileNotWritten);
    // The failed export to out.txt leaves the older export byte for byte.
    EXPECT_EQ(ReadBytes("out.txt"), older);
    EXPECT_EQ(ReadBytes(), Records(3));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    // Only the two files that were there remain: the failed export to new.txt left no file and no
    // temporary file.
    EXPECT_EQ(files, (std::vector<std::string>{"out.txt", "sudoku.db"}));
}

// Before any byte; after the first line; after the last of the three lines
// of 95 bytes, when the file is put in place.
INSTANTIATE_TEST_SUITE_P(FailPoints, FailingExportTest, ::testing::Values(0u, 1u, 3 * 95u));

TEST_F(TransferTest, ExportReplacesAnOlderFileWhole)
{
    WriteBytes(Records(1));
    // A 5000-byte file, longer than the new export, so any leftover tail would show.
    WriteBytes(std::string(5000, 'o'), "out.txt");
    PuzzleStore store;
    ASSERT_EQ(ExportLibrary(store, "out.txt").status, ExportResult::Status::Exported);
    // Records(1) holds 81 '1' cells and the comment "comment 1".
    EXPECT_EQ(ReadBytes("out.txt"), std::string(81, '1') + " # comment 1\r\n");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("."))
        ++files;
    // Two entries, sudoku.db and out.txt, so no temporary file is left behind.
    EXPECT_EQ(files, 2u);
}

// Another operation holds sudoku.db: an import or export waits for it a
// while, and says it is busy, not unreadable, if it stays held.
struct BusyCase {
    const char* name;
    bool import;
};

class BusyLibraryTest : public LibraryTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyLibraryTest, IsWaitedForAndThenToldAsBusy)
{
    WriteBytes(Records(2));
    WriteBytes(kDots + "\n", "in.txt");
    PuzzleStore store;
    const auto start = std::chrono::steady_clock::now();
    {
        // Held for the whole call; the operation retries until kLibraryBusyWait has passed and
        // then reports LibraryBusy.
        FileReader holder("sudoku.db");
        ASSERT_TRUE(holder.IsOpen());
        if (GetParam().import) {
            const ImportResult result = ImportPuzzleFile(store, "in.txt");
            EXPECT_EQ(result.status, Status::LibraryBusy);
        } else {
            const ExportResult result = ExportLibrary(store, "out.txt");
            EXPECT_EQ(result.status, ExportResult::Status::LibraryBusy);
        }
    }
    // The time taken shows that the operation waited the full kLibraryBusyWait before giving up.
    EXPECT_GE(std::chrono::steady_clock::now() - start, kLibraryBusyWait);
    EXPECT_EQ(ReadBytes(), Records(2));
    // Neither operation creates out.txt while the library is busy.
    EXPECT_FALSE(Exists("out.txt"));
}

TEST_P(BusyLibraryTest, GoesAheadWhenTheLibraryIsFreedInTime)
{
    WriteBytes(Records(2));
    WriteBytes(kDots + "\n", "in.txt");
    auto holder = std::make_unique<FileReader>("sudoku.db");
    ASSERT_TRUE(holder->IsOpen());
    // Frees the library after a tenth of the wait, while the operation is still retrying.
    std::thread release([&holder] {
        std::this_thread::sleep_for(kLibraryBusyWait / 10);
        holder.reset();
    });
    PuzzleStore store;
    if (GetParam().import) {
        EXPECT_EQ(ImportPuzzleFile(store, "in.txt").status, Status::Imported);
        EXPECT_EQ(ReadBytes(), Records(2) + RecordOf(kPuzzle, ""));
    } else {
        EXPECT_EQ(ExportLibrary(store, "out.txt").status, ExportResult::Status::Exported);
        // The export file matches ExportText for the same store.
        EXPECT_EQ(ReadBytes("out.txt"), ExportText(store));
    }
    // Joined before the test ends, so the thread is done with the holder it captured by reference.
    release.join();
}

INSTANTIATE_TEST_SUITE_P(Operations, BusyLibraryTest,
                         ::testing::Values(BusyCase{"Import", true}, BusyCase{"Export", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferTest, ExportOverTheLibraryItselfIsRefused)
{
    WriteBytes(Records(2));
    std::filesystem::create_directory("sub");
    for (const char* name : {"sudoku.db", "./sudoku.db", "sub/../sudoku.db"}) {
        PuzzleStore store;
        // Export checks the same path spellings as import and leaves the library as it was.
        EXPECT_EQ(ExportLibrary(store, name).status, ExportResult::Status::FileIsTheLibrary) << name;
        EXPECT_EQ(ReadBytes(), Records(2));
    }
}

TEST_F(TransferTest, ExportOverAReadOnlyFileIsRefused)
{
    WriteBytes(Records(1));
    WriteBytes("kept\r\n", "out.txt");
    // A read-only target gives FileNotWritten and keeps its content.
    SetReadOnly("out.txt");
    PuzzleStore store;
    EXPECT_EQ(ExportLibrary(store, "out.txt").status, ExportResult::Status::FileNotWritten);
    EXPECT_EQ(ReadBytes("out.txt"), "kept\r\n");
}

TEST_F(TransferTest, ExportToAFolderIsTold)
{
    WriteBytes(Records(1));
    std::filesystem::create_directory("folder");
    PuzzleStore store;
    // A directory with that name gives FileNotWritten, the same status as a failed write.
    EXPECT_EQ(ExportLibrary(store, "folder").status, ExportResult::Status::FileNotWritten);
}

} // namespace
