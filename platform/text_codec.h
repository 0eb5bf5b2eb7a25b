#pragma once
// Code page 932 (Shift-JIS, Windows variant) at the window boundary.
// The library keeps byte strings; the windows edit Unicode.
#include <QString>
#include <string>
#include <string_view>

QString FromCodePage932(std::string_view bytes);
// Characters that code page 932 cannot hold become '?'.
std::string ToCodePage932(const QString& text);
