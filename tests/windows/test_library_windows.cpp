// The comment dialog and the puzzle list window, driven headless against a
// real sudoku.db in a temporary directory made the current directory.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "comment_form.h"
#include "file_access.h"
#include "file_form.h"
#include "modal_answer.h"
#include "program_font.h"
#include "text_codec.h"

namespace {

// Every message box collected by the answerers is checked against this caption, whichever window
// raised it.
const QString kCaption = QStringLiteral("Morvasta solver");

// A record: a puzzle of `digit` at every square, then the comment padded to
// 58 bytes and CR LF (written out here, independent of the store).
std::string Record(char digit, const std::string& comment)
{
    // The comment is cut to 58 bytes and padded with spaces, so every record is 81 + 58 + 2 = 141
    // bytes. For example, Record('1', "Aa") gives 81 '1's, then "Aa", then 56 spaces, then CR LF.
    std::string field = comment.substr(0, 58);
    field.resize(58, ' ');
    return std::string(81, digit) + field + "\r\n";
}

// "Aa", "Bb", "Cc": three records told apart by puzzle and comment.
std::string ThreeRecords()
{
    // That makes 423 bytes. RecordOrder reads it as "123" and LineOrder reads the list as "ABC",
    // because each record's comment letter matches its puzzle digit.
    return Record('1', "Aa") + Record('2', "Bb") + Record('3', "Cc");
}

// Writes sudoku.db relative to the current directory, which init has set to the fresh temporary
// directory. A failing QVERIFY here returns only from this helper, so the calling test goes on but
// is already marked as failed.
void WriteLibrary(const std::string& bytes)
{
    QFile file(QStringLiteral("sudoku.db"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Returns "<no file>" when the file cannot be opened. No record bytes can equal that, so a
// comparison against expected contents fails visibly instead of passing on an empty string.
std::string ReadLibrary()
{
    QFile file(QStringLiteral("sudoku.db"));
    if (!file.open(QIODevice::ReadOnly))
        return "<no file>";
    return file.readAll().toStdString();
}

// What the list shows, one comment letter per line ("ABC"); '#' for a line
// that does not start with its number and a space.
QString LineOrder(const TFileForm& form)
{
    // Line numbers in the list are positional and are rewritten after every move. For example, at
    // i = 1 the prefix is "2 ", and a line "2 Bb..." contributes 'B'. The result therefore gives
    // the order in which comments are displayed.
    QString order;
    for (int i = 0; i < form.LineCount(); ++i) {
        const QString line = form.LineText(i);
        const QString number = QString::number(i + 1) + QLatin1Char(' ');
        order += line.startsWith(number) ? line.mid(number.size(), 1) : QStringLiteral("#");
    }
    return order;
}

// The puzzle of each record, one digit per record ("123").
std::string RecordOrder(const std::string& library)
{
    std::string order;
    // Steps 141 bytes at a time and keeps the first byte of each record, which is its puzzle
    // digit. A trailing piece shorter than a whole record is not counted.
    for (std::size_t at = 0; at + 141 <= library.size(); at += 141)
        order += library[at];
    return order;
}

// Builds an answerer action that presses the button labelled buttonText on whatever modal widget
// is showing at that moment.
ModalAnswerer::Action Press(const QString& buttonText)
{
    return [buttonText](QWidget* w) { PressMessageButton(w, buttonText); };
}

}  // namespace

// QtTest runs each private slot as a test in declaration order. A slot's _data companion supplies
// named rows, and the slot runs once per row, with init and cleanup called around every run.
class TestLibraryWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void codePage932_data();
    void codePage932();
    void commentDialogCloses_data();
    void commentDialogCloses();
    void commentDialogKeepsText();
    void commentBytes_data();
    void commentBytes();
    void tabOrderAndSize_data();
    void tabOrderAndSize();

    void listShowsEveryRecord();
    void listReadFailureIsTold_data();
    void listReadFailureIsTold();
    void listLinesAreOneLineHigh();
    void listKeys_data();
    void listKeys();
    void largeLibraryIsListed();
    void choosing_data();
    void choosing();
    void commandsWithoutSelection_data();
    void commandsWithoutSelection();
    void changeComment_data();
    void changeComment();
    void deletePuzzle_data();
    void deletePuzzle();
    void movePuzzle_data();
    void movePuzzle();
    void writeFailureIsTold_data();
    void writeFailureIsTold();
    void changedElsewhereIsReadAgain_data();
    void changedElsewhereIsReadAgain();

    void menuItems();
    void importFile_data();
    void importFile();
    void exportFile_data();
    void exportFile();
    void fileDialogIsJapanese_data();
    void fileDialogIsJapanese();

private:
    // A new temporary directory is made for each test run, so every sudoku.db starts out absent.
    std::unique_ptr<QTemporaryDir> dir_;
    // Saved once in initTestCase. cleanup moves back to it before the temporary directory is
    // removed, so that directory is no longer current when it is deleted.
    QString previousDir_;
};

void TestLibraryWindows::initTestCase()
{
    // One comment dialog is shared by every test and by the list window, so its edit text carries
    // over from one test to the next. Tests that depend on that text set it first.
    CommentForm = new TCommentForm;
    previousDir_ = QDir::currentPath();
}

void TestLibraryWindows::cleanupTestCase()
{
    delete CommentForm;
    CommentForm = nullptr;
}

void TestLibraryWindows::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // From here on, every relative "sudoku.db" used by the helpers and by the windows resolves
    // inside the temporary directory.
    QVERIFY(QDir::setCurrent(dir_->path()));
}

void TestLibraryWindows::cleanup()
{
    // Gives the owner write access back, because a row that made the library read-only would
    // otherwise be left with a file the temporary directory cannot freely delete.
    QFile::setPermissions(QStringLiteral("sudoku.db"), QFile::ReadOwner | QFile::WriteOwner);
    QDir::setCurrent(previousDir_);
    dir_.reset();
}

// ---- code page 932 -------------------------------------------------------

void TestLibraryWindows::codePage932_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("roundTrip");

