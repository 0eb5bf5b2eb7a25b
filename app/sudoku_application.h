#pragma once
// The application object: Qt's Japanese texts whatever the locale, the
// program icon, and the error box for exceptions that reach the event loop.
#include <QApplication>
#include <QTranslator>

class SudokuApplication : public QApplication {
    Q_OBJECT
public:
    SudokuApplication(int& argc, char** argv);

    // Catches whatever a handler throws, shows it and lets the program go on.
    bool notify(QObject* receiver, QEvent* event) override;

    // The program file's name without folder and extension, the first letter
    // capitalised and the rest in lower case ("Sudoku").
    static QString Title();
    // The error box: the message under the application's title, with OK.
    static void ShowException(const QString& message);

private:
    QTranslator qtTexts;
};
