/*
 * Keeps the solution count and rating of each puzzle in a file beside the library, keyed by the
 * puzzle's normalised cells. Load checks the file in layers before trusting any entry: length and
 * magic, whole entries, format version, the FNV-1a check of the entries, then the rater version.
 * Only then does it parse each 89-byte entry into facts_. Save writes the same layout back through
 * FileRewriter. Find, Put and KeepOnly all go through Key, so differently written forms of a
 * puzzle share one entry.
 */
#include "puzzle_facts_cache.h"

#include <filesystem>
#include <new>
#include <optional>
#include <unordered_set>

#include "file_access.h"

namespace {

constexpr char kMagic[8] = {'S', 'D', 'K', 'F', 'A', 'C', 'T', 'S'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kHeaderBytes = 16;
// 81 cells, a solutions byte, a rating byte and three 2-byte numbers give 89 bytes, so ER sits at
// entry offset 83, EP at 85 and ED at 87.
constexpr std::size_t kEntryBytes = 81 + 1 + 1 + 2 * 3;
constexpr std::size_t kCheckBytes = 8;

// Little-endian, low byte first: 300 written with 2 bytes gives 0x2C then 0x01. Bits above `bytes`
// bytes are dropped.
void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Load only reads offsets that its size checks have already shown to exist; nothing here checks
// bounds.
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
    // These are the standard 64-bit FNV offset basis and FNV prime.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The whole file, or nothing when it cannot be read: missing, no regular
// file (a pipe is refused at once, never waited on), a link, or too large
// for memory.
std::optional<std::string> ReadWhole(const std::string& path)
{
    FileReader file(path, FileRole::OwnFile);
    if (!file.IsOpen())
        return std::nullopt;
    std::string bytes;
    try {
        if (!file.ReadAll(bytes))
            return std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::string PuzzleFactsCache::Key(std::string_view puzzle)
{
    // Any character that is not a digit 1 to 9 becomes '0'. For example, "12.4" gives "1204"
    // followed by 77 '0's.
    std::string key(81, '0');
    for (std::size_t i = 0; i < 81 && i < puzzle.size(); ++i)
        if (puzzle[i] >= '1' && puzzle[i] <= '9')
            key[i] = puzzle[i];
    return key;
}

PuzzleFactsCache::LoadOutcome PuzzleFactsCache::Load(const std::string& path, std::uint32_t raterVersion)
{
    facts_.clear();
    const std::optional<std::string> read = ReadWhole(path);
    if (!read)
        return LoadOutcome::Missing;
    const std::string& bytes = *read;
    // With a 16-byte header and an 8-byte check, a 202-byte file (24 + 2 × 89) passes the length
    // test and a 201-byte file is Damaged.
    if (bytes.size() < kHeaderBytes + kCheckBytes || std::string_view(bytes).substr(0, 8) != std::string_view(kMagic, 8) ||
        (bytes.size() - kHeaderBytes - kCheckBytes) % kEntryBytes != 0 || NumberAt(bytes, 8, 4) != kFormatVersion)
        return LoadOutcome::Damaged;
    const std::string_view entries = std::string_view(bytes).substr(kHeaderBytes, bytes.size() - kHeaderBytes - kCheckBytes);
    if (Check(entries) != NumberAt(bytes, bytes.size() - kCheckBytes, 8))
        return LoadOutcome::Damaged;
    // The rater version is tested only after the check, so a corrupted file reports Damaged rather
    // than Stale.
    if (NumberAt(bytes, 12, 4) != raterVersion)
        return LoadOutcome::Stale;
    facts_.reserve(entries.size() / kEntryBytes);
    for (std::size_t at = 0; at < entries.size(); at += kEntryBytes) {
        const std::string_view cells = entries.substr(at, 81);
        PuzzleFacts facts;
        const auto solutions = static_cast<unsigned char>(entries[at + 81]);
        const auto rating = static_cast<unsigned char>(entries[at + 82]);
        // One bad entry discards the entries already parsed, keeping the rule that only Loaded
        // leaves facts in the cache.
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
        // If two entries have the same cells, the later one wins.
        facts_.insert_or_assign(std::string(cells), facts);
    }
    return LoadOutcome::Loaded;
}

bool PuzzleFactsCache::Save(const std::string& path, std::uint32_t raterVersion) const
{
    std::string entries;
    entries.reserve(facts_.size() * kEntryBytes);
    for (const auto& [key, facts] : facts_) {
        // Because of this skip, every entry in the file has a known solution count. Facts whose
        // search has not finished are searched again after a reload.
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
    // The check covers only the entries, not the header, matching what Load hashes.
    PutNumber(bytes, Check(entries), 8);

    // As the library is rewritten: a temporary file made afresh beside it,
    // removed again when anything fails, never a link followed.
    FileRewriter file(path, FileRole::OwnFile);
    if (!file.Write(bytes) || !file.Commit())
        return false;
    // Earlier versions wrote by way of this name and could leave it behind
    // cut short; a link there is removed, never followed.
    std::error_code ignored;
    // A failure here is ignored, since the new file has already taken its place.
    std::filesystem::remove(path + ".new", ignored);
    return true;
}

std::size_t PuzzleFactsCache::KeepOnly(const RecordPartList& puzzles)
{
    std::unordered_set<std::string> kept;
    kept.reserve(puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        kept.insert(Key(puzzles[i]));
    // Library puzzles are passed through Key first, so they match the normalised keys of facts_.
    // The return value is the number of entries erased.
    return std::erase_if(facts_, [&kept](const auto& entry) { return !kept.contains(entry.first); });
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
