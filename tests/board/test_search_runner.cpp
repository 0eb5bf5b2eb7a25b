// Searches run off the window's thread: completion, the "探索中…" dialog and
// its three ways to cancel, the blocked input, the solver's prompts carried to
// the window's thread, closing the window and quitting during a search. The
// searches are fakes that wait for their stop flag; nothing here is timed.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "background_solve.h"
#include "board_state.h"
#include "modal_answer.h"
#include "saved_boards.h"
#include "search_progress_dialog.h"
#include "search_runner.h"
#include "board_text.h"
#include "search_stop.h"
#include "solver.h"
#include "window_thread_solver_view.h"

namespace {

using namespace std::chrono_literals;

// Waits for the search's stop flag, as an endless search polls it. Gives up
// after ten seconds so that a runner that never stops fails instead of hanging.
bool WaitForStop()
{
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!SearchStopRequested()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Waits for `flag`, giving up like WaitForStop.
bool WaitFor(const std::atomic<bool>& flag)
{
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!flag) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

const Board kFirst = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
const Board kSecond = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978648971532972538641");
// The six cells where the two smallest solutions differ: exactly two solutions.
const Board kTwoSolutions = BoardFromText(
    "12345678945678912378912345621436589736589721489721436553164297864 97 53 97 53 64 ");

// The window's side of the solver's view: message boxes like the program's,
// and a record of what happened on which thread.
class WindowView : public SolverView {
public:
    explicit WindowView(SearchRunner* runner) : runner_(runner) {}

    void ShowAllCells() override
    {
        onWindowThread = onWindowThread && QThread::currentThread() == qApp->thread();
        shownBoards.append(CopyOf(grid));
    }

    MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                              MessageButtons buttons) override
    {
        onWindowThread = onWindowThread && QThread::currentThread() == qApp->thread();
        dialogHiddenAtPrompt = dialogHiddenAtPrompt && !runner_->ProgressDialog()->isVisible();
        QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(caption),
                        QString::fromStdString(text));
        QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        if (buttons == MessageButtons::OkCancel)
            box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
        box.exec();
        return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    }

    QList<Board> shownBoards;
    bool onWindowThread = true;
    bool dialogHiddenAtPrompt = true;

private:
    SearchRunner* runner_;
};

ModalAnswerer::Action Press(const QString& button)
{
    return [button](QWidget* w) { PressMessageButton(w, button); };
}

// Ways to cancel at the "探索中…" dialog.
using CancelAction = void (*)(SearchProgressDialog*);

}  // namespace

Q_DECLARE_METATYPE(CancelAction)

class TestSearchRunner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsTheSearchOnAnotherThreadToItsEnd();
    void cancelStopsTheSearchAndTheCallerRestores_data();
    void cancelStopsTheSearchAndTheCallerRestores();
    void windowTakesNoInputDuringTheSearch();
    void solverPromptsAreAnsweredOnTheWindowThread();
    void aSolveStoppedAtAPromptPutsTheBoardsBack();
    void dialogStepsAsideForAPromptAndComesBack();
    void aCallAfterTheStopIsNeverRun();
    void aSecondSearchDuringASearchIsRefused();
    void closingTheWindowStopsTheSearchThenCloses();
    void quittingDuringASearchStopsItAndExitsWithZero();

private:
    std::unique_ptr<QMainWindow> window;
    QLineEdit* cell = nullptr;
    QAction* command = nullptr;
    int commandRuns = 0;
    std::unique_ptr<SearchRunner> runner;
};

