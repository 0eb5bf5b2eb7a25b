// Printed pages, checked by their pixels: puzzles are painted into a PDF
// file, pdftoppm turns its pages into pictures, and the grid's box lines
// must be dark where the layout puts them, a given's cell must hold ink and
// an empty cell none; solution pages fill every cell. Then the board
// window's "PDFに書き出す..." and the list window's choice of puzzles.
// Everything is written in a temporary directory.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QTableView>
#include <QMenu>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "temporary_settings.h"
#include "board_parts.h"
#include "board_state.h"
#include "file_form.h"
#include "form1.h"
#include "form1_test_access.h"
#include "list_window_print.h"
#include "modal_answer.h"
#include "generate_choices.h"
#include "print_commands.h"
#include "print_layout.h"
#include "puzzle_generator.h"
#include "puzzle_line_model.h"
#include "puzzle_printer.h"
#include "rate.h"
#include "rated_generator.h"

namespace {

// The writer paints at 300 device pixels per inch, so layout coordinates are in those units and
// are scaled down to the pictures' 100 dpi.
constexpr int kResolution = 300;  // of the PDF writer, dots per inch
constexpr int kPictureDpi = 100;  // of the pictures
// The same margin on all four sides. In picture pixels it is 10 / 25.4 * 100, about 39.4.
constexpr double kMarginMm = 10;

// The list tests build a puzzle again from its seed and compare it with the stored one, so they
// rely on one seed always giving the same puzzle. The result is dereferenced without a check.
PuzzleCells PuzzleFromSeed(unsigned seed)
{
    PuzzleRandom random(seed);
    return *GeneratePuzzle({Symmetry::Rotate180, true}, random);
}

// A generated puzzle up to ER 4.4 with its solution and rating worked out as
// for printing.
PrintedPuzzle Printed(int number, unsigned seed)
{
    PrintSource source;
    source.number = number;
    PuzzleRandom random(seed);
    // The rated puzzle's cells go through PreparePrintedPuzzles, the same step printing uses,
    // which works out the solution and the rating text.
    source.cells = logic::GenerateRated({Symmetry::Rotate180, true}, {0, 44}, random, logic::Rate)->cells;
    source.comment = QStringLiteral("練習問題 %1").arg(number);
    const auto printed = PreparePrintedPuzzles({source});
    return printed->front();
}

// A4 portrait with 10 mm margins, the layout that GridOnPicture assumes when it adds the margin.
QPageLayout TestPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

// The pages of a PDF file as pictures, in order.
QList<QImage> Render(const QString& pdf)
{
    // pdftoppm writes one PNG per page next to the PDF, each named from this prefix.
    const QString prefix = QFileInfo(pdf).dir().filePath(QStringLiteral("page"));
    QProcess run;
    run.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"), QString::number(kPictureDpi), QStringLiteral("-png"), pdf, prefix});
    // A timeout after 60 seconds or a failed run gives an empty list, which the callers'
    // page-count checks then catch.
    if (!run.waitForFinished(60000) || run.exitCode() != 0)
        return {};
    QList<QImage> pages;
    // The files are taken sorted by name and turned to grayscale, so value() is plain brightness
    // from 0 (black) to 255 (white).
    QStringList files = QFileInfo(pdf).dir().entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        pages.append(QImage(QFileInfo(pdf).dir().filePath(file)).convertToFormat(QImage::Format_Grayscale8));
    // The PNGs are removed so that a later Render in the same folder cannot pick up pages from an
    // earlier file.
    for (const QString& file : files)
        QFile::remove(QFileInfo(pdf).dir().filePath(file));
    return pages;
}

// Where a slot's grid lies on the picture.
QRectF GridOnPicture(int perPage, int slot, const QPdfWriter& writer)
{
    // The slot layout is given in the writer's width and height in 300-dpi device units, whose
    // origin lies inside the margin. That is why the result is scaled by 100/300 and then shifted
    // by the margin: for example, a grid x of 600 becomes 39.4 + 200 = 239.4.
    const rules::SlotLayout layout = rules::LayoutSlot(perPage, slot, writer.width(), writer.height());
    const double scale = double(kPictureDpi) / kResolution;
    const double margin = kMarginMm / 25.4 * kPictureDpi;
    return {margin + layout.grid.x * scale, margin + layout.grid.y * scale, layout.grid.width * scale,
            layout.grid.height * scale};
}

// Returns the lowest brightness in the inclusive rectangle, clipped to the page. A rectangle
// entirely off the page gives 255, as if it were white.
int Darkest(const QImage& page, int x0, int y0, int x1, int y1)
{
    int darkest = 255;
    for (int y = std::max(0, y0); y <= std::min(page.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(page.width() - 1, x1); ++x)
            darkest = std::min<int>(darkest, page.pixelColor(x, y).value());
    return darkest;
}

// The box lines (0, 3, 6, 9) dark across the middle of the grid, both ways.
bool BoxLinesDark(const QImage& page, const QRectF& grid)
{
    // For each box line, a 5-pixel-long sample is taken across it at the middle of each of the
    // nine cells along it, in both directions. Any sample lighter than 100 fails the page.
    const double cell = grid.width() / 9;
    for (int line = 0; line <= 9; line += 3) {
        const int x = int(grid.left() + line * cell);
        const int y = int(grid.top() + line * cell);
        // Halfway along a cell, away from crossing lines and digits.
        for (int along = 0; along < 9; ++along) {
            const int at = int(grid.top() + (along + 0.5) * cell);
            if (Darkest(page, x - 2, at, x + 2, at) > 100)
                return false;
            const int atX = int(grid.left() + (along + 0.5) * cell);
            if (Darkest(page, atX, y - 2, atX, y + 2) > 100)
                return false;
        }
    }
    return true;
}

// Ink in the inner part of a cell.
bool CellHasInk(const QImage& page, const QRectF& grid, int cell)
{
    // cell % 9 gives the column and cell / 9 the row: cell 10 is column 1, row 1. Only the middle
    // part of the cell is searched (a quarter in from each side, a fifth from top and bottom),
    // which keeps grid lines out of it.
    const double size = grid.width() / 9;
    const double left = grid.left() + cell % 9 * size;
    const double top = grid.top() + cell / 9 * size;
    return Darkest(page, int(left + size * 0.25), int(top + size * 0.2), int(left + size * 0.75),
                   int(top + size * 0.8)) < 128;
}

}  // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pagesHoldGridsAndDigitsWhereTheLayoutSays_data();
    void pagesHoldGridsAndDigitsWhereTheLayoutSays();
    void unwritableFileIsRefused();
    void solutionPageSaysWhenThereIsNoSingleSolution_data();
    void solutionPageSaysWhenThereIsNoSingleSolution();
    void boardWindowWritesItsPuzzleAndSolution();
    void listWindowPrintsTheSelectedOrEveryPuzzle();
    void listWindowPrintsEverySelectedLineAsShown_data();
    void listWindowPrintsEverySelectedLineAsShown();

private:
    // All tests here write their PDFs into this one folder and remove them afterwards.
    QTemporaryDir dir;
};