    // Rows marked false contain characters that have no mapping and are written as '?'. Decoding
    // those bytes cannot give back the input, so only the encoding direction is checked for them.
    QTest::newRow("ASCII") << QStringLiteral("Puzzle 12") << QByteArray("Puzzle 12") << true;
    QTest::newRow("kana and kanji") << QStringLiteral("あ問題") << QByteArray("\x82\xa0\x96\xe2\x91\xe8") << true;
    QTest::newRow("half-width kana") << QStringLiteral("ｱ") << QByteArray("\xb1") << true;
    QTest::newRow("trail byte 0xFC") << QStringLiteral("◯") << QByteArray("\x81\xfc") << true;
    QTest::newRow("Windows wave dash") << QStringLiteral("～") << QByteArray("\x81\x60") << true;
    QTest::newRow("NEC circled digit") << QStringLiteral("①") << QByteArray("\x87\x40") << true;
    QTest::newRow("euro sign") << QStringLiteral("a€b") << QByteArray("a?b") << false;
    // The emoji is a single character stored as a surrogate pair, and it becomes a single '?'
    // rather than two.
    QTest::newRow("outside the BMP") << QStringLiteral("a😀b") << QByteArray("a?b") << false;
    QTest::newRow("unmapped next to mapped") << QStringLiteral("€◯€") << QByteArray("?\x81\xfc?") << false;
}

void TestLibraryWindows::codePage932()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, roundTrip);

    // Encoding is always compared against the expected bytes. Decoding is compared only for rows
    // whose bytes hold every input character.
    QCOMPARE(QByteArray::fromStdString(ToCodePage932(text)), bytes);
    if (roundTrip)
        QCOMPARE(FromCodePage932(bytes.toStdString()), text);
}

// ---- comment dialog ------------------------------------------------------

void TestLibraryWindows::commentDialogCloses_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("result");

    // The steps are run in order inside the open dialog. exec returns the dialog result, where
    // Accepted comes from Enter or OK and Rejected comes from Cancel or closing the window.
    QTest::newRow("Enter in the edit box") << QStringList{"enter"} << int(QDialog::Accepted);
    QTest::newRow("OK button") << QStringList{"ok"} << int(QDialog::Accepted);
    QTest::newRow("Cancel button") << QStringList{"cancel"} << int(QDialog::Rejected);
    QTest::newRow("title-bar close") << QStringList{"close"} << int(QDialog::Rejected);
    // Escape is followed by Enter so that the dialog does close. If Escape had rejected it, exec
    // would return Rejected and this row would fail.
    QTest::newRow("Esc does nothing") << QStringList{"escape", "enter"} << int(QDialog::Accepted);
}

void TestLibraryWindows::commentDialogCloses()
{
    QFETCH(QStringList, steps);
    QFETCH(int, result);

    bool editHadFocus = false;
    // Runs when the dialog becomes modal. The focus is read before any step so it shows where the
    // dialog puts the focus on opening.
    ModalAnswerer answer({[&](QWidget*) {
        editHadFocus = CommentForm->focusWidget() == CommentForm->CommentEdit;
        for (const QString& step : steps) {
            if (step == "enter")
                QTest::keyClick(CommentForm->CommentEdit, Qt::Key_Return);
            else if (step == "escape")
                QTest::keyClick(CommentForm->CommentEdit, Qt::Key_Escape);
            else if (step == "ok")
                CommentForm->Button1->click();
            else if (step == "cancel")
                CommentForm->Button2->click();
            else if (step == "close")
                CommentForm->close();
        }
    }});
    // exec blocks until one of the steps closes the dialog. The answerer's extra count must still
    // be 0 afterwards.
    QCOMPARE(CommentForm->exec(), result);
    QVERIFY(editHadFocus);
    QCOMPARE(answer.extra, 0);
}

void TestLibraryWindows::commentDialogKeepsText()
{
    // Clears whatever text an earlier test left in the shared dialog.
    CommentForm->SetCommentBytes("");
    QString textOnReopening;
    bool editFocusedOnReopening = false;
    // The first opening types "abc", moves the focus to Cancel and cancels. The second opening
    // records what the edit box holds, then accepts.
    ModalAnswerer answer({[](QWidget*) {
                              QTest::keyClicks(CommentForm->CommentEdit, QStringLiteral("abc"));
                              CommentForm->Button2->setFocus();
                              CommentForm->Button2->click();
                          },
                          [&](QWidget*) {
                              textOnReopening = CommentForm->CommentEdit->text();
                              editFocusedOnReopening = CommentForm->focusWidget() == CommentForm->CommentEdit;
                              CommentForm->Button1->click();
                          }});
    // Two exec calls in a row, answered in order by the two queued actions. The test shows that
    // Cancel keeps the typed text and that reopening puts the focus back on the edit box.
    QCOMPARE(CommentForm->exec(), int(QDialog::Rejected));
    QCOMPARE(CommentForm->exec(), int(QDialog::Accepted));
    QCOMPARE(textOnReopening, QStringLiteral("abc"));
    QVERIFY(editFocusedOnReopening);
    // The text typed while the dialog was open converts back as plain "abc", with no padding and
    // no CR LF added.
    QCOMPARE(CommentForm->CommentBytes(), std::string("abc"));
}

void TestLibraryWindows::commentBytes_data()
{
    QTest::addColumn<QByteArray>("filled");
    QTest::addColumn<QString>("typed");  // empty: the text is left as filled
    QTest::addColumn<QByteArray>("bytes");

    // Six bytes plus 52 spaces make the 58-byte comment field, and CR LF follows as in a stored
    // record. That is the form SetCommentBytes receives from the list.
    const QByteArray storedField = QByteArray("\x96\xe2\x91\xe8 7") + QByteArray(52, ' ') + "\r\n";
    QTest::newRow("stored field left as it was") << storedField << QString() << storedField;
    // 0x80 and a lone lead byte are no valid code page 932 text.
    const QByteArray oddField = QByteArray("a\x80" "b\x82") + QByteArray(54, ' ') + "\r\n";
    QTest::newRow("invalid bytes left as they were") << oddField << QString() << oddField;
    // Once the user has typed, only the new text's bytes come back, without the padding or the CR
    // LF of the field that was filled in.
    QTest::newRow("retyped text") << storedField << QStringLiteral("新しい") << QByteArray("\x90\x56\x82\xb5\x82\xa2");
    // An empty fill followed by typed text checks the '?' substitution through the dialog itself.
    QTest::newRow("character outside the code page") << QByteArray() << QStringLiteral("5€") << QByteArray("5?");
}

