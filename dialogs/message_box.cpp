/*
 * Shows a modal box with no icon, an OK button and, for OkCancel, a Cancel button, then maps the
 * button the user ended on to a MessageAnswer, where anything other than OK counts as Cancel.
 */
#include "message_box.h"

#include <QMessageBox>
#include <QPushButton>

MessageAnswer AppMessageBox(QWidget* parent, const QString& text, const QString& caption,
                            MessageButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, parent);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (buttons == MessageButtons::OkCancel)
        cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Esc presses Cancel when there is one, otherwise OK.
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    box.exec();
    return box.clickedButton() == ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}
