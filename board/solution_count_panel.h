#pragma once
// The status-bar panel that tells, while the user types, how many fillings
// the board has: "解: なし", "解: 1つ", "解: 2つ以上", or "解: 計算中" while a
// count runs longer than kBusyDelay. The counts run off the window's thread;
// a newer board stops and supersedes an older one, and only the newest
// board's count is ever shown. The label's accessible name says the same as
// its text.
//
//     countPanel = new SolutionCountPanel(StatusBar1);   // right of panel 0
//     countPanel->SetEnabled(ShowSolutionCountSetting(settings));
//     countPanel->BoardChanged(CurrentGrid());           // after every change of grid
//     connect(countPanel, &SolutionCountPanel::StateChanged, this,
//             [this] { findWrongItem->setEnabled(countPanel->HasNoSolution()); });
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "solution_count.h"

class LatestBoardCounter;
class QLabel;
class QStatusBar;

class SolutionCountPanel : public QObject {
    Q_OBJECT
public:
    using Board = std::array<std::int32_t, 81>;
    using CountFunction = std::function<SolutionCount(const Board&)>;

    static constexpr std::chrono::milliseconds kBusyDelay{100};
    static constexpr int kWidth = 150;

    // Adds the panel's label at the right end of `statusBar`. `count` is the
    // engine's count; tests put a slow one in its place.
    explicit SolutionCountPanel(QStatusBar* statusBar, CountFunction count = CountFillings);
    ~SolutionCountPanel() override;

    QLabel* Label() const { return label_; }
    QString Text() const;

    // Starts counting `cells` (the whole board as it stands, entries
    // included) and returns at once. While the panel is off the board is
    // only kept, to be counted when it is switched on.
    void BoardChanged(const Board& cells);

    // Off hides the panel and stops the counting.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }

    // The count of the board last handed in, once it is known; none while
    // the panel is off or the count still runs.
    std::optional<SolutionCount> Count() const;
    // True when the panel shows "解: なし" for the board as it stands.
    bool HasNoSolution() const { return Count() == SolutionCount::None; }

signals:
    // The text or Count() may have changed.
    void StateChanged();

private:
    void StartCount();
    void ShowCount(unsigned long long board, SolutionCount count);
    void ShowText(const QString& text);

    QLabel* label_;
    QTimer busyTimer_;
    bool enabled_ = true;
    std::optional<Board> board_;              // the board last handed in
    unsigned long long counting_ = 0;         // its number at the counter; 0 when none runs
    std::optional<SolutionCount> count_;      // its count, once known
    std::unique_ptr<LatestBoardCounter> counter_;  // last: its thread reports to the above
};
