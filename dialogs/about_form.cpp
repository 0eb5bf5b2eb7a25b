#include "about_form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <cmath>

#include "program_font.h"
#include "ui_about_form.h"

TAboutForm* AboutForm = nullptr;

namespace {

// The rights notice is designed as one line of this width.
constexpr int kNoticeWidth = 224;

// Where the font draws the text wider than `width`, its letters move closer.
void FitTextToWidth(QLabel* label, int width)
{
    QFont font = label->font();
    const QString text = label->text();
    const int drawn = QFontMetrics(font).horizontalAdvance(text);
    if (drawn <= width || text.isEmpty())
        return;
    // Qt adds the spacing after every character; rounded down to a quarter pixel.
    const qreal spacing = std::floor(4.0 * (width - drawn) / text.size()) / 4.0;
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    label->setFont(font);
}

}  // namespace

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
    FitTextToWidth(Label3, kNoticeWidth);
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
