/*
 * Builds the board window in code on top of form1.ui. It adds nine silver box frames, 81 line-edit
 * cells over them in row-major order, a status panel and the solution-count panel. It also builds
 * the pop-up menu and adds items to the ファイル and 解答 menus, each tied to a TForm1 slot. The window
 * is fixed in size and moved to the screen's top-left corner. The constructor ends by running the
 * candidate, edit-menu and cell-entry set-ups, then reads the cells into the board and calls
 * BoardChanged. The remaining methods are small accessors for the cells, their tab order, the
 * status text and the dialogs.
 */
#include "form1.h"

#include <QDialog>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <utility>

#include "program_font.h"
#include "puzzle_analysis_dialog.h"
#include "puzzle_library.h"
#include "solution_count_panel.h"
#include "solution_count_setting.h"
#include "ui_form1.h"
#include "wrong_digit_message.h"

// Starts null; this file never assigns it.
TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 598;
constexpr int kClientHeight = 584;
constexpr int kStatusBarTop = 552;
// The status bar takes what lies below the board part: 584 − 552 = 32 pixels.
constexpr int kStatusBarHeight = kClientHeight - kStatusBarTop;

// Box backgrounds in reading order (box row by box row): their numbers are not.
constexpr int kShapeAtBox[9] = {5, 1, 6, 2, 7, 3, 8, 4, 9};

QRect CellRect(int index)
{
    const int row = index / 9;
    const int column = index % 9;
    // Cells are 32 px apart across and 48 px down, with an extra 8 px after each group of three.
    // Column 4 is at x = 40 + 128 + 8 = 176, and row 8 is at y = 45 + 384 + 16 = 445.
    return {40 + 32 * column + 8 * (column / 3), 45 + 48 * row + 8 * (row / 3), 25, 41};
}

QRect BoxRect(int boxRow, int boxColumn)
{
    // Each frame starts 8 px above and left of its first cell: box column 1 is at 136, and its
    // first cell at 144. It is one pixel wider than the 104 px step, so neighbouring frames
    // overlap by one pixel.
    return {32 + 104 * boxColumn, 37 + 152 * boxRow, 105, 153};
}

}  // namespace

