/*
 * Turns text into generate choices and generated puzzles back into text. Each lookup or parser
 * returns nothing when the text matches no level, symmetry, technique, pattern or rating range.
 * The formatters build the rating text, the comment and the 81-character line from a rated puzzle.
 */
#include "generate_choices.h"

#include <cctype>
#include <charconv>

std::optional<GenerateLevel> FindGenerateLevel(std::string_view text)
{
    // The first level whose name, key or 1-based position matches wins, so "3", "hard" and "難しい"
    // all give the same level.
    for (std::size_t i = 0; i < kGenerateLevels.size(); ++i) {
        const GenerateLevel& level = kGenerateLevels[i];
        if (text == level.name || text == level.key || text == std::to_string(i + 1))
            return level;
    }
    return std::nullopt;
}

std::optional<Symmetry> FindGenerateSymmetry(std::string_view text)
{
    for (const GenerateSymmetry& choice : kGenerateSymmetries)
        if (text == choice.name || text == choice.key)
            return choice.symmetry;
    return std::nullopt;
}

namespace {

// "2.3", "2" or "12.5" in tenths; nothing for anything else.
std::optional<logic::Rating> ParseRating(std::string_view text)
{
    int whole = 0;
    const char* end = text.data() + text.size();
    // from_chars reads only the leading digits and accepts a minus sign, so a negative whole
    // number is refused by the range check, and so is one above kHighestRating / 10.
    const auto [next, error] = std::from_chars(text.data(), end, whole);
    if (error != std::errc() || whole < 0 || whole > logic::kHighestRating / 10)
        return std::nullopt;
    if (next == end)
        return whole * 10;
    // Exactly '.' and one digit may follow the whole number: "12.5" gives 125, while "2." and
    // "2.35" are refused.
    if (end - next != 2 || next[0] != '.' || next[1] < '0' || next[1] > '9')
        return std::nullopt;
    return whole * 10 + (next[1] - '0');
}

}  // namespace

namespace {

// Letters and digits only, in lower case, "+" as "plus": "X-Wing" and
// "x wing" are alike.
std::string NameKey(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        // The cast to unsigned char keeps isalnum and tolower defined for bytes above 127;
        // "X-Wing" and "x wing" both give "xwing".
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (c == '+')
            key += "plus";
    }
    return key;
}

}  // namespace

std::string TechniqueEnglishName(logic::Technique technique)
{
    // The name reads "ネイキッドペア (Naked Pair)": the English within the outer brackets.
    const std::string name = rules::TechniqueName(technique);
    // In "ネイキッドペア (Naked Pair)", substr starts two past the space before the bracket and drops the
    // closing bracket, giving "Naked Pair". Without " (" or a final ')', the whole name is
    // returned.
    const std::size_t open = name.find(" (");
    if (open == std::string::npos || name.back() != ')')
        return name;
    return name.substr(open + 2, name.size() - open - 3);
}

std::optional<logic::Technique> FindPracticeTechnique(std::string_view text)
{
    const std::string key = NameKey(text);
    for (const logic::PracticeTechnique& entry : logic::kPracticeTechniques) {
        const std::string name = rules::TechniqueName(entry.technique);
        const std::string japanese = name.substr(0, name.find(" ("));
        // An empty key, as from Japanese text, must not match an English name whose key is also
        // empty. The Japanese name is compared exactly, against the part before " (".
        if ((!key.empty() && key == NameKey(TechniqueEnglishName(entry.technique))) || text == japanese)
            return entry.technique;
    }
    return std::nullopt;
}

std::optional<CluePattern> ParseCluePattern(std::string_view text)
{
    // Only a text of exactly 81 characters can be a pattern. Any character other than x, X or '.'
    // refuses the whole text.
    if (text.size() != 81)
        return std::nullopt;
    CluePattern pattern;
    for (int cell = 0; cell < 81; ++cell) {
        if (text[cell] == 'x' || text[cell] == 'X')
            pattern[cell] = true;
        else if (text[cell] != '.')
            return std::nullopt;
    }
    return pattern;
}

int MostClues(const GeneratorOptions& options)
{
    // Without a pattern, the limit is one below the clue count at which full houses alone can
    // solve a puzzle.
    return options.pattern ? static_cast<int>(options.pattern->count()) : logic::kLeastCluesForFullHousesOnly - 1;
}

std::optional<logic::RatingRange> ParseRatingRange(std::string_view text)
{
    // Only the first dash splits, and an empty side keeps the range's default end: "2.0-3.5" gives
    // 20 to 35, "-1.5" changes only the high end, and "6.3-" only the low end.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::string_view lowText = text.substr(0, dash);
    const std::string_view highText = text.substr(dash + 1);
    logic::RatingRange range;
    if (!lowText.empty()) {
        const auto low = ParseRating(lowText);
        if (!low)
            return std::nullopt;
        range.low = *low;
    }
    if (!highText.empty()) {
        const auto high = ParseRating(highText);
        if (!high)
            return std::nullopt;
        range.high = *high;
    }
    // A range written backwards, as "3.5-2.0", is refused rather than swapped.
    if (range.low > range.high)
        return std::nullopt;
    return range;
}

std::string PuzzleRatingText(const logic::PuzzleRating& rating)
{
    return "ER " + rules::RatingText(rating.er) + " EP " + rules::RatingText(rating.ep) + " ED " + rules::RatingText(rating.ed);
}

std::string GeneratedComment(const logic::RatedPuzzle& puzzle)
{
    std::string comment = PuzzleRatingText(puzzle.rating);
    // The technique is appended only when one was asked for, after a single space.
    if (puzzle.technique) {
        comment += ' ';
        comment += TechniqueEnglishName(*puzzle.technique);
    }
    return comment;
}

std::string GeneratedLineText(const logic::RatedPuzzle& puzzle)
{
    return PuzzleLineText(puzzle.cells) + " # " + GeneratedComment(puzzle);
}

std::string PuzzleLineText(const PuzzleCells& cells)
{
    std::string line;
    // Any value outside 1..9, zero included, is written as '.'.
    for (const int value : cells)
        line += value >= 1 && value <= 9 ? static_cast<char>('0' + value) : '.';
    return line;
}
