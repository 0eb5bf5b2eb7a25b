#pragma once
// The facts of the library's puzzles (solutions, rating) found beside the
// window's thread on every core: first the number of solutions of every
// puzzle, which is quick, then the ratings. The window takes what has been
// found at its own pace (TakeFound); the search can be stopped at any time.
#include <QObject>
#include <QTimer>

#include <atomic>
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
    static constexpr std::uint32_t kRaterVersion = 2;

    explicit LibraryFactsSearch(QObject* parent = nullptr);
    // Stops a search still running and waits for its threads.
    ~LibraryFactsSearch() override;

    // Finds the facts of `puzzles` (without duplicates), stopping the run
    // before, if any. `rate`: ratings too, not only the solutions.
    void Start(std::vector<std::string> puzzles, bool rate = true);
    // Stops the run; what it found and was not taken is dropped.
    void Stop();
    // From Start until Finished has been said (or Stop).
    bool Running() const;
    // Jobs done and all jobs of the run (a count and a rating per puzzle).
    int Done() const;
    int Total() const;

    // The facts found since the last call: each puzzle with what is known
    // now (a count alone has Rating::Unknown).
    std::vector<std::pair<std::string, PuzzleFacts>> TakeFound();

signals:
    // On the window's thread, a few times a second while a run goes on.
    void Progress(int done, int total);
    // On the window's thread, once every job of a run has been done.
    void Finished();

private:
    struct Run;
    void Poll();

    std::shared_ptr<Run> run_;
    QTimer poll_;
};

// The facts of one puzzle string, as a worker finds them; the search on
// this thread may be stopped (SearchStopRequested) and then nothing is said.
bool CountFacts(const std::string& puzzle, PuzzleFacts& facts);
bool RateFacts(const std::string& puzzle, PuzzleFacts& facts);
