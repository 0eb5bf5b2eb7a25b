// "新しい問題を作る": the dialog's choices make a puzzle on the board (set,
// with its rating in the status bar) or several in the library in one
// rewrite; "キャンセル" in the dialog or during the generation changes
// nothing; the last choice is remembered. Settings and library live in a
// temporary directory.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "temporary_settings.h"
#include "board_parts.h"
#include "file_form.h"
#include "form1.h"
#include "generate_choices.h"
#include "list_window_library.h"
#include "modal_answer.h"
#include "puzzle_generator.h"
#include "rate.h"
#include "search_progress_dialog.h"
#include "step_text.h"

namespace {

// Holds the dialog's values in the order the tests' braced lists use, such as {1, 0, 0, 4, true,
// 4, "libraryButton"}. A new field anywhere but the end shifts the meaning of those lists.
struct DialogChoice {
    int level = -1;  // an index of the levels, or -1 for the range (or the technique)
    double low = 0;
    double high = 0;
    int symmetry = 0;
    bool minimal = false;
    int count = 1;
    // The objectName of the push button Choose clicks last, such as "boardButton" or
    // "libraryButton".
    const char* button = "boardButton";
    int technique = -1;  // an index of the techniques to practise, instead of level and range
    // Put in triesBox. The tests pass 40 to make the search give up early and 1000000 to keep it
    // running until cancelled.
    int tries = 20000;
};

// Sets the dialog's controls from the choice and then clicks its button. A technique index of 0 or
// more wins over a level, and a level wins over the range. For example, {-1, 6.3, 6.4, …} checks
// rangeButton and fills lowBox and highBox. Symmetry, minimal, count and tries are set whatever
// the mode.
void Choose(QWidget* dialog, const DialogChoice& choice)
{
    if (choice.technique >= 0) {
        BoardPart<QRadioButton>(dialog, "techniqueButton")->setChecked(true);
        BoardPart<QComboBox>(dialog, "techniqueBox")->setCurrentIndex(choice.technique);
    } else if (choice.level >= 0) {
        BoardPart<QRadioButton>(dialog, "levelButton")->setChecked(true);
        BoardPart<QComboBox>(dialog, "levelBox")->setCurrentIndex(choice.level);
    } else {
        BoardPart<QRadioButton>(dialog, "rangeButton")->setChecked(true);
        BoardPart<QDoubleSpinBox>(dialog, "lowBox")->setValue(choice.low);
        BoardPart<QDoubleSpinBox>(dialog, "highBox")->setValue(choice.high);
    }
    BoardPart<QComboBox>(dialog, "symmetryBox")->setCurrentIndex(choice.symmetry);
    BoardPart<QCheckBox>(dialog, "minimalBox")->setChecked(choice.minimal);
    BoardPart<QSpinBox>(dialog, "countBox")->setValue(choice.count);
    BoardPart<QSpinBox>(dialog, "triesBox")->setValue(choice.tries);
    // The click comes last so the dialog sees every control already set when it acts.
    BoardPart<QPushButton>(dialog, choice.button)->click();
}

// The puzzle of a stored 81-byte string or of the cells: '1'..'9' a clue.
PuzzleCells PuzzleOf(const QString& text)
{
    // Zero-initialised, so text shorter than 81 leaves the trailing cells empty. '.', '0', spaces
    // and any other character also become 0; "5.3" gives 5, 0, 3, then zeros.
    PuzzleCells cells{};
    for (int i = 0; i < 81 && i < text.size(); ++i)
        cells[i] = text[i] >= QLatin1Char('1') && text[i] <= QLatin1Char('9') ? text[i].unicode() - '0' : 0;
    return cells;
}

// Answers the next message box with "OK", passing over other windows (the
// dialog, "探索中…"), and keeps its text.
void AnswerNextMessageBox(QString* text, int triesLeft = 6000)
{
    // Polls every 10 ms by rescheduling itself, up to 6000 times, so about 60 seconds. The box
    // opens in a nested modal loop after the caller has started waiting, and the timer fires
    // inside that loop. If no box appears in time, *text stays as it was and the caller's checks
    // on it fail.
    QTimer::singleShot(10, [text, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            *text = box->text();
            PressMessageButton(box, QStringLiteral("OK"));
        } else if (triesLeft > 0) {
            AnswerNextMessageBox(text, triesLeft - 1);
        }
    });
}

