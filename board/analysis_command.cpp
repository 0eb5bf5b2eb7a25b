// The board window's "問題の分析": the puzzle analysed beside the window's
// thread, then shown in a small window with its redundant givens marked.
#include <QLineEdit>

#include "form1.h"
#include "board_state.h"
#include "puzzle_analysis_dialog.h"

std::array<std::int32_t, 81> TForm1::AnalysedPuzzle() const
{
    // The givens when a problem is set (the digits entered since are the
    // solver's, not the puzzle's); else every digit on the board.
    const rules::BoardWindowState state = CurrentState();
    bool anyGiven = false;
    for (int cell = 0; cell < 81; ++cell)
        anyGiven = anyGiven || rules::IsGiven(state, cell);
    std::array<std::int32_t, 81> puzzle{};
    for (int cell = 0; cell < 81; ++cell)
        puzzle[cell] = !anyGiven || rules::IsGiven(state, cell) ? grid[cell] : 0;
    return puzzle;
}

void TForm1::AnalysisMenuClick()
{
    const std::array<std::int32_t, 81> puzzle = AnalysedPuzzle();
    rules::PuzzleAnalysis analysis;
    if (searchRunner.Run(WithSeam([&] { analysis = rules::AnalysePuzzle(puzzle); })) != SearchOutcome::Completed ||
        analysis.stopped)
        return;
    QList<QLineEdit*> redundant;
    for (const int cell : analysis.redundant.cells)
        redundant.append(Edit[cell]);
    if (!analysisDialog)
        analysisDialog = new PuzzleAnalysisDialog(this);
    analysisDialog->ShowAnalysis(analysis, redundant);
}

PuzzleAnalysisDialog* TForm1::AnalysisDialog() const
{
    return analysisDialog;
}
