// The file of the library's puzzle facts: what is saved comes back, a file
// that is damaged or of another rater version is not used, and whatever
// stands at its name, the library and the file come to no harm.
#include "puzzle_facts_cache.h"

#include "file_access.h"
#include "library_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

// kFirst and kSecond are the two puzzles used as keys throughout. kFirst writes its empty cells as
// dots, which the lookup test further down relies on. kVersion is the rater version passed to
// every Save and Load; the stale case loads with kVersion + 1.
const std::string kFirst = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
const std::string kSecond = "..6.18....4..7..5...8.....3.978..4....423.........6.8........3.129.....6.....2..4";
constexpr std::uint32_t kVersion = 7;

// A fresh current directory of its own (library_fixture.h), removed after
// the test however it ended.
class FactsFile : public LibraryTest {
protected:
    // Builds a new cache on each call, so a test can compare a loaded entry with a freshly built
    // one, as WhatIsSavedComesBack does, without sharing state. One entry is Unrated and one is
    // Rated, so both rating states make the round trip.
    PuzzleFactsCache TwoPuzzles() const
    {
        PuzzleFactsCache cache;
        cache.Put(kFirst, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Unrated, 26, 12, 12});
        cache.Put(kSecond, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Rated, 72, 34, 15});
        return cache;
    }
    std::string Bytes() const { return ReadBytes(path); }
    void Write(const std::string& bytes) const { WriteBytes(bytes, path); }

    // A relative name, so the file lands in the fixture's own directory next to "sudoku.db". It is
    // the name FactsCachePath gives for that library, as the last test checks.
    const std::string path = "sudoku.db.ratings";
};

// Besides the round trip, a successful Save must leave no temporary file at
// TemporaryPathFor(path).
TEST_F(FactsFile, WhatIsSavedComesBack)
{
    ASSERT_TRUE(TwoPuzzles().Save(path, kVersion));
    PuzzleFactsCache loaded;
    ASSERT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Loaded);
    EXPECT_EQ(loaded.Size(), 2u);
    ASSERT_NE(loaded.Find(kSecond), nullptr);
    EXPECT_EQ(*loaded.Find(kSecond), (PuzzleFacts{PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Rated, 72, 34, 15}));
    EXPECT_EQ(*loaded.Find(kFirst), *TwoPuzzles().Find(kFirst));
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));
}

// A default PuzzleFacts holds no fact, so Save skips it: three entries are put and two load back.
TEST_F(FactsFile, PuzzlesWithoutAnyFactAreNotWritten)
{
    PuzzleFactsCache cache = TwoPuzzles();
    cache.Put(std::string(81, '.'), {});
    ASSERT_TRUE(cache.Save(path, kVersion));
    PuzzleFactsCache loaded;
    ASSERT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Loaded);
    EXPECT_EQ(loaded.Size(), 2u);
}

// Load empties the cache first, so the two entries from TwoPuzzles are gone even though nothing
// was read.
TEST_F(FactsFile, MissingFileGivesAnEmptyCache)
{
    PuzzleFactsCache loaded = TwoPuzzles();
    EXPECT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Missing);
    EXPECT_EQ(loaded.Size(), 0u);
}

// A version mismatch is reported as Stale rather than Damaged, and it still leaves the cache
// empty.
TEST_F(FactsFile, AnotherRaterVersionIsStale)
{
    ASSERT_TRUE(TwoPuzzles().Save(path, kVersion));
    PuzzleFactsCache loaded;
    EXPECT_EQ(loaded.Load(path, kVersion + 1), PuzzleFactsCache::LoadOutcome::Stale);
    EXPECT_EQ(loaded.Size(), 0u);
}

// name becomes the test's name suffix; apply edits the saved bytes in place.
struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

class DamagedFile : public FactsFile, public ::testing::WithParamInterface<Damage> {};

// Each case starts from a valid two-entry file, edits its bytes and writes them back. Load must
// then report Damaged and keep nothing, so a partly read file never leaves some entries behind.
TEST_P(DamagedFile, IsNotUsed)
{
    ASSERT_TRUE(TwoPuzzles().Save(path, kVersion));
    std::string bytes = Bytes();
    GetParam().apply(bytes);
    Write(bytes);
    PuzzleFactsCache loaded;
    EXPECT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Damaged);
    EXPECT_EQ(loaded.Size(), 0u);
}

// The edits cover cuts at several lengths, one extra byte, changed header bytes, a changed puzzle
// or rating byte, a changed last byte, and plain text. CellChanged swaps '1' and '2', so the byte
// differs whatever it held.
const Damage kDamages[] = {
    {"Empty", [](std::string& b) { b.clear(); }},
    {"HeaderOnly", [](std::string& b) { b.resize(16); }},
    {"CutInAnEntry", [](std::string& b) { b.resize(b.size() - 20); }},
    {"OneByteMore", [](std::string& b) { b += 'x'; }},
    {"OtherMagic", [](std::string& b) { b[0] = 'X'; }},
    {"OtherFormat", [](std::string& b) { b[8] = 9; }},
    {"CellChanged", [](std::string& b) { b[16 + 5] = b[16 + 5] == '1' ? '2' : '1'; }},
    {"RatingChanged", [](std::string& b) { b[16 + 83] ^= 1; }},
    {"CheckChanged", [](std::string& b) { b[b.size() - 1] ^= 0x40; }},
    {"Text", [](std::string& b) { b = "no facts here\r\n"; }},
};

