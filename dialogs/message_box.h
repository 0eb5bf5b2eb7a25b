#pragma once
// The application's message box: a text, a caption, OK or OK/Cancel, no icon,
// the first button the default. Esc and the close box answer Cancel.
#include <QString>

#include "solver.h"

class QWidget;

MessageAnswer AppMessageBox(QWidget* parent, const QString& text, const QString& caption,
                            MessageButtons buttons);