// Copies the cells element by element into a std::array<int, 81> and rates that array with
// logic::Rate.
logic::PuzzleRating RatingOf(const PuzzleCells& cells)
{
    std::array<int, 81> values{};
    std::copy(cells.begin(), cells.end(), values.begin());
    return logic::Rate(values);
}

}  // namespace

// QtTest runs init before each test slot and cleanup after it. Each test therefore starts with a
// fresh form, settings file and working directory.
class TestGenerateCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void boardTakesANewSetPuzzle_data();
    void boardTakesANewSetPuzzle();
    void libraryTakesSeveralInOneRewrite();
    void cancelInTheDialogChangesNothing();
    void cancelDuringTheSearchChangesNothing();
    void unreachableRangeIsRefusedWithItsReason_data();
    void unreachableRangeIsRefusedWithItsReason();
    void rareRangeGivesUpAndSaysSo();
    void practicePuzzleNeedsTheTechnique_data();
    void practicePuzzleNeedsTheTechnique();
    void patternOfTheBoardIsFilled();
    void impossiblePatternIsRefusedWithItsReason();
    void theLastChoiceIsRemembered();

private:
    // Recreated in every init and deleted in cleanup, so no settings or library file outlives a
    // single test.
    std::unique_ptr<QTemporaryDir> dir;
    // The working directory before init, restored in cleanup.
    QString startDir;
    // The INI file given to the form, which tests read back to check what was stored.
    QString settingsFile;
    // Created with Form1 passed to its constructor; cleanup deletes only Form1.
    TFileForm* listWindow = nullptr;
};

void TestGenerateCommands::init()
{
    startDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The library file is opened by the relative name "sudoku.db" in the tests, so changing into
    // the temporary directory keeps it there.
    QVERIFY(QDir::setCurrent(dir->path()));
    settingsFile = dir->filePath(QStringLiteral("settings.ini"));
    // Form1 is assigned here and deleted in cleanup; the form reads and writes settingsFile in INI
    // format.
    Form1 = new TForm1(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    listWindow = new TFileForm(Form1);
    Form1->SetPuzzleLibrary(std::make_unique<ListWindowLibrary>(listWindow));
    Form1->show();
    // Waits until the window is shown so menu triggers and modal dialogs behave as for a user.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void TestGenerateCommands::cleanup()
{
    // The form goes first, while the temporary directory is still current. The old directory is
    // then restored before dir.reset, so the directory being removed is not the current one.
    delete Form1;
    Form1 = nullptr;
    QDir::setCurrent(startDir);
    dir.reset();
}

// Each row gives a level index, or -1 with an ER range, plus a kGenerateSymmetries index and
// whether the puzzle must be minimal.
void TestGenerateCommands::boardTakesANewSetPuzzle_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("symmetry");
    QTest::addColumn<bool>("minimal");
    QTest::newRow("易しい, なし, minimal") << 0 << 0.0 << 0.0 << 0 << true;
    QTest::newRow("普通, 180°回転") << 1 << 0.0 << 0.0 << 1 << false;
    QTest::newRow("難しい, 90°回転, minimal") << 2 << 0.0 << 0.0 << 2 << true;
    QTest::newRow("ER 1.5 to 2.6, 左右対称, minimal") << -1 << 1.5 << 2.6 << 3 << true;
    QTest::newRow("ER 2.0 to 4.4, 対角線対称, minimal") << -1 << 2.0 << 4.4 << 6 << true;
}

void TestGenerateCommands::boardTakesANewSetPuzzle()
{
    QFETCH(int, level);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, symmetry);
    QFETCH(bool, minimal);
    // Registered before the trigger because the modal dialog blocks the trigger until it closes.
    // Count 1 and boardButton come from the defaults.
    WhenModalOpens([&](QWidget* dialog) { Choose(dialog, {level, low, high, symmetry, minimal}); });
    MenuItem(Form1, "GenerateMenu")->trigger();

    QString text;
    // Builds an 81-character string. A cell whose trimmed text is one character is a clue and must
    // be read-only; every other cell must stay editable and is written as '.'.
    for (QLineEdit* cell : Form1->Cells()) {
        const bool clue = cell->text().trimmed().size() == 1;
        QCOMPARE(cell->isReadOnly(), clue);
        text += clue ? cell->text() : QStringLiteral(".");
    }
    const PuzzleCells puzzle = PuzzleOf(text);
    const Symmetry expected = kGenerateSymmetries[symmetry].symmetry;
    QCOMPARE(CountUpToTwoSolutions(puzzle), 1);
    QVERIFY(HasSymmetry(puzzle, expected));
    // Compared both ways, so a row with minimal false needs a puzzle that is not minimal.
    QCOMPARE(IsMinimalPuzzle(puzzle, expected), minimal);
    QVERIFY(MenuItem(Form1, "unlockmenu")->isEnabled());  // set as the problem

    const logic::PuzzleRating rating = RatingOf(puzzle);
    // A level uses its table range. A range is scaled to tenths with 0.5 added; if logic::Rating
    // truncates, 2.6, held by a double just under, still gives 26 rather than 25.
    const logic::RatingRange range =
        level >= 0 ? kGenerateLevels[level].range
                   : logic::RatingRange{logic::Rating(low * 10 + 0.5), logic::Rating(high * 10 + 0.5)};
    QVERIFY2(range.Contains(rating.er), qPrintable(QString::number(rating.er)));
    // The status text is "評価: " followed by the same rating text the library record carries.
    QCOMPARE(Form1->StatusText(), QStringLiteral("評価: ") + QString::fromStdString(PuzzleRatingText(rating)));
}

