/*
 * Reads and writes the panel's on/off setting and builds the checkable menu item that keeps the
 * panel, the item and the saved setting in step.
 */
#include "solution_count_setting.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

#include "solution_count_panel.h"

bool ShowSolutionCountSetting(const QSettings& settings)
{
    // A missing key reads as true, so the panel is on until the user turns it off.
    return settings.value(QString::fromLatin1(kShowSolutionCountKey), true).toBool();
}

void SaveShowSolutionCountSetting(QSettings& settings, bool show)
{
    settings.setValue(QString::fromLatin1(kShowSolutionCountKey), show);
}

QAction* AddShowSolutionCountItem(QMenu* menu, SolutionCountPanel* panel, QSettings* settings)
{
    QAction* item = menu->addAction(QString::fromUtf8(kShowSolutionCountItem));
    item->setObjectName(QStringLiteral("ShowSolutionCountMenu"));
    item->setCheckable(true);
    const bool show = ShowSolutionCountSetting(*settings);
    item->setChecked(show);
    panel->SetEnabled(show);
    QObject::connect(item, &QAction::toggled, panel, [panel, settings](bool on) {
        panel->SetEnabled(on);
        SaveShowSolutionCountSetting(*settings, on);
    });
    return item;
}
