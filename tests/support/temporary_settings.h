#pragma once
// Included by every test program that makes windows: from the moment its
// application object exists, Qt's settings (a QSettings made without a file)
// live in a folder of their own that goes away with the program, so a test
// never reads or writes the user's own switches.
#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline QString TemporarySettingsFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

inline void UseTemporarySettings()
{
    QStandardPaths::setTestModeEnabled(true);
    // The ini format everywhere: on Windows the native one is the registry.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, TemporarySettingsFolder());
}

Q_COREAPP_STARTUP_FUNCTION(UseTemporarySettings)
