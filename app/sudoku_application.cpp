#include "sudoku_application.h"

#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

SudokuApplication::SudokuApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Q_INIT_RESOURCE(resources);
    setWindowIcon(QIcon(QStringLiteral(":/sudoku.png")));
    // Standard dialog buttons and the edit cells' own context menu in Japanese.
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts);
}

bool SudokuApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}

QString SudokuApplication::Title()
{
    const QString name = QFileInfo(applicationFilePath()).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void SudokuApplication::ShowException(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::NoButton,
                    activeWindow());
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}