void TestLibraryWindows::commentBytes()
{
    QFETCH(QByteArray, filled);
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);

    CommentForm->SetCommentBytes(filled.toStdString());
    // An empty typed value leaves the edit box as SetCommentBytes filled it. CommentBytes must
    // then return the filled bytes unchanged, even when they are not valid text.
    if (!typed.isEmpty())
        CommentForm->CommentEdit->setText(typed);
    QCOMPARE(QByteArray::fromStdString(CommentForm->CommentBytes()), bytes);
}

// ---- both windows --------------------------------------------------------

void TestLibraryWindows::tabOrderAndSize_data()
{
    QTest::addColumn<bool>("listWindow");
    QTest::addColumn<QStringList>("tabOrder");  // from the control that has the focus on showing
    QTest::addColumn<QSize>("area");            // below the menu bar, if any
    QTest::addColumn<bool>("fixedSize");

    // The sizes are the expected client areas. The comment dialog has a fixed size, while the list
    // window's minimum and maximum differ.
    QTest::newRow("comment dialog") << false << QStringList{"CommentEdit", "Button1", "Button2"} << QSize(529, 255)
                                    << true;
    QTest::newRow("list window") << true
                                 << QStringList{"QButton", "CancelButton", "UpforwardButton", "DownforwardButton",
                                                "ListBox1"}
                                 << QSize(519, 556) << false;
}

void TestLibraryWindows::tabOrderAndSize()
{
    QFETCH(bool, listWindow);
    QFETCH(QStringList, tabOrder);
    QFETCH(QSize, area);
    QFETCH(bool, fixedSize);

    std::unique_ptr<TFileForm> list;
    QDialog* window = CommentForm;
    if (listWindow) {
        list = std::make_unique<TFileForm>();
        window = list.get();
    }
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The list window's menu bar height is subtracted, so its area is compared below the menu. The
    // comment dialog has no menu, so nothing is subtracted for it.
    const int menuHeight = list ? list->MainMenu1->height() : 0;

    QStringList order;
    // The loop runs one step more than there are names, so the last Tab must wrap around to the
    // first control. With three names, four entries are collected and the fourth must equal the
    // first.
    for (qsizetype i = 0; i <= tabOrder.size(); ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, tabOrder + QStringList{tabOrder.first()});
    QCOMPARE(window->size() - QSize(0, menuHeight), area);
    QCOMPARE(window->minimumSize() == window->maximumSize(), fixedSize);
    // Hidden again because the comment dialog is shared and later tests open it themselves.
    window->hide();
}

// ---- list window ---------------------------------------------------------

void TestLibraryWindows::listShowsEveryRecord()
{
    const std::string tenBytes = "0123456789";
    const std::string japanese = "\x96\xe2\x91\xe8";  // 問題
    // The trailing text is shorter than 141 bytes, so only two lines may appear.
    WriteLibrary(Record('1', tenBytes) + Record('2', japanese) + "trailing part of a record");

    TFileForm form;
    form.show();
    QCOMPARE(form.LineCount(), 2);
    // Each line is the record number, a space and the whole decoded 58-byte field including its CR
    // LF. Here that is ten digits followed by 48 spaces.
    QCOMPARE(form.LineText(0),
             QString::fromStdString("1 " + tenBytes + std::string(48, ' ') + "\r\n"));
    // The four code page bytes decode to two characters. The padding still counts 54 spaces, so
    // this line is two characters shorter than the first.
    QCOMPARE(form.LineText(1), "2 問題" + QString(54, QLatin1Char(' ')) + "\r\n");
    // No line is current when the window is first shown.
    QCOMPARE(form.CurrentLine(), -1);

    // Shown again after a line was chosen: reloaded, nothing selected.
    form.SetCurrentLine(1);
    form.hide();
    WriteLibrary(Record('3', "third"));
    form.show();
    QCOMPARE(form.LineCount(), 1);
    QVERIFY(form.LineText(0).startsWith("1 third "));
    QCOMPARE(form.CurrentLine(), -1);
    // The in-memory store is also replaced. Its entry is the 81-character puzzle part of the new
    // record.
    QCOMPARE(form.Store.PuzzleList().at(0), std::string(81, '3'));
}

void TestLibraryWindows::listReadFailureIsTold_data()
{
    QTest::addColumn<QString>("kind");
    // A folder named sudoku.db is used on every platform. The pipe row exists only where mkfifo
    // does.
    QTest::newRow("folder") << "folder";
#ifndef _WIN32
    // A blocking open of a pipe would never return.
    QTest::newRow("named pipe") << "pipe";
#endif
}

void TestLibraryWindows::listReadFailureIsTold()
{
    QFETCH(QString, kind);
#ifndef _WIN32
    // Creates a FIFO named sudoku.db in place of a regular file.
    if (kind == "pipe")
        QCOMPARE(::mkfifo("sudoku.db", 0666), 0);
#endif
    if (kind == "folder")
        QVERIFY(QDir().mkdir(QStringLiteral("sudoku.db")));  // a folder cannot be read as the library

    TFileForm form;
    // Answers the single expected message box with OK.
    ModalAnswerer answer({Press("OK")});
    form.show();
    // The message is polled for because it may appear only once the event loop runs after show.
    QTRY_COMPARE(answer.messages.size(), 1);
    QCOMPARE(answer.messages[0].caption, kCaption);
    QCOMPARE(answer.messages[0].text, QStringLiteral("sudoku.db を読み込めませんでした"));
    // After a failed read the list is left empty.
    QCOMPARE(form.LineCount(), 0);
}

