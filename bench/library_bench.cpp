// library_bench: the puzzle library at scale. Builds a sudoku.db of N
// records in a temporary folder and times, on the real list window
// (offscreen), opening the list, a move, a comment change, and an import of
// a corpus into an empty library; memory as resident set size.
//
//   library_bench [--records N] [--passes P] CORPUS_FILE
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "comment_form.h"
#include "file_form.h"
#include "library_transfer.h"
#include "puzzle_text.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Timing {
    double wall = 1e300; // milliseconds
    double cpu = 1e300;  // milliseconds of the process's processor time
};

// The shortest of `passes` runs of `work`: on a shared machine the shortest
// is the one that ran least disturbed. Processor time tells what the work
// costs when the machine is busy with other things.
Timing Best(int passes, const std::function<void()>& work)
{
    Timing best;
    for (int i = 0; i < passes; ++i) {
        const auto start = Clock::now();
        const std::clock_t cpuStart = std::clock();
        work();
        best.cpu = std::min(best.cpu, 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC);
        best.wall = std::min(best.wall, Milliseconds(Clock::now() - start));
    }
    return best;
}

void Print(const std::string& step, const Timing& timing)
{
    std::printf("| %s | %.1f | %.1f |\n", step.c_str(), timing.wall, timing.cpu);
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::atol(line.c_str() + prefix.size());
    }
    return 0;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// N records: the corpus's puzzles over and over, each with a comment of
// kanji and its number.
std::string MakeLibrary(const std::vector<ParsedPuzzle>& puzzles, long records)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(records) * kRecordBytes);
    for (long i = 0; i < records; ++i) {
        const std::string comment = "\x96\xe2\x91\xe8 " + std::to_string(i + 1); // 問題 n
        bytes += puzzles[static_cast<std::size_t>(i) % puzzles.size()].puzzle + MakeCommentField(comment);
    }
    return bytes;
}

} // namespace

int main(int argc, char* argv[])
{
    long records = 100000;
    int passes = 5;
    std::string corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--records" && i + 1 < argc)
            records = std::atol(argv[++i]);
        else if (arg == "--passes" && i + 1 < argc)
            passes = std::atoi(argv[++i]);
        else
            corpus = arg;
    }
    if (corpus.empty() || records < 2 || passes < 1) {
        std::fprintf(stderr, "usage: library_bench [--records N] [--passes P] CORPUS_FILE\n");
        return 2;
    }
    const std::string corpusText = ReadFile(corpus);
    const PuzzleTextScan scan = ReadPuzzleText(corpusText);
    if (scan.puzzles.empty()) {
        std::fprintf(stderr, "library_bench: no puzzles in %s\n", corpus.c_str());
        return 2;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    CommentForm = new TCommentForm;

    const std::string library = MakeLibrary(scan.puzzles, records);
    std::ofstream("sudoku.db", std::ios::binary).write(library.data(), static_cast<std::streamsize>(library.size()));
    const double fileMegabytes = static_cast<double>(library.size()) / (1 << 20);

    std::printf("library: %ld records, %.1f MB; best of %d passes\n", records, fileMegabytes, passes);
    std::printf("| step | wall ms | cpu ms |\n|---|---:|---:|\n");

    {
        PuzzleStore store;
        Print("store load alone", Best(passes, [&] { store.LoadPuzzleFile(); }));
    }

    // What the store's loads above freed goes back to the system first:
    // otherwise the allocator keeps it, the window's store reuses it, and
    // the store would not count as the window's.
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    const long baseKilobytes = StatusKilobytes("VmRSS");
    auto* form = new TFileForm;
    // Memory after the first opening: later passes free and allocate again,
    // and what the allocator keeps from them is not the list's.
    form->show();
    QApplication::processEvents();
    const long openKilobytes = StatusKilobytes("VmRSS");
    // Opening: the window's showing reloads the library and lists it.
    const Timing open = Best(passes, [&] {
        form->hide();
        form->show();
        QApplication::processEvents();
    });
    Print("open the list window", open);

    const int middle = static_cast<int>(records / 2);
    const Timing move = Best(passes, [&] {
        form->SetCurrentLine(middle);
        form->UpforwardButtonClick();
        QApplication::processEvents();
    });
    Print("move a line up (rewrite and relist)", move);

    // The comment change without its dialog: what ChangeMenuClick does after OK.
    int round = 0;
    const Timing change = Best(passes, [&] {
        form->Store.ReplaceComment(static_cast<std::size_t>(middle), "changed " + std::to_string(++round));
        form->Store.WritePuzzleFile();
        form->FormActivate();
        QApplication::processEvents();
    });
    Print("change a comment (rewrite and relist)", change);
    const long peakKilobytes = StatusKilobytes("VmHWM");
    delete form;

    // The import into an empty library, one rewrite for all.
    std::size_t imported = 0;
    const Timing import = Best(passes, [&] {
        std::remove("sudoku.db");
        PuzzleStore store;
        imported = ImportPuzzleFile(store, corpus).imported;
    });
    Print("import " + std::to_string(imported) + " puzzles (" + QFileInfo(QString::fromStdString(corpus)).fileName().toStdString() + ")", import);

    std::printf("\nmemory: resident %.1f MB before the window, %.1f MB with the list open "
                "(+%.1f MB = %.2f x the file); peak %.1f MB\n",
                baseKilobytes / 1024.0, openKilobytes / 1024.0, (openKilobytes - baseKilobytes) / 1024.0,
                (openKilobytes - baseKilobytes) / 1024.0 / fileMegabytes, peakKilobytes / 1024.0);
    delete CommentForm;
    QDir::setCurrent(previous);
    return 0;
}