// Chooses 普通 with symmetry index 4, minimal puzzles and a count of 4, sent to the library rather
// than the board.
void TestGenerateCommands::libraryTakesSeveralInOneRewrite()
{
    Form1->SetStatusText(QStringLiteral("before"));
    WhenModalOpens([](QWidget* dialog) {
        Choose(dialog, {1, 0, 0, 4, true, 4, "libraryButton"});  // 普通, 上下対称
    });
    MenuItem(Form1, "GenerateMenu")->trigger();

    QFile file(QStringLiteral("sudoku.db"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each record is 141 bytes: 81 cells, 58 bytes of padded rating text and "\r\n". An exact 4 *
    // 141 means the file holds these four and nothing else.
    QCOMPARE(bytes.size(), 4 * 141);
    for (int i = 0; i < 4; ++i) {
        const QByteArray record = bytes.mid(i * 141, 141);
        const PuzzleCells puzzle = PuzzleOf(QString::fromLatin1(record.left(81)));
        QCOMPARE(CountUpToTwoSolutions(puzzle), 1);
        QVERIFY(HasSymmetry(puzzle, Symmetry::MirrorUpDown));
        QVERIFY(IsMinimalPuzzle(puzzle, Symmetry::MirrorUpDown));
        const logic::PuzzleRating rating = RatingOf(puzzle);
        QVERIFY(kGenerateLevels[1].range.Contains(rating.er));
        // The rating field is trimmed before comparing, because shorter ratings are padded to 58
        // bytes.
        QCOMPARE(record.mid(81, 58).trimmed(), QByteArray::fromStdString(PuzzleRatingText(rating)));
        QCOMPARE(record.right(2), QByteArray("\r\n"));
    }
    QCOMPARE(Form1->StatusText(), QStringLiteral("4問を一覧に追加しました"));
    // The board stays as it was.
    QVERIFY(MenuItem(Form1, "lockmenu")->isEnabled());
    for (QLineEdit* cell : Form1->Cells())
        QVERIFY(cell->text().trimmed().isEmpty());
}

void TestGenerateCommands::cancelInTheDialogChangesNothing()
{
    Form1->SetStatusText(QStringLiteral("before"));
    // Cancel is clicked without setting any control.
    WhenModalOpens([](QWidget* dialog) { BoardPart<QPushButton>(dialog, "cancelButton")->click(); });
    MenuItem(Form1, "GenerateMenu")->trigger();
    QCOMPARE(Form1->StatusText(), QStringLiteral("before"));
    QVERIFY(MenuItem(Form1, "lockmenu")->isEnabled());
    QVERIFY(!QFile::exists(QStringLiteral("sudoku.db")) || QFileInfo(QStringLiteral("sudoku.db")).size() == 0);
    // No "generate/level" key may be written, so a choice is stored only when it is confirmed.
    QVERIFY(!QFile::exists(settingsFile) || !QSettings(settingsFile, QSettings::IniFormat).contains("generate/level"));
}

// A range hardly any puzzle reaches (nothing but a rare grave is rated 6.3
// or 6.4) keeps the search going until "キャンセル" in the "探索中…" dialog,
// which shows the bar for the library's puzzles.
void TestGenerateCommands::cancelDuringTheSearchChangesNothing()
{
    // Both buttons run inside one init, so the second pass also checks that the first left nothing
    // behind.
    for (const char* button : {"boardButton", "libraryButton"}) {
        Form1->SetStatusText(QStringLiteral("before"));
        bool barShown = false;
        WhenModalOpens([&](QWidget* dialog) {
            // A million tries keeps the search running until the cancel; the count is 5.
            Choose(dialog, {-1, 6.3, 6.4, 1, true, 5, button, -1, 1000000});
            // Registered after Choose returns, so the progress dialog must open only after the
            // click has returned. A failing QVERIFY inside returns from this handler alone, while
            // the test is still marked failed.
            WhenModalOpens([&](QWidget* progress) {
                auto* searching = qobject_cast<SearchProgressDialog*>(progress);
                QVERIFY(searching);
                barShown = searching->ProgressBar()->isVisible();
                searching->CancelButton()->click();
            });
        });
        MenuItem(Form1, "GenerateMenu")->trigger();
        // The progress bar is expected for the library only.
        QCOMPARE(barShown, QByteArray(button) == "libraryButton");
        QCOMPARE(Form1->StatusText(), QStringLiteral("before"));
        QVERIFY(MenuItem(Form1, "lockmenu")->isEnabled());
        for (QLineEdit* cell : Form1->Cells())
            QVERIFY(cell->text().trimmed().isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("sudoku.db")) || QFileInfo(QStringLiteral("sudoku.db")).size() == 0);
        // The progress dialog stays a child of Form1 after the cancel, with its bar hidden again.
        QVERIFY(!Form1->findChild<SearchProgressDialog*>()->ProgressBar()->isVisible());
    }
}

// A range no generated puzzle can have is refused by the dialog with its
// reason, before any search; the dialog stays open for another choice.
void TestGenerateCommands::unreachableRangeIsRefusedWithItsReason_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("reason");
    // The first two rows fall outside 1.0 to 11.9; the last two are the reason checked in the
    // "ヒントが 54 個以上" text.
    QTest::newRow("12.0 to 20.0") << 12.0 << 20.0 << QStringLiteral("評価は 1.0 から 11.9 まで");
    QTest::newRow("0.0 to 0.9") << 0.0 << 0.9 << QStringLiteral("評価は 1.0 から 11.9 まで");
    QTest::newRow("1.0 to 1.0") << 1.0 << 1.0 << QStringLiteral("ヒントが 54 個以上");
    QTest::newRow("1.1 to 1.1") << 1.1 << 1.1 << QStringLiteral("ヒントが 54 個以上");
}

