/*
 * Bridges generated puzzles and the board window. A puzzle's cells become the stored text of
 * kCells characters, which OpenPuzzle loads or which goes into a library record beside the
 * generated comment. The rest builds the Japanese texts that the generate dialog and the status
 * bar show. The pattern and target messages switch over the same fault kinds that
 * UnreachableRequestReason words in English, and the digits on the board are read back as a clue
 * pattern.
 */
#include "generated_puzzle.h"

#include <cstdio>

#include "puzzle_record.h"
#include "step_text.h"

namespace rules {

namespace {

std::string StoredPuzzle(const PuzzleCells& cells)
{
    // Starts as all spaces, so any value outside 1..9 stays an empty cell; a 7 becomes the
    // character '7'.
    std::string puzzle(kCells, ' ');
    for (int cell = 0; cell < kCells; ++cell)
        if (cells[cell] >= 1 && cells[cell] <= 9)
            puzzle[cell] = static_cast<char>('0' + cells[cell]);
    return puzzle;
}

}  // namespace

std::string GeneratedPuzzleStatus(const logic::PuzzleRating& rating)
{
    return "評価: " + PuzzleRatingText(rating);
}

std::string AddedPuzzlesStatus(int count)
{
    return std::to_string(count) + "問を一覧に追加しました";
}

void SetGeneratedPuzzle(BoardWindowState& state, const logic::RatedPuzzle& puzzle)
{
    OpenPuzzle(state, StoredPuzzle(puzzle.cells));
    state.status = GeneratedPuzzleStatus(puzzle.rating);
    // A practice puzzle appends its technique after a full-width space.
    if (puzzle.technique)
        state.status += "　練習: " + TechniqueName(*puzzle.technique);
}

std::vector<std::pair<std::string, std::string>> GeneratedRecords(const std::vector<logic::RatedPuzzle>& puzzles)
{
    std::vector<std::pair<std::string, std::string>> records;
    for (const logic::RatedPuzzle& puzzle : puzzles)
        records.emplace_back(StoredPuzzle(puzzle.cells), GeneratedComment(puzzle));
    return records;
}

CluePattern BoardPattern(const BoardWindowState& state)
{
    CluePattern pattern;
    for (int cell = 0; cell < kCells; ++cell)
        pattern[cell] = state.texts[cell].size() == 1 && state.texts[cell][0] >= '1' && state.texts[cell][0] <= '9';
    return pattern;
}

std::string ImpossiblePatternText(const CluePattern& pattern)
{
    switch (ImpossiblePattern(pattern)) {
    case PatternFault::None: return {};
    case PatternFault::TooFewClues:
        return "パターンのヒントは " + std::to_string(pattern.count()) +
               " 個です。解が1つの問題にはヒントが 17 個以上要ります。";
    case PatternFault::EmptyRows:
        return "パターンには、同じ段の2つの行にヒントがありません。その2行を入れ替えると別の解になるので、"
               "解が1つの問題は作れません。";
    case PatternFault::EmptyColumns:
        return "パターンには、同じ列ブロックの2つの列にヒントがありません。その2列を入れ替えると別の解になるので、"
               "解が1つの問題は作れません。";
    }
    return {};
}

std::string UnreachableTargetText(const logic::PuzzleTarget& target, int mostClues)
{
    // Built like RangeText but joined by 〜. An open top leaves the upper side blank.
    const std::string range = "ER " + RatingText(target.range.low) + "〜" +
                              (target.range.high >= logic::kHighestRating ? std::string() : RatingText(target.range.high));
    switch (logic::UnreachableTarget(target, mostClues)) {
    case logic::TargetFault::None: return {};
    case logic::TargetFault::BelowTheScale:
    case logic::TargetFault::AboveTheScale:
        return range + " の問題は作れません。評価は 1.0 から 11.9 までです。";
    case logic::TargetFault::FullHousesOnly:
        return range + " の問題は作れません。フルハウスだけで解ける問題 (ER 1.0) にはヒントが 54 個以上要り、"
                       "作る問題はそれより少ないので、少なくともヒドゥンシングル (ER 1.2) が要ります。";
    case logic::TargetFault::TechniqueOutside: {
        const logic::PracticeTechnique entry = *logic::FindPracticeTechnique(*target.technique);
        std::string rated = RatingText(entry.lowest);
        // One rating when lowest and highest agree. Otherwise 以上 when the highest reaches the top
        // of the scale, else a 〜 range up to the highest.
        if (entry.highest != entry.lowest)
            rated += entry.highest >= logic::kScaleHighest ? " 以上" : "〜" + RatingText(entry.highest);
        return range + " では " + TechniqueName(entry.technique) + " を練習する問題は作れません。この手筋の評価は ER " +
               rated + " です。";
    }
    }
    return {};
}

std::string GaveUpText(int tries, double seconds)
{
    char time[32];
    // One decimal, rounded by printf: 2.46 seconds prints 2.5.
    std::snprintf(time, sizeof time, "%.1f", seconds);
    return std::to_string(tries) + " 問を試しましたが (" + time +
           " 秒)、条件に合う問題は見つかりませんでした。まれな条件です。範囲を広げるか、別の手筋を選んでください。";
}

std::string PracticeNote(const logic::PracticeTechnique& entry)
{
    // A mean of 0 is worded as the rarest case and names the kDefaultTries limit instead of a
    // time.
    if (entry.meanMs == 0)
        return "とてもまれな手筋です。1問に数分かかることがあり、" + std::to_string(kDefaultTries) +
               " 問試して見つからなければあきらめます。";
    char time[32];
    // Milliseconds to seconds: a mean of 2,340 prints 2.3.
    std::snprintf(time, sizeof time, "%.1f", entry.meanMs / 1000.0);
    // The rare case is checked before the fast one. Then a mean under 100 ms reads as under a
    // tenth of a second, and any other mean is stated as it is.
    if (entry.meanMs >= kRarePracticeMs)
        return std::string("まれな手筋です。1問に平均 ") + time + " 秒ほどかかります (この何倍もかかることがあります)。";
    if (entry.meanMs < 100)
        return "1問に 0.1 秒もかかりません。";
    return std::string("1問に平均 ") + time + " 秒ほどでできます。";
}

std::string LevelChoiceText(const GenerateLevel& level)
{
    std::string text = std::string(level.name) + "（ER ";
    // Three forms: an open top shows the low end with 以上, a low end of 0 shows the high end with
    // まで, and otherwise both ends are shown.
    if (level.range.high >= logic::kHighestRating)
        return text + rules::RatingText(level.range.low) + " 以上）";
    if (level.range.low == 0)
        return text + rules::RatingText(level.range.high) + " まで）";
    return text + rules::RatingText(level.range.low) + "〜" + rules::RatingText(level.range.high) + "）";
}

}  // namespace rules
