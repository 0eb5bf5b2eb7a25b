// Searches run off the window's thread: completion, the "探索中…" dialog and
// its three ways to cancel, the blocked input, the solver's questions asked
// on the window's thread between two steps of the search, refused searches,
// a search that throws, closing the window and quitting during a search.
// The searches are fakes that wait for their stop flag; nothing here is timed.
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
#include <memory>
#include <stdexcept>
#include <thread>

#include "background_solve.h"
#include "board_state.h"
#include "board_text.h"
#include "modal_answer.h"
#include "search_progress_dialog.h"
#include "search_runner.h"
#include "search_stop.h"
#include "search_waits.h"
#include "solver.h"
#include "temporary_settings.h"

namespace {

// The first solution the solver shows for kTwoSolutions, as the check of shownBoards expects;
// elsewhere it is just one of three different boards for SetBoards.
const Board kFirst = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
// The second solution of kTwoSolutions, and what grid holds once an interactive solve has shown
// both solutions.
const Board kSecond = BoardFromText(
    "123456789456789123789123456214365897365897214897214365531642978648971532972538641");
// The six cells where the two smallest solutions differ: exactly two solutions.
const Board kTwoSolutions = BoardFromText(
    "12345678945678912378912345621436589736589721489721436553164297864 97 53 97 53 64 ");

// The program's message boxes, with a record of what was shown on which
// thread and whether the "探索中…" dialog was out of the way at each question.
class RecordingDialogue : public MessageBoxSolverDialogue {
public:
    // The base gets a lambda that appends a copy of the global grid each time the base calls it,
    // so shownBoards lists the boards as they were shown; the solve test expects one entry per
    // solution.
    RecordingDialogue(QWidget* window, SearchRunner* runner)
        : MessageBoxSolverDialogue(window, [this] { shownBoards.append(CopyOf(grid)); }),
          runner_(runner)
    {
    }

    void ShowAllCells() override
    {
        // Note runs before the base opens its box, so the thread and the progress dialog are
        // checked while the search is held at the question, not after it is answered.
        Note();
        MessageBoxSolverDialogue::ShowAllCells();
    }

    bool AskForNextSolution() override
    {
        Note();
        // The base's answer is returned unchanged, so recording never changes which way the solve
        // goes.
        return MessageBoxSolverDialogue::AskForNextSolution();
    }

    void TellNoMoreSolutions() override
    {
        Note();
        MessageBoxSolverDialogue::TellNoMoreSolutions();
    }

    QList<Board> shownBoards;
    // Both flags start true and are only ever ANDed in Note, so one bad call keeps them false for
    // the rest of the test; if no question is asked they stay true.
    bool onWindowThread = true;
    bool dialogHiddenWhenAsked = true;

private:
    void Note()
    {
        // qApp->thread() is the thread that created the application, which is the window's thread
        // in these tests.
        onWindowThread = onWindowThread && QThread::currentThread() == qApp->thread();
        // Reads the runner's dialog through the pointer given at construction, so the runner must
        // outlive this object.
        dialogHiddenWhenAsked = dialogHiddenWhenAsked && !runner_->ProgressDialog()->isVisible();
    }

    SearchRunner* runner_;
};

ModalAnswerer::Action Press(const QString& button)
{
    // The button is captured by value because the action runs later, when a box opens, after the
    // caller's string may be gone.
    return [button](QWidget* w) { PressMessageButton(w, button); };
}

// Three boards all different, and the arrays set to them.
void SetBoards(const Board& gridBoard, const Board& snapshotBoard, const Board& problemBoard)
{
    // Three different boards let each check tell which array was put back from which saved copy.
    Load(grid, gridBoard);
    Load(snapshot, snapshotBoard);
    Load(problem, problemBoard);
}

// What a search stopped part way may leave in the arrays.
void SpoilBoards()
{
    // 7, 8 and 0 fill the three arrays with values that match none of the boards SetBoards loads,
    // so a missing put-back fails the later comparisons.
    std::fill(std::begin(grid), std::end(grid), 7);
    std::fill(std::begin(snapshot), std::end(snapshot), 8);
    std::fill(std::begin(problem), std::end(problem), 0);
}

// Ways to cancel at the "探索中…" dialog.
using CancelAction = void (*)(SearchProgressDialog*);

}  // namespace

