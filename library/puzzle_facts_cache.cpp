#include "puzzle_facts_cache.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

constexpr char kMagic[8] = {'S', 'D', 'K', 'F', 'A', 'C', 'T', 'S'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderBytes = 16;
constexpr std::size_t kEntryBytes = 81 + 1 + 1 + 2 * 3;
constexpr std::size_t kCheckBytes = 8;

void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t NumberAt(std::string_view in, std::size_t at, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return value;
}

// FNV-1a over the entries: a torn or altered file is told from a whole one.
std::uint64_t Check(std::string_view bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string PuzzleFactsCache::Key(std::string_view puzzle)
{
    std::string key(81, '0');
    for (std::size_t i = 0; i < 81 && i < puzzle.size(); ++i)
        if (puzzle[i] >= '1' && puzzle[i] <= '9')
            key[i] = puzzle[i];
    return key;
}

PuzzleFactsCache::LoadOutcome PuzzleFactsCache::Load(const std::string& path, std::uint32_t raterVersion)
{
    facts_.clear();
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return LoadOutcome::Missing;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < kHeaderBytes + kCheckBytes || std::string_view(bytes).substr(0, 8) != std::string_view(kMagic, 8) ||
        (bytes.size() - kHeaderBytes - kCheckBytes) % kEntryBytes != 0 || NumberAt(bytes, 8, 4) != kFormatVersion)
        return LoadOutcome::Damaged;
    const std::string_view entries = std::string_view(bytes).substr(kHeaderBytes, bytes.size() - kHeaderBytes - kCheckBytes);
    if (Check(entries) != NumberAt(bytes, bytes.size() - kCheckBytes, 8))
        return LoadOutcome::Damaged;
    if (NumberAt(bytes, 12, 4) != raterVersion)
        return LoadOutcome::Stale;
    facts_.reserve(entries.size() / kEntryBytes);
    for (std::size_t at = 0; at < entries.size(); at += kEntryBytes) {
        const std::string_view cells = entries.substr(at, 81);
        PuzzleFacts facts;
        const auto solutions = static_cast<unsigned char>(entries[at + 81]);
        const auto rating = static_cast<unsigned char>(entries[at + 82]);
        if (cells.find_first_not_of("0123456789") != std::string_view::npos ||
            solutions > static_cast<unsigned char>(PuzzleFacts::Solutions::Several) ||
            rating > static_cast<unsigned char>(PuzzleFacts::Rating::Unrated)) {
            facts_.clear();
            return LoadOutcome::Damaged;
        }
        facts.solutions = static_cast<PuzzleFacts::Solutions>(solutions);
        facts.rating = static_cast<PuzzleFacts::Rating>(rating);
        facts.er = static_cast<std::uint16_t>(NumberAt(entries, at + 83, 2));
        facts.ep = static_cast<std::uint16_t>(NumberAt(entries, at + 85, 2));
        facts.ed = static_cast<std::uint16_t>(NumberAt(entries, at + 87, 2));
        facts_.insert_or_assign(std::string(cells), facts);
    }
    return LoadOutcome::Loaded;
}

bool PuzzleFactsCache::Save(const std::string& path, std::uint32_t raterVersion) const
{
    std::string entries;
    entries.reserve(facts_.size() * kEntryBytes);
    for (const auto& [key, facts] : facts_) {
        if (facts.solutions == PuzzleFacts::Solutions::Unknown)
            continue;
        entries += key;
        entries += static_cast<char>(facts.solutions);
        entries += static_cast<char>(facts.rating);
        PutNumber(entries, facts.er, 2);
        PutNumber(entries, facts.ep, 2);
        PutNumber(entries, facts.ed, 2);
    }
    std::string bytes(kMagic, 8);
    PutNumber(bytes, kFormatVersion, 4);
    PutNumber(bytes, raterVersion, 4);
    bytes += entries;
    PutNumber(bytes, Check(entries), 8);

    const std::string fresh = path + ".new";
    {
        std::ofstream file(fresh, std::ios::binary | std::ios::trunc);
        if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(fresh, path, error);
    if (error) {
        std::filesystem::remove(fresh, error);
        return false;
    }
    return true;
}

const PuzzleFacts* PuzzleFactsCache::Find(std::string_view puzzle) const
{
    const auto found = facts_.find(Key(puzzle));
    return found == facts_.end() ? nullptr : &found->second;
}

void PuzzleFactsCache::Put(std::string_view puzzle, const PuzzleFacts& facts)
{
    facts_.insert_or_assign(Key(puzzle), facts);
}

std::string FactsCachePath(const std::string& libraryPath)
{
    return libraryPath + ".ratings";
}
