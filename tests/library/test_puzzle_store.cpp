/*
 * Tests PuzzleStore against the library file "sudoku.db". The store loads the file's records into
 * a puzzle list and a comment list, edits them in memory with Swap, Remove and ReplaceComment, and
 * writes them back with WritePuzzleFile, while AddPuzzle appends to what the file holds at that
 * moment. Each test runs in the LibraryTest fixture's own directory and checks the bytes on disk
 * through ReadBytes, Records and Record. The rules exercised again and again are these: a write
 * needs an earlier load, and a refused write leaves the file byte for byte with no temporary file.
 * Anything at the name that is not a regular file is also refused without blocking.
 */
#include "library_fixture.h"

#include "file_access.h"

#ifndef _WIN32
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

namespace {

using StoreTest = LibraryTest;

// Loading a missing library creates it empty, at the relative path "sudoku.db".
TEST_F(StoreTest, LoadCreatesAMissingLibraryEmptyInTheCurrentDirectory)
{
    PuzzleStore store;
    EXPECT_EQ(store.Path(), "sudoku.db");
    ASSERT_TRUE(store.LoadPuzzleFile());
    EXPECT_TRUE(store.PuzzleList().empty());
    EXPECT_TRUE(store.CommentList().empty());
    ASSERT_TRUE(Exists("sudoku.db"));
    EXPECT_EQ(ReadBytes(), "");
}

struct LengthCase {
    int records;
    std::size_t tail; // bytes of a cut record after the whole ones
};

class LoadLengthTest : public LibraryTest, public ::testing::WithParamInterface<LengthCase> {};

// Bytes after the last whole record are ignored by the load and dropped by the rewrite. The {2,
// 80} and {2, 81} cases cut just before and just after the puzzle's 81 bytes, so even a complete
// puzzle without its comment is dropped.
TEST_P(LoadLengthTest, LoadsWholeRecordsAndTheRewriteDropsTheTail)
{
    const auto [records, tail] = GetParam();
    const std::string whole = Records(records);
    WriteBytes(whole + Record('9', "cut off").substr(0, tail));

    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    ASSERT_EQ(store.PuzzleList().size(), static_cast<std::size_t>(records));
    ASSERT_EQ(store.CommentList().size(), static_cast<std::size_t>(records));
    for (int i = 0; i < records; ++i) {
        // Records(n) gives record i a puzzle of 81 copies of '1' + i and the comment "comment
        // i+1", so index 0 holds all '1's.
        EXPECT_EQ(store.PuzzleList()[i], std::string(81, static_cast<char>('1' + i)));
        EXPECT_EQ(store.CommentList()[i], MakeCommentField("comment " + std::to_string(i + 1)));
    }

    ASSERT_TRUE(store.WritePuzzleFile());
    EXPECT_EQ(ReadBytes(), whole);
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LoadLengthTest,
                         ::testing::Values(LengthCase{0, 0}, LengthCase{3, 0}, LengthCase{0, 140},
                                           LengthCase{2, 80}, LengthCase{2, 81}, LengthCase{1, 139}));

TEST_F(StoreTest, EditsAreWrittenInListOrder)
{
    WriteBytes(Records(4));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    store.Swap(0, 3);                          // 4 2 3 1
    store.Remove(1);                           // 4 3 1
    store.ReplaceComment(2, "changed");        // 4 3 1'
    store.Swap(0, 7);                          // out of range: nothing
    store.Remove(9);                           // out of range: nothing
    ASSERT_TRUE(store.WritePuzzleFile());

    const std::string expected = Record('4', "comment 4") + Record('3', "comment 3") + Record('1', "changed");
    EXPECT_EQ(ReadBytes(), expected);
    // CommentList keeps comments in the stored field form that MakeCommentField produces, not as
    // the bare text passed in.
    EXPECT_EQ(store.CommentList()[2], MakeCommentField("changed"));
    // Reloading shows the order on disk matches the edited list.
    ASSERT_TRUE(store.LoadPuzzleFile());
    EXPECT_EQ(store.PuzzleList(), (std::vector<std::string>{std::string(81, '4'), std::string(81, '3'),
                                                            std::string(81, '1')}));
}

TEST_F(StoreTest, WriteBeforeAnyLoadTouchesNothing)
{
    WriteBytes(Records(2));
    PuzzleStore store;
    // A store that never loaded has nothing to write: it returns false and leaves the library as
    // it is.
    EXPECT_FALSE(store.WritePuzzleFile());
    EXPECT_EQ(ReadBytes(), Records(2));
}

TEST_F(StoreTest, AddPuzzleOfWrongLengthDoesNothing)
{
    // Only exactly 81 cells are accepted, and a refused add with no library does not create one.
    for (std::size_t length : {80u, 82u, 0u}) {
        PuzzleStore store;
        EXPECT_FALSE(store.AddPuzzle(std::string(length, '5'), "x")) << length;
        EXPECT_FALSE(Exists("sudoku.db")) << length;
    }
    WriteBytes(Records(1));
    PuzzleStore store;
    EXPECT_FALSE(store.AddPuzzle(std::string(82, '5'), "x"));
    EXPECT_EQ(ReadBytes(), Records(1));
}

// AddPuzzle rereads the file rather than writing the store's list. listWindow's unsaved Remove is
// lost, and the record `other` added meanwhile is kept, so the list holds 1 + 1 + 1 = 3.
TEST_F(StoreTest, AddPuzzleAppendsToWhatTheFileHoldsNow)
{
    WriteBytes(Records(1));
    PuzzleStore listWindow;
    ASSERT_TRUE(listWindow.LoadPuzzleFile());
    listWindow.Remove(0); // a change the file never saw

    PuzzleStore other;
    // A board of 81 spaces with an empty comment is accepted as a puzzle.
    ASSERT_TRUE(other.AddPuzzle(std::string(81, ' '), "")); // an empty board

    ASSERT_TRUE(listWindow.AddPuzzle(std::string(81, '7'), "seven"));
    const std::string expected = Records(1) + std::string(81, ' ') + MakeCommentField("")
                                 + Record('7', "seven");
    EXPECT_EQ(ReadBytes(), expected);
    EXPECT_EQ(listWindow.PuzzleList().size(), 3u);
    EXPECT_EQ(listWindow.CommentList().back(), MakeCommentField("seven"));
}

TEST_F(StoreTest, AddPuzzleToAMissingLibraryCreatesIt)
{
    PuzzleStore store;
    ASSERT_TRUE(store.AddPuzzle(std::string(81, '3'), std::string(70, 'c')));
    // The comment is cut to 58 characters and ended with CRLF: 70 'c' are stored as 58 'c' and
    // "\r\n".
    EXPECT_EQ(ReadBytes(), std::string(81, '3') + std::string(58, 'c') + "\r\n");
}

TEST_F(StoreTest, RewriteOfADeletedLibraryDoesNotCreateIt)
{
    WriteBytes(Records(2));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    std::filesystem::remove("sudoku.db");
    store.Remove(0);
    // The library was deleted after the load; the rewrite must fail rather than recreate it.
    EXPECT_FALSE(store.WritePuzzleFile());
    EXPECT_FALSE(Exists("sudoku.db"));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

TEST_F(StoreTest, ReadOnlyLibraryLoadsButIsNeverRewritten)
{
    WriteBytes(Records(2));
    SetReadOnly("sudoku.db");
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    EXPECT_EQ(store.PuzzleList().size(), 2u);
    store.Remove(0);
    // A read-only library still loads, but the rewrite and the append are both refused. Its mode
    // is also left without owner_write.
    EXPECT_FALSE(store.WritePuzzleFile());
    EXPECT_FALSE(store.AddPuzzle(std::string(81, '8'), "eight"));
    EXPECT_EQ(ReadBytes(), Records(2));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status("sudoku.db").permissions() & perms::owner_write, perms::none);
}

TEST_F(StoreTest, RewriteKeepsTheLibrarysPermissions)
{
    using std::filesystem::perms;
    WriteBytes(Records(2));
    const perms chosen = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions("sudoku.db", chosen);
    const perms before = std::filesystem::status("sudoku.db").permissions();
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    store.Remove(0);
    ASSERT_TRUE(store.WritePuzzleFile());
    // Removing the first record shrinks the file by kRecordBytes, while the mode chosen beforehand
    // survives the rewrite.
    EXPECT_EQ(ReadBytes(), Records(2).substr(kRecordBytes));
    EXPECT_EQ(std::filesystem::status("sudoku.db").permissions(), before);
}

#ifndef _WIN32
// A pipe, a device or a directory named sudoku.db is refused at once; a
// blocking open of a pipe would hang the program.
struct NotAFile {
    // make builds the obstacle at "sudoku.db"; none of the builders capture anything, so a plain
    // function pointer holds them.
    const char* name;
    void (*make)();
};

class NotAFileTest : public LibraryTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, IsRefusedWithoutWaiting)
{
    // Every entry point must refuse and LastWriteOutcome must report Unreadable. FileReader and
    // FileRewriter themselves must not open the obstacle either.
    GetParam().make();
    PuzzleStore store;
    EXPECT_FALSE(store.LoadPuzzleFile());
    EXPECT_TRUE(store.PuzzleList().empty());
    EXPECT_FALSE(store.WritePuzzleFile());
    EXPECT_FALSE(store.AddPuzzle(std::string(81, '1'), "one"));
    EXPECT_EQ(store.LastWriteOutcome(), WriteOutcome::Unreadable);
    EXPECT_FALSE(FileReader("sudoku.db").IsOpen());
    EXPECT_FALSE(FileRewriter("sudoku.db").IsOpen());
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotAFileTest,
    ::testing::Values(NotAFile{"NamedPipe", [] { ASSERT_EQ(::mkfifo("sudoku.db", 0666), 0); }},
                      NotAFile{"Device", [] { std::filesystem::create_symlink("/dev/zero", "sudoku.db"); }},
                      NotAFile{"Directory", [] { std::filesystem::create_directory("sudoku.db"); }},
                      NotAFile{"Socket",
                               [] {
                                   const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                   sockaddr_un address{};
                                   address.sun_family = AF_UNIX;
                                   std::strcpy(address.sun_path, "sudoku.db");
                                   // bind creates the socket node at the name; closing the
                                   // descriptor afterwards leaves that node on disk for the test.
                                   ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                                   ::close(fd);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, RewriteThroughASymbolicLinkKeepsTheLink)
{
    WriteBytes(Records(1), "kept elsewhere.db");
    std::filesystem::create_symlink("kept elsewhere.db", "sudoku.db");
    PuzzleStore store;
    // The append writes through the link into its target, and "sudoku.db" remains a link
    // afterwards.
    ASSERT_TRUE(store.AddPuzzle(std::string(81, '9'), "nine"));
    EXPECT_TRUE(std::filesystem::is_symlink("sudoku.db"));
    EXPECT_EQ(ReadBytes("kept elsewhere.db"), Records(1) + Record('9', "nine"));
}
#endif

TEST_F(StoreTest, RecordsWithNulBytesComeBackByteForByte)
{
    std::string puzzleWithNul = Record('1', "puzzle has a NUL");
    // A NUL at byte 10 makes the puzzle read back as ten '1's while its comment stays whole.
    puzzleWithNul[10] = '\0';
    std::string commentWithNul = Record('2', "comment has a NUL");
    // A NUL 7 bytes into the comment field makes the comment read back as "comment".
    commentWithNul[81 + 7] = '\0';
    const std::string plain = Record('3', "plain");
    WriteBytes(puzzleWithNul + commentWithNul + plain);

    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    EXPECT_EQ(store.PuzzleList()[0], std::string(10, '1'));
    EXPECT_EQ(store.CommentList()[0], MakeCommentField("puzzle has a NUL"));
    EXPECT_EQ(store.PuzzleList()[1], std::string(81, '2'));
    EXPECT_EQ(store.CommentList()[1], "comment");

    // The comment as shown, given back untouched, changes nothing; a new one
    // replaces the field but keeps the puzzle's bytes.
    store.ReplaceComment(1, store.CommentList()[1]);
    // A new comment replaces only the field. expectedFirst takes the raw first 81 bytes, so the
    // puzzle's NUL is written back too.
    store.ReplaceComment(0, "new");
    // After the swap, plain comes before commentWithNul. The comment given back unchanged keeps
    // that record byte for byte, NUL included.
    store.Swap(1, 2);
    ASSERT_TRUE(store.WritePuzzleFile());
    std::string expectedFirst = puzzleWithNul.substr(0, 81) + MakeCommentField("new");
    EXPECT_EQ(ReadBytes(), expectedFirst + plain + commentWithNul);
}

} // namespace
