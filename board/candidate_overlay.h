#pragma once
// Drawn over one cell: its candidates in small type at fixed places (1 top
// left ... 9 bottom right), a tint that points at the cell, and the digits
// of a hint's step in red (to strike) or green (to place). It takes no
// mouse or keyboard input: the cell under it works as ever.
#include <QColor>
#include <QWidget>
#include <cstdint>

class CandidateOverlay : public QWidget {
public:
    struct Look {
        std::uint16_t candidates = 0;  // bit d - 1 for digit d
        std::uint16_t red = 0;         // among them, the ones to strike
        std::uint16_t green = 0;       // the ones to place
        QColor tint;                   // invalid: none

        bool operator==(const Look&) const = default;
        bool IsEmpty() const { return !candidates && !red && !green && !tint.isValid(); }
    };

    // Inside the cell's frame, so the focus frame and the caret stay visible.
    static constexpr int kInset = 2;

    static const QColor kCandidateColour;
    static const QColor kStrikeColour;
    static const QColor kPlaceColour;

    // Covers `cell` inside its frame and follows its size.
    explicit CandidateOverlay(QWidget* cell);

    void SetLook(const Look& look);
    const Look& CurrentLook() const { return look_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitToCell();
    Look look_;
};