void TestPrint::initTestCase()
{
    QVERIFY(dir.isValid());
    // A missing pdftoppm fails the whole run rather than skipping it, because every page check
    // depends on it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QFAIL("pdftoppm (poppler-utils) is needed: scripts/install-deps installs it");
}

void TestPrint::pagesHoldGridsAndDigitsWhereTheLayoutSays_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("puzzles");
    QTest::addColumn<bool>("solutions");
    QTest::newRow("1 a page, with solution") << 1 << 1 << true;
    QTest::newRow("2 a page, 3 puzzles, with solutions") << 2 << 3 << true;
    // Four puzzles fill their page exactly, so this row also skips the unused-slot check, which
    // only runs when puzzles % perPage is not zero.
    QTest::newRow("4 a page, 4 puzzles, no solutions") << 4 << 4 << false;
    QTest::newRow("6 a page, 7 puzzles, with solutions") << 6 << 7 << true;
}

void TestPrint::pagesHoldGridsAndDigitsWhereTheLayoutSays()
{
    QFETCH(int, perPage);
    QFETCH(int, puzzles);
    QFETCH(bool, solutions);
    std::vector<PrintedPuzzle> printed;
    for (int i = 0; i < puzzles; ++i) {
        printed.push_back(Printed(i + 1, 100 + i));
        // The solution that printing prepared must be the puzzle's single solution.
        QCOMPARE(printed.back().solution, *UniqueSolution(printed.back().cells));
        // The rating the rater gives, or none for a puzzle it cannot rate.
        std::array<int, 81> cells{};
        // Rate takes an array of int, so the cells are copied into one first.
        std::copy(printed.back().cells.begin(), printed.back().cells.end(), cells.begin());
        const logic::PuzzleRating rating = logic::Rate(cells);
        QCOMPARE(printed.back().rating, rating.verdict == logic::Verdict::Rated
                                            ? QString::fromStdString(PuzzleRatingText(rating))
                                            : QString());
    }
    const QString pdf = dir.filePath(QStringLiteral("puzzles.pdf"));
    QPdfWriter writer(pdf);
    writer.setResolution(kResolution);
    writer.setPageLayout(TestPageLayout());
    QVERIFY(PaintPuzzles(writer, printed, perPage, solutions));
    // With SUDOKU_PRINT_SAMPLE set, the four-a-page file is copied there before it is removed.
    if (qEnvironmentVariableIsSet("SUDOKU_PRINT_SAMPLE") && perPage == 4)
        QFile::copy(pdf, qEnvironmentVariable("SUDOKU_PRINT_SAMPLE"));

    const QList<QImage> pages = Render(pdf);
    QFile::remove(pdf);
    QCOMPARE(pages.size(), rules::PrintPageCount(puzzles, perPage, solutions));
    // Each placement gives a page, a slot, the puzzle and whether that slot holds the solution.
    for (const rules::PrintPlacement& place : rules::PrintPlan(puzzles, perPage, solutions)) {
        const QImage& page = pages[place.page];
        const QRectF grid = GridOnPicture(perPage, place.slot, writer);
        const QString where = QStringLiteral("page %1 slot %2").arg(place.page).arg(place.slot);
        QVERIFY2(BoxLinesDark(page, grid), qPrintable(where));
        for (int cell = 0; cell < 81; ++cell) {
            // A solution slot has ink in every cell. A puzzle slot has ink only where there is a
            // given.
            const bool filled = place.solution || printed[place.puzzle].cells[cell] != 0;
            QVERIFY2(CellHasInk(page, grid, cell) == filled, qPrintable(where + QStringLiteral(" cell %1").arg(cell)));
        }
        // The caption above the grid holds ink.
        QVERIFY2(Darkest(page, int(grid.left()), int(grid.top() - grid.width() * 0.07), int(grid.left() + grid.width() / 3),
                         int(grid.top() - 2)) < 128,
                 qPrintable(where));
    }
    // Slots a page leaves unused stay blank.
    if (puzzles % perPage) {
        // Only the first unused slot on the last page is checked. For example, with 7 puzzles six
        // a page, that is slot 1 on page (7 - 1) / 6 = 1.
        const QRectF unused = GridOnPicture(perPage, puzzles % perPage, writer);
        const QImage& page = pages[(puzzles - 1) / perPage];
        QVERIFY(Darkest(page, int(unused.left()), int(unused.top()), int(unused.right()), int(unused.bottom())) > 200);
    }
}

