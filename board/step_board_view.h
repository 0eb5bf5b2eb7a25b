#pragma once
// A small board that shows a position with one step on it: the digits, the
// candidates of the empty cells, the step's strikes in red and placements in
// green, and its chain. The 解き方 window shows the board at the chosen step
// with it, without touching the board window.
#include <QWidget>
#include <optional>

#include "candidate_grid.h"
#include "chain_drawing.h"
#include "step.h"

class StepBoardView : public QWidget {
    Q_OBJECT
public:
    explicit StepBoardView(QWidget* parent = nullptr);

    void Show(const logic::CandidateGrid& position, const std::optional<logic::Step>& step,
              const rules::ChainDrawing& chain);
    void Clear();

    QSize sizeHint() const override { return {370, 370}; }
    // The rectangle of `cell` at the view's present size.
    QRectF CellRect(int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<logic::CandidateGrid> position_;
    std::optional<logic::Step> step_;
    rules::ChainDrawing chain_;
};
