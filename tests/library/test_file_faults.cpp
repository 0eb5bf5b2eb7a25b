// Faults while the library is written or held: nothing stored may be lost.
#include "library_fixture.h"

#include "file_access.h"

#include <memory>
#include <ostream>
#include <string>

namespace {

using FaultTest = LibraryTest;

// A rewrite that fails at some point, through the file layer's seam.
class FailingWriteTest : public LibraryTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // Clears the hook so that a failing rewrite set by one case cannot reach the next test.
    void TearDown() override
    {
        SetRewriteHookForTesting({});
        LibraryTest::TearDown();
    }
};

TEST_P(FailingWriteTest, LeavesTheOldLibraryWhole)
{
    // The hook gets the number of bytes written so far, and returning false stops the rewrite. A
    // value of 0 fails before any byte, kRecordBytes fails after one record, and 3 * kRecordBytes
    // fails only after all three, when the file is replaced.
    const std::size_t failAt = GetParam();
    WriteBytes(Records(3));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    store.Swap(0, 2);
    store.ReplaceComment(1, "changed");

    SetRewriteHookForTesting([failAt](std::size_t written) { return written < failAt; });
    EXPECT_FALSE(store.WritePuzzleFile());
    // The pending Swap and comment change are not saved, and AddPuzzle fails through the same
    // hook.
    EXPECT_FALSE(store.AddPuzzle(std::string(81, '9'), "nine"));
    EXPECT_EQ(ReadBytes(), Records(3));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));

    SetRewriteHookForTesting({});
    ASSERT_TRUE(store.AddPuzzle(std::string(81, '9'), "nine"));
    // Once writing works, only the new record is added: the file keeps the three records in their
    // old order and with their old comments.
    EXPECT_EQ(ReadBytes(), Records(3) + Record('9', "nine"));
}

// Before the first write, in the middle, and after the last one (the
// replacement of the file fails).
INSTANTIATE_TEST_SUITE_P(FailPoints, FailingWriteTest,
                         ::testing::Values(0u, kRecordBytes, 3 * kRecordBytes));

// While another handle holds the library, every operation fails quietly.
struct Holder {
    const char* name;
    // Opens sudoku.db as a FileReader or a FileRewriter and owns it through a void pointer with a
    // matching deleter, so both kinds fit one parameter type.
    std::unique_ptr<void, void (*)(void*)> (*hold)();
};

// Makes gtest print the holder by its name.
void PrintTo(const Holder& holder, std::ostream* out)
{
    *out << holder.name;
}

template <typename File>
std::unique_ptr<void, void (*)(void*)> Hold()
{
    return {new File("sudoku.db"), [](void* file) { delete static_cast<File*>(file); }};
}

class HeldFileTest : public LibraryTest, public ::testing::WithParamInterface<Holder> {};

TEST_P(HeldFileTest, OperationsFailQuietlyAndTheLibraryStays)
{
    WriteBytes(Records(2));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    store.Remove(0);
    {
        auto holder = GetParam().hold();
        EXPECT_FALSE(store.WritePuzzleFile());
        EXPECT_FALSE(store.AddPuzzle(std::string(81, '9'), "nine"));
        // A failed load leaves the store's lists empty instead of keeping the earlier load.
        EXPECT_FALSE(store.LoadPuzzleFile());
        EXPECT_TRUE(store.PuzzleList().empty());
        EXPECT_TRUE(store.CommentList().empty());
        EXPECT_FALSE(FileReader("sudoku.db").IsOpen());
        EXPECT_FALSE(FileRewriter("sudoku.db").IsOpen());
    }
    // The Remove of record 0 never reached the file, and once the holder is gone a load sees both
    // records again.
    EXPECT_EQ(ReadBytes(), Records(2));
    ASSERT_TRUE(store.LoadPuzzleFile());
    EXPECT_EQ(store.PuzzleList().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Holders, HeldFileTest,
                         ::testing::Values(Holder{"Reader", &Hold<FileReader>},
                                           Holder{"Rewriter", &Hold<FileRewriter>}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaultTest, ATemporaryFileLeftBehindIsReplacedByTheNextRewrite)
{
    WriteBytes(Records(2));
    // A stale temporary file with other content; the rewrite writes over it and leaves no
    // temporary file behind.
    WriteBytes("left by a copy that died", TemporaryPathFor("sudoku.db"));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    store.Remove(1);
    ASSERT_TRUE(store.WritePuzzleFile());
    EXPECT_EQ(ReadBytes(), Records(1));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

} // namespace