// Needed so addColumn and QFETCH accept the function-pointer type as a data column.
Q_DECLARE_METATYPE(CancelAction)

class TestSearchRunner : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void runsTheSearchOnAnotherThreadToItsEnd();
    void cancelStopsTheSearchAndPutsTheBoardsBack_data();
    void cancelStopsTheSearchAndPutsTheBoardsBack();
    void windowTakesNoInputDuringTheSearch();
    void solverQuestionsAreAskedOnTheWindowThread();
    void aSolveStoppedAtAPromptPutsTheBoardsBack();
    void dialogIsGoneAtAQuestionAndComesBackForTheNextStep();
    void aSecondSearchDuringASearchIsRefused();
    void aSearchWhileTheUserIsAskedIsRefused();
    void aSearchThatThrowsPutsEverythingBack();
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
    // Several tests close the window; without this, closing the last window would quit the
    // application in the middle of the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestSearchRunner::init()
{
    window = std::make_unique<QMainWindow>();
    cell = new QLineEdit(window.get());
    window->setCentralWidget(cell);
    // A menu command with an F5 shortcut gives the input test something to trigger; commandRuns
    // counts each trigger.
    command = window->menuBar()->addMenu(QStringLiteral("解答(&V)"))->addAction(QStringLiteral("解く(&Z)"));
    command->setShortcut(Qt::Key_F5);
    commandRuns = 0;
    connect(command, &QAction::triggered, this, [this] { ++commandRuns; });
    runner = std::make_unique<SearchRunner>(window.get());
    window->show();
    // Waits until the window is active so that the key events and the F5 shortcut reach it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    cell->setFocus();
}

void TestSearchRunner::cleanup()
{
    // The runner was given the window when it was built, so it is destroyed first and never
    // outlives that window.
    runner.reset();
    window.reset();
}

void TestSearchRunner::runsTheSearchOnAnotherThreadToItsEnd()
{
    SetBoards(kTwoSolutions, kFirst, kSecond);
    std::thread::id searchThread;
    // Starts true, so the later check proves the body ran and found no stop request.
    bool stopAsked = true;
    // Run holds the test's thread until the body ends and returns how it ended; the body itself
    // runs on another thread, as the checks below require.
    const SearchOutcome outcome = runner->Run([&] {
        searchThread = std::this_thread::get_id();
        stopAsked = SearchStopRequested();
        Load(grid, kFirst);
    });
    QVERIFY(outcome == SearchOutcome::Completed);
    // A default-constructed id would mean the body never ran.
    QVERIFY(searchThread != std::thread::id());
    QVERIFY(searchThread != std::this_thread::get_id());
    QVERIFY(!stopAsked);
    QVERIFY(!runner->IsRunning());
    QVERIFY(!runner->ProgressDialog()->isVisible());
    QCOMPARE(CopyOf(grid), kFirst);  // a completed search's work stands
}