void TestSearchRunner::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestSearchRunner::init()
{
    window = std::make_unique<QMainWindow>();
    cell = new QLineEdit(window.get());
    window->setCentralWidget(cell);
    command = window->menuBar()->addMenu(QStringLiteral("解答(&V)"))->addAction(QStringLiteral("解く(&Z)"));
    command->setShortcut(Qt::Key_F5);
    commandRuns = 0;
    connect(command, &QAction::triggered, this, [this] { ++commandRuns; });
    runner = std::make_unique<SearchRunner>(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    cell->setFocus();
}

void TestSearchRunner::cleanup()
{
    runner.reset();
    window.reset();
}

void TestSearchRunner::runsTheSearchOnAnotherThreadToItsEnd()
{
    std::thread::id searchThread;
    bool stopAsked = true;
    const bool completed = runner->Run([&] {
        searchThread = std::this_thread::get_id();
        stopAsked = SearchStopRequested();
    });
    QVERIFY(completed);
    QVERIFY(searchThread != std::thread::id());
    QVERIFY(searchThread != std::this_thread::get_id());
    QVERIFY(!stopAsked);
    QVERIFY(!runner->IsRunning());
    QVERIFY(!runner->ProgressDialog()->isVisible());
}

void TestSearchRunner::cancelStopsTheSearchAndTheCallerRestores_data()
{
    QTest::addColumn<CancelAction>("cancel");
    QTest::newRow("キャンセル") << CancelAction(
        [](SearchProgressDialog* dialog) { dialog->CancelButton()->click(); });
    QTest::newRow("Esc") << CancelAction(
        [](SearchProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QTest::newRow("close box") << CancelAction([](SearchProgressDialog* dialog) { dialog->close(); });
}

void TestSearchRunner::cancelStopsTheSearchAndTheCallerRestores()
{
    QFETCH(CancelAction, cancel);
    std::copy(kTwoSolutions.begin(), kTwoSolutions.end(), grid);
    std::copy(kFirst.begin(), kFirst.end(), snapshot);
    std::copy(kSecond.begin(), kSecond.end(), problem);

    QString dialogText;
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<SearchProgressDialog*>(modal);
        if (!dialog)
            return;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            dialogText += label->text();
        cancel(dialog);
    });
    const SavedBoards saved;
    bool stopped = false;
    const bool completed = runner->Run([&] {
        // Part way through, the arrays hold whatever the search left.
        std::fill(std::begin(grid), std::end(grid), 7);
        std::fill(std::begin(problem), std::end(problem), 0);
        stopped = WaitForStop();
    });
    QVERIFY(stopped);
    QVERIFY(!completed);
    QCOMPARE(dialogText, QStringLiteral("探索中…"));
    QCOMPARE(runner->ProgressDialog()->CancelButton()->text(), QStringLiteral("キャンセル"));
    QVERIFY(!runner->ProgressDialog()->isVisible());

    saved.Restore();
    QCOMPARE(CopyOf(grid), kTwoSolutions);
    QCOMPARE(CopyOf(snapshot), kFirst);
    QCOMPARE(CopyOf(problem), kSecond);
}

void TestSearchRunner::windowTakesNoInputDuringTheSearch()
{
    std::atomic<bool> typed = false;
    QTimer::singleShot(0, this, [&] {
        QTest::keyClicks(cell, QStringLiteral("123"));
        QTest::keyClick(cell, Qt::Key_F5);
        QTest::mouseDClick(cell, Qt::LeftButton);
        typed = true;
    });
    bool waited = false;
    QVERIFY(runner->Run([&] { waited = WaitFor(typed); }));
    QVERIFY(waited);
    QCOMPARE(cell->text(), QString());
    QCOMPARE(commandRuns, 0);

    // The same input without a search reaches the window.
    QTest::keyClicks(cell, QStringLiteral("123"));
    QTest::keyClick(cell, Qt::Key_F5);
    QCOMPARE(cell->text(), QStringLiteral("123"));
    QCOMPARE(commandRuns, 1);
}

void TestSearchRunner::solverPromptsAreAnsweredOnTheWindowThread()
{
    std::copy(kTwoSolutions.begin(), kTwoSolutions.end(), problem);
    WindowView windowView(runner.get());
    ModalAnswerer answers({Press(QStringLiteral("OK")), Press(QStringLiteral("OK")),
                           Press(QStringLiteral("OK"))});
    const bool completed = SolveInBackground(*runner, windowView, true, SavedBoards());
    SetSolverView(nullptr);

    QVERIFY(completed);
    QVERIFY(windowView.onWindowThread);
    QCOMPARE(answers.extra, 0);
    QCOMPARE(answers.messages.size(), 3);
    QCOMPARE(answers.messages[0].text, QStringLiteral("次の解を探索しますか？"));
    QCOMPARE(answers.messages[0].caption, QStringLiteral("Morvasta solver"));
    QCOMPARE(answers.messages[1].text, QStringLiteral("次の解を探索しますか？"));
    QCOMPARE(answers.messages[2].text, QStringLiteral("他に解はありませんでした"));
    QCOMPARE(answers.messages[2].caption, QStringLiteral("Morvasta resolver"));
    QCOMPARE(windowView.shownBoards, (QList<Board>{kFirst, kSecond}));
    QCOMPARE(CopyOf(grid), kSecond);
    QCOMPARE(CopyOf(problem), kTwoSolutions);
}

void TestSearchRunner::aSolveStoppedAtAPromptPutsTheBoardsBack()
{
    std::copy(kFirst.begin(), kFirst.end(), grid);
    std::fill(std::begin(snapshot), std::end(snapshot), 0);
    std::copy(kSecond.begin(), kSecond.end(), problem);
    const SavedBoards before;
    std::copy(kTwoSolutions.begin(), kTwoSolutions.end(), problem);  // the command's capture

    // The window is asked to close while the first prompt is up; the user
    // still answers OK, but the search goes no further.
    WindowView windowView(runner.get());
    ModalAnswerer answers({[this](QWidget* modal) {
        window->close();
        PressMessageButton(modal, QStringLiteral("OK"));
    }});
    const bool completed = SolveInBackground(*runner, windowView, true, before);
    SetSolverView(nullptr);

    QVERIFY(!completed);
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.extra, 0);
    QCOMPARE(windowView.shownBoards, QList<Board>{kFirst});
    QCOMPARE(CopyOf(grid), kFirst);
    QCOMPARE(CopyOf(snapshot), Board{});
    QCOMPARE(CopyOf(problem), kSecond);
    QTRY_VERIFY(!window->isVisible());
}

