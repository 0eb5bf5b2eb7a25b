// The board window's "新しい問題を作る": one new puzzle set on the board, or
// several added to the library in one rewrite. Generation and rating run
// off the window's thread through the SearchRunner, so "キャンセル" in the
// "探索中…" dialog stops them and leaves board and library as they were. A
// search for a rare choice is bounded and says, when it gives up, how many
// puzzles it tried and for how long.
#include <QDialog>
#include <QElapsedTimer>
#include <memory>

#include "board_history.h"
#include "form1.h"
#include "generate_dialog.h"
#include "generated_puzzle.h"
#include "message_box.h"
#include "puzzle_library.h"
#include "rate.h"
#include "search_progress_dialog.h"
#include "search_stop.h"
#include "solver_messages.h"

namespace {

// The search of one puzzle: bounded, and for one puzzle on the board its
// tries shown on the progress dialog's bar (a few times a second at most).
logic::RatedSearch SearchFor(const GenerateRequest& request, SearchProgressDialog* progress)
{
    logic::RatedSearch search;
    search.mostTries = request.mostTries ? request.mostTries : kDefaultTries;
    if (progress) {
        auto shown = std::make_shared<QElapsedTimer>();
        shown->start();
        search.progress = [progress, shown, most = search.mostTries](int tried) {
            if (shown->elapsed() < 200)
                return;
            shown->restart();
            QMetaObject::invokeMethod(
                progress, [progress, tried, most] { progress->SetProgress(tried, most); }, Qt::QueuedConnection);
        };
    }
    return search;
}

}  // namespace

void TForm1::GenerateMenuClick()
{
    GenerateDialog dialog(this, settings.get(), rules::BoardPattern(CurrentState()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.ChosenTarget() == GenerateDialog::Target::Board)
        GenerateOntoBoard(dialog.Request());
    else
        GenerateIntoLibrary(dialog.Request());
}

void TForm1::ShowGenerationGaveUp(int tries, qint64 milliseconds)
{
    AppMessageBox(this, QString::fromStdString(rules::GaveUpText(tries, milliseconds / 1000.0)),
                  QString::fromUtf8(rules::kSolverCaption), MessageButtons::Ok);
}

void TForm1::GenerateOntoBoard(const GenerateRequest& request)
{
    std::optional<logic::RatedPuzzle> puzzle;
    SearchProgressDialog* progress = searchRunner.ProgressDialog();
    const logic::RatedSearch search = SearchFor(request, request.technique ? progress : nullptr);
    QElapsedTimer took;
    took.start();
    const bool finished = SearchOutcome::Completed == searchRunner.Run(WithSeam([&puzzle, &search, request] {
        PuzzleRandom random(FreshPuzzleSeed());
        puzzle = logic::GenerateFor(request.options, TargetOf(request), random, search);
    }));
    progress->SetProgress(0, 0);
    if (!finished)
        return;
    if (!puzzle) {
        ShowGenerationGaveUp(search.mostTries, took.elapsed());
        return;
    }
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
    const logic::RatedSearch search = SearchFor(request, nullptr);
    QElapsedTimer took;
    bool gaveUp = false;
    const bool finished = SearchOutcome::Completed == searchRunner.Run(WithSeam([&] {
        const std::uint64_t seed = FreshPuzzleSeed();
        while (static_cast<int>(puzzles.size()) < request.count) {
            took.start();
            PuzzleRandom random(seed, puzzles.size());
            std::optional<logic::RatedPuzzle> puzzle =
                logic::GenerateFor(request.options, TargetOf(request), random, search);
            if (!puzzle) {
                gaveUp = !SearchStopRequested();
                return;
            }
            puzzles.push_back(std::move(*puzzle));
            const int done = static_cast<int>(puzzles.size());
            QMetaObject::invokeMethod(
                progress, [progress, done, total = request.count] { progress->SetProgress(done, total); },
                Qt::QueuedConnection);
        }
    }));
    progress->SetProgress(0, 0);
    if (finished && gaveUp)
        ShowGenerationGaveUp(search.mostTries, took.elapsed());
    if (!finished || static_cast<int>(puzzles.size()) < request.count)
        return;
    if (!library->AddPuzzles(rules::GeneratedRecords(puzzles))) {
        AppMessageBox(this, QStringLiteral("問題を保存できませんでした"), QString::fromUtf8(rules::kSolverCaption),
                      MessageButtons::Ok);
        return;
    }
    SetStatusText(QString::fromStdString(rules::AddedPuzzlesStatus(request.count)));
}
