// The program's entry: the application object, the four windows in order,
// the event loop. Every way out returns 0.
#include <exception>

#include "about_form.h"
#include "comment_form.h"
#include "file_form.h"
#include "form1.h"
#include "sudoku_application.h"

int main(int argc, char* argv[])
{
    // Qt reads its own options from the arguments; the program reads none.
    SudokuApplication application(argc, argv);
    try {
        Form1 = new TForm1;
        AboutForm = new TAboutForm(Form1);
        FileForm = new TFileForm(Form1);
        CommentForm = new TCommentForm(Form1);
        Form1->show();
        application.exec();
    } catch (const std::exception& error) {
        SudokuApplication::ShowException(QString::fromUtf8(error.what()));
    } catch (...) {
        SudokuApplication::ShowException(QString());
    }
    delete Form1;  // and with it the three windows it parents
    return 0;
}
