// The program's start-up, run as its entry runs it: the windows in order,
// the error box when their creation fails, and the two ways out.
#include <QAction>
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "about_form.h"
#include "board_parts.h"
#include "comment_form.h"
#include "search_waits.h"
#include "file_form.h"
#include "form1.h"
#include "modal_answer.h"
#include "search_progress_dialog.h"
#include "search_stop.h"
#include "startup.h"
#include "sudoku_application.h"
#include "temporary_settings.h"

namespace {

// Counts the times the window it watches is shown.
class ShowCounter : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        shown += event->type() == QEvent::Show;
        return false;
    }
};

// Ends an event loop that nothing else ends, so that a fault fails the test
// instead of hanging it.
class LoopGuard {
public:
    LoopGuard()
    {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            fired = true;
            QCoreApplication::exit();
        });
        timer.start(5000);
    }
    QTimer timer;
    bool fired = false;
};

}  // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void argumentsHaveNoEffect();
    void title_data();
    void title();
    void failureWhileCreatingWindows_data();
    void failureWhileCreatingWindows();
    void waysOutAskNothing_data();
    void waysOutAskNothing();
    void errorBoxOutsideAHandlerShowsNothing();
    void closingDuringASearchEndsWithZero();
};

// main() hands the application "-reverse", which Qt alone would act on.
void TestStartup::argumentsHaveNoEffect()
{
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QVERIFY(QGuiApplication::isLeftToRight());
}

void TestStartup::title_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("lower case") << "/usr/bin/sudoku" << "sudoku";
    QTest::newRow("upper case with extension") << "C:/Program Files/Sudoku/SUDOKU.EXE" << "Sudoku";
    QTest::newRow("mixed case") << "/opt/MySolver.bin" << "Mysolver";
}

void TestStartup::title()
{
    QFETCH(QString, path);
    QTEST(SudokuApplication::TitleOf(path), "title");
}

void TestStartup::failureWhileCreatingWindows_data()
{
    QTest::addColumn<int>("created");  // windows created before the failure
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("message");
    QTest::newRow("the board window") << 0 << true << "no memory";
    QTest::newRow("the list window") << 2 << true << "broken list";
    QTest::newRow("not a std::exception") << 3 << false << "";
}

void TestStartup::failureWhileCreatingWindows()
{
    QFETCH(int, created);
    QFETCH(bool, standard);
    QFETCH(QString, message);
    ShowCounter boardShows;
    LoopGuard guard;
    ModalAnswerer answerer({[](QWidget* box) { PressMessageButton(box, "OK"); }});

    const int status = RunProgram([&] {
        if (created >= 1) {
            Form1 = new TForm1;
            Form1->installEventFilter(&boardShows);
        }
        if (created >= 2)
            AboutForm = new TAboutForm(Form1);
        if (created >= 3)
            FileForm = new TFileForm(Form1);
        if (standard)
            throw std::runtime_error(message.toStdString());
        throw 42;
    });

    QCOMPARE(status, 0);
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.messages[0].caption, QStringLiteral("test_startup"));
    QCOMPARE(answerer.messages[0].text, message);
    QCOMPARE(answerer.extra, 0);
    QCOMPARE(boardShows.shown, 0);
    QVERIFY(!guard.fired);
    QVERIFY(!Form1 && !AboutForm && !FileForm);
}

void TestStartup::waysOutAskNothing_data()
{
    QTest::addColumn<bool>("byExitCommand");
    QTest::newRow("終了(&X)") << true;
    QTest::newRow("the close box") << false;
}

void TestStartup::waysOutAskNothing()
{
    QFETCH(bool, byExitCommand);
    bool boardShown = false;
    QStringList dialogs;  // the board window's hidden dialogs, in creation order
    LoopGuard guard;
    ModalAnswerer answerer;

    const int status = RunProgram([&] {
        CreateWindows();
        QTimer::singleShot(0, Form1, [&] {
            boardShown = Form1->isVisible();
            for (QObject* child : Form1->children())
                if (auto* dialog = qobject_cast<QDialog*>(child); dialog && !dialog->isVisible())
                    dialogs << dialog->metaObject()->className();
            if (byExitCommand)
                MenuItem(Form1, "Exit1")->trigger();
            else
                Form1->close();
        });
    });

    QCOMPARE(status, 0);
    QVERIFY(boardShown);
    QCOMPARE(dialogs, (QStringList{"SearchProgressDialog", "TAboutForm", "TFileForm", "TCommentForm"}));
    QCOMPARE(answerer.messages.size(), 0);
    QCOMPARE(answerer.extra, 0);
    QVERIFY(!guard.fired);
    QVERIFY(!Form1);
}

// Outside a catch block there is no exception to show, and no box opens.
void TestStartup::errorBoxOutsideAHandlerShowsNothing()
{
    ModalAnswerer answerer;
    SudokuApplication::ShowCurrentException();
    QCoreApplication::processEvents();
    QCOMPARE(answerer.extra, 0);
}

// The close box while a solve runs: the search stops, the window closes and
// the program ends as always. The seam stands for a search that runs until
// it is stopped.
void TestStartup::closingDuringASearchEndsWithZero()
{
    LoopGuard guard;
    std::atomic<bool> stopped = false;
    const int status = RunProgram([&] {
        CreateWindows();
        Form1->SetSearchSeam([&stopped] {
            stopped = WaitForStop();
        });
        WhenModalOpens([](QWidget* modal) {
            if (qobject_cast<SearchProgressDialog*>(modal))
                Form1->close();
        });
        QTimer::singleShot(0, Form1, [] { Form1->ResolvemenuClick(); });
    });
    QCOMPARE(status, 0);
    QVERIFY(stopped);
    QVERIFY(!guard.fired);
    QVERIFY(!Form1);
}

int main(int argc, char* argv[])
{
    char reverse[] = "-reverse";
    char* programArguments[] = {argv[0], reverse, nullptr};
    SudokuApplication application(programArguments);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
