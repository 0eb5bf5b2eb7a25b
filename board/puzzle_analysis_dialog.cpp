/*
 * Shows a puzzle's analysis in a non-modal window beside the board and paints the redundant cells
 * it is given a light orange background, remembering each cell's earlier colour. ShowAnalysis
 * first undoes the old marks, then marks anew. The marks are undone when the program hides or
 * closes the dialog and when it is destroyed. ClearMarks restores only cells that are still
 * orange, so a colour the board has set since is kept, and the QPointer skips cells already
 * destroyed.
 */
#include "puzzle_analysis_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "program_font.h"

// Light orange: apart from the givens' sky blue and the released white.
const QColor PuzzleAnalysisDialog::kRedundantColour(255, 200, 120);

PuzzleAnalysisDialog::PuzzleAnalysisDialog(QWidget* board) : QDialog(board), board_(board)
{
    setObjectName(QStringLiteral("PuzzleAnalysisDialog"));
    setWindowTitle(QString::fromUtf8(kAnalysisItem));
    // Non-modal, so the board stays usable while the analysis is open.
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(ProgramFont(12));

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("AnalysisText"));
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A fixed width with word wrap makes long text grow downwards, and SetFixedSize below sizes
    // the dialog to fit it.
    text_->setFixedWidth(320);
    closeButton_ = new QPushButton(QStringLiteral("閉じる"), this);
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

PuzzleAnalysisDialog::~PuzzleAnalysisDialog()
{
    ClearMarks();
}

void PuzzleAnalysisDialog::ShowAnalysis(const rules::PuzzleAnalysis& analysis,
                                        const QList<QLineEdit*>& redundantCells)
{
    // Old marks go first; otherwise a second analysis would record orange as a cell's earlier
    // background and restore orange later.
    ClearMarks();
    QStringList lines;
    for (const std::string& line : rules::AnalysisLines(analysis))
        lines << QString::fromStdString(line);
    text_->setText(lines.join(QLatin1Char('\n')));
    for (QLineEdit* cell : redundantCells) {
        QPalette palette = cell->palette();
        marked_.append({cell, palette.color(QPalette::Base)});
        palette.setColor(QPalette::Base, kRedundantColour);
        cell->setPalette(palette);
    }
    // Resizes before placing, because PlaceBesideBoard uses the frame size to choose a side. Only
    // a hidden dialog is placed, so an open one the person moved stays where it is.
    adjustSize();
    if (!isVisible())
        PlaceBesideBoard();
    show();
    raise();
}

QString PuzzleAnalysisDialog::Text() const
{
    return text_->text();
}

bool PuzzleAnalysisDialog::IsMarked(const QLineEdit* cell) const
{
    for (const Marked& marked : marked_)
        if (marked.cell == cell)
            return cell->palette().color(QPalette::Base) == kRedundantColour;
    return false;
}

void PuzzleAnalysisDialog::hideEvent(QHideEvent* event)
{
    // Spontaneous hides come from the window system, such as minimizing, and leave the marks in
    // place. Only a hide by the program, such as the close button, removes them.
    if (!event->spontaneous())
        ClearMarks();
    QDialog::hideEvent(event);
}

void PuzzleAnalysisDialog::ClearMarks()
{
    for (const Marked& marked : marked_) {
        if (!marked.cell)
            continue;
        // A cell the board has coloured anew since (a problem set or
        // released) keeps its new colour.
        QPalette palette = marked.cell->palette();
        if (palette.color(QPalette::Base) != kRedundantColour)
            continue;
        palette.setColor(QPalette::Base, marked.background);
        marked.cell->setPalette(palette);
    }
    marked_.clear();
}

void PuzzleAnalysisDialog::PlaceBesideBoard()
{
    // At the board's right, else at its left, so the board stays in view.
    const QRect board = board_->frameGeometry();
    QScreen* screen = board_->screen() ? board_->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const QSize size = frameGeometry().size();
    // Example: the board spans x 100 to 600 and the dialog is 340 wide on a screen ending at 1280.
    // 608 + 340 fits, so it stands at the right. If it did not fit, the left side would need 100 -
    // 8 - 340 = -248 to be on screen; it is not, so the dialog stays at the right.
    QPoint place(board.right() + 8, board.top());
    if (room.isValid() && place.x() + size.width() > room.right() && board.left() - 8 - size.width() >= room.left())
        place.setX(board.left() - 8 - size.width());
    move(place);
}
