#pragma once
// The list window's four commands on the chosen line by name, for tests
// that run each of them from a table row.
#include <QString>

#include "file_form.h"

// "up", "down", "delete" or "change".
inline void RunListCommand(TFileForm& form, const QString& command)
{
    if (command == QStringLiteral("up"))
        form.UpforwardButtonClick();
    else if (command == QStringLiteral("down"))
        form.DownforwardButtonClick();
    else if (command == QStringLiteral("delete"))
        form.DelMenuClick();
    else if (command == QStringLiteral("change"))
        form.ChangeMenuClick();
    else
        qFatal("no list command %s", qPrintable(command));
}
