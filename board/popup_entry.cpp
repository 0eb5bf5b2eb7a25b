// Entry from the window's pop-up menu: the chosen digit or blank goes into
// the cell that held the focus when the menu opened.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "board_history.h"
#include "form1.h"
#include "popup_entry.h"

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // The cells open their own editing menu and never get here; the menu bar
    // belongs to the frame, not to the window's client area.
    if (menuWidget() && menuWidget()->geometry().contains(event->pos())) {
        event->ignore();
        return;
    }
    QWidget* focused = QApplication::focusWidget();
    const auto cell = std::find(Edit.begin(), Edit.end(), focused);
    cellFocusedAtPopup = cell != Edit.end() ? *cell : nullptr;
    PopupMenu2->exec(event->globalPos());
    cellFocusedAtPopup = nullptr;
    event->accept();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The window system's note that the pop-up was shown can arrive after a
    // quick choice has closed it again: the hidden menu then becomes the
    // active window and no cell has the keyboard focus. The window the menu
    // was opened over takes the activation back at once, and with it the
    // focus of the cell that held it.
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == PopupMenu2 &&
        !PopupMenu2->isVisible())
        QApplication::setActiveWindow(this);
}

bool TForm1::CellHasFocus(const QLineEdit* cell) const
{
    if (cellFocusedAtPopup)
        return cell == cellFocusedAtPopup;
    return cell->hasFocus();
}

void TForm1::ApplyDigitToAllCells()
{
    const BoardHistory::Step step(*history);
    rules::BoardWindowState state = CurrentState();
    const rules::BoardSound sound = rules::ApplyDigitToAllCells(state, SelectedDigit);
    Show(state);
    Play(sound);
}
