#pragma once
// Runs a search of the board window (solve, hint, wrong-digit finder) on a
// worker thread while the window's thread goes on handling events, so the
// window never freezes. Meanwhile the window takes no input, as under a
// modal box. After kProgressDelay of search time the modal "探索中…" dialog
// appears; its "キャンセル" (or Esc, or its close box) stops the search.
//
//     WrongDigitResult result;
//     if (!runner.Run([&] { result = FindWrongDigits(cells); }))
//         return;  // cancelled
//
// The solver's own runs go through SolveInBackground (background_solve.h),
// which carries its prompts to the window and restores the board on a cancel.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "search_stop.h"

class QEventLoop;
class QWidget;
class SearchProgressDialog;

class SearchRunner : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kProgressDelay{300};

    // `window`: the board window, whose input is blocked during a search and
    // which parents the "探索中…" dialog.
    explicit SearchRunner(QWidget* window);
    // A search still running (the program is ending) is stopped and joined.
    ~SearchRunner() override;

    // Runs `search` on a worker thread with a SearchStop registered there,
    // and returns when it has ended. True when it ran to its end; false when
    // it was cancelled: by the dialog, by a request to close the window (the
    // window is closed once Run has returned and the caller has restored its
    // state), or by the application quitting. Not reentrant: a call made
    // while a search runs returns false at once.
    bool Run(std::function<void()> search);

    // For the search: runs `call` on the window's thread and waits for it.
    // While it runs the dialog is hidden and the clock towards kProgressDelay
    // stands still, so a prompt to the user never counts as search time.
    // False, with `call` not run, when the search has been stopped before the
    // window's thread could take it up.
    bool CallOnWindowThread(const std::function<void()>& call);

    bool IsRunning() const { return running_; }
    SearchProgressDialog* ProgressDialog() const;

private:
    struct WindowCall;

    void RequestStop();
    void ShowProgress();
    void PauseProgressClock();
    void ResumeProgressClock();
    void RunWindowCall(const std::shared_ptr<WindowCall>& call);

    QPointer<QWidget> window_;
    QPointer<SearchProgressDialog> dialog_;  // a child of the window
    QTimer progressTimer_;
    QElapsedTimer searchClock_;
    std::chrono::milliseconds searched_{0};  // search time before the last pause

    bool running_ = false;
    bool closeAfterRun_ = false;
    int runNumber_ = 0;              // tells a finished run's late notice from the current run's
    QEventLoop* loop_ = nullptr;     // the running search's local event loop
    std::unique_ptr<SearchStop> stop_;
    std::atomic<bool> finished_{false};
    std::thread worker_;

    // Guards the handing over of window calls between the two threads.
    std::mutex callMutex_;
    std::condition_variable callChanged_;
};
