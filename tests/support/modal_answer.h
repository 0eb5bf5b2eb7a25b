#pragma once
// Answers the next modal window (message box or dialog) that opens, from a
// timer, so that a test can call a handler that shows it and blocks.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QAbstractButton>
#include <QTimer>
#include <functional>

// The window a test answers: the active modal one, or else the searches'
// "探索中…" dialog, which is not modal so that the board window's close box
// still reaches it.
inline QWidget* OpenDialogWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == QLatin1String("SearchProgressDialog"))
            return window;
    return nullptr;
}

// Calls `act` with the active modal widget (or the "探索中…" dialog) as soon
// as one is open (polls every 10 ms, gives up after 5 s).
inline void WhenModalOpens(std::function<void(QWidget*)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act, triesLeft] {
        QWidget* modal = OpenDialogWindow();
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

// Presses the button whose text is `buttonText` on a message box.
inline void PressMessageButton(QWidget* w, const QString& buttonText)
{
    if (auto* box = qobject_cast<QMessageBox*>(w))
        for (QAbstractButton* b : box->buttons())
            if (b->text() == buttonText) {
                b->click();
                return;
            }
}

// While it lives, answers every modal window that opens with the next of its
// actions, recording each message box's caption and text on the way. A window
// beyond the actions is counted in `extra` and closed as Cancel, so that a
// test never hangs on a box it did not expect.
class ModalAnswerer {
public:
    using Action = std::function<void(QWidget*)>;

    explicit ModalAnswerer(QList<Action> actions = {}) : pending(std::move(actions))
    {
        QObject::connect(&poll, &QTimer::timeout, [this] { answerOpenWindow(); });
        poll.start(10);
    }

    QList<SeenMessage> messages;  // every message box seen, in order
    int extra = 0;                // windows that found no action left

private:
    void answerOpenWindow()
    {
        QWidget* modal = OpenDialogWindow();
        // Every action closes its window, so a visible one is always new.
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            messages.append({box->windowTitle(), box->text(), true});
        if (pending.isEmpty()) {
            ++extra;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        pending.takeFirst()(modal);
    }

    QList<Action> pending;
    QTimer poll;
};
