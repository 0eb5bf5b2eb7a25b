#pragma once
// Answers the next modal window (message box or dialog) that opens, from a
// timer, so that a test can call a handler that shows it and blocks.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTimer>
#include <functional>

// Calls `act` with the active modal widget as soon as one is open
// (polls every 10 ms, gives up after 5 s).
inline void WhenModalOpens(std::function<void(QWidget*)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act, triesLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible())
            act(modal);
        else if (triesLeft > 0)
            WhenModalOpens(act, triesLeft - 1);
    });
}

// Records the next message box's caption and text, then presses the button
// whose text is `buttonText` ("OK" or "キャンセル").
struct SeenMessage {
    QString caption;
    QString text;
    bool seen = false;
};

inline void AnswerMessageBox(SeenMessage* seen, const QString& buttonText)
{
    WhenModalOpens([seen, buttonText](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        if (seen) {
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->seen = true;
        }
        for (QAbstractButton* b : box->buttons())
            if (b->text() == buttonText) {
                b->click();
                return;
            }
    });
}
