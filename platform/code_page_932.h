#pragma once
// Conversion between UTF-8 and code page 932 (Shift-JIS, Windows variant)
// for the Qt-free core: the library's comments are code page 932, text
// files read and written for other programs are UTF-8.
#include <string>
#include <string_view>

// A character that code page 932 cannot hold, or a byte that is no UTF-8,
// becomes '?'.
std::string Utf8ToCodePage932(std::string_view utf8);
// A byte sequence that is no code page 932 character becomes U+FFFD.
std::string CodePage932ToUtf8(std::string_view bytes);
// True when every byte of `bytes` belongs to a code page 932 character.
bool IsCodePage932(std::string_view bytes);