TForm1::TForm1(QWidget* parent, std::unique_ptr<QSettings> settings)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::TForm1>()),
      settings(settings ? std::move(settings) : std::make_unique<QSettings>())
{
    ui->setupUi(this);
    // With CustomizeWindowHint, only the listed buttons appear, so the window has no maximise
    // button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/sudoku.png")));
    setFont(ProgramFont(12));
    QPalette face = palette();
    // The window background takes the button colour.
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    // The client area under the menu bar: the board part above the status bar.
    ui->centralwidget->setFixedSize(kClientWidth, kStatusBarTop);
    ui->StatusBar1->setFixedHeight(kStatusBarHeight);

    for (int boxRow = 0; boxRow < 3; ++boxRow)
        for (int boxColumn = 0; boxColumn < 3; ++boxColumn) {
            // The frame's number comes from its place in reading order: the top-left frame is
            // Shape5 and is stored in Shape[4].
            const int number = kShapeAtBox[boxRow * 3 + boxColumn];
            auto* shape = new QFrame(ui->centralwidget);
            shape->setObjectName(QStringLiteral("Shape%1").arg(number));
            shape->setGeometry(BoxRect(boxRow, boxColumn));
            shape->setFrameStyle(QFrame::Box | QFrame::Plain);
            shape->setLineWidth(1);
            QPalette silver = shape->palette();
            silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
            silver.setColor(QPalette::WindowText, Qt::black);
            shape->setPalette(silver);
            shape->setAutoFillBackground(true);
            Shape[number - 1] = shape;
        }

    const QFont cellFont = ProgramFont(32);
    for (int i = 0; i < 81; ++i) {
        auto* cell = new QLineEdit(ui->centralwidget);
        cell->setObjectName(QStringLiteral("Edit%1").arg(i));
        cell->setGeometry(CellRect(i));
        cell->setFont(cellFont);
        // The property holds i + 1, and TabOrder() − 1 recovers the board index. The setTabOrder
        // chain makes Tab follow the same order.
        cell->setProperty("TabOrder", i + 1);
        DescribeCell(cell);
        Edit[i] = cell;
        if (i > 0)
            setTabOrder(Edit[i - 1], cell);
    }
    // The help panel is raised over the frames and cells created after it.
    ui->Panel1->raise();

    // Only labels carrying the sizedToText property shrink or grow to their text.
    for (QLabel* label : ui->Panel1->findChildren<QLabel*>())
        if (label->property("sizedToText").toBool())
            label->adjustSize();

    // The one status panel. A permanent widget is never covered by the
    // status tips that Qt shows for menu items.
    StatusPanel = new QLabel(ui->StatusBar1);
    StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    StatusPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ui->StatusBar1->addPermanentWidget(StatusPanel, 1);
    countPanel = new SolutionCountPanel(ui->StatusBar1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    const auto addPopupItem = [this](const char* name, const QString& text, void (TForm1::*slot)()) {
        QAction* item = PopupMenu2->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, slot);
        return item;
    };
    // The digits and 空白 share one routine: each item sets SelectedDigit.
    constexpr std::pair<const char*, int> kDigitItems[] = {
        {"n1Menu", 1}, {"n2Menu", 2}, {"N3Menu", 3}, {"n4Menu", 4}, {"n5Menu", 5},
        {"n6Menu", 6}, {"n7Menu", 7}, {"n8Menu", 8}, {"n9Menu", 9}, {"spacePMenu", 0}};
    for (const auto& [name, digit] : kDigitItems) {
        QAction* item = PopupMenu2->addAction(digit != 0 ? QString::number(digit) : QStringLiteral("空白"));
        item->setObjectName(QString::fromLatin1(name));
        // Structured bindings cannot be captured directly before C++20, hence the copy digit =
        // digit; each item keeps its own digit.
        connect(item, &QAction::triggered, this, [this, digit = digit] {
            SelectedDigit = digit;
            ApplyDigitToAllCells();
        });
    }
    hintmenu = PopupMenu2->addSeparator();
    hintmenu->setObjectName(QStringLiteral("hintmenu"));
    Hint1 = addPopupItem("Hint1", QStringLiteral("ヒント"), &TForm1::hintPMenuClick);
    // The hint item starts disabled.
    Hint1->setEnabled(false);
    FindWrongMenu = addPopupItem("FindWrongMenu", QString::fromUtf8(rules::kFindWrongDigitsItem),
                                 &TForm1::FindWrongMenuClick);
    FindWrongMenu->setEnabled(false);
    // 誤りを探す is enabled only while the count panel reports that the board has no solution.
    connect(countPanel, &SolutionCountPanel::StateChanged, this,
            [this] { FindWrongMenu->setEnabled(countPanel->HasNoSolution()); });
    ShowCountMenu = AddShowSolutionCountItem(ui->N3, countPanel, this->settings.get());
    AnalysisMenu = ui->N3->addAction(QString::fromUtf8(kAnalysisItem));
    AnalysisMenu->setObjectName(QStringLiteral("AnalysisMenu"));
    connect(AnalysisMenu, &QAction::triggered, this, &TForm1::AnalysisMenuClick);

    GenerateMenu = new QAction(QStringLiteral("新しい問題を作る..."), this);
    GenerateMenu->setObjectName(QStringLiteral("GenerateMenu"));
    // Inserting before N2 places the new file items ahead of it, in the order added: generate,
    // print, PDF, page setup.
    ui->File1->insertAction(ui->N2, GenerateMenu);
    connect(GenerateMenu, &QAction::triggered, this, &TForm1::GenerateMenuClick);
    const auto addFileItem = [this](const char* name, const QString& text, void (TForm1::*slot)()) {
        auto* item = new QAction(text, this);
        item->setObjectName(QString::fromLatin1(name));
        ui->File1->insertAction(ui->N2, item);
        connect(item, &QAction::triggered, this, slot);
    };
    addFileItem("PrintMenu", QStringLiteral("印刷..."), &TForm1::PrintMenuClick);
    addFileItem("PdfMenu", QStringLiteral("PDFに書き出す..."), &TForm1::PdfMenuClick);
    addFileItem("PageSetupMenu", QStringLiteral("ページ設定..."), &TForm1::PageSetupMenuClick);

    // Keeps the separator shown even where Qt would otherwise collapse it.
    ui->Help1->setSeparatorsCollapsible(false);  // its separator closes the menu
    // Menus open as windows of their own and do not take the window's font.
    for (QMenu* menu : {ui->File1, ui->EditMenu, ui->N3, ui->Clear1, ui->Help1, PopupMenu2})
        menu->setFont(font());

    connect(ui->QTableMenu, &QAction::triggered, this, &TForm1::QTableMenuClick);
    connect(ui->SaveMenu, &QAction::triggered, this, &TForm1::SaveMenuClick);
    connect(ui->PasteMenu, &QAction::triggered, this, &TForm1::PasteMenuClick);
    connect(ui->CopyMenu, &QAction::triggered, this, &TForm1::CopyMenuClick);
    connect(ui->Exit1, &QAction::triggered, this, &TForm1::Exit1Click);
    connect(ui->lockmenu, &QAction::triggered, this, &TForm1::lockmenuClick);
    connect(ui->unlockmenu, &QAction::triggered, this, &TForm1::unlockmenuClick);
    connect(ui->Resolvemenu, &QAction::triggered, this, &TForm1::ResolvemenuClick);
    connect(ui->CLRMenu, &QAction::triggered, this, &TForm1::Clear1Click);
    connect(ui->RecoveryMenu, &QAction::triggered, this, &TForm1::RecoveryMenuClick);
    connect(ui->about1, &QAction::triggered, this, &TForm1::about1Click);

    // Fixed size: the menu bar over the 598 x 584 client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // With SetFixedSize the window's size is fixed to the layout's size hint; adjustSize applies
    // it now.
    adjustSize();
    move(0, 0);

    SetUpCandidates();
    SetUpEditMenu();
    SetUpCellEntry();
    // The board is read only after the set-ups, and BoardChanged then starts the count afresh from
    // it.
    ReadAllCells();
    BoardChanged();
}

TForm1::~TForm1() = default;

void TForm1::SetPuzzleLibrary(std::unique_ptr<PuzzleLibrary> library)
{
    this->library = std::move(library);
}

const std::array<QLineEdit*, 81>& TForm1::Cells() const
{
    return Edit;
}

int TForm1::TabOrder(const QLineEdit* cell)
{
    // A widget without the property reads as 0 here, which maps to board index −1.
    return cell->property("TabOrder").toInt();
}

QString TForm1::StatusText() const
{
    return StatusPanel->text();
}

void TForm1::SetStatusText(const QString& text)
{
    StatusPanel->setText(text);
}

void TForm1::SetDialogs(QDialog* about, TCommentForm* comment)
{
    aboutDialog = about;
    commentDialog = comment;
}

void TForm1::about1Click()
{
    // Without a dialog handed over, the command does nothing.
    if (aboutDialog)
        aboutDialog->exec();
}

// The application exits at once, without asking the user anything.
void TForm1::Exit1Click()
{
    // Ends the event loop; the entry routine then returns 0. Nothing is asked.
    QCoreApplication::exit(0);
}
