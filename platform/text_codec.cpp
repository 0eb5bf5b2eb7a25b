// The windows' side of the code page 932 conversion: QString in and out.
#include "text_codec.h"

#include "code_page_932.h"

QString FromCodePage932(std::string_view bytes)
{
    return QString::fromStdString(Utf8FromCodePage932(bytes));
}

std::string ToCodePage932(const QString& text)
{
    return CodePage932FromUtf8(text.toStdString());
}