void TestGenerateCommands::unreachableRangeIsRefusedWithItsReason()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, reason);
    Form1->SetStatusText(QStringLiteral("before"));
    QString message;
    bool stillOpen = false;
    WhenModalOpens([&](QWidget* dialog) {
        // Armed before Choose because the refusal box opens modally during the click and blocks it
        // until answered.
        AnswerNextMessageBox(&message);
        Choose(dialog, {-1, low, high, 1, true, 1, "boardButton"});
        // Read after the box has been answered and the click has returned; the dialog must still
        // be open.
        stillOpen = dialog->isVisible();
        // Closes the dialog so the trigger returns.
        BoardPart<QPushButton>(dialog, "cancelButton")->click();
    });
    MenuItem(Form1, "GenerateMenu")->trigger();
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("作れません")));
    QVERIFY(stillOpen);
    QCOMPARE(Form1->StatusText(), QStringLiteral("before"));
    QVERIFY(MenuItem(Form1, "lockmenu")->isEnabled());
}

// A legal range that hardly anything reaches gives up after the tries
// chosen and says how many it tried; board and library stay as they were.
void TestGenerateCommands::rareRangeGivesUpAndSaysSo()
{
    for (const char* button : {"boardButton", "libraryButton"}) {
        Form1->SetStatusText(QStringLiteral("before"));
        QString message;
        // Forty tries for a range no puzzle is expected to reach, with symmetry index 0 and a
        // count of 2.
        WhenModalOpens([&](QWidget* dialog) { Choose(dialog, {-1, 6.3, 6.4, 0, true, 2, button, -1, 40}); });
        AnswerNextMessageBox(&message);
        MenuItem(Form1, "GenerateMenu")->trigger();
        // The message starts with the number of tries chosen, so 40 here.
        QVERIFY2(message.startsWith(QStringLiteral("40 問を試しましたが")), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("秒")));
        QCOMPARE(Form1->StatusText(), QStringLiteral("before"));
        QVERIFY(MenuItem(Form1, "lockmenu")->isEnabled());
        QVERIFY(!QFile::exists(QStringLiteral("sudoku.db")) || QFileInfo(QStringLiteral("sudoku.db")).size() == 0);
    }
}