void TestPrint::unwritableFileIsRefused()
{
    // The folder does not exist, so the PDF cannot be written and PaintPuzzles must report
    // failure.
    QPdfWriter writer(dir.filePath(QStringLiteral("no/such/folder/x.pdf")));
    QVERIFY(!PaintPuzzles(writer, {Printed(1, 5)}, 1, true));
}

void TestPrint::solutionPageSaysWhenThereIsNoSingleSolution_data()
{
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<QString>("says");
    // Two 5s in cells 0 and 1 of row 1 leave no solution. Three givens leave several solutions. In
    // both cases no rating is given.
    QTest::newRow("two 5s in row 1") << QStringLiteral("55") + QString(79, u'.') << QStringLiteral("解なし");
    QTest::newRow("three givens") << QStringLiteral("123") + QString(78, u'.') << QStringLiteral("解が複数");
}

// Its solution page says so instead of repeating the givens.
void TestPrint::solutionPageSaysWhenThereIsNoSingleSolution()
{
    QFETCH(QString, puzzle);
    QFETCH(QString, says);
    PrintSource source;
    for (int cell = 0; cell < 81; ++cell)
        source.cells[cell] = puzzle[cell].isDigit() ? puzzle[cell].digitValue() : 0;
    const auto printed = PreparePrintedPuzzles({source});
    QVERIFY(printed);
    QVERIFY(printed->front().rating.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("no-single-solution.pdf"));
    // The guard removes the PDF even when a check fails part way through.
    const auto removePdf = qScopeGuard([pdf] { QFile::remove(pdf); });
    QPdfWriter writer(pdf);
    writer.setResolution(kResolution);
    writer.setPageLayout(TestPageLayout());
    QVERIFY(PaintPuzzles(writer, *printed, 1, true));
    // pdftotext is given the same first and last page, so it extracts only that page and writes it
    // to standard output, "-".
    const auto pageText = [&pdf](int page) {
        QProcess run;
        run.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                QString::number(page), pdf, QStringLiteral("-")});
        run.waitForFinished(60000);
        return QString::fromUtf8(run.readAllStandardOutput());
    };
    // With one puzzle a page and solutions on, page 1 is the puzzle and page 2 its solution page.
    const QString solutionPage = pageText(2);
    QVERIFY2(solutionPage.contains(QStringLiteral("解答 1")), qPrintable(solutionPage));
    QVERIFY2(solutionPage.contains(says), qPrintable(solutionPage));
    QVERIFY(!pageText(1).contains(says));
    // The givens are not repeated there: the grid holds only the words.
    const QList<QImage> pages = Render(pdf);
    QCOMPARE(pages.size(), 2);
    const QRectF grid = GridOnPicture(1, 0, writer);
    // Cell 1 holds a given in both rows (the second 5, or the 2). It has ink on the puzzle page
    // and none on the solution page, which shows the givens are not repeated there.
    QVERIFY(CellHasInk(pages[0], grid, 1));
    QVERIFY(!CellHasInk(pages[1], grid, 1));
}

