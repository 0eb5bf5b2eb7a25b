// The windows' side of the code page 932 conversion: QString in and out.
#include "text_codec.h"

#include "code_page_932.h"

QString FromCodePage932(std::string_view bytes)
{
    return QString::fromStdString(CodePage932ToUtf8(bytes));
}

std::string ToCodePage932(const QString& text)
{
    return Utf8ToCodePage932(text.toStdString());
}