// 練習問題: the puzzle set on the board needs the technique chosen, and
// nothing rated above it; the status bar names the technique and rating.
void TestGenerateCommands::practicePuzzleNeedsTheTechnique_data()
{
    QTest::addColumn<int>("technique");
    // Only techniques whose meanMs is above 0 and below 300 get a row, named by the technique.
    for (std::size_t i = 0; i < logic::kPracticeTechniques.size(); ++i)
        if (logic::kPracticeTechniques[i].meanMs > 0 && logic::kPracticeTechniques[i].meanMs < 300)
            QTest::newRow(rules::TechniqueName(logic::kPracticeTechniques[i].technique).c_str()) << int(i);
}

void TestGenerateCommands::practicePuzzleNeedsTheTechnique()
{
    QFETCH(int, technique);
    // With a technique index given, Choose leaves the level box and the range boxes untouched.
    WhenModalOpens([&](QWidget* dialog) { Choose(dialog, {-1, 0, 0, 0, true, 1, "boardButton", technique}); });
    MenuItem(Form1, "GenerateMenu")->trigger();
    QString text;
    for (QLineEdit* cell : Form1->Cells())
        text += cell->text().trimmed().size() == 1 ? cell->text() : QStringLiteral(".");
    const logic::PuzzleRating rating = RatingOf(PuzzleOf(text));
    const logic::Technique wanted = logic::kPracticeTechniques[technique].technique;
    // The puzzle must fit the full rating range, from 0 to kHighestRating, while requiring the
    // wanted technique.
    QVERIFY(logic::Fits(rating, {{0, logic::kHighestRating}, wanted, false}));
    // The technique name follows the rating after a full-width space and "練習: ".
    QCOMPARE(Form1->StatusText(), QStringLiteral("評価: ") + QString::fromStdString(PuzzleRatingText(rating)) +
                                      QStringLiteral("　練習: ") + QString::fromStdString(rules::TechniqueName(wanted)));
}

// パターン: the givens' layout of the board's puzzle becomes the clue
// pattern of a new puzzle with one solution.
void TestGenerateCommands::patternOfTheBoardIsFilled()
{
    // The first run puts a puzzle on the board, which gives the layout used as the pattern.
    WhenModalOpens([](QWidget* dialog) { Choose(dialog, {1, 0, 0, 1, false, 1}); });  // 普通, 180°回転
    MenuItem(Form1, "GenerateMenu")->trigger();
    QString before;
    for (QLineEdit* cell : Form1->Cells())
        before += cell->text().trimmed().size() == 1 ? cell->text() : QStringLiteral(".");

    WhenModalOpens([](QWidget* dialog) {
        // The pattern box is enabled once the board holds a puzzle, and checking it disables the
        // symmetry box.
        auto* pattern = BoardPart<QCheckBox>(dialog, "patternBox");
        QVERIFY(pattern->isEnabled());
        pattern->setChecked(true);
        QVERIFY(!BoardPart<QComboBox>(dialog, "symmetryBox")->isEnabled());
        // Choose still sets symmetryBox's index even though it is disabled. The range 1.0 to 11.9
        // accepts any rating.
        Choose(dialog, {-1, 1.0, 11.9, 0, true, 1});  // any rating
    });
    MenuItem(Form1, "GenerateMenu")->trigger();
    QString after;
    for (QLineEdit* cell : Form1->Cells())
        after += cell->text().trimmed().size() == 1 ? cell->text() : QStringLiteral(".");
    QVERIFY(after != before);
    // Each cell must be empty after exactly when it was empty before, although the digits differ.
    for (int cell = 0; cell < 81; ++cell)
        QCOMPARE(after[cell] == QLatin1Char('.'), before[cell] == QLatin1Char('.'));
    const PuzzleCells puzzle = PuzzleOf(after);
    QCOMPARE(CountUpToTwoSolutions(puzzle), 1);
    QCOMPARE(Form1->StatusText(), QStringLiteral("評価: ") + QString::fromStdString(PuzzleRatingText(RatingOf(puzzle))));
}

