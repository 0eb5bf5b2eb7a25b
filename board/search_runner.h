#pragma once
// Runs the searches of the board window (solve, hint, wrong-digit finder) on
// a worker thread while the window's thread goes on handling events, so the
// window never freezes. A command's searches make up one SearchSession:
// while it is open the window takes no input, as under a modal box, and any
// other command's search is refused at once. After kProgressDelay of one
// search's time the modal "探索中…" dialog appears; its "キャンセル" (or Esc,
// or its close box) stops the search.
//
//     SearchSession session(runner, [&] { Show(before); });
//     if (session.Refused())
//         return;                        // another search runs: nothing changed
//     ReadAllCells();
//     if (session.Run(search) != SearchOutcome::Completed)
//         return;                        // the session puts everything back
//
// A search runs only between its Run's start and end; between two runs of a
// session (while the user is asked something) nothing runs beside the window.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "saved_boards.h"
#include "search_outcome.h"
#include "search_stop.h"

class QEventLoop;
class QWidget;
class SearchProgressDialog;
class WindowInputBlocker;

class SearchRunner : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kProgressDelay{300};

    // `window`: the board window, whose input is blocked during a session and
    // which parents the "探索中…" dialog.
    explicit SearchRunner(QWidget* window);
    // A search still running (the program is ending) is stopped and joined.
    ~SearchRunner() override;

    // A session of its own for one search: the boards are put back unless
    // it completes.
    SearchOutcome Run(const std::function<void()>& search);

    // True while a session is open.
    bool IsRunning() const { return sessionOpen_; }
    SearchProgressDialog* ProgressDialog() const;

private slots:
    // The worker of run number `run` has ended.
    void WorkerEnded(int run);

private:
    friend class SearchSession;

    // Called by the session.
    bool Open();
    void Close();
    SearchOutcome RunOnWorker(const std::function<void()>& search);
    bool StopRequested() const { return stop_.Requested(); }

    void RequestStop();
    void ShowProgress();

    QPointer<QWidget> window_;
    QPointer<SearchProgressDialog> dialog_;  // a child of the window
    QTimer progressTimer_;

    bool sessionOpen_ = false;
    bool closeAfterSession_ = false;
    std::unique_ptr<WindowInputBlocker> blocker_;
    SearchStop stop_;  // the open session's; once requested, the session runs nothing more
    int runNumber_ = 0;           // tells a finished run's late notice from the current run's
    QEventLoop* loop_ = nullptr;  // the running search's local event loop
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

// A scope guard for one command's searches. Opening it saves the three board
// arrays; on every way out that is not a completed session (a cancel, a
// refused run, an exception) it puts them back and then calls `putBack` for
// the window's own state. A refused session changes nothing at all.
class SearchSession {
public:
    explicit SearchSession(SearchRunner& runner, std::function<void()> putBack = {});
    ~SearchSession();
    SearchSession(const SearchSession&) = delete;
    SearchSession& operator=(const SearchSession&) = delete;

    // True when another session was open.
    bool Refused() const { return refused_; }
    // Runs `search` on a worker thread with the session's SearchStop
    // registered there and returns when it has ended. Once a search of the
    // session was cancelled, later ones are not run. An exception from the
    // search comes out here, on the window's thread, after the worker ended.
    SearchOutcome Run(const std::function<void()>& search);
    // Completed while no search of the session was cancelled.
    SearchOutcome Outcome() const;

private:
    SearchRunner& runner_;
    const bool refused_;
    const int exceptionsAtStart_;
    std::optional<SavedBoards> before_;
    std::function<void()> putBack_;
};
