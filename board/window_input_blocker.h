#pragma once
// While alive, the window and its controls take no input from the user, as
// while a modal box is open: keys, shortcuts, mouse buttons, wheel, context
// menus and drops are dropped. Other windows (dialogs, message boxes) are
// not affected. A request to close the window is held back and reported
// through `closeRequested` instead.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class WindowInputBlocker : public QObject {
public:
    WindowInputBlocker(QWidget* window, std::function<void()> closeRequested);
    ~WindowInputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> closeRequested_;
};
