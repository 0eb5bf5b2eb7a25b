// The cells' own editing menu, opened by a right-click on a cell.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "form1.h"

QMenu* TForm1::CreateCellMenu(QLineEdit* cell) const
{
    QMenu* menu = cell->createStandardContextMenu();
    // A menu is a window of its own and does not take the window's font.
    menu->setFont(font());
    for (QAction* item : menu->actions()) {
        // The shortcut follows the item's text after a tab.
        item->setText(item->text().section(u'\t', 0, 0));
        item->setShortcut(QKeySequence());
    }
    return menu;
}
