/*
 * Turns the window's puzzles into records ready to print, then sends them out either to a printer
 * through Qt's print dialog or to a PDF file. PreparePrintedPuzzles must finish first: it adds to
 * each puzzle a solution and rating, or the reason there is no single solution. AskPrintChoice
 * then gets the number of puzzles a page and whether to add solutions, and remembers both under
 * print/perPage and print/solutions. PrintWithDialog, or WritePuzzlePdf after AskPdfFileName,
 * passes the records and the choice to PaintPuzzles.
 */
#include "print_commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include "generate_choices.h"
#include "print_layout.h"
#include "program_font.h"
#include "rate.h"
#include "search_stop.h"
#include "solution_count.h"

std::optional<std::vector<PrintedPuzzle>> PreparePrintedPuzzles(const std::vector<PrintSource>& sources)
{
    std::vector<PrintedPuzzle> printed;
    for (const PrintSource& source : sources) {
        PrintedPuzzle puzzle;
        puzzle.number = source.number;
        puzzle.cells = source.cells;
        puzzle.comment = source.comment;
        // UniqueSolution gives a value only when there is a single solution. Otherwise the counted
        // fillings choose the text shown in the solution's place, and the rating stays empty.
        if (const auto solution = UniqueSolution(source.cells)) {
            puzzle.solution = *solution;
            // Rate takes a fixed 81-entry array, so the givens are copied into one. A puzzle whose
            // verdict is not Rated keeps an empty rating.
            std::array<int, 81> cells{};
            std::copy(source.cells.begin(), source.cells.end(), cells.begin());
            const logic::PuzzleRating rating = logic::Rate(cells);
            if (rating.verdict == logic::Verdict::Rated)
                puzzle.rating = QString::fromStdString(PuzzleRatingText(rating));
        } else {
            puzzle.noSolution = QString::fromStdString(rules::NoSingleSolutionText(CountFillings(source.cells)));
        }
        // Checked after each puzzle's search, so a stop drops the whole list instead of leaving
        // part of it to print.
        if (SearchStopRequested())
            return std::nullopt;
        printed.push_back(std::move(puzzle));
    }
    return printed;
}

std::optional<PrintChoice> AskPrintChoice(QWidget* parent, QSettings* settings)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("PrintChoiceDialog"));
    dialog.setWindowTitle(QStringLiteral("印刷の設定"));
    dialog.setFont(ProgramFont(12));
    auto* perPage = new QComboBox(&dialog);
    perPage->setObjectName(QStringLiteral("perPageBox"));
    for (const int count : rules::kPuzzlesPerPageChoices)
        perPage->addItem(QStringLiteral("%1問").arg(count), count);
    auto* solutions = new QCheckBox(QStringLiteral("解答を付ける"), &dialog);
    solutions->setObjectName(QStringLiteral("solutionsBox"));
    // A stored count that is no longer among the choices makes findData return -1, which max turns
    // into the first entry. With no settings the defaults are one a page, with solutions.
    const int stored = settings ? settings->value("print/perPage", 1).toInt() : 1;
    perPage->setCurrentIndex(std::max(0, perPage->findData(stored)));
    solutions->setChecked(settings ? settings->value("print/solutions", true).toBool() : true);

    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("1ページの問題数"), perPage);
    form->addRow(QString(), solutions);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Cancelling returns before the settings are written, so the last accepted choice stays
    // remembered.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const PrintChoice choice{perPage->currentData().toInt(), solutions->isChecked()};
    if (settings) {
        settings->setValue("print/perPage", choice.perPage);
        settings->setValue("print/solutions", choice.withSolutions);
    }
    return choice;
}

bool PrintWithDialog(QWidget* parent, QPrinter& printer, const std::vector<PrintedPuzzle>& puzzles,
                     const PrintChoice& choice)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("印刷"));
    // When accepted, the dialog has already written the chosen printer and its options into
    // printer, so PaintPuzzles paints on that selection.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PaintPuzzles(printer, puzzles, choice.perPage, choice.withSolutions);
}

bool WritePuzzlePdf(const QString& path, const QPrinter& printer, const std::vector<PrintedPuzzle>& puzzles,
                    const PrintChoice& choice)
{
    QPdfWriter writer(path);
    // The page layout comes from the printer, so the PDF keeps its page setup. The resolution sets
    // the size in device units that PaintPuzzles divides into slots.
    writer.setResolution(300);
    writer.setPageLayout(printer.pageLayout());
    writer.setCreator(QStringLiteral("sudoku"));
    return PaintPuzzles(writer, puzzles, choice.perPage, choice.withSolutions);
}

QString AskPdfFileName(QWidget* parent)
{
    // Returns an empty string when the person cancels.
    return QFileDialog::getSaveFileName(parent, QStringLiteral("PDFに書き出す"), QString(),
                                        QStringLiteral("PDF (*.pdf)"));
}
