#pragma once
// The facts of the library's puzzles (solutions, rating) found beside the
// window's thread on every core: first the facts file read (Load), then the
// number of solutions of every puzzle it lacks, which is quick, then the
// ratings. The window takes what has been found at its own pace (TakeLoaded,
// TakeFound); the search can be stopped at any time.
#include <QObject>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "puzzle_facts_cache.h"

class LibraryFactsSearch : public QObject {
    Q_OBJECT
public:
    // Written into the facts file: raise it whenever the logic engine's
    // ratings change, and every file of the old ratings is found anew.
    // 2: chains inside chains rate the hardest puzzles (up to 10 and more)
    // that version 1 could not finish ("評価不可").
    // 3: chains nest level by level, so ratings from 9.5 up are higher.
    static constexpr std::uint32_t kRaterVersion = 3;

    explicit LibraryFactsSearch(QObject* parent = nullptr);
    // Stops a search still running and waits for its threads (not for a
    // read of the file: see Stop).
    ~LibraryFactsSearch() override;

    // Reads the facts file at `path` beside the window's thread, stopping
    // the run before, if any: a read may block (a slow or hung disk) and the
    // window must answer meanwhile. Loaded is said once it has been read.
    void Load(const std::string& path, std::uint32_t raterVersion);
    // From Load until Loaded has been said (or Stop).
    bool Loading() const;
    // The file read by the last Load and how the read went; nothing found
    // (Missing) when taken again.
    struct LoadedFile {
        PuzzleFactsCache facts;
        PuzzleFactsCache::LoadOutcome outcome = PuzzleFactsCache::LoadOutcome::Missing;
    };
    LoadedFile TakeLoaded();
    // How Load reads the file, on a thread of its own. Set before Load: a
    // test puts here a read that it holds.
    std::function<PuzzleFactsCache::LoadOutcome(PuzzleFactsCache&, const std::string& path, std::uint32_t raterVersion)>
        ReadFile = [](PuzzleFactsCache& facts, const std::string& path, std::uint32_t raterVersion) {
            return facts.Load(path, raterVersion);
        };

    // Finds the facts of `puzzles` (without duplicates), stopping the run
    // before, if any. `rate`: ratings too, not only the solutions.
    void Start(std::vector<std::string> puzzles, bool rate = true);
    // Stops the run; what it found and was not taken is dropped. A read of
    // the file under way is forgotten, never waited for: it may never end.
    void Stop();
    // From Load or Start until Loaded or Finished has been said (or Stop).
    bool Running() const;
    // Jobs done and all jobs of the run (a count and a rating per puzzle).
    int Done() const;
    int Total() const;

    // The facts found since the last call: each puzzle with what is known
    // now (a count alone has Rating::Unknown).
    std::vector<std::pair<std::string, PuzzleFacts>> TakeFound();

signals:
    // On the window's thread, once the file of a Load has been read.
    void Loaded();
    // On the window's thread, a few times a second while a run goes on.
    void Progress(int done, int total);
    // On the window's thread, once every job of a run has been done.
    void Finished();

private:
    struct Run;
    struct FileRead;
    void Poll();

    std::shared_ptr<Run> run_;
    // Shared with a reading thread that is never joined.
    std::shared_ptr<FileRead> read_;
    LoadedFile loaded_;
    QTimer poll_;
};

// The facts of one puzzle string, as a worker finds them; the search on
// this thread may be stopped (SearchStopRequested) and then nothing is said.
bool CountFacts(const std::string& puzzle, PuzzleFacts& facts);
bool RateFacts(const std::string& puzzle, PuzzleFacts& facts);