void TestSearchRunner::cancelStopsTheSearchAndPutsTheBoardsBack_data()
{
    QTest::addColumn<CancelAction>("cancel");
    QTest::newRow("キャンセル") << CancelAction(
        [](SearchProgressDialog* dialog) { dialog->CancelButton()->click(); });
    QTest::newRow("Esc") << CancelAction(
        [](SearchProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QTest::newRow("close box") << CancelAction([](SearchProgressDialog* dialog) { dialog->close(); });
}

void TestSearchRunner::cancelStopsTheSearchAndPutsTheBoardsBack()
{
    QFETCH(CancelAction, cancel);
    SetBoards(kTwoSolutions, kFirst, kSecond);

    QString dialogText;
    // Acts only on the progress dialog: it collects that dialog's label text, then cancels it in
    // this row's way.
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<SearchProgressDialog*>(modal);
        if (!dialog)
            return;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            dialogText += label->text();
        cancel(dialog);
    });
    bool stopped = false;
    bool ranAfterCancel = false;
    int putBacks = 0;
    SearchOutcome outcome = SearchOutcome::Completed;
    {
        // The put-back callback counts the calls, so the test can see when the boards are restored
        // and how many times.
        SearchSession session(*runner, [&] { ++putBacks; });
        QVERIFY(!session.Refused());
        outcome = session.Run([&] {
            SpoilBoards();
            // The body spoils the boards, then blocks until the cancel raises the stop flag;
            // stopped keeps what WaitForStop returned.
            stopped = WaitForStop();
        });
        // A cancelled session runs nothing more.
        QVERIFY(session.Run([&] { ranAfterCancel = true; }) == SearchOutcome::Cancelled);
        QCOMPARE(putBacks, 0);  // only as the session ends
    }
    QVERIFY(stopped);
    QVERIFY(!ranAfterCancel);
    QVERIFY(outcome == SearchOutcome::Cancelled);
    // Exactly one put-back, made when the session went out of scope.
    QCOMPARE(putBacks, 1);
    QCOMPARE(dialogText, QStringLiteral("探索中…"));
    QCOMPARE(runner->ProgressDialog()->CancelButton()->text(), QStringLiteral("キャンセル"));
    QVERIFY(!runner->ProgressDialog()->isVisible());
    // The arrays are back to what SetBoards loaded, even though the body spoiled all three.
    QCOMPARE(CopyOf(grid), kTwoSolutions);
    QCOMPARE(CopyOf(snapshot), kFirst);
    QCOMPARE(CopyOf(problem), kSecond);
}

void TestSearchRunner::windowTakesNoInputDuringTheSearch()
{
    // Atomic because the window's thread sets it and the search thread reads it.
    std::atomic<bool> typed = false;
    // The single-shot runs from the event loop that Run keeps going while the search waits, so the
    // keys and the double click arrive during the search.
    QTimer::singleShot(0, this, [&] {
        QTest::keyClicks(cell, QStringLiteral("123"));
        QTest::keyClick(cell, Qt::Key_F5);
        QTest::mouseDClick(cell, Qt::LeftButton);
        typed = true;
    });
    bool waited = false;
    // The body returns only after the input has been sent, so all of it reached the window while
    // the search was running.
    QVERIFY(runner->Run([&] { waited = WaitFor(typed); }) == SearchOutcome::Completed);
    QVERIFY(waited);
    // Nothing typed, no shortcut and no double click got through while the search ran.
    QCOMPARE(cell->text(), QString());
    QCOMPARE(commandRuns, 0);

    // The same input without a search reaches the window.
    QTest::keyClicks(cell, QStringLiteral("123"));
    QTest::keyClick(cell, Qt::Key_F5);
    // Without a search the same keys are typed and F5 fires once, so the earlier empty text was
    // caused by the search.
    QCOMPARE(cell->text(), QStringLiteral("123"));
    QCOMPARE(commandRuns, 1);
}

