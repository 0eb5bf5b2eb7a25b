#include "duplicate_search.h"

#include <QMetaObject>
#include <QThread>

#include <optional>

#include "search_stop.h"

// What the thread and the window share: the stop request and the answer.
struct DuplicateSearch::Run {
    SearchStop stop;
    std::optional<std::vector<DuplicateGroup>> groups;
};

DuplicateSearch::DuplicateSearch(QObject* parent) : QObject(parent) {}

DuplicateSearch::~DuplicateSearch()
{
    Stop();
}

void DuplicateSearch::Start(std::vector<std::string> puzzles)
{
    Stop();
    auto run = std::make_shared<Run>();
    run_ = run;
    thread_ = QThread::create([run, puzzles = std::move(puzzles)] {
        ScopedSearchStop scope(&run->stop);
        run->groups = FindDuplicateGroups(puzzles);
    });
    // Back on the window's thread once the thread has ended; a run that was
    // stopped or replaced since says nothing.
    connect(thread_, &QThread::finished, this, [this, run] {
        if (run != run_ || run->stop.Requested() || !run->groups)
            return;
        thread_->wait();
        thread_->deleteLater();
        thread_ = nullptr;
        run_.reset();
        emit Finished(*run->groups);
    });
    thread_->start();
}

void DuplicateSearch::Stop()
{
    if (!thread_)
        return;
    run_->stop.Request();
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    run_.reset();
}

bool DuplicateSearch::Running() const
{
    return thread_ != nullptr;
}
