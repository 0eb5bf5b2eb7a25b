#pragma once
// The 解答 menu's switch "解の数を表示(&N)" for the solution-count panel: on
// by default, remembered between runs in the application's settings.
class QAction;
class QMenu;
class QSettings;
class SolutionCountPanel;

inline constexpr const char* kShowSolutionCountKey = "board/showSolutionCount";
inline constexpr const char* kShowSolutionCountItem = "解の数を表示(&N)";

bool ShowSolutionCountSetting(const QSettings& settings);
void SaveShowSolutionCountSetting(QSettings& settings, bool show);

// Adds the checkable item to `menu`, checked as the setting says, and
// switches `panel` to match. Toggling it switches the panel and saves the
// setting in `settings`, which must outlive the item.
QAction* AddShowSolutionCountItem(QMenu* menu, SolutionCountPanel* panel, QSettings* settings);
