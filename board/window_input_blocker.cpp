/*
 * An application-wide event filter that, for the one window it is given, drops the user's input
 * and turns that window's close into a call of `closeRequested`. Events of every other window pass
 * on untouched. The filter is installed when the blocker is made and removed when it is destroyed,
 * so the block lasts exactly as long as the object.
 */
#include "window_input_blocker.h"

#include <QApplication>
#include <QEvent>

namespace {

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

WindowInputBlocker::WindowInputBlocker(QWidget* window, std::function<void()> closeRequested)
    : window_(window), closeRequested_(std::move(closeRequested))
{
    qApp->installEventFilter(this);
}

WindowInputBlocker::~WindowInputBlocker()
{
    qApp->removeEventFilter(this);
}

bool WindowInputBlocker::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // The event goes on as usual once the window is gone (the QPointer is null), or when it is not
    // for a widget inside that window.
    if (!window_ || !widget || widget->window() != window_)
        return false;
    // Only the window's own close is held back; a close of a child widget is not user input and
    // passes below.
    if (event->type() == QEvent::Close && widget == window_) {
        event->ignore();
        if (closeRequested_)
            closeRequested_();
        return true;
    }
    // A shortcut override taken by the focused control keeps menu shortcuts
    // and accelerators from firing; the key itself is then dropped below.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return IsUserInput(event->type());
}
