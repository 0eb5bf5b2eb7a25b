/*
 * Paints one cell's Look over it. SetLook stores the Look and shows the widget only when there is
 * something to draw; paintEvent fills the tint and lays digits 1 to 9 on a three by three grid. An
 * event filter on the cell keeps the overlay kInset inside the cell's frame as it resizes.
 */
#include "candidate_overlay.h"

#include <QEvent>
#include <QPainter>

#include "program_font.h"

namespace {

// Nine digits in a 21 x 37 box: a third of the width is about 7 pixels.
constexpr int kCandidatePixels = 10;

}  // namespace

const QColor CandidateOverlay::kCandidateColour(70, 70, 70);
const QColor CandidateOverlay::kStrikeColour(220, 0, 0);
const QColor CandidateOverlay::kPlaceColour(0, 150, 0);

CandidateOverlay::CandidateOverlay(QWidget* cell) : QWidget(cell)
{
    setObjectName(QStringLiteral("CandidateOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    cell->installEventFilter(this);
    FitToCell();
    hide();
}

void CandidateOverlay::SetLook(const Look& look)
{
    if (look == look_)
        return;
    look_ = look;
    // An empty Look hides the overlay, so no paint event runs for it.
    setVisible(!look_.IsEmpty());
    update();
}

bool CandidateOverlay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        FitToCell();
    // Returning false lets the cell handle its own resize as usual.
    return false;
}

void CandidateOverlay::FitToCell()
{
    setGeometry(parentWidget()->rect().adjusted(kInset, kInset, -kInset, -kInset));
}

void CandidateOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (look_.tint.isValid())
        painter.fillRect(rect(), look_.tint);
    QFont font = ProgramFont(kCandidatePixels);
    const std::uint16_t all = look_.candidates | look_.red | look_.green;
    for (int digit = 1; digit <= 9; ++digit) {
        const std::uint16_t bit = std::uint16_t(1u << (digit - 1));
        if (!(all & bit))
            continue;
        // Digit 5, for example, gives column 1 and row 1: the centre place.
        const int column = (digit - 1) % 3;
        const int row = (digit - 1) / 3;
        // Each edge comes from its own integer division, so the nine places tile the rect without
        // gaps; a width of 32 gives columns at 0, 10 and 21, of widths 10, 11 and 11.
        const QRect place(width() * column / 3, height() * row / 3, width() * (column + 1) / 3 - width() * column / 3,
                          height() * (row + 1) / 3 - height() * row / 3);
        const bool marked = (look_.red | look_.green) & bit;
        font.setBold(marked);
        painter.setFont(font);
        // A digit in both red and green is drawn red.
        painter.setPen(look_.red & bit ? kStrikeColour : look_.green & bit ? kPlaceColour : kCandidateColour);
        painter.drawText(place, Qt::AlignCenter, QString::number(digit));
    }
}