void TestSearchRunner::solverQuestionsAreAskedOnTheWindowThread()
{
    // Only problem is set; the solve reads its puzzle from problem.
    std::copy(kTwoSolutions.begin(), kTwoSolutions.end(), problem);
    RecordingDialogue dialogue(window.get(), runner.get());
    // Three boxes are expected: the question after each of the two solutions, then the notice that
    // no more were found.
    ModalAnswerer answers({Press(QStringLiteral("OK")), Press(QStringLiteral("OK")),
                           Press(QStringLiteral("OK"))});
    // Each step adds 1 only when it runs away from the window's thread, so 3 means all three steps
    // ran off it.
    std::atomic<int> stepsOffTheWindowThread = 0;
    const std::thread::id windowThread = std::this_thread::get_id();
    SearchOutcome outcome = SearchOutcome::Cancelled;
    {
        SearchSession session(*runner);
        // SolveInteractively runs its steps inside the session and calls the lambda once per step.
        outcome = SolveInteractively(session, dialogue, [&] {
            stepsOffTheWindowThread += std::this_thread::get_id() != windowThread;
        });
    }

    QVERIFY(outcome == SearchOutcome::Completed);
    QCOMPARE(stepsOffTheWindowThread.load(), 3);  // two solutions, then the end
    QVERIFY(dialogue.onWindowThread);
    QVERIFY(dialogue.dialogHiddenWhenAsked);
    // No box opened beyond the three that were answered.
    QCOMPARE(answers.extra, 0);
    QCOMPARE(answers.messages.size(), 3);
    QCOMPARE(answers.messages[0].text, QStringLiteral("次の解を探索しますか？"));
    QCOMPARE(answers.messages[0].caption, QStringLiteral("Morvasta solver"));
    QCOMPARE(answers.messages[1].text, QStringLiteral("次の解を探索しますか？"));
    QCOMPARE(answers.messages[2].text, QStringLiteral("他に解はありませんでした"));
    QCOMPARE(answers.messages[2].caption, QStringLiteral("Morvasta resolver"));
    QCOMPARE(dialogue.shownBoards, (QList<Board>{kFirst, kSecond}));
    // grid keeps the last solution shown and problem is left as loaded.
    QCOMPARE(CopyOf(grid), kSecond);
    QCOMPARE(CopyOf(problem), kTwoSolutions);
}

void TestSearchRunner::aSolveStoppedAtAPromptPutsTheBoardsBack()
{
    // An empty snapshot is a fourth, separate value, so the put-back of snapshot can be checked
    // too.
    SetBoards(kFirst, Board{}, kSecond);

    // The window is asked to close while the first prompt is up; the user
    // still answers OK, but the search goes no further.
    RecordingDialogue dialogue(window.get(), runner.get());
    // The single action closes the window while the first question is up and then still presses
    // OK.
    ModalAnswerer answers({[this](QWidget* modal) {
        window->close();
        PressMessageButton(modal, QStringLiteral("OK"));
    }});
    int steps = 0;
    SearchOutcome outcome = SearchOutcome::Completed;
    {
        SearchSession session(*runner);
        // The session was opened while problem held kSecond, so the put-back restores kSecond even
        // though this solve works on kTwoSolutions.
        Load(problem, kTwoSolutions);  // the command's capture
        outcome = SolveInteractively(session, dialogue, [&] { ++steps; });
        // Still open while the session puts the boards back; closed after.
        QVERIFY(window->isVisible());
    }

    QVERIFY(outcome == SearchOutcome::Cancelled);
    // One step only: the close request stopped the search before the second step.
    QCOMPARE(steps, 1);
    QCOMPARE(answers.messages.size(), 1);
    QCOMPARE(answers.extra, 0);
    QCOMPARE(dialogue.shownBoards, QList<Board>{kFirst});
    QCOMPARE(CopyOf(grid), kFirst);
    QCOMPARE(CopyOf(snapshot), Board{});
    QCOMPARE(CopyOf(problem), kSecond);
    // The close finishes only after the session has ended, through the event loop, so the test
    // polls for it.
    QTRY_VERIFY(!window->isVisible());
}

