#pragma once
// Conversion between UTF-8 and code page 932 (Shift-JIS, Windows variant)
// for the Qt-free core: the library's comments are code page 932, the rest
// of the program speaks UTF-8. Windows converts with its own code page;
// elsewhere glibc's iconv does it, keeping to what Windows gives.
#include <string>
#include <string_view>

// A character that code page 932 cannot hold exactly (no look-alike
// substitute), or a byte that is no UTF-8, becomes one '?'.
std::string Utf8ToCodePage932(std::string_view utf8);
// A byte or pair that is no code page 932 character becomes U+FFFD.
std::string CodePage932ToUtf8(std::string_view bytes);
// True when every byte of `bytes` belongs to a code page 932 character.
bool IsCodePage932(std::string_view bytes);
