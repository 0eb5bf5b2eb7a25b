#include "startup.h"

#include <QApplication>

#include "about_form.h"
#include "comment_form.h"
#include "file_form.h"
#include "form1.h"
#include "list_window_library.h"
#include "list_window_print.h"
#include "sudoku_application.h"

void CreateWindows()
{
    Form1 = new TForm1;
    // The other three belong to the board window and go with it.
    AboutForm = new TAboutForm(Form1);
    FileForm = new TFileForm(Form1);
    CommentForm = new TCommentForm(Form1);
    Form1->SetDialogs(AboutForm, CommentForm);
    Form1->SetPuzzleLibrary(std::make_unique<ListWindowLibrary>(FileForm));
    AddListWindowPrinting(FileForm, Form1);
}

int RunProgram(const std::function<void()>& createWindows)
{
    try {
        createWindows();
        Form1->show();
        QApplication::exec();
    } catch (...) {
        // Windows not yet created stay so, and the loop never starts.
        SudokuApplication::ShowCurrentException();
    }
    delete Form1;
    Form1 = nullptr;
    AboutForm = nullptr;
    FileForm = nullptr;
    CommentForm = nullptr;
    return 0;
}
