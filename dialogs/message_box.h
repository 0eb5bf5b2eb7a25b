#pragma once
// The application's message box: a text, a caption, OK or OK/Cancel, no icon,
// the first button the default. Esc and the close box answer Cancel.
#include <QString>

class QWidget;

enum class MessageButtons { Ok = 0, OkCancel = 1 };
enum class MessageAnswer { Ok = 1, Cancel = 2 };

MessageAnswer AppMessageBox(QWidget* parent, const QString& text, const QString& caption,
                            MessageButtons buttons);
