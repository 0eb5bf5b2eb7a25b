#pragma once
// Paints a chain (rules::ChainDrawing) over a board whose cells lie at
// `cellRect(cell)`: a ring round each node (green when the chain makes it
// true, blue when false), a solid arrow for each strong link and a dashed one
// for each weak link, each branch of a forcing chain in its own colour.
#include <QColor>
#include <QRectF>
#include <functional>

#include "chain_drawing.h"

class QPainter;

using CellRects = std::function<QRectF(int cell)>;

// The centre of a candidate inside the cell's rectangle, where the cell
// shows its small digit.
QPointF CandidateCentre(const QRectF& cell, logic::Candidate candidate);

// The colour of branch `branch`'s arrows.
QColor BranchColour(int branch);

void PaintChain(QPainter& painter, const rules::ChainDrawing& drawing, const CellRects& cellRect);