void TestSearchRunner::dialogStepsAsideForAPromptAndComesBack()
{
    WindowView windowView(runner.get());
    WindowThreadSolverView view(*runner, windowView);
    std::atomic<bool> dialogSeen = false;
    int dialogsSeen = 0;
    ModalAnswerer answers({
        [&](QWidget* modal) {
            // First the dialog: left open, the search goes on to its prompt.
            dialogsSeen += qobject_cast<SearchProgressDialog*>(modal) != nullptr;
            dialogSeen = true;
        },
        Press(QStringLiteral("キャンセル")),
        [&](QWidget* modal) {
            // After the prompt the dialog is back, its time already spent.
            auto* dialog = qobject_cast<SearchProgressDialog*>(modal);
            dialogsSeen += dialog != nullptr;
            if (dialog)
                dialog->reject();
        },
    });
    MessageAnswer answer = MessageAnswer::Ok;
    bool stopped = false;
    const bool completed = runner->Run([&] {
        if (!WaitFor(dialogSeen))
            return;
        answer = view.ShowMessage(kNextSolutionPrompt, kSolverCaption, MessageButtons::OkCancel);
        stopped = WaitForStop();
    });
    QVERIFY(!completed);
    QVERIFY(stopped);
    QCOMPARE(dialogsSeen, 2);
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.extra, 0);
    QVERIFY(answer == MessageAnswer::Cancel);
    QVERIFY(windowView.dialogHiddenAtPrompt);
}

void TestSearchRunner::aCallAfterTheStopIsNeverRun()
{
    WhenModalOpens([](QWidget* modal) {
        if (auto* dialog = qobject_cast<SearchProgressDialog*>(modal))
            dialog->reject();
    });
    bool called = false;
    bool accepted = true;
    const bool completed = runner->Run([&] {
        if (WaitForStop())
            accepted = runner->CallOnWindowThread([&] { called = true; });
    });
    QCoreApplication::processEvents();
    QVERIFY(!completed);
    QVERIFY(!accepted);
    QVERIFY(!called);
}

void TestSearchRunner::aSecondSearchDuringASearchIsRefused()
{
    bool secondRan = false;
    bool secondCompleted = true;
    std::atomic<bool> tried = false;
    QTimer::singleShot(0, this, [&] {
        secondCompleted = runner->Run([&] { secondRan = true; });
        tried = true;
    });
    QVERIFY(runner->Run([&] { WaitFor(tried); }));
    QVERIFY(tried);
    QVERIFY(!secondCompleted);
    QVERIFY(!secondRan);
}

void TestSearchRunner::closingTheWindowStopsTheSearchThenCloses()
{
    QTimer::singleShot(0, this, [this] { window->close(); });
    bool stopped = false;
    const bool completed = runner->Run([&] { stopped = WaitForStop(); });
    QVERIFY(stopped);
    QVERIFY(!completed);
    // Still open while the caller puts its state back; closed right after.
    QVERIFY(window->isVisible());
    QTRY_VERIFY(!window->isVisible());
}

void TestSearchRunner::quittingDuringASearchStopsItAndExitsWithZero()
{
    std::atomic<bool> started = false;
    bool stopped = false;
    bool completed = true;
    bool returned = false;
    QTimer::singleShot(0, this, [&] {
        completed = runner->Run([&] {
            started = true;
            stopped = WaitForStop();
        });
        returned = true;
    });
    QTimer quitWhenStarted;
    connect(&quitWhenStarted, &QTimer::timeout, this, [&] {
        if (started)
            QCoreApplication::exit(0);
    });
    quitWhenStarted.start(10);
    const int status = QCoreApplication::exec();
    QCOMPARE(status, 0);
    QVERIFY(returned);
    QVERIFY(stopped);
    QVERIFY(!completed);
}

QTEST_MAIN(TestSearchRunner)
#include "test_search_runner.moc"
