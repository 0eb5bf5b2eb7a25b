/*
 * A transparent layer covering its parent paints a hint's chain through PaintChain, placing each
 * cell by the rectangle function it was given.
 */
#include "chain_overlay.h"

#include <QPainter>

ChainOverlay::ChainOverlay(QWidget* parent, CellRects cellRect) : QWidget(parent), cellRect_(std::move(cellRect))
{
    setObjectName(QStringLiteral("ChainOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    hide();
}

void ChainOverlay::SetDrawing(rules::ChainDrawing drawing)
{
    drawing_ = std::move(drawing);
    // Hidden when there is neither an arrow nor a node; when shown, it is raised so it stays above
    // the cells.
    setVisible(!drawing_.arrows.empty() || !drawing_.nodes.empty());
    if (isVisible())
        raise();
    update();
}

void ChainOverlay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintChain(painter, drawing_, cellRect_);
}
