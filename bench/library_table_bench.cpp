// library_table_bench: the list window's table on a large library. Builds a
// sudoku.db of N distinct puzzles in a temporary folder and times, on the
// real list window (offscreen):
//   - opening it without a facts file, and the time until the solutions of
//     every puzzle are shown (found beside the window's thread, every core);
//   - the ratings found per second meanwhile (for a while, then closed);
//   - opening it again with every fact in the file (written here), and
//     sorting by rating and filtering then.
//
//   library_table_bench [--records N] [--rate-seconds S] CORPUS_FILE
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "comment_form.h"
#include "file_form.h"
#include "library_facts_search.h"
#include "puzzle_facts_cache.h"
#include "puzzle_text.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The corpus's puzzles with their digits renamed, copy k by k + 1 mod 9:
// distinct puzzles of the same difficulty.
std::vector<std::string> DistinctPuzzles(const std::vector<ParsedPuzzle>& corpus, long count)
{
    std::vector<std::string> puzzles;
    for (long i = 0; i < count; ++i) {
        const long copy = i / static_cast<long>(corpus.size());
        std::string puzzle = corpus[static_cast<std::size_t>(i) % corpus.size()].puzzle;
        for (char& c : puzzle)
            if (c >= '1' && c <= '9')
                c = static_cast<char>('1' + (c - '1' + copy) % 9);
        puzzles.push_back(std::move(puzzle));
    }
    return puzzles;
}

std::size_t KnownSolutions(const PuzzleFactsCache& cache, const std::vector<std::string>& puzzles)
{
    std::size_t known = 0;
    for (const std::string& puzzle : puzzles)
        if (const PuzzleFacts* facts = cache.Find(puzzle))
            known += facts->solutions != PuzzleFacts::Solutions::Unknown ? 1 : 0;
    return known;
}

std::size_t KnownRatings(const PuzzleFactsCache& cache, const std::vector<std::string>& puzzles)
{
    std::size_t known = 0;
    for (const std::string& puzzle : puzzles)
        if (const PuzzleFacts* facts = cache.Find(puzzle))
            known += facts->rating != PuzzleFacts::Rating::Unknown ? 1 : 0;
    return known;
}

double Seconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Processor time of the whole process, every thread, in seconds: on a busy
// shared machine it tells what a step costs apart from the waiting.
double ProcessorSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char* argv[])
{
    long records = 100000;
    double rateSeconds = 20;
    std::string corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--records" && i + 1 < argc)
            records = std::atol(argv[++i]);
        else if (arg == "--rate-seconds" && i + 1 < argc)
            rateSeconds = std::atof(argv[++i]);
        else
            corpus = arg;
    }
    const PuzzleTextScan scan = ReadPuzzleText(ReadFile(corpus));
    if (corpus.empty() || records < 2 || scan.puzzles.empty()) {
        std::fprintf(stderr, "usage: library_table_bench [--records N] [--rate-seconds S] CORPUS_FILE\n");
        return 2;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CommentForm = new TCommentForm;

    const std::vector<std::string> puzzles = DistinctPuzzles(scan.puzzles, records);
    {
        std::string library;
        for (long i = 0; i < records; ++i)
            library += puzzles[static_cast<std::size_t>(i)] + MakeCommentField("No. " + std::to_string(i + 1));
        std::ofstream("sudoku.db", std::ios::binary).write(library.data(), static_cast<std::streamsize>(library.size()));
    }
    std::printf("library: %ld distinct puzzles; %u threads\n", records, std::thread::hardware_concurrency());
    std::printf("| step | wall s | cpu s (all threads) |\n|---|---:|---:|\n");

    {
        auto* form = new TFileForm;
        QElapsedTimer clock;
        clock.start();
        double cpu = ProcessorSeconds();
        form->show();
        form->repaint();
        std::printf("| open without a facts file (shown and drawn) | %.3f | %.3f |\n", Seconds(clock),
                    ProcessorSeconds() - cpu);
        while (KnownSolutions(form->Facts(), puzzles) < puzzles.size())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::printf("| solutions of every puzzle shown | %.3f | %.3f |\n", Seconds(clock), ProcessorSeconds() - cpu);
        const std::size_t ratedBefore = KnownRatings(form->Facts(), puzzles);
        QElapsedTimer rating;
        rating.start();
        while (Seconds(rating) < rateSeconds && form->FindingFacts())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        const std::size_t rated = KnownRatings(form->Facts(), puzzles) - ratedBefore;
        std::printf("| ratings found per second (%zu in %.1f s) | %.0f |\n", rated, Seconds(rating),
                    static_cast<double>(rated) / Seconds(rating));
        clock.restart();
        cpu = ProcessorSeconds();
        form->hide();
        std::printf("| close (stop, write the facts file) | %.3f | %.3f |\n", Seconds(clock), ProcessorSeconds() - cpu);
        delete form;
    }

    // Every puzzle's facts in the file, as after a finished run.
    {
        PuzzleFactsCache cache;
        for (std::size_t i = 0; i < puzzles.size(); ++i)
            cache.Put(puzzles[i], {PuzzleFacts::Solutions::One, PuzzleFacts::Rating::Rated,
                                   static_cast<std::uint16_t>(10 + i % 100), 12, 12});
        cache.Save(FactsCachePath("sudoku.db"), LibraryFactsSearch::kRaterVersion);
    }
    {
        QElapsedTimer clock;
        clock.start();
        double cpu = ProcessorSeconds();
        PuzzleFactsCache cache;
        cache.Load(FactsCachePath("sudoku.db"), LibraryFactsSearch::kRaterVersion);
        std::printf("| facts file load alone (%zu puzzles) | %.3f | %.3f |\n", cache.Size(), Seconds(clock),
                    ProcessorSeconds() - cpu);
        clock.restart();
        cpu = ProcessorSeconds();
        PuzzleStore store;
        store.LoadPuzzleFile();
        std::size_t found = 0;
        for (std::size_t i = 0; i < store.Count(); ++i)
            found += cache.Find(store.PuzzleList()[i]) != nullptr ? 1 : 0;
        std::printf("| store load and a look-up per record (%zu found) | %.3f | %.3f |\n", found, Seconds(clock),
                    ProcessorSeconds() - cpu);
    }
    {
        auto* form = new TFileForm;
        QElapsedTimer clock;
        clock.start();
        double cpu = ProcessorSeconds();
        // Shown and drawn: what the user sees first.
        form->show();
        form->repaint();
        std::printf("| open with every fact in the file (shown and drawn) | %.3f | %.3f |\n", Seconds(clock),
                    ProcessorSeconds() - cpu);
        clock.restart();
        cpu = ProcessorSeconds();
        // The file is read beside the window's thread; once it has been,
        // the window takes it and looks for puzzles still without facts.
        while (form->Facts().Size() < puzzles.size())
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        std::printf("| then the file read beside it, taken and the look for missing facts | %.3f | %.3f |\n",
                    Seconds(clock), ProcessorSeconds() - cpu);
        std::printf("|   (still finding facts: %s) | |\n", form->FindingFacts() ? "yes" : "no");
        clock.restart();
        cpu = ProcessorSeconds();
        form->SortBy(RatingColumn, Qt::DescendingOrder);
        QApplication::processEvents();
        std::printf("| sort by rating | %.3f | %.3f |\n", Seconds(clock), ProcessorSeconds() - cpu);
        clock.restart();
        cpu = ProcessorSeconds();
        form->FilterEdit->setText(QStringLiteral("No. 9"));
        QApplication::processEvents();
        std::printf("| filter by comment (%d lines) | %.3f | %.3f |\n", form->ShownLineCount(), Seconds(clock), ProcessorSeconds() - cpu);
        clock.restart();
        cpu = ProcessorSeconds();
        form->SortBy(-1);
        form->FilterEdit->clear();
        QApplication::processEvents();
        std::printf("| back to the library's order | %.3f | %.3f |\n", Seconds(clock), ProcessorSeconds() - cpu);
        form->hide();
        delete form;
    }
    delete CommentForm;
    QDir::setCurrent(previous);
    return 0;
}