// Turns each case's name into the test name, so a failure reads as, for example,
// Files/DamagedFile.IsNotUsed/CutInAnEntry.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever stands at the file's name or at its temporary file's, as for
// the library: a load takes nothing that is not a whole facts file of ours,
// and never waits; a save either puts a whole file in place or leaves
// everything as it was. The library stays whole, and nothing is left behind.
struct Hostile {
    // make sets up what stands at the name after a valid one-entry file is saved; load is the
    // outcome expected from the next Load; saved is what a two-entry Save must return.
    const char* name;
    std::function<void(const std::string& path)> make;
    PuzzleFactsCache::LoadOutcome load;
    bool saved;
    // What is at the file's name after a refused save (a save that worked
    // leaves the new file there).
    std::function<bool(const std::string& path)> leftAsItWas;
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const Hostile& hostile, std::ostream* out)
{
    *out << hostile.name;
}

class HostileFile : public FactsFile, public ::testing::WithParamInterface<Hostile> {
protected:
    // The FullDisk cases install a rewrite hook. Clearing it here as well covers a test that
    // stopped early at a failed ASSERT, so the next test never writes under it. It is cleared
    // before the base class tears the directory down.
    void TearDown() override
    {
        SetRewriteHookForTesting({});
        FactsFile::TearDown();
    }
};

TEST_P(HostileFile, LeavesTheLibraryAndTheFileWhole)
{
    const Hostile& c = GetParam();
    // The library is written first so that every case, including the links that name it, can be
    // shown to leave it unchanged.
    WriteBytes(Records(3));
    PuzzleFactsCache one;
    one.Put(kFirst, *TwoPuzzles().Find(kFirst));
    // Starting from one entry makes a refused save distinguishable from one that worked:
    // HoldsTheFirstPuzzleOnly wants size 1, and a successful save gives 2.
    ASSERT_TRUE(one.Save(path, kVersion));
    c.make(path);

    PuzzleFactsCache loaded;
    EXPECT_EQ(loaded.Load(path, kVersion), c.load);
    // Load runs first against the hostile state, then the save. The hook is cleared straight
    // after, so no later step runs under it.
    EXPECT_EQ(TwoPuzzles().Save(path, kVersion), c.saved);
    SetRewriteHookForTesting({});

    EXPECT_EQ(ReadBytes(), Records(3));
    // Any directory entry whose name contains ".tmp" fails the test, whichever file it was left
    // by.
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    if (c.saved) {
        ASSERT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Loaded);
        EXPECT_EQ(loaded.Size(), 2u);
    } else {
        EXPECT_TRUE(c.leftAsItWas(path));
    }
}

// True only when the file still loads whole under kVersion and holds the single entry saved at the
// start of the test.
bool HoldsTheFirstPuzzleOnly(const std::string& path)
{
    PuzzleFactsCache cache;
    return cache.Load(path, kVersion) == PuzzleFactsCache::LoadOutcome::Loaded && cache.Size() == 1;
}

