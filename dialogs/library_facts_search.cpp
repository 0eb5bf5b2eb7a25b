/*
 * Finds, for each puzzle of a list, how many solutions it has and, when asked, its rating, on one
 * thread per core while the window's thread polls. Start gives the workers a shared Run; they take
 * job numbers from one atomic counter and add each result under a mutex. A 100 ms timer calls
 * Poll, which reports progress and says Finished once done reaches total, and TakeFound empties
 * the results found so far. Stop asks the workers to stop and joins them; Start and the destructor
 * both call it first.
 */
#include "library_facts_search.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

#include "rate.h"
#include "search_stop.h"
#include "solution_count.h"

namespace {

// A character '1' to '9' becomes its digit and any other becomes 0; cells past the string's end
// stay 0, so "53." gives 5, 3, then 0 in every other cell.
std::array<std::int32_t, 81> CellsOf(const std::string& puzzle)
{
    std::array<std::int32_t, 81> cells{};
    for (std::size_t i = 0; i < 81 && i < puzzle.size(); ++i)
        cells[i] = puzzle[i] >= '1' && puzzle[i] <= '9' ? puzzle[i] - '0' : 0;
    return cells;
}

}  // namespace

// Sets only facts.solutions; returns false, leaving facts as it was, when the count reports it was
// stopped.
bool CountFacts(const std::string& puzzle, PuzzleFacts& facts)
{
    switch (CountFillings(CellsOf(puzzle))) {
    case SolutionCount::None: facts.solutions = PuzzleFacts::Solutions::None; return true;
    case SolutionCount::One: facts.solutions = PuzzleFacts::Solutions::One; return true;
    case SolutionCount::TwoOrMore: facts.solutions = PuzzleFacts::Solutions::Several; return true;
    case SolutionCount::Stopped: break;
    }
    return false;
}

bool RateFacts(const std::string& puzzle, PuzzleFacts& facts)
{
    const std::array<std::int32_t, 81> board = CellsOf(puzzle);
    // Rate takes plain ints, so the int32 board is copied across.
    std::array<int, 81> cells{};
    std::copy(board.begin(), board.end(), cells.begin());
    const logic::PuzzleRating rating = logic::Rate(cells);
    // A rating broken off by a stop request is dropped: false, and facts is not touched.
    if (SearchStopRequested())
        return false;
    facts.er = static_cast<std::uint16_t>(rating.er);
    facts.ep = static_cast<std::uint16_t>(rating.ep);
    facts.ed = static_cast<std::uint16_t>(rating.ed);
    switch (rating.verdict) {
    case logic::Verdict::Rated:
        facts.solutions = PuzzleFacts::Solutions::One;
        facts.rating = PuzzleFacts::Rating::Rated;
        break;
    case logic::Verdict::NoSolution:
        // Two equal givens in a unit: the count does not look for them.
        facts.solutions = PuzzleFacts::Solutions::None;
        facts.rating = PuzzleFacts::Rating::Unrated;
        break;
    case logic::Verdict::SeveralSolutions:
        facts.solutions = PuzzleFacts::Solutions::Several;
        facts.rating = PuzzleFacts::Rating::Unrated;
        break;
    case logic::Verdict::NoStep:
    case logic::Verdict::Stopped:
        // Not asked to stop: the engine knows no way through.
        facts.solutions = PuzzleFacts::Solutions::One;
        facts.rating = PuzzleFacts::Rating::Unrated;
        break;
    }
    return true;
}

// What the threads and the window share.
struct LibraryFactsSearch::Run {
    std::vector<std::string> puzzles;
    bool rate = true;
    SearchStop stop;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    int total = 0;
    std::mutex foundMutex;
    std::vector<std::pair<std::string, PuzzleFacts>> found;
    std::vector<std::thread> workers;
    bool finishedSaid = false;

    // Jobs 0..n-1 count puzzle j, jobs n..2n-1 rate puzzle j - n: every
    // count is taken up before the first rating.
    void Work()
    {
        ScopedSearchStop scope(&stop);
        const int n = static_cast<int>(puzzles.size());
        // next++ hands each job to exactly one thread; a job number at or past total ends the
        // thread. With 3 puzzles and rating on, total is 6 and job 4 rates puzzle 1.
        for (int job = next++; job < total && !stop.Requested(); job = next++) {
            const std::string& puzzle = puzzles[static_cast<std::size_t>(job % n)];
            PuzzleFacts facts;
            // A stopped count or rating ends this thread without adding to done.
            if (!(job < n ? CountFacts(puzzle, facts) : RateFacts(puzzle, facts)))
                return;
            {
                std::lock_guard lock(foundMutex);
                // Results carry the puzzle text, not its index, so the taker matches them by
                // puzzle.
                found.emplace_back(puzzle, facts);
            }
            ++done;
        }
    }
};

LibraryFactsSearch::LibraryFactsSearch(QObject* parent) : QObject(parent)
{
    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &LibraryFactsSearch::Poll);
}

LibraryFactsSearch::~LibraryFactsSearch()
{
    Stop();
}

void LibraryFactsSearch::Start(std::vector<std::string> puzzles, bool rate)
{
    Stop();
    if (puzzles.empty())
        return;
    auto run = std::make_shared<Run>();
    run->puzzles = std::move(puzzles);
    run->rate = rate;
    // With rating on there are twice as many jobs, the counts first, then the ratings.
    run->total = static_cast<int>(run->puzzles.size()) * (rate ? 2 : 1);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
        run->workers.emplace_back([run] { run->Work(); });
    run_ = run;
    poll_.start();
}

void LibraryFactsSearch::Stop()
{
    poll_.stop();
    if (!run_)
        return;
    // The stop is requested before joining; each worker sees it at its next job, so the joins end.
    run_->stop.Request();
    for (std::thread& worker : run_->workers)
        worker.join();
    run_.reset();
}

bool LibraryFactsSearch::Running() const
{
    // Until Finished has been said: the window may not have taken all yet.
    return run_ && !run_->finishedSaid;
}

int LibraryFactsSearch::Done() const
{
    return run_ ? run_->done.load() : 0;
}

int LibraryFactsSearch::Total() const
{
    return run_ ? run_->total : 0;
}

std::vector<std::pair<std::string, PuzzleFacts>> LibraryFactsSearch::TakeFound()
{
    std::vector<std::pair<std::string, PuzzleFacts>> found;
    if (run_) {
        std::lock_guard lock(run_->foundMutex);
        // The swap hands over everything found so far and leaves the shared vector empty for
        // further results.
        found.swap(run_->found);
    }
    return found;
}

void LibraryFactsSearch::Poll()
{
    if (!run_)
        return;
    const int done = run_->done.load();
    emit Progress(done, run_->total);
    // finishedSaid makes Finished come once; Running is then false though run_ stays until Stop.
    if (done >= run_->total && !run_->finishedSaid) {
        run_->finishedSaid = true;
        poll_.stop();
        emit Finished();
    }
}
