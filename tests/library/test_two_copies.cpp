// Two running copies of the program on one library: a copy that loaded the
// library before the other one changed it must not write its old view back.
#include "library_fixture.h"

#include "file_access.h"

#include <functional>
#include <ostream>
#include <string>

namespace {

// An edit the list window makes on its loaded store.
struct Edit {
    // Plays two program copies on one library file with separate PuzzleStore objects. One store
    // loads, the file is then changed by another store or by raw writes, and the first store's
    // write must be refused with WriteOutcome::ChangedElsewhere, leaving the other copy's bytes in
    // place. The parameterised test crosses three edits with three outside changes and checks that
    // reloading lifts the refusal. Plain tests cover the other side: an untouched file, or the
    // store's own earlier write, lets a write through, and any changed byte, even in a partial
    // tail, blocks it.
    const char* name;
    std::function<void(PuzzleStore&)> apply;
};

// A change the other copy makes to the file in the meantime.
struct OtherChange {
    const char* name;
    std::function<void()> apply;
};

// Each edit changes only the loaded store in memory; the write comes later in the test.
const Edit kEdits[] = {
    {"MoveUp", [](PuzzleStore& s) { s.Swap(1, 0); }},
    {"ChangeComment", [](PuzzleStore& s) { s.ReplaceComment(0, "changed here"); }},
    {"Delete", [](PuzzleStore& s) { s.Remove(1); }},
};

// Each change goes through its own PuzzleStore, and ASSERT_TRUE in these void lambdas returns only
// from the lambda. "comment 3" and "comment X" are both nine characters, so the last change leaves
// the file's size as it was.
const OtherChange kOtherChanges[] = {
    {"SavesAPuzzle",
     [] {
         PuzzleStore other;
         ASSERT_TRUE(other.AddPuzzle(std::string(81, '9'), "saved by the other copy"));
     }},
    {"MovesALine",
     [] {
         PuzzleStore other;
         ASSERT_TRUE(other.LoadPuzzleFile());
         other.Swap(0, 2);
         ASSERT_TRUE(other.WritePuzzleFile());
     }},
    {"ChangesACommentOfTheSameLength",
     [] {
         PuzzleStore other;
         ASSERT_TRUE(other.LoadPuzzleFile());
         other.ReplaceComment(2, "comment X");
         ASSERT_TRUE(other.WritePuzzleFile());
     }},
};

struct Case {
    Edit edit;
    OtherChange other;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.edit.name << "_after_" << c.other.name;
}

class TwoCopiesTest : public LibraryTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TwoCopiesTest, ALibraryChangedSinceTheLoadIsNotOverwritten)
{
    WriteBytes(Records(3));
    PuzzleStore listWindow;
    ASSERT_TRUE(listWindow.LoadPuzzleFile());

    // The order matters: the store loads first, the other copy changes the file, and only then
    // come the edit and the write.
    GetParam().other.apply();
    const std::string changedElsewhere = ReadBytes();
    ASSERT_NE(changedElsewhere, Records(3));

    GetParam().edit.apply(listWindow);
    // The write is refused, the file keeps the other copy's bytes, and no temporary file for
    // "sudoku.db" is left behind.
    EXPECT_FALSE(listWindow.WritePuzzleFile());
    EXPECT_EQ(listWindow.LastWriteOutcome(), WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(ReadBytes(), changedElsewhere);
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));

    // Read again, the store holds the other copy's library and may write.
    ASSERT_TRUE(listWindow.LoadPuzzleFile());
    // Reloading takes in the other copy's file, for example four records after SavesAPuzzle added
    // one, and the same edit may then be written.
    EXPECT_EQ(listWindow.Count() * kRecordBytes, changedElsewhere.size());
    GetParam().edit.apply(listWindow);
    EXPECT_TRUE(listWindow.WritePuzzleFile());
    EXPECT_EQ(listWindow.LastWriteOutcome(), WriteOutcome::Written);
}

std::vector<Case> AllCases()
{
    // Three edits times three changes gives nine cases.
    std::vector<Case> cases;
    for (const Edit& edit : kEdits)
        for (const OtherChange& other : kOtherChanges)
            cases.push_back({edit, other});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EditsAfterOtherChanges, TwoCopiesTest, ::testing::ValuesIn(AllCases()),
                         [](const auto& info) {
                             return std::string(info.param.edit.name) + "_after_" + info.param.other.name;
                         });

using TwoCopiesStoreTest = LibraryTest;

TEST_F(TwoCopiesStoreTest, AnUnchangedLibraryIsStillRewritten)
{
    WriteBytes(Records(3));
    PuzzleStore listWindow;
    ASSERT_TRUE(listWindow.LoadPuzzleFile());
    PuzzleStore reader; // another copy that only reads
    ASSERT_TRUE(reader.LoadPuzzleFile());
    // A second store that only loaded does not block this write.
    listWindow.Swap(0, 1);
    ASSERT_TRUE(listWindow.WritePuzzleFile());
    EXPECT_EQ(ReadBytes(), Record('2', "comment 2") + Record('1', "comment 1") + Record('3', "comment 3"));
    // Its own rewrite is what it loaded now: a second edit goes ahead too.
    listWindow.Remove(2);
    ASSERT_TRUE(listWindow.WritePuzzleFile());
    EXPECT_EQ(ReadBytes(), Record('2', "comment 2") + Record('1', "comment 1"));
}

TEST_F(TwoCopiesStoreTest, AFileCutShortOrGrownSinceTheLoadIsNotOverwritten)
{
    // The file is cut to 300 bytes, grown by one byte, or emptied. Each differs from what was
    // loaded, so each write is refused.
    for (const std::string& elsewhere : {Records(3).substr(0, 300), Records(3) + "x", std::string()}) {
        WriteBytes(Records(3));
        PuzzleStore listWindow;
        ASSERT_TRUE(listWindow.LoadPuzzleFile());
        WriteBytes(elsewhere);
        listWindow.Swap(0, 1);
        EXPECT_FALSE(listWindow.WritePuzzleFile());
        EXPECT_EQ(listWindow.LastWriteOutcome(), WriteOutcome::ChangedElsewhere);
        EXPECT_EQ(ReadBytes(), elsewhere);
    }
}

TEST_F(TwoCopiesStoreTest, EvenAChangeOfTheIncompleteTailCounts)
{
    WriteBytes(Records(2) + "tail");
    PuzzleStore listWindow;
    ASSERT_TRUE(listWindow.LoadPuzzleFile());
    // "tail" and "TAIL" have the same length and lie past the last whole record, yet the change
    // still blocks the write.
    WriteBytes(Records(2) + "TAIL");
    listWindow.Swap(0, 1);
    EXPECT_FALSE(listWindow.WritePuzzleFile());
    EXPECT_EQ(listWindow.LastWriteOutcome(), WriteOutcome::ChangedElsewhere);
    EXPECT_EQ(ReadBytes(), Records(2) + "TAIL");
}

TEST_F(TwoCopiesStoreTest, SavingTakesInWhatAnotherCopySavedMeanwhile)
{
    WriteBytes(Records(1));
    PuzzleStore first;
    PuzzleStore second;
    ASSERT_TRUE(first.LoadPuzzleFile());
    ASSERT_TRUE(second.AddPuzzle(std::string(81, '8'), "second"));
    // AddPuzzle is not refused the way WritePuzzleFile is. The first store's record lands after
    // the one the second store saved, and both are kept.
    ASSERT_TRUE(first.AddPuzzle(std::string(81, '9'), "first"));
    EXPECT_EQ(ReadBytes(), Records(1) + Record('8', "second") + Record('9', "first"));
}

} // namespace
