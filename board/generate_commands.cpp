// The board window's "新しい問題を作る": one new puzzle set on the board, or
// several added to the library in one rewrite. Generation and rating run
// off the window's thread through the SearchRunner, so "キャンセル" in the
// "探索中…" dialog stops them and leaves board and library as they were.
#include <QDialog>

#include "board_history.h"
#include "form1.h"
#include "generate_dialog.h"
#include "generated_puzzle.h"
#include "message_box.h"
#include "puzzle_library.h"
#include "rate.h"
#include "search_progress_dialog.h"
#include "solver_messages.h"

void TForm1::GenerateMenuClick()
{
    GenerateDialog dialog(this, settings.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.ChosenTarget() == GenerateDialog::Target::Board)
        GenerateOntoBoard(dialog.Request());
    else
        GenerateIntoLibrary(dialog.Request());
}

void TForm1::GenerateOntoBoard(const GenerateRequest& request)
{
    std::optional<logic::RatedPuzzle> puzzle;
    const bool finished = SearchOutcome::Completed == searchRunner.Run(WithSeam([&puzzle, request] {
        PuzzleRandom random(FreshPuzzleSeed());
        puzzle = logic::GenerateRated(request.options, request.range, random, logic::Rate);
    }));
    if (!finished || !puzzle)
        return;
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    rules::SetGeneratedPuzzle(state, *puzzle);
    Show(state);
}

void TForm1::GenerateIntoLibrary(const GenerateRequest& request)
{
    if (!library)
        return;
    SearchProgressDialog* progress = searchRunner.ProgressDialog();
    progress->SetProgress(0, request.count);
    std::vector<logic::RatedPuzzle> puzzles;
    const bool finished = SearchOutcome::Completed == searchRunner.Run(WithSeam([&puzzles, request, progress] {
        const std::uint64_t seed = FreshPuzzleSeed();
        while (static_cast<int>(puzzles.size()) < request.count) {
            PuzzleRandom random(seed, puzzles.size());
            std::optional<logic::RatedPuzzle> puzzle =
                logic::GenerateRated(request.options, request.range, random, logic::Rate);
            if (!puzzle)
                return;
            puzzles.push_back(std::move(*puzzle));
            const int done = static_cast<int>(puzzles.size());
            QMetaObject::invokeMethod(
                progress, [progress, done, total = request.count] { progress->SetProgress(done, total); },
                Qt::QueuedConnection);
        }
    }));
    progress->SetProgress(0, 0);
    if (!finished || static_cast<int>(puzzles.size()) < request.count)
        return;
    if (!library->AddPuzzles(rules::GeneratedRecords(puzzles))) {
        AppMessageBox(this, QStringLiteral("問題を保存できませんでした"), QString::fromUtf8(rules::kSolverCaption),
                      MessageButtons::Ok);
        return;
    }
    SetStatusText(QString::fromStdString(rules::AddedPuzzlesStatus(request.count)));
}
