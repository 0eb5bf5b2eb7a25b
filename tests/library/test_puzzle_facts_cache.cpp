// The file of the library's puzzle facts: what is saved comes back, and a
// file that is damaged or of another rater version is not used.
#include "puzzle_facts_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kFirst = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
const std::string kSecond = "..6.18....4..7..5...8.....3.978..4....423.........6.8........3.129.....6.....2..4";
constexpr std::uint32_t kVersion = 7;

class FactsFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("facts_cache_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "sudoku.db.ratings").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    PuzzleFactsCache TwoPuzzles() const
    {
        PuzzleFactsCache cache;
        cache.Put(kFirst, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Unrated, 26, 12, 12});
        cache.Put(kSecond, {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Rated, 72, 34, 15});
        return cache;
    }
    std::string Bytes() const
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& bytes) const
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << bytes;
    }

    fs::path dir;
    std::string path;
};

TEST_F(FactsFile, WhatIsSavedComesBack)
{
    ASSERT_TRUE(TwoPuzzles().Save(path, kVersion));
    PuzzleFactsCache loaded;
    ASSERT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Loaded);
    EXPECT_EQ(loaded.Size(), 2u);
    ASSERT_NE(loaded.Find(kSecond), nullptr);
    EXPECT_EQ(*loaded.Find(kSecond), (PuzzleFacts{PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Rated, 72, 34, 15}));
    EXPECT_EQ(*loaded.Find(kFirst), *TwoPuzzles().Find(kFirst));
    EXPECT_FALSE(fs::exists(path + ".new"));
}

TEST_F(FactsFile, PuzzlesWithoutAnyFactAreNotWritten)
{
    PuzzleFactsCache cache = TwoPuzzles();
    cache.Put(std::string(81, '.'), {});
    ASSERT_TRUE(cache.Save(path, kVersion));
    PuzzleFactsCache loaded;
    ASSERT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Loaded);
    EXPECT_EQ(loaded.Size(), 2u);
}

TEST_F(FactsFile, MissingFileGivesAnEmptyCache)
{
    PuzzleFactsCache loaded = TwoPuzzles();
    EXPECT_EQ(loaded.Load(path, kVersion), PuzzleFactsCache::LoadOutcome::Missing);
    EXPECT_EQ(loaded.Size(), 0u);
}

TEST_F(FactsFile, AnotherRaterVersionIsStale)
{
    ASSERT_TRUE(TwoPuzzles().Save(path, kVersion));
    PuzzleFactsCache loaded;
    EXPECT_EQ(loaded.Load(path, kVersion + 1), PuzzleFactsCache::LoadOutcome::Stale);
    EXPECT_EQ(loaded.Size(), 0u);
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

class DamagedFile : public FactsFile, public ::testing::WithParamInterface<Damage> {};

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

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    std::string puzzle;
    std::string key;
};

class FactsKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FactsKey, IsTheCells)
{
    EXPECT_EQ(PuzzleFactsCache::Key(GetParam().puzzle), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, FactsKey,
    ::testing::Values(KeyCase{std::string(81, '.'), std::string(81, '0')},
                      KeyCase{"1" + std::string(80, '0'), "1" + std::string(80, '0')},
                      KeyCase{"12", "12" + std::string(79, '0')},
                      KeyCase{"x9" + std::string(79, ' '), "09" + std::string(79, '0')}));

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
    EXPECT_EQ(FactsCachePath("/tmp/x/sudoku.db"), "/tmp/x/sudoku.db.ratings");
}

}  // namespace
