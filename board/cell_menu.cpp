// The cells' own editing menu, opened by a right-click on a cell.
#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <utility>

#include "form1.h"
#include "ui_form1.h"

namespace {

// The line edit's items by their untranslated texts, so that they can be
// found by name.
const std::pair<const char*, const char*> kStandardItems[] = {
    {"&Undo", "edit-undo"}, {"&Redo", "edit-redo"},   {"Cu&t", "edit-cut"},
    {"&Copy", "edit-copy"}, {"&Paste", "edit-paste"}, {"Select All", "select-all"},
};

void NameByText(QAction* item, const QString& text)
{
    for (const auto& [source, name] : kStandardItems)
        if (text == QCoreApplication::translate("QLineEdit", source))
            item->setObjectName(QString::fromLatin1(name));
}

}  // namespace

QMenu* TForm1::CreateCellMenu(QLineEdit* cell) const
{
    QMenu* menu = cell->createStandardContextMenu();
    // A menu is a window of its own and does not take the window's font.
    menu->setFont(font());
    for (QAction* item : menu->actions()) {
        // The shortcut follows the item's text after a tab.
        item->setText(item->text().section(u'\t', 0, 0));
        NameByText(item, item->text());
        item->setShortcut(QKeySequence());
    }
    // The cell's own undo knows only its own edits since its text was last
    // set: its items do the board's undo and redo instead, as Ctrl+Z does.
    for (const auto& [name, board] : {std::pair{"edit-undo", ui->UndoMenu}, std::pair{"edit-redo", ui->RedoMenu}}) {
        QAction* item = menu->findChild<QAction*>(QString::fromLatin1(name));
        if (!item)
            continue;
        item->disconnect(cell);
        item->setEnabled(board->isEnabled());
        connect(item, &QAction::triggered, board, &QAction::trigger);
    }
    return menu;
}