void TestLibraryWindows::listLinesAreOneLineHigh()
{
    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    // The list draws through a QStyledItemDelegate, and its displayText gives the text that is
    // actually drawn.
    auto* delegate = qobject_cast<QStyledItemDelegate*>(form.ListBox1->itemDelegate());
    QVERIFY(delegate);
    for (int i = 0; i < form.LineCount(); ++i) {
        // Each line must be exactly 12 pixels high.
        QCOMPARE(form.ListBox1->visualRect(form.ListBox1->model()->index(i, 0)).height(), 12);
        // Drawn without the comment field's CR LF.
        QString drawn = form.LineText(i);
        QVERIFY(drawn.endsWith("\r\n"));
        drawn.chop(2);
        QCOMPARE(delegate->displayText(form.LineText(i), QLocale()), drawn);
    }
}

void TestLibraryWindows::listKeys_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("line");  // current and selected after the key

    // Each row starts on a line, presses one key and names the line that must be both current and
    // chosen afterwards. At the first and last lines, Up and Down stay where they are.
    QTest::newRow("Down") << 0 << int(Qt::Key_Down) << 1;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << 1;
    QTest::newRow("Down on the last line") << 2 << int(Qt::Key_Down) << 2;
    QTest::newRow("Up on the first line") << 0 << int(Qt::Key_Up) << 0;
    QTest::newRow("Home") << 2 << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << 0 << int(Qt::Key_End) << 2;
    // Pressing '3' runs the view's keyboard search, which matches the line starting "3 ", the
    // third line at index 2.
    QTest::newRow("a line's first letter") << 0 << int(Qt::Key_3) << 2;
}

void TestLibraryWindows::listKeys()
{
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, line);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    // The focus must be on the list so that the key goes to the view.
    form.SetCurrentLine(start);
    form.ListBox1->setFocus();
    QTest::keyClick(form.ListBox1, static_cast<Qt::Key>(key));
    QCOMPARE(form.CurrentLine(), line);
    QCOMPARE(form.ChosenLine(), line);
}

void TestLibraryWindows::largeLibraryIsListed()
{
    std::string library;
    // Puzzle digits cycle from 1 to 9 and comments run from "n1" to "n5000".
    for (int i = 0; i < 5000; ++i) {
        std::string comment = "n";
        comment += std::to_string(i + 1);
        library += Record(static_cast<char>('1' + i % 9), comment);
    }
    WriteLibrary(library);
    TFileForm form;
    form.show();
    QCOMPARE(form.LineCount(), 5000);
    // substr(81) keeps only the 60-byte field of the record, so the digit given to Record here
    // plays no part.
    QCOMPARE(form.LineText(4999), QString::fromStdString("5000 " + Record('1', "n5000").substr(81)));
    form.SetCurrentLine(4999);
    // Moving the last line up swaps the two records. The numbers stay in place while the comments
    // change places, which gives "4999 n5000" and "5000 n4999".
    form.UpforwardButton->click();
    QCOMPARE(form.CurrentLine(), 4998);
    QCOMPARE(form.ChosenLine(), 4998);
    QVERIFY(form.LineText(4998).startsWith("4999 n5000 "));
    QVERIFY(form.LineText(4999).startsWith("5000 n4999 "));
    QCOMPARE(form.Store.PuzzleList().at(4998)[0], '5');  // record 5000: '1' + 4999 % 9
}

void TestLibraryWindows::choosing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("selectFirst");  // -1: no line selected
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("chosen");

    // The chosen column is the current line after exec returns. Enter with nothing selected still
    // accepts, with -1.
    QTest::newRow("Enter, no line selected") << "enter" << -1 << int(QDialog::Accepted) << -1;
    QTest::newRow("Enter on the second line") << "enter" << 1 << int(QDialog::Accepted) << 1;
    QTest::newRow("button on the third line") << "button" << 2 << int(QDialog::Accepted) << 2;
    QTest::newRow("menu item") << "menu" << 0 << int(QDialog::Accepted) << 0;
    QTest::newRow("double click on the second line") << "double click" << -1 << int(QDialog::Accepted) << 1;
    QTest::newRow("Cancel button") << "cancel" << 1 << int(QDialog::Rejected) << 1;
    QTest::newRow("title-bar close") << "close" << 1 << int(QDialog::Rejected) << 1;
    // The Rejected result in this row comes from the Cancel click that ends the dialog after
    // Escape.
    QTest::newRow("Esc does nothing") << "escape" << 1 << int(QDialog::Rejected) << 1;
}

void TestLibraryWindows::choosing()
{
    QFETCH(QString, how);
    QFETCH(int, selectFirst);
    QFETCH(int, result);
    QFETCH(int, chosen);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    bool stillOpenAfterEscape = false;
    QWidget* firstFocus = nullptr;
    ModalAnswerer answer({[&](QWidget*) {
        // The focus is read before any step, so it shows the control the dialog focuses on
        // opening.
        firstFocus = form.focusWidget();
        if (selectFirst >= 0)
            form.SetCurrentLine(selectFirst);
        if (how == "enter") {
            // Where the user is: on the list after picking a line, else on the button.
            QWidget* focus = selectFirst >= 0 ? static_cast<QWidget*>(form.ListBox1) : form.QButton;
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
        } else if (how == "button") {
            form.QButton->click();
        } else if (how == "menu") {
            form.QMenu->trigger();
        } else if (how == "double click") {
            // Mouse events for a QListView go to its viewport, aimed here at the centre of the
            // second line's rectangle.
            const QPoint line = form.ListBox1->visualRect(form.ListBox1->model()->index(1, 0)).center();
            QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {}, line);
        } else if (how == "cancel") {
            form.CancelButton->click();
        } else if (how == "close") {
            form.close();
        } else if (how == "escape") {
            // Escape must leave the window open. Cancel is then clicked so that exec can return.
            QTest::keyClick(&form, Qt::Key_Escape);
            stillOpenAfterEscape = form.isVisible();
            form.CancelButton->click();
        }
    }});
    QCOMPARE(form.exec(), result);
    // The button must hold the focus first, whatever the row does afterwards.
    QCOMPARE(firstFocus, form.QButton);  // first in the tab order
    QCOMPARE(form.CurrentLine(), chosen);
    if (how == "escape")
        QVERIFY(stillOpenAfterEscape);
    QCOMPARE(answer.extra, 0);
}