// Missing, cut to 30 bytes, and another version are all replaced by a working save. An empty cache
// saved under kVersion + 1 is enough to make the file stale.
const Hostile kHostiles[] = {
    {"Missing", [](const std::string& path) { fs::remove(path); }, PuzzleFactsCache::LoadOutcome::Missing, true, {}},
    {"Damaged", [](const std::string& path) { fs::resize_file(path, 30); }, PuzzleFactsCache::LoadOutcome::Damaged,
     true, {}},
    {"OtherVersion", [](const std::string& path) { ASSERT_TRUE(PuzzleFactsCache().Save(path, kVersion + 1)); },
     PuzzleFactsCache::LoadOutcome::Stale, true, {}},
    {"Folder",
     [](const std::string& path) {
         fs::remove(path);
         // A directory at the name reads as Missing, the save is refused, and the directory stays.
         fs::create_directory(path);
     },
     PuzzleFactsCache::LoadOutcome::Missing, false, [](const std::string& path) { return fs::is_directory(path); }},
    {"ReadOnly",
     [](const std::string& path) {
         // Removing write permission for everyone still lets the file load. The save is refused,
         // so the file keeps its one entry rather than being replaced.
         fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
     },
     PuzzleFactsCache::LoadOutcome::Loaded, false, HoldsTheFirstPuzzleOnly},
    // The disk fills up before the first byte, or before the new file takes
    // the old one's place.
    {"FullDisk", [](const std::string&) { SetRewriteHookForTesting([](std::size_t) { return false; }); },
     PuzzleFactsCache::LoadOutcome::Loaded, false, HoldsTheFirstPuzzleOnly},
    {"FullDiskAtTheEnd",
     [](const std::string&) { SetRewriteHookForTesting([](std::size_t written) { return written < 100; }); },
     PuzzleFactsCache::LoadOutcome::Loaded, false, HoldsTheFirstPuzzleOnly},
    {"FullDiskAndNoFileYet",
     [](const std::string& path) {
         // With no file and every write refused, the failed save must not leave even an empty file
         // at the name.
         fs::remove(path);
         SetRewriteHookForTesting([](std::size_t) { return false; });
     },
     PuzzleFactsCache::LoadOutcome::Missing, false, [](const std::string& path) { return !fs::exists(path); }},
    {"TemporaryFileLeftBehind",
     [](const std::string& path) { std::ofstream(TemporaryPathFor(path)) << "left by a copy that died"; },
     PuzzleFactsCache::LoadOutcome::Loaded, true, {}},
#ifndef _WIN32
    {"NamedPipe",
     [](const std::string& path) {
         fs::remove(path);
         // The fifo must read as Missing without the load blocking on it, and it survives the
         // refused save.
         ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
     },
     PuzzleFactsCache::LoadOutcome::Missing, false, [](const std::string& path) { return fs::is_fifo(path); }},
    // A link is never followed: it could name the library itself.
    {"LinkToTheLibrary",
     [](const std::string& path) {
         fs::remove(path);
         // A link at the name reads as Missing and the save is refused, so writing can never reach
         // "sudoku.db" through it.
         fs::create_symlink("sudoku.db", path);
     },
     PuzzleFactsCache::LoadOutcome::Missing, false, [](const std::string& path) { return fs::is_symlink(path); }},
    {"LinkToTheLibraryAsTheTemporaryFile",
     [](const std::string& path) { fs::create_symlink("sudoku.db", TemporaryPathFor(path)); },
     PuzzleFactsCache::LoadOutcome::Loaded, true, {}},
    // Earlier versions wrote by way of "sudoku.db.ratings.new".
    {"LinkToTheLibraryAsTheFormerNewFile",
     [](const std::string& path) { fs::create_symlink("sudoku.db", path + ".new"); },
     PuzzleFactsCache::LoadOutcome::Loaded, true, {}},
#endif
};

// Names each instance after its case, as for the damaged files.
INSTANTIATE_TEST_SUITE_P(Kinds, HostileFile, ::testing::ValuesIn(kHostiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactsFile, APartFileOfAnEarlierVersionIsRemoved)
{
    // The facts file holds only the bytes "SDKFACTS", and a ".new" file sits beside it. A
    // successful Save must delete the ".new" file.
    Write("SDKFACTS");
    WriteBytes("SDKFACTS\x01", path + ".new");
    ASSERT_TRUE(TwoPuzzles().Save(path, kVersion));
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST_F(FactsFile, KeepsOnlyTheLibrarysPuzzles)
{
    // The library holds kSecond and an all-'5' puzzle but not kFirst. KeepOnly drops kFirst and
    // returns the count dropped (1), and a second call drops nothing (0).
    WriteBytes(kSecond + MakeCommentField("second") + std::string(81, '5') + MakeCommentField("other"));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    PuzzleFactsCache cache = TwoPuzzles();
    EXPECT_EQ(cache.KeepOnly(store.PuzzleList()), 1u);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Find(kFirst), nullptr);
    EXPECT_NE(cache.Find(kSecond), nullptr);
    EXPECT_EQ(cache.KeepOnly(store.PuzzleList()), 0u);
}

// puzzle is the input text; key is what Key must return for it.
struct KeyCase {
    std::string puzzle;
    std::string key;
};

class FactsKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FactsKey, IsTheCells)
{
    EXPECT_EQ(PuzzleFactsCache::Key(GetParam().puzzle), GetParam().key);
}

// Dots and other non-digits ('x', ' ') become '0', and short text is padded with '0' to 81 cells.
// For example, "12" becomes "12" followed by 79 zeros.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, FactsKey,
    ::testing::Values(KeyCase{std::string(81, '.'), std::string(81, '0')},
                      KeyCase{"1" + std::string(80, '0'), "1" + std::string(80, '0')},
                      KeyCase{"12", "12" + std::string(79, '0')},
                      KeyCase{"x9" + std::string(79, ' '), "09" + std::string(79, '0')}));

// Find keys its argument the same way, so the dot spelling stored by Put is found through the zero
// spelling. A different puzzle finds nothing.
TEST(FactsKeyLookup, FindsAPuzzleWrittenWithDotsOrZeros)
{
    PuzzleFactsCache cache;
    cache.Put(kFirst, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Unknown, 0, 0, 0});
    std::string zeros = kFirst;
    for (char& c : zeros)
        if (c == '.')
            c = '0';
    EXPECT_NE(cache.Find(zeros), nullptr);
    EXPECT_EQ(cache.Find(kSecond), nullptr);
}

TEST(FactsCachePath, SitsBesideTheLibrary)
{
    // The facts file keeps the library's directory and full name and adds ".ratings".
    EXPECT_EQ(FactsCachePath("/tmp/x/sudoku.db"), "/tmp/x/sudoku.db.ratings");
}

}  // namespace
