#pragma once
// The search for duplicate puzzles of the list window, run beside the
// window's thread on a copy of the puzzles: the window stays responsive,
// and the search can be stopped at any time.
#include <QObject>

#include <memory>
#include <string>
#include <vector>

#include "duplicate_groups.h"

class QThread;

class DuplicateSearch : public QObject {
    Q_OBJECT
public:
    explicit DuplicateSearch(QObject* parent = nullptr);
    // Stops a search still running and waits for its thread.
    ~DuplicateSearch() override;

    // Starts a search of `puzzles`, stopping the one running, if any.
    void Start(std::vector<std::string> puzzles);
    // Stops the running search; its Finished never comes.
    void Stop();
    bool Running() const;

signals:
    // On the window's thread: the groups of the search that just ended.
    void Finished(const std::vector<DuplicateGroup>& groups);

private:
    struct Run;
    std::shared_ptr<Run> run_;
    QThread* thread_ = nullptr;
};