void TestLibraryWindows::commandsWithoutSelection_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("change") << "change";
    QTest::newRow("delete") << "delete";
    QTest::newRow("up") << "up";
    QTest::newRow("down") << "down";
}

void TestLibraryWindows::commandsWithoutSelection()
{
    QFETCH(QString, command);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    form.activateWindow();
    // The window has to be active before setFocus can take effect on the list.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The view makes the first line current when it takes the focus; that
    // is not a selection.
    form.ListBox1->setFocus();
    // Both checks poll, because the focus change and the current-line update arrive through the
    // event loop.
    QTRY_VERIFY(form.ListBox1->hasFocus());
    QTRY_COMPARE(form.CurrentLine(), -1);

    // No actions are queued. The run passes only if extra is still 0 and the library is byte for
    // byte unchanged.
    ModalAnswerer answer;
    if (command == "change")
        form.ChangeMenuClick();
    else if (command == "delete")
        form.DelMenuClick();
    else if (command == "up")
        form.UpforwardButtonClick();
    else
        form.DownforwardButtonClick();
    // Gives any queued event 30 ms to run before the checks.
    QTest::qWait(30);
    QCOMPARE(answer.extra, 0);
    QCOMPARE(ReadLibrary(), ThreeRecords());
}

void TestLibraryWindows::changeComment_data()
{
    QTest::addColumn<bool>("throughPopup");
    QTest::addColumn<QString>("typed");  // empty: the pre-filled text is left as it was
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("secondRecord");

    // A stored field that is no valid code page 932 (0x80, a lone lead byte
    // before the padding) must still come back byte for byte.
    const std::string odd = std::string("B\x80 \x82", 4);
    const QByteArray oddRecord = QByteArray::fromStdString(Record('2', odd));
    QTest::newRow("OK, text left as it was") << false << QString() << true << oddRecord;
    // Cancel after typing must leave the odd record as it was, just as OK without typing does.
    QTest::newRow("Cancel after typing") << false << QStringLiteral("new") << false << oddRecord;
    QTest::newRow("OK after typing") << false << QStringLiteral("新しい") << true
                                     << QByteArray::fromStdString(Record('2', "\x90\x56\x82\xb5\x82\xa2"));
    QTest::newRow("OK after typing, pop-up menu") << true << QStringLiteral("x") << true
                                                  << QByteArray::fromStdString(Record('2', "x"));
}

void TestLibraryWindows::changeComment()
{
    QFETCH(bool, throughPopup);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QByteArray, secondRecord);

    const std::string first = Record('1', "Aa");
    const std::string third = Record('3', "Cc");
    // The second record carries the odd comment, so the dialog is pre-filled from bytes that do
    // not decode cleanly.
    WriteLibrary(first + Record('2', std::string("B\x80 \x82", 4)) + third);
    TFileForm form;
    form.show();
    form.SetCurrentLine(1);

    QString prefilled;
    ModalAnswerer answer({[&](QWidget*) {
        // Records the text the dialog was opened with, before any typing.
        prefilled = CommentForm->CommentEdit->text();
        if (!typed.isEmpty())
            CommentForm->CommentEdit->setText(typed);
        (ok ? CommentForm->Button1 : CommentForm->Button2)->click();
    }});
    // Triggering either menu item opens the shared comment dialog modally. The queued action
    // answers it before trigger returns.
    if (throughPopup)
        form.changeQPMenu->trigger();
    else
        form.ChangeMenu->trigger();

    QCOMPARE(answer.extra, 0);
    // The whole field, padding and CR LF included.
    QCOMPARE(prefilled, FromCodePage932(Record('2', std::string("B\x80 \x82", 4)).substr(81)));
    QVERIFY(prefilled.endsWith("\r\n"));
    // Only the second record may change, and the first and third must keep their bytes. Where no
    // text was typed, the original bytes survive even though they cannot be encoded again from
    // text.
    QCOMPARE(QByteArray::fromStdString(ReadLibrary()), QByteArray::fromStdString(first) + secondRecord +
                                                           QByteArray::fromStdString(third));
    QCOMPARE(form.LineCount(), 3);
    // After a change is accepted nothing is selected. After Cancel the selection is not checked.
    if (ok)
        QCOMPARE(form.CurrentLine(), -1);
    QCOMPARE(answer.messages.size(), 0);
}

void TestLibraryWindows::deletePuzzle_data()
{
    QTest::addColumn<bool>("throughPopup");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("records");

    // Deleting the middle line removes 'B' from the list and '2' from the file. Cancel leaves both
    // whole.
    QTest::newRow("OK") << false << "OK" << "AC" << "13";
    QTest::newRow("OK, pop-up menu") << true << "OK" << "AC" << "13";
    QTest::newRow("Cancel") << false << "キャンセル" << "ABC" << "123";
}

void TestLibraryWindows::deletePuzzle()
{
    QFETCH(bool, throughPopup);
    QFETCH(QString, answer);
    QFETCH(QString, lines);
    QFETCH(QString, records);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    form.SetCurrentLine(1);

    // Presses the confirmation button whose text matches the row's answer.
    ModalAnswerer answerer({Press(answer)});
    if (throughPopup)
        form.DelPMenu->trigger();
    else
        form.DelMenu->trigger();

    // Exactly one confirmation box is expected, with no further message.
    QCOMPARE(answerer.messages.size(), 1);
    QCOMPARE(answerer.messages[0].caption, kCaption);
    QCOMPARE(answerer.messages[0].text, QStringLiteral("削除してもよいですか?"));
    QCOMPARE(QString::fromStdString(RecordOrder(ReadLibrary())), records);
    QCOMPARE(LineOrder(form), lines);
    if (answer == "OK")
        QCOMPARE(form.CurrentLine(), -1);
}