// The board's set problem: its givens only, one a page, the solution after.
void TestPrint::boardWindowWritesItsPuzzleAndSolution()
{
    const QString settingsFile = dir.filePath(QStringLiteral("settings.ini"));
    TForm1 window(nullptr, std::make_unique<QSettings>(settingsFile, QSettings::IniFormat));
    window.show();
    const PuzzleCells puzzle = PuzzleFromSeed(42);
    // Blanks are written as a single space, as the typed board has them, and ReadAllCells then
    // takes the texts into the board.
    for (int cell = 0; cell < 81; ++cell)
        window.Cells()[cell]->setText(puzzle[cell] ? QString::number(puzzle[cell]) : QStringLiteral(" "));
    TForm1TestAccess::ReadAllCells(window);
    // The problem read from the cells is copied into the grid before lockmenuClick runs.
    std::copy(std::begin(problem), std::end(problem), std::begin(grid));
    window.lockmenuClick();
    window.Cells()[puzzle[0] ? 1 : 0]->setText(QStringLiteral(" "));  // an entry would not print

    const QString pdf = dir.filePath(QStringLiteral("board.pdf"));
    // Replacing AskPdfFile gives the PDF command its path without a file dialog.
    window.AskPdfFile = [pdf] { return pdf; };
    // The print options dialog is answered as soon as it opens: one puzzle a page, solutions on,
    // then OK.
    WhenModalOpens([](QWidget* dialog) {
        auto* perPage = BoardPart<QComboBox>(dialog, "perPageBox");
        perPage->setCurrentIndex(perPage->findData(1));
        BoardPart<QCheckBox>(dialog, "solutionsBox")->setChecked(true);
        BoardPart<QPushButton>(dialog, "okButton")->click();
    });
    MenuItem(&window, "PdfMenu")->trigger();
    QVERIFY(QFile::exists(pdf));
    const QList<QImage> pages = Render(pdf);
    QCOMPARE(pages.size(), 2);
    // The window prints with its printer's page setup (A4, Qt's default
    // margins), so the pages are compared by their ink: the solution page
    // has 81 digits, the puzzle page only the givens.
    const auto ink = [](const QImage& page) {
        int inked = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                inked += page.pixelColor(x, y).value() < 128;
        return inked;
    };
    QVERIFY(ink(pages[0]) > 1000);
    QVERIFY(ink(pages[1]) > ink(pages[0]));
    // The chosen per-page count is stored in the window's settings under print/perPage.
    QCOMPARE(QSettings(settingsFile, QSettings::IniFormat).value("print/perPage").toInt(), 1);
}