void TestSearchRunner::dialogIsGoneAtAQuestionAndComesBackForTheNextStep()
{
    Load(problem, kTwoSolutions);
    RecordingDialogue dialogue(window.get(), runner.get());
    // The first step waits until its dialog is seen, then the question is
    // answered OK; the second step's dialog is cancelled.
    std::atomic<int> step = 0;
    std::atomic<bool> dialogSeen = false;
    int dialogsSeen = 0;
    int questions = 0;
    // A polling timer stands in for the user: it looks at whatever dialog is open and answers it.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        QWidget* open = OpenDialogWindow();
        if (auto* dialog = qobject_cast<SearchProgressDialog*>(open)) {
            // Step 1 blocks until the dialog has been seen, so the progress dialog is shown during
            // the first step; it is counted only once.
            if (step == 1 && !dialogSeen) {
                ++dialogsSeen;
                dialogSeen = true;
            } else if (step == 2) {
                ++dialogsSeen;
                // Rejecting the second step's dialog cancels the search, which releases the
                // WaitForStop in that step.
                dialog->reject();
            }
        } else if (qobject_cast<QMessageBox*>(open)) {
            ++questions;
            PressMessageButton(open, QStringLiteral("OK"));
        }
    });
    // Polls every 10 ms; it fires from the event loop that the session keeps running while it
    // waits.
    answer.start(10);
    bool stopped = false;
    SearchOutcome outcome = SearchOutcome::Completed;
    {
        SearchSession session(*runner);
        outcome = SolveInteractively(session, dialogue, [&] {
            if (++step == 1)
                WaitFor(dialogSeen);
            else
                stopped = WaitForStop();
        });
    }
    QVERIFY(outcome == SearchOutcome::Cancelled);
    QVERIFY(stopped);
    QCOMPARE(step.load(), 2);
    // One dialog per step shows that the dialog came back after the question.
    QCOMPARE(dialogsSeen, 2);
    // Exactly one question, asked between the two steps.
    QCOMPARE(questions, 1);
    QVERIFY(dialogue.dialogHiddenWhenAsked);
}

void TestSearchRunner::aSecondSearchDuringASearchIsRefused()
{
    SetBoards(kTwoSolutions, kFirst, kSecond);
    bool secondRan = false;
    int secondPutBacks = 0;
    SearchOutcome secondOutcome = SearchOutcome::Completed;
    bool secondRefused = false;
    std::atomic<bool> tried = false;
    // Runs during the first search's event loop and tries both a plain Run and a new session while
    // that search is busy.
    QTimer::singleShot(0, this, [&] {
        secondOutcome = runner->Run([&] { secondRan = true; });
        SearchSession second(*runner, [&] { ++secondPutBacks; });
        secondRefused = second.Refused();
        QVERIFY(second.Run([&] { secondRan = true; }) == SearchOutcome::Refused);
        QVERIFY(second.Outcome() == SearchOutcome::Refused);
        tried = true;
    });
    // The first search waits for tried, so both second attempts happen while it is still running.
    QVERIFY(runner->Run([&] {
        WaitFor(tried);
        Load(grid, kFirst);
    }) == SearchOutcome::Completed);
    QVERIFY(tried);
    QVERIFY(secondOutcome == SearchOutcome::Refused);
    QVERIFY(secondRefused);
    QVERIFY(!secondRan);
    QCOMPARE(secondPutBacks, 0);  // a refused session changes nothing
    QCOMPARE(CopyOf(grid), kFirst);  // not put back by the refused one
}

void TestSearchRunner::aSearchWhileTheUserIsAskedIsRefused()
{
    Load(problem, kTwoSolutions);
    RecordingDialogue dialogue(window.get(), runner.get());
    SearchOutcome during = SearchOutcome::Completed;
    bool ranDuring = false;
    // While the question is up, the action tries a search, then declines the next solution with
    // キャンセル.
    ModalAnswerer answers({[&](QWidget* modal) {
        during = runner->Run([&] { ranDuring = true; });
        PressMessageButton(modal, QStringLiteral("キャンセル"));
    }});
    SearchOutcome outcome = SearchOutcome::Cancelled;
    {
        SearchSession session(*runner);
        outcome = SolveInteractively(session, dialogue);
    }
    // Declining the next solution still ends the solve as Completed, not Cancelled.
    QVERIFY(outcome == SearchOutcome::Completed);
    QVERIFY(during == SearchOutcome::Refused);
    QVERIFY(!ranDuring);
    QCOMPARE(answers.messages.size(), 1);
    // grid keeps the first solution: a completed solve is not put back.
    QCOMPARE(CopyOf(grid), kFirst);
    QVERIFY(!runner->IsRunning());
}