void TestLibraryWindows::movePuzzle_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("records");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("up from the middle") << true << 1 << "213" << 0;
    QTest::newRow("up from the last") << true << 2 << "132" << 1;
    QTest::newRow("up from the first") << true << 0 << "123" << 0;
    QTest::newRow("down from the middle") << false << 1 << "132" << 2;
    QTest::newRow("down from the first") << false << 0 << "213" << 1;
    QTest::newRow("down from the last") << false << 2 << "123" << 2;
}

void TestLibraryWindows::movePuzzle()
{
    QFETCH(bool, up);
    QFETCH(int, selected);
    QFETCH(QString, records);
    QFETCH(int, selectedAfter);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    form.SetCurrentLine(selected);

    (up ? form.UpforwardButton : form.DownforwardButton)->click();

    QCOMPARE(QString::fromStdString(RecordOrder(ReadLibrary())), records);
    // Digits are mapped to letters because each record's comment letter matches its puzzle digit.
    QString lines = records;
    lines.replace('1', 'A').replace('2', 'B').replace('3', 'C');
    QCOMPARE(LineOrder(form), lines);
    QCOMPARE(form.CurrentLine(), selectedAfter);
    // Exactly one index must be selected. The in-memory store must hold the same order as the
    // file.
    QCOMPARE(form.ListBox1->selectionModel()->selectedIndexes().size(), 1);
    QCOMPARE(form.Store.PuzzleList().at(selectedAfter)[0], records.at(selectedAfter).toLatin1());
}

void TestLibraryWindows::writeFailureIsTold_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("linesAfter");
    QTest::addColumn<QStringList>("told");

    const QString writeFailed = QStringLiteral("sudoku.db に書き込めませんでした");
    const QString readFailed = QStringLiteral("sudoku.db を読み込めませんでした");
    // Each row damages the file after the list has been read. The list lines and the messages told
    // are then checked.
    QTest::newRow("read-only file, move") << "read-only" << "up" << "ABC" << QStringList{writeFailed};
    QTest::newRow("read-only file, delete") << "read-only" << "delete" << "ABC" << QStringList{writeFailed};
    QTest::newRow("read-only file, change") << "read-only" << "change" << "ABC" << QStringList{writeFailed};
    // The rewrite never creates the file; the refresh then finds it empty.
    QTest::newRow("file removed, move") << "removed" << "down" << "" << QStringList{writeFailed};
    // Another copy of the program has the file: neither the rewrite nor the
    // refresh gets at it, and the user hears of both, in that order.
    QTest::newRow("file held, move") << "held" << "up" << "" << QStringList{writeFailed, readFailed};
}

void TestLibraryWindows::writeFailureIsTold()
{
    QFETCH(QString, fault);
    QFETCH(QString, command);
    QFETCH(QString, linesAfter);
    QFETCH(QStringList, told);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    form.SetCurrentLine(1);
    // Kept alive until the list has been checked, then reset so the file can be read back.
    std::unique_ptr<FileReader> holder;
    if (fault == "read-only")
        QVERIFY(QFile::setPermissions(QStringLiteral("sudoku.db"), QFile::ReadOwner | QFile::ReadGroup));
    else if (fault == "removed")
        QVERIFY(QFile::remove(QStringLiteral("sudoku.db")));
    else
        holder = std::make_unique<FileReader>("sudoku.db");

    // Actions are queued in the order the modal windows appear: the delete confirmation, or the
    // comment dialog for a change, then one OK for each message expected.
    QList<ModalAnswerer::Action> actions;
    if (command == "delete")
        actions << Press("OK");
    if (command == "change")
        actions << [](QWidget*) {
            CommentForm->CommentEdit->setText(QStringLiteral("changed"));
            CommentForm->Button1->click();
        };
    for (qsizetype i = 0; i < told.size(); ++i)
        actions << Press("OK");
    ModalAnswerer answer(actions);

    if (command == "up")
        form.UpforwardButtonClick();
    else if (command == "down")
        form.DownforwardButtonClick();
    else if (command == "delete")
        form.DelMenuClick();
    else
        form.ChangeMenuClick();

    QCOMPARE(answer.extra, 0);
    // Only the last told.size() messages are compared, since earlier boxes such as the delete
    // confirmation come first. For example, a delete on a read-only file collects two messages and
    // checks the second.
    QVERIFY(answer.messages.size() >= told.size());
    const QList<SeenMessage> last = answer.messages.mid(answer.messages.size() - told.size());
    for (qsizetype i = 0; i < told.size(); ++i) {
        QCOMPARE(last[i].caption, kCaption);
        QCOMPARE(last[i].text, told[i]);
    }
    QCOMPARE(LineOrder(form), linesAfter);
    holder.reset();
    // Apart from the removed file, the library must be byte for byte as it was before the command.
    if (fault != "removed")
        QCOMPARE(ReadLibrary(), ThreeRecords());
    if (command == "up" && fault == "read-only")
        QCOMPARE(form.CurrentLine(), 0);  // the neighbour, now on that line
}


// ---- another copy of the program changed the library ---------------------

void TestLibraryWindows::changedElsewhereIsReadAgain_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("move up") << "up";
    QTest::newRow("move down") << "down";
    QTest::newRow("delete") << "delete";
    QTest::newRow("change comment") << "change";
}