void TestPrint::listWindowPrintsTheSelectedOrEveryPuzzle()
{
    const QString start = QDir::currentPath();
    QTemporaryDir libraryDir;
    // Back before the folder goes, even when a check fails.
    const auto restore = qScopeGuard([start] { QDir::setCurrent(start); });
    // The list window is opened with the fresh folder as the current directory, so its puzzles are
    // added there and not in the starting folder.
    QVERIFY(QDir::setCurrent(libraryDir.path()));
    {
        TFileForm list;
        std::vector<std::pair<std::string, std::string>> records;
        for (int i = 0; i < 3; ++i) {
            // A puzzle is stored as 81 characters: a space for an empty cell and '0' + digit for a
            // given.
            std::string stored(81, ' ');
            const PuzzleCells cells = PuzzleFromSeed(7 + i);
            for (int cell = 0; cell < 81; ++cell)
                if (cells[cell])
                    stored[cell] = char('0' + cells[cell]);
            records.emplace_back(stored, "no" + std::to_string(i + 1));
        }
        QVERIFY(list.Store.AddPuzzles(records));
        QVERIFY(list.FormActivate());

        // As the list opens, all three puzzles come back numbered 1 to 3, in library order, with
        // their comments and cells.
        std::vector<PrintSource> all = ListPrintSources(list);
        QCOMPARE(all.size(), size_t(3));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(all[i].number, i + 1);
            QCOMPARE(all[i].comment, QStringLiteral("no%1").arg(i + 1));
            QCOMPARE(all[i].cells, PuzzleFromSeed(7 + i));
        }
        list.SetCurrentLine(1);
        const std::vector<PrintSource> selected = ListPrintSources(list);
        QCOMPARE(selected.size(), size_t(1));
        QCOMPARE(selected[0].number, 2);
        QCOMPARE(selected[0].cells, PuzzleFromSeed(8));

        // The list window's メニュー ends with the two items, which print
        // through the board window: all three, two a page, no solutions.
        TForm1 board(nullptr, std::make_unique<QSettings>(libraryDir.filePath(QStringLiteral("settings.ini")),
                                                          QSettings::IniFormat));
        AddListWindowPrinting(&list, &board);
        const QList<QAction*> items = list.N1->actions();
        QCOMPARE(items.value(items.size() - 2)->text(), QStringLiteral("印刷..."));
        QCOMPARE(items.last()->text(), QStringLiteral("PDFに書き出す..."));
        // With no selection the command prints every puzzle. Three puzzles two a page with no
        // solutions make 2 pages.
        list.ListBox1->clearSelection();
        const QString pdf = libraryDir.filePath(QStringLiteral("list.pdf"));
        board.AskPdfFile = [pdf] { return pdf; };
        WhenModalOpens([](QWidget* dialog) {
            auto* perPage = BoardPart<QComboBox>(dialog, "perPageBox");
            perPage->setCurrentIndex(perPage->findData(2));
            BoardPart<QCheckBox>(dialog, "solutionsBox")->setChecked(false);
            BoardPart<QPushButton>(dialog, "okButton")->click();
        });
        items.last()->trigger();
        QCOMPARE(Render(pdf).size(), 2);
    }
}