void TestSearchRunner::aSearchThatThrowsPutsEverythingBack()
{
    SetBoards(kTwoSolutions, kFirst, kSecond);
    int putBacks = 0;
    bool caught = false;
    std::thread::id thrownOn;
    // The exception is thrown on the search thread but comes out of session.Run on this thread;
    // the session is destroyed while the stack unwinds, before the catch runs.
    try {
        SearchSession session(*runner, [&] { ++putBacks; });
        session.Run([&] {
            thrownOn = std::this_thread::get_id();
            SpoilBoards();
            throw std::runtime_error("search failed");
        });
    } catch (const std::runtime_error& error) {
        // Comparing the message shows it is the body's own exception that arrived here.
        caught = QString::fromLatin1(error.what()) == QStringLiteral("search failed");
    }
    QVERIFY(caught);
    QVERIFY(thrownOn != std::this_thread::get_id());
    QCOMPARE(putBacks, 1);
    QCOMPARE(CopyOf(grid), kTwoSolutions);
    QCOMPARE(CopyOf(snapshot), kFirst);
    QCOMPARE(CopyOf(problem), kSecond);
    QVERIFY(!runner->IsRunning());
    QVERIFY(!runner->ProgressDialog()->isVisible());
    // The window takes input again, and the next search runs.
    QTest::keyClicks(cell, QStringLiteral("4"));
    QCOMPARE(cell->text(), QStringLiteral("4"));
    // A new Run completing shows the runner is no longer marked busy after the throw.
    QVERIFY(runner->Run([] {}) == SearchOutcome::Completed);
}

void TestSearchRunner::closingTheWindowStopsTheSearchThenCloses()
{
    // The close request arrives from the event loop while the search waits for its stop flag.
    QTimer::singleShot(0, this, [this] { window->close(); });
    bool stopped = false;
    SearchOutcome outcome = SearchOutcome::Completed;
    {
        SearchSession session(*runner);
        outcome = session.Run([&] { stopped = WaitForStop(); });
        // Still open while the session puts the boards back; closed right after.
        QVERIFY(window->isVisible());
    }
    QVERIFY(stopped);
    QVERIFY(outcome == SearchOutcome::Cancelled);
    // The window closes only after the session has ended, through the event loop, so the test
    // polls for it.
    QTRY_VERIFY(!window->isVisible());
}

void TestSearchRunner::quittingDuringASearchStopsItAndExitsWithZero()
{
    std::atomic<bool> started = false;
    bool stopped = false;
    SearchOutcome outcome = SearchOutcome::Completed;
    bool returned = false;
    // Run is started from inside the application's event loop, so quitting that loop happens while
    // the search is running.
    QTimer::singleShot(0, this, [&] {
        outcome = runner->Run([&] {
            started = true;
            stopped = WaitForStop();
        });
        returned = true;
    });
    QTimer quitWhenStarted;
    // Polls every 10 ms and quits only once the search body has started, so the quit always meets
    // a running search.
    connect(&quitWhenStarted, &QTimer::timeout, this, [&] {
        if (started)
            QCoreApplication::exit(0);
    });
    quitWhenStarted.start(10);
    // exec returns exit's status; returned and stopped then show that the inner Run came back
    // cancelled and its body saw the stop.
    const int status = QCoreApplication::exec();
    QCOMPARE(status, 0);
    QVERIFY(returned);
    QVERIFY(stopped);
    QVERIFY(outcome == SearchOutcome::Cancelled);
}

// QTEST_MAIN creates the application object; the moc include supplies the code for the Q_OBJECT
// class in this file.
QTEST_MAIN(TestSearchRunner)
#include "test_search_runner.moc"
