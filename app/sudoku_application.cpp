#include "sudoku_application.h"

#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <exception>

namespace {

// Qt keeps a reference to the count for the application's lifetime.
int programNameOnly = 1;

}  // namespace

SudokuApplication::SudokuApplication(char** argv) : QApplication(programNameOnly, argv)
{
    Q_INIT_RESOURCE(resources);
    setWindowIcon(QIcon(QStringLiteral(":/sudoku.png")));
    // Where QSettings keeps the board window's switches between runs.
    setOrganizationName(QStringLiteral("Morvasta"));
    setApplicationName(QStringLiteral("sudoku"));
    // Standard dialog buttons and the edit cells' own context menu in Japanese.
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&qtTexts);
}

bool SudokuApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

QString SudokuApplication::Title()
{
    return TitleOf(applicationFilePath());
}

QString SudokuApplication::TitleOf(const QString& programPath)
{
    const QString name = QFileInfo(programPath).completeBaseName();
    return name.left(1) + name.mid(1).toLower();
}

void SudokuApplication::ShowException(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, Title(), message, QMessageBox::NoButton,
                    activeWindow());
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    box.exec();
}

void SudokuApplication::ShowCurrentException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return;  // not called while an exception is handled: nothing to show
    QString message;
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
    }
    ShowException(message);
}