// A board with too few digits, or with two empty rows of one band, offers
// its layout, and the dialog refuses it with the reason.
void TestGenerateCommands::impossiblePatternIsRefusedWithItsReason()
{
    const auto& cells = Form1->Cells();
    // Columns 0, 4 and 8 of rows 0 to 6 get a digit, 21 in all. For example, row 0 gets 1, 5 and
    // 9, and row 1 gets 4, 8 and 3.
    for (int row = 0; row < 7; ++row)  // rows 7 and 8, one band, stay empty
        for (int column = 0; column < 9; column += 4)
            cells[row * 9 + column]->setText(QString::number((row * 3 + column / 4 * 4) % 9 + 1));
    QString message;
    WhenModalOpens([&](QWidget* dialog) {
        AnswerNextMessageBox(&message);
        BoardPart<QCheckBox>(dialog, "patternBox")->setChecked(true);
        Choose(dialog, {0, 0, 0, 0, true, 1});
        BoardPart<QPushButton>(dialog, "cancelButton")->click();
    });
    MenuItem(Form1, "GenerateMenu")->trigger();
    // Either wording of the refusal is accepted, as long as it names one of the two causes.
    QVERIFY2(message.contains(QStringLiteral("作れません")) || message.contains(QStringLiteral("17 個以上")),
             qPrintable(message));
    QVERIFY(message.contains(QStringLiteral("21 個")) || message.contains(QStringLiteral("2つの行")));
}

void TestGenerateCommands::theLastChoiceIsRemembered()
{
    // A range of 2.5 to 3.5 with symmetry index 5, not minimal, put on the board.
    WhenModalOpens([](QWidget* dialog) { Choose(dialog, {-1, 2.5, 3.5, 5, false, 1}); });
    MenuItem(Form1, "GenerateMenu")->trigger();
    const QSettings stored(settingsFile, QSettings::IniFormat);
    // The choice is stored under "generate/symmetry" and "generate/byLevel", with byLevel false
    // for a range.
    QCOMPARE(stored.value("generate/symmetry").toInt(), 5);
    QCOMPARE(stored.value("generate/byLevel").toBool(), false);

    bool seen = false;
    WhenModalOpens([&](QWidget* dialog) {
        seen = true;
        QVERIFY(BoardPart<QRadioButton>(dialog, "rangeButton")->isChecked());
        QCOMPARE(BoardPart<QDoubleSpinBox>(dialog, "lowBox")->value(), 2.5);
        QCOMPARE(BoardPart<QDoubleSpinBox>(dialog, "highBox")->value(), 3.5);
        QCOMPARE(BoardPart<QComboBox>(dialog, "symmetryBox")->currentIndex(), 5);
        QVERIFY(!BoardPart<QCheckBox>(dialog, "minimalBox")->isChecked());
        // With the range mode restored, the level box is disabled.
        QVERIFY(!BoardPart<QComboBox>(dialog, "levelBox")->isEnabled());
        BoardPart<QPushButton>(dialog, "cancelButton")->click();
    });
    MenuItem(Form1, "GenerateMenu")->trigger();
    // Proves that the dialog opened a second time and ran the checks in the handler.
    QVERIFY(seen);
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestGenerateCommands)
#include "test_generate_commands.moc"
