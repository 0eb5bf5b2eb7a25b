#pragma once
// The board window's parts, found by their object names.
#include <QAction>
#include <QObject>
#include <QString>
#include <QWidget>

template <typename Part = QWidget>
Part* BoardPart(const QObject* window, const char* name)
{
    return window->findChild<Part*>(QString::fromLatin1(name));
}

inline QAction* MenuItem(const QObject* window, const char* name)
{
    return BoardPart<QAction>(window, name);
}