void TestPrint::listWindowPrintsEverySelectedLineAsShown_data()
{
    QTest::addColumn<int>("sortColumn");  // -1: the library's order
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("selectedShownLines");
    QTest::addColumn<QList<int>>("printedNumbers");
    const int asc = Qt::AscendingOrder;
    const int desc = Qt::DescendingOrder;
    QTest::newRow("one line") << -1 << asc << QList<int>{2} << QList<int>{3};
    QTest::newRow("a group, each row once") << -1 << asc << QList<int>{0, 2, 3} << QList<int>{1, 3, 4};
    // Selecting from the bottom up still prints in the order the lines are shown: 1, then 4.
    QTest::newRow("a group selected bottom up") << -1 << asc << QList<int>{3, 0} << QList<int>{1, 4};
    QTest::newRow("a group in a list sorted downwards") << int(NumberColumn) << desc << QList<int>{0, 2}
                                                        << QList<int>{4, 2};
    QTest::newRow("none: every puzzle") << -1 << asc << QList<int>{} << QList<int>{1, 2, 3, 4};
}

// Several rows are selected the way the duplicate search selects a group.
void TestPrint::listWindowPrintsEverySelectedLineAsShown()
{
    QFETCH(int, sortColumn);
    QFETCH(int, order);
    QFETCH(QList<int>, selectedShownLines);
    QFETCH(QList<int>, printedNumbers);
    const QString start = QDir::currentPath();
    QTemporaryDir libraryDir;
    // Back before the folder goes, even when a check fails.
    const auto restore = qScopeGuard([start] { QDir::setCurrent(start); });
    QVERIFY(QDir::setCurrent(libraryDir.path()));
    {
        TFileForm list;
        std::vector<std::pair<std::string, std::string>> records;
        for (int i = 0; i < 4; ++i) {
            std::string stored(81, ' ');
            const PuzzleCells cells = PuzzleFromSeed(20 + i);
            for (int cell = 0; cell < 81; ++cell)
                if (cells[cell])
                    stored[cell] = char('0' + cells[cell]);
            records.emplace_back(stored, "no" + std::to_string(i + 1));
        }
        QVERIFY(list.Store.AddPuzzles(records));
        QVERIFY(list.FormActivate());
        // A sort column of -1 keeps the library's order.
        list.SortBy(sortColumn, Qt::SortOrder(order));
        QItemSelectionModel* selection = list.ListBox1->selectionModel();
        selection->clearSelection();
        // Whole rows are added to the selection one by one, without a current line being set.
        for (const int line : selectedShownLines)
            selection->select(list.ListBox1->model()->index(line, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);

        const std::vector<PrintSource> printed = ListPrintSources(list);
        QList<int> numbers;
        for (const PrintSource& source : printed) {
            numbers << source.number;
            // Number n must carry the puzzle from seed 20 + n - 1 and the comment "no" followed by
            // n, which ties each number to its place in the library.
            QCOMPARE(source.cells, PuzzleFromSeed(20 + source.number - 1));
            QCOMPARE(source.comment, QStringLiteral("no%1").arg(source.number));
        }
        QCOMPARE(numbers, printedNumbers);
    }
}

QTEST_MAIN(TestPrint)
#include "test_print.moc"
