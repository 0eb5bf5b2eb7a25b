#pragma once
// A transparent layer over the board's cells that shows the chain of the
// step a hint explains. It takes no mouse or keyboard input: the cells under
// it work as ever.
#include <QWidget>

#include "chain_painter.h"

class ChainOverlay : public QWidget {
    Q_OBJECT
public:
    // Covers `parent` whole; `cellRect` gives each cell's rectangle in the
    // parent's coordinates.
    ChainOverlay(QWidget* parent, CellRects cellRect);

    // An empty drawing hides the layer.
    void SetDrawing(rules::ChainDrawing drawing);
    const rules::ChainDrawing& Drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CellRects cellRect_;
    rules::ChainDrawing drawing_;
};
