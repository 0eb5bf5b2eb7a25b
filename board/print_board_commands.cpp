// The board window's "印刷...", "PDFに書き出す..." and "ページ設定...": the
// board's puzzle (its givens when a problem is set, else every digit shown)
// on pages with its solution after. The list window prints through
// PrintSources too. Solutions and ratings are worked out off the window's
// thread.
#include <QPageSetupDialog>
#include <QPrinter>

#include "form1.h"
#include "message_box.h"
#include "puzzle_record.h"
#include "solver_messages.h"

QPrinter& TForm1::Printer()
{
    if (!printer) {
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    return *printer;
}

PrintSource TForm1::BoardPrintSource() const
{
    PrintSource source;
    source.cells = rules::BoardPuzzle(CurrentState());
    return source;
}

void TForm1::PrintMenuClick()
{
    PrintSources({BoardPrintSource()}, false, this);
}

void TForm1::PdfMenuClick()
{
    PrintSources({BoardPrintSource()}, true, this);
}

void TForm1::PageSetupMenuClick()
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.setWindowTitle(QStringLiteral("ページ設定"));
    dialog.exec();
}

void TForm1::PrintSources(const std::vector<PrintSource>& sources, bool toPdf, QWidget* over)
{
    if (sources.empty())
        return;
    const std::optional<PrintChoice> choice = AskPrintChoice(over, settings.get());
    if (!choice)
        return;
    QString path;
    if (toPdf) {
        path = AskPdfFile ? AskPdfFile() : AskPdfFileName(over);
        if (path.isEmpty())
            return;
    }
    std::optional<std::vector<PrintedPuzzle>> printed;
    if (searchRunner.Run(WithSeam([&printed, sources] { printed = PreparePrintedPuzzles(sources); })) !=
            SearchOutcome::Completed ||
        !printed)
        return;
    if (!toPdf) {
        PrintWithDialog(over, Printer(), *printed, *choice);
        return;
    }
    if (!WritePuzzlePdf(path, Printer(), *printed, *choice))
        AppMessageBox(over, QStringLiteral("PDFを書き出せませんでした"), QString::fromUtf8(rules::kSolverCaption),
                      MessageButtons::Ok);
}
