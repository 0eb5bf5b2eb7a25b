// The board window's "問題の分析": the puzzle analysed beside the window's
// thread, then shown in a small window with its redundant givens marked.
#include <QLineEdit>

#include "form1.h"
#include "puzzle_analysis_dialog.h"
#include "puzzle_record.h"

std::array<std::int32_t, 81> TForm1::AnalysedPuzzle() const
{
    return rules::BoardPuzzle(CurrentState());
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
