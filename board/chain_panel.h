#pragma once
// The chain part of a step's explanation: the chain in Eureka notation with
// a コピー button, and for a nested chain a choice of the chain drawn: the
// step's own, or each inner chain it leans on, in turn. It hides itself for a
// step without a chain and tells its owner which drawing to show.
#include <QWidget>
#include <functional>
#include <vector>

#include "chain_drawing.h"

class QComboBox;
class QLabel;
class QPushButton;

class ChainPanel : public QWidget {
    Q_OBJECT
public:
    using DrawingShown = std::function<void(const rules::ChainDrawing&)>;
    ChainPanel(QWidget* parent, DrawingShown drawingShown);

    // Shows the step's chains, the first one chosen (none: hidden).
    void SetStep(const logic::Step* step);

private:
    void Choose(int view);

    DrawingShown drawingShown_;
    std::vector<rules::ChainView> views_;
    QComboBox* chooser_;
    QLabel* notation_;
    QPushButton* copy_;
};