void TestLibraryWindows::changedElsewhereIsReadAgain()
{
    QFETCH(QString, command);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    form.SetCurrentLine(1);
    // The other copy saves a puzzle while this one shows the list.
    PuzzleStore other;
    QVERIFY(other.AddPuzzle(std::string(81, '4'), "Dd"));
    const std::string changed = ThreeRecords() + Record('4', "Dd");

    QList<ModalAnswerer::Action> actions;
    if (command == "delete")
        actions << Press("OK");
    if (command == "change")
        actions << [](QWidget*) {
            CommentForm->CommentEdit->setText(QStringLiteral("changed"));
            CommentForm->Button1->click();
        };
    // The final OK answers the message saying that the list was read again.
    actions << Press("OK");
    ModalAnswerer answer(actions);

    if (command == "up")
        form.UpforwardButtonClick();
    else if (command == "down")
        form.DownforwardButtonClick();
    else if (command == "delete")
        form.DelMenuClick();
    else
        form.ChangeMenuClick();

    QCOMPARE(answer.extra, 0);
    QVERIFY(!answer.messages.isEmpty());
    QCOMPARE(answer.messages.last().caption, kCaption);
    QCOMPARE(answer.messages.last().text,
             QStringLiteral("sudoku.db がほかで変更されていたため、一覧を読み直しました"));
    // The command itself is not applied. The file holds only the other store's addition, the list
    // shows all four records and nothing is selected.
    QCOMPARE(ReadLibrary(), changed);
    QCOMPARE(LineOrder(form), QStringLiteral("ABCD"));
    QCOMPARE(form.CurrentLine(), -1);

    // The list now is the library: the same command goes through.
    form.SetCurrentLine(1);
    // Queued in case a message box appears, and the check below requires that none does.
    ModalAnswerer again({Press("OK")});
    form.UpforwardButtonClick();
    QCOMPARE(again.messages.size(), 0);
    QCOMPARE(LineOrder(form), QStringLiteral("BACD"));
}

// ---- import and export ---------------------------------------------------

void TestLibraryWindows::menuItems()
{
    TFileForm form;
    // Alt+M opens it from the keyboard.
    QCOMPARE(form.N1->title(), QStringLiteral("メニュー(&M)"));
    QStringList items;
    // Separators are listed as "-", and other entries as objectName:text.
    for (const QAction* a : form.N1->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + ":" + a->text());
    QCOMPARE(items, (QStringList{"QMenu:問題読込", "-", "ChangeMenu:コメントの変更", "-", "DelMenu:問題削除", "-",
                                 "ImportMenu:取り込み...", "ExportMenu:書き出し..."}));
    QStringList popup;
    for (const QAction* a : form.PopupMenu1->actions())
        popup << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(popup, (QStringList{"QPMenu", "-", "changeQPMenu", "-", "DelPMenu"}));
}

namespace {

// Dots stand for empty squares in the import text. PuzzleString turns them into the spaces a
// stored puzzle uses.
const std::string kDots = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

// Each dot becomes a space, and every other character is kept.
std::string PuzzleString(std::string dots)
{
    for (char& c : dots)
        c = c == '.' ? ' ' : c;
    return dots;
}

// Writes an import source file in the temporary directory.
void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

void TestLibraryWindows::importFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("chosen");  // empty: the dialog is cancelled
    QTest::addColumn<QByteArray>("appended");
    QTest::addColumn<QString>("told");     // empty: nothing is said

    const QByteArray dots = QByteArray::fromStdString(kDots);
    const QByteArray puzzle = QByteArray::fromStdString(PuzzleString(kDots));
    // Same layout as Record, built on QByteArray for a puzzle that is already encoded.
    auto record = [](const QByteArray& p, const std::string& comment) {
        std::string field = comment.substr(0, 58);
        field.resize(58, ' ');
        return p + QByteArray::fromStdString(field) + "\r\n";
    };
    QTest::newRow("two puzzles, one bad line")
        << dots + " # 難問\n" + "junk\n" + dots + "\n" << "in.txt"
        << record(puzzle, "\x93\xef\x96\xe2") + record(puzzle, "")
        << QStringLiteral("2 問を取り込みました。\n1 箇所を読み飛ばしました（2 行目）。");
    // Nine framed rows with separator lines make one puzzle, with a 3 in the third square and a 9
    // in the last. Two spaces, the 3 and 77 spaces bring the puzzle to 80 characters, and the 9
    // makes 81.
    QTest::newRow("framed grid") << QByteArray("..3|...|...\n...|...|...\n...|...|...\n---+---+---\n"
                                               "...|...|...\n...|...|...\n...|...|...\n---+---+---\n"
                                               "...|...|...\n...|...|...\n...|...|..9\n")
                                 << "in.ss" << record(QByteArray("  3") + QByteArray(77, ' ') + "9", "")
                                 << QStringLiteral("1 問を取り込みました。");
    QTest::newRow("no puzzle") << QByteArray("hello\n") << "in.txt" << QByteArray()
                               << QStringLiteral("問題が見つかりませんでした。\n1 箇所を読み飛ばしました（1 行目）。");
    QTest::newRow("binary file") << QByteArray("\x00\x01\x02", 3) + dots << "in.bin" << QByteArray()
                                 << QStringLiteral("テキストファイルではないため、取り込めませんでした。");
    QTest::newRow("missing file") << QByteArray() << "missing.txt" << QByteArray()
                                  << QStringLiteral("ファイルを読み込めませんでした。何も取り込んでいません。");
    QTest::newRow("dialog cancelled") << dots << "" << QByteArray() << "";
#ifndef _WIN32
    QTest::newRow("library is a pipe") << dots << "in.txt" << QByteArray()
                                       << QStringLiteral("sudoku.db を読み込めませんでした。何も取り込んでいません。");
#endif
}

void TestLibraryWindows::importFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, appended);
    QFETCH(QString, told);

    WriteLibrary(ThreeRecords());
    // The missing-file row and the cancelled row write no input file.
    if (chosen != "missing.txt" && !chosen.isEmpty())
        WriteFile(chosen, file);
    TFileForm form;
    form.show();
    // The data tag picks the pipe row, since there is no column for it.
    const bool pipe = QString::fromLatin1(QTest::currentDataTag()) == "library is a pipe";
