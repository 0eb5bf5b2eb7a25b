#pragma once
// The application object: Qt's Japanese texts whatever the locale, the
// program icon, and the error box for exceptions that reach the event loop.
#include <QApplication>
#include <QTranslator>

class SudokuApplication : public QApplication {
    Q_OBJECT
public:
    // Only argv[0] is used: the program takes no arguments, Qt's own options
    // (-reverse, -style, ...) included.
    explicit SudokuApplication(char** argv);

    // Catches whatever a handler throws, shows it and lets the program go on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The application's title: the program file's name without folder and
    // extension, every letter after the first in lower case ("sudoku").
    static QString Title();
    static QString TitleOf(const QString& programPath);
    // The error box: the message under the application's title, with OK.
    static void ShowException(const QString& message);
    // The error box for the exception being handled: its message, or an empty
    // one for anything that is not a std::exception. Outside a catch block
    // there is none, and nothing is shown.
    static void ShowCurrentException();

private:
    QTranslator qtTexts;
};
