#include "search_runner.h"

#include <QEventLoop>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "search_progress_dialog.h"
#include "window_input_blocker.h"

// One call handed from the search to the window's thread. The flags change
// under callMutex_ only.
struct SearchRunner::WindowCall {
    std::function<void()> call;
    bool started = false;    // the window's thread has taken it up
    bool finished = false;   // ... and it has returned
    bool abandoned = false;  // the search stopped waiting: never run it
};

SearchRunner::SearchRunner(QWidget* window)
    : window_(window), dialog_(new SearchProgressDialog(window))
{
    progressTimer_.setSingleShot(true);
    connect(&progressTimer_, &QTimer::timeout, this, &SearchRunner::ShowProgress);
    connect(dialog_.data(), &QDialog::rejected, this, &SearchRunner::RequestStop);
}

SearchProgressDialog* SearchRunner::ProgressDialog() const
{
    return dialog_.data();
}

SearchRunner::~SearchRunner()
{
    if (worker_.joinable()) {
        RequestStop();
        worker_.join();
    }
}

bool SearchRunner::Run(std::function<void()> search)
{
    if (running_)
        return false;
    running_ = true;
    closeAfterRun_ = false;
    finished_ = false;
    stop_ = std::make_unique<SearchStop>();
    searched_ = std::chrono::milliseconds{0};
    const int run = ++runNumber_;
    QEventLoop loop;
    loop_ = &loop;
    std::exception_ptr failure;
    {
        // Closing the window stops the search; the window closes afterwards.
        const WindowInputBlocker blocker(window_, [this] {
            closeAfterRun_ = true;
            RequestStop();
        });
        worker_ = std::thread([this, run, &search, &failure, stop = stop_.get()] {
            {
                const ScopedSearchStop scope(stop);
                try {
                    search();
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            finished_ = true;
            QMetaObject::invokeMethod(
                this,
                [this, run] {
                    if (run == runNumber_ && loop_)
                        loop_->quit();
                },
                Qt::QueuedConnection);
        });
        searchClock_.start();
        progressTimer_.start(kProgressDelay);
        loop.exec();
        // Only the application quitting ends the loop before the search does.
        if (!finished_)
            RequestStop();
        worker_.join();
        progressTimer_.stop();
        if (dialog_)
            dialog_->hide();
    }
    loop_ = nullptr;
    running_ = false;
    if (closeAfterRun_ && window_)
        QMetaObject::invokeMethod(window_, [window = window_] { window->close(); },
                                  Qt::QueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
    // A search asked to stop may still have come to its end, but what it
    // left is not what the user asked for: the caller restores.
    return !stop_->Requested();
}

bool SearchRunner::CallOnWindowThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == thread()) {
        call();
        return true;
    }
    auto pending = std::make_shared<WindowCall>();
    pending->call = call;
    QMetaObject::invokeMethod(this, [this, pending] { RunWindowCall(pending); },
                              Qt::QueuedConnection);
    std::unique_lock lock(callMutex_);
    callChanged_.wait(lock, [&] {
        return pending->finished || (!pending->started && stop_->Requested());
    });
    if (pending->finished)
        return true;
    pending->abandoned = true;
    return false;
}

void SearchRunner::RunWindowCall(const std::shared_ptr<WindowCall>& pending)
{
    {
        // A search asked to stop gets no more calls: it is told so instead.
        const std::lock_guard lock(callMutex_);
        if (pending->abandoned || stop_->Requested())
            return;
        pending->started = true;
    }
    PauseProgressClock();
    pending->call();
    ResumeProgressClock();
    {
        const std::lock_guard lock(callMutex_);
        pending->finished = true;
    }
    callChanged_.notify_all();
}

void SearchRunner::RequestStop()
{
    if (!stop_)
        return;
    {
        // Under the lock, so that a search waiting for a window call sees it.
        const std::lock_guard lock(callMutex_);
        stop_->Request();
    }
    callChanged_.notify_all();
}

void SearchRunner::ShowProgress()
{
    if (running_ && dialog_ && !stop_->Requested())
        dialog_->show();
}

void SearchRunner::PauseProgressClock()
{
    searched_ += std::chrono::milliseconds(searchClock_.elapsed());
    progressTimer_.stop();
    if (dialog_)
        dialog_->hide();
}

void SearchRunner::ResumeProgressClock()
{
    searchClock_.start();
    if (!running_ || stop_->Requested())
        return;
    progressTimer_.start(std::max(kProgressDelay - searched_, std::chrono::milliseconds{0}));
}