#ifndef _WIN32
    // The FIFO replaces the library after show, so the list was first read from the regular file.
    if (pipe) {
        QVERIFY(QFile::remove(QStringLiteral("sudoku.db")));
        QCOMPARE(::mkfifo("sudoku.db", 0666), 0);
    }
#endif
    int asked = 0;
    // Replaces the file question with a stub that counts calls. Asking the wrong kind of question
    // returns a name that shows up in the results.
    form.AskFileName = [&](TFileForm::FileQuestion question) {
        ++asked;
        return question == TFileForm::FileQuestion::Import ? chosen : QStringLiteral("wrong question");
    };
    ModalAnswerer answer({Press("OK")});
    form.ImportMenu->trigger();

    QCOMPARE(asked, 1);
    // These checks are skipped for the pipe, because opening a FIFO for reading blocks until a
    // writer appears.
    if (!pipe) {
        QCOMPARE(QByteArray::fromStdString(ReadLibrary()), QByteArray::fromStdString(ThreeRecords()) + appended);
        // Each appended record is 141 bytes, so the list grows by one line per imported puzzle.
        QCOMPARE(form.LineCount(), 3 + appended.size() / 141);
    }
    if (told.isEmpty()) {
        QCOMPARE(answer.messages.size(), 0);
    } else {
        QCOMPARE(answer.messages.size(), 1);
        QCOMPARE(answer.messages[0].caption, kCaption);
        QCOMPARE(answer.messages[0].text, told);
    }
    QCOMPARE(answer.extra, 0);
}

void TestLibraryWindows::exportFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("written");  // what the chosen file holds afterwards
    QTest::addColumn<QString>("told");

    // Export writes each puzzle, " # " and the comment with its padding trimmed, ending each line
    // with CR LF.
    const QByteArray lines = QByteArray(81, '1') + " # Aa\r\n" + QByteArray(81, '2') + " # Bb\r\n" +
                             QByteArray(81, '3') + " # Cc\r\n";
    QTest::newRow("to a file") << "out.txt" << lines << QStringLiteral("3 問を書き出しました。");
    // Choosing the directory itself must fail and must not touch the library.
    QTest::newRow("to a folder") << "." << QByteArray() << QStringLiteral("ファイルに書き込めませんでした。");
    QTest::newRow("dialog cancelled") << "" << QByteArray() << "";
}

void TestLibraryWindows::exportFile()
{
    QFETCH(QString, chosen);
    QFETCH(QByteArray, written);
    QFETCH(QString, told);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    form.SetCurrentLine(1);
    form.AskFileName = [&](TFileForm::FileQuestion question) {
        return question == TFileForm::FileQuestion::Export ? chosen : QStringLiteral("wrong question");
    };
    ModalAnswerer answer({Press("OK")});
    form.ExportMenuClick();

    QFile out(chosen);
    // isFile rules out the folder and the empty name, which both leave got empty.
    const QByteArray got = QFileInfo(chosen).isFile() && out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    QCOMPARE(got, written);
    // Exporting must not change the library file or the list.
    QCOMPARE(ReadLibrary(), ThreeRecords());
    QCOMPARE(LineOrder(form), QStringLiteral("ABC"));
    if (told.isEmpty()) {
        QCOMPARE(answer.messages.size(), 0);
    } else {
        QCOMPARE(answer.messages.size(), 1);
        QCOMPARE(answer.messages[0].caption, kCaption);
        QCOMPARE(answer.messages[0].text, told);
    }
}

void TestLibraryWindows::fileDialogIsJapanese_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("accept");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("import") << true << QStringLiteral("問題の取り込み") << QStringLiteral("開く")
                            << QStringList{QStringLiteral("問題ファイル (*.txt *.sdm *.sdk *.ss)"),
                                           QStringLiteral("すべてのファイル (*)")};
    QTest::newRow("export") << false << QStringLiteral("問題の書き出し") << QStringLiteral("保存")
                            << QStringList{QStringLiteral("テキストファイル (*.txt)")};
}

void TestLibraryWindows::fileDialogIsJapanese()
{
    QFETCH(bool, import);
    QFETCH(QString, title);
    QFETCH(QString, accept);
    QFETCH(QStringList, filters);

    WriteLibrary(ThreeRecords());
    TFileForm form;
    form.show();
    QString seenTitle, seenAccept, seenReject;
    QStringList seenFilters;
    QFont seenFont;
    // Starts as true, so if no file dialog ever appears the check on native fails.
    bool native = true;
    ModalAnswerer answer({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        // Other modal windows are skipped, and only a QFileDialog is inspected.
        if (!dialog)
            return;
        seenTitle = dialog->windowTitle();
        seenAccept = dialog->labelText(QFileDialog::Accept);
        seenReject = dialog->labelText(QFileDialog::Reject);
        seenFilters = dialog->nameFilters();
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        seenFont = dialog->font();
        // Rejecting the dialog makes AskFileName return an empty name.
        dialog->reject();
    }});
    // Calls the form's own AskFileName, not a stub, so the real dialog opens.
    const QString chosen = form.AskFileName(import ? TFileForm::FileQuestion::Import : TFileForm::FileQuestion::Export);

    QVERIFY(chosen.isEmpty());
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenAccept, accept);
    QCOMPARE(seenReject, QStringLiteral("キャンセル"));
    QCOMPARE(seenFilters, filters);
    QVERIFY(!native);
    // The program's font, as in every other window.
    QCOMPARE(seenFont.families(), ProgramFont(12).families());
    QCOMPARE(seenFont.pixelSize(), 12);
    QCOMPARE(answer.extra, 0);
    // Only asking for a name must leave the library untouched.
    QCOMPARE(ReadLibrary(), ThreeRecords());
}

// QTEST_MAIN creates the application object and runs every slot. The moc include supplies the
// Q_OBJECT code for a class declared in this source file.
QTEST_MAIN(TestLibraryWindows)
#include "test_library_windows.moc"
