#include "about_form.h"

#include <QKeyEvent>
#include <QPixmap>

#include "program_font.h"
#include "ui_about_form.h"

TAboutForm* AboutForm = nullptr;

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent)
{
    Ui::TAboutForm designed;
    designed.setupUi(this);
    Image1 = designed.Image1;
    Label1 = designed.Label1;
    Label2 = designed.Label2;
    Label3 = designed.Label3;
    Button1 = designed.Button1;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(304, 256);
    setFont(ProgramFont(12));
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);

    Image1->setPixmap(QPixmap(QStringLiteral(":/sudoku.png")));
    Label1->setFont(ProgramFont(29));
    Label2->setFont(ProgramFont(24));
    Label3->setFont(ProgramFont(16));
    // The labels take the size of their text from their top-left corner.
    for (QLabel* label : {Label1, Label2, Label3})
        label->adjustSize();
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
