/*
 * Runs each search on a worker thread while the window's thread waits in a local event loop. A
 * SearchSession opens the runner, which blocks the window's input and resets the stop flag, and on
 * leaving puts the saved boards back unless the session completed. The worker's end arrives as a
 * queued WorkerEnded tagged with its run number, which quits the loop. A single-shot timer shows
 * the progress dialog, and rejecting that dialog requests the stop.
 */
#include "search_runner.h"

#include <QEventLoop>
#include <QWidget>

#include "search_progress_dialog.h"
#include "window_input_blocker.h"

SearchRunner::SearchRunner(QWidget* window)
    : window_(window), dialog_(new SearchProgressDialog(window))
{
    progressTimer_.setSingleShot(true);
    connect(&progressTimer_, &QTimer::timeout, this, &SearchRunner::ShowProgress);
    connect(dialog_.data(), &QDialog::rejected, this, &SearchRunner::RequestStop);
}

SearchRunner::~SearchRunner()
{
    // A worker is joinable here only while RunOnWorker still waits in its loop, so the stop is
    // requested first or the join would wait for the whole search.
    if (worker_.joinable()) {
        RequestStop();
        worker_.join();
    }
}

SearchProgressDialog* SearchRunner::ProgressDialog() const
{
    return dialog_.data();
}

SearchOutcome SearchRunner::Run(const std::function<void()>& search)
{
    SearchSession session(*this);
    return session.Run(search);
}

bool SearchRunner::Open()
{
    if (sessionOpen_)
        return false;
    sessionOpen_ = true;
    closeAfterSession_ = false;
    stop_.Reset();
    // Closing the window stops the search; the window closes afterwards.
    blocker_ = std::make_unique<WindowInputBlocker>(window_, [this] {
        closeAfterSession_ = true;
        RequestStop();
    });
    return true;
}

void SearchRunner::Close()
{
    blocker_.reset();
    sessionOpen_ = false;
    // The close is queued, so it runs from the event loop after the session that called Close has
    // finished.
    if (closeAfterSession_ && window_)
        QMetaObject::invokeMethod(window_, [window = window_] { window->close(); },
                                  Qt::QueuedConnection);
}

SearchOutcome SearchRunner::RunOnWorker(const std::function<void()>& search)
{
    if (stop_.Requested())
        return SearchOutcome::Cancelled;
    finished_ = false;
    const int run = ++runNumber_;
    QEventLoop loop;
    loop_ = &loop;
    std::exception_ptr failure;
    // The worker takes search and failure by reference; both outlive it because the join comes
    // before this function returns.
    worker_ = std::thread([this, run, &search, &failure] {
        {
            const ScopedSearchStop scope(&stop_);
            try {
                search();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        // finished_ is set before the notice is posted, so once the loop ends it tells whether the
        // worker reached its end or the loop was quit early.
        finished_ = true;
        // A member function and a plain number: nothing made on this thread
        // is read on the window's thread but through Qt's own queue.
        QMetaObject::invokeMethod(this, "WorkerEnded", Qt::QueuedConnection, Q_ARG(int, run));
    });
    progressTimer_.start(kProgressDelay);
    loop.exec();
    // Only the application quitting ends the loop before the search does.
    if (!finished_)
        RequestStop();
    worker_.join();
    loop_ = nullptr;
    progressTimer_.stop();
    if (dialog_)
        dialog_->hide();
    if (failure)
        std::rethrow_exception(failure);
    // A search asked to stop may still have come to its end, but what it
    // left is not what the user asked for.
    return stop_.Requested() ? SearchOutcome::Cancelled : SearchOutcome::Completed;
}

void SearchRunner::WorkerEnded(int run)
{
    if (run == runNumber_ && loop_)
        loop_->quit();
}

void SearchRunner::RequestStop()
{
    if (sessionOpen_)
        stop_.Request();
}

void SearchRunner::ShowProgress()
{
    // The timer can fire after the search ended or was stopped; the dialog is shown only while a
    // loop runs and no stop is pending.
    if (loop_ && dialog_ && !stop_.Requested())
        dialog_->show();
}

SearchSession::SearchSession(SearchRunner& runner, std::function<void()> putBack)
    : runner_(runner),
      refused_(!runner.Open()),
      exceptionsAtStart_(std::uncaught_exceptions()),
      putBack_(std::move(putBack))
{
    if (!refused_)
        before_.emplace();
}

SearchSession::~SearchSession()
{
    if (refused_)
        return;
    // A count above the one taken at construction means the destructor runs during unwinding, for
    // example from a search's exception rethrown by RunOnWorker.
    const bool failed = std::uncaught_exceptions() > exceptionsAtStart_;
    const bool restore = failed || Outcome() != SearchOutcome::Completed;
    if (restore)
        before_->Restore();
    runner_.Close();
    if (restore && putBack_)
        putBack_();
}

SearchOutcome SearchSession::Run(const std::function<void()>& search)
{
    if (refused_)
        return SearchOutcome::Refused;
    return runner_.RunOnWorker(search);
}

SearchOutcome SearchSession::Outcome() const
{
    if (refused_)
        return SearchOutcome::Refused;
    return runner_.StopRequested() ? SearchOutcome::Cancelled : SearchOutcome::Completed;
}
