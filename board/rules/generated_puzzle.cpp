#include "generated_puzzle.h"

#include "puzzle_record.h"

namespace rules {

namespace {

std::string StoredPuzzle(const PuzzleCells& cells)
{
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
}

std::vector<std::pair<std::string, std::string>> GeneratedRecords(const std::vector<logic::RatedPuzzle>& puzzles)
{
    std::vector<std::pair<std::string, std::string>> records;
    for (const logic::RatedPuzzle& puzzle : puzzles)
        records.emplace_back(StoredPuzzle(puzzle.cells), PuzzleRatingText(puzzle.rating));
    return records;
}

std::string LevelChoiceText(const GenerateLevel& level)
{
    std::string text = std::string(level.name) + "（ER ";
    if (level.range.high >= logic::kHighestRating)
        return text + rules::RatingText(level.range.low) + " 以上）";
    if (level.range.low == 0)
        return text + rules::RatingText(level.range.high) + " まで）";
    return text + rules::RatingText(level.range.low) + "〜" + rules::RatingText(level.range.high) + "）";
}

}  // namespace rules
