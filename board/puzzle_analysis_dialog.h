#pragma once
// The board window's "問題の分析": a small window beside the board that
// shows a puzzle's analysis and, while it is open, marks the redundant
// givens on the board with their own background. It does not block the
// board; it closes when the board's digits change.
#include <QColor>
#include <QDialog>
#include <QList>
#include <QPointer>

#include "puzzle_analysis.h"

class QLabel;
class QLineEdit;
class QPushButton;

inline constexpr const char* kAnalysisItem = "問題の分析";

class PuzzleAnalysisDialog : public QDialog {
    Q_OBJECT
public:
    // The background of a redundant given while the analysis is shown.
    static const QColor kRedundantColour;

    // `board`: the board window, which the dialog keeps clear of.
    explicit PuzzleAnalysisDialog(QWidget* board);
    ~PuzzleAnalysisDialog() override;

    // Shows `analysis` beside the board and marks `redundantCells` (the
    // cells of analysis.redundant, in the same order).
    void ShowAnalysis(const rules::PuzzleAnalysis& analysis, const QList<QLineEdit*>& redundantCells);
    QString Text() const;
    bool IsMarked(const QLineEdit* cell) const;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ClearMarks();
    void PlaceBesideBoard();

    struct Marked {
        QPointer<QLineEdit> cell;
        QColor background;  // before the mark
    };
    QWidget* board_;
    QLabel* text_;
    QPushButton* closeButton_;
    QList<Marked> marked_;
};
