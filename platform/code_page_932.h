#pragma once
// Code page 932 (Shift-JIS, Windows variant) to and from UTF-8, without Qt.
// Windows converts with its own code page; elsewhere glibc's iconv does it,
// keeping to what Windows gives.
#include <string>
#include <string_view>

// A byte or pair that is no character of the code page becomes U+FFFD.
std::string Utf8FromCodePage932(std::string_view bytes);
// A character the code page cannot hold exactly (no look-alike
// substitute) becomes one '?'.
std::string CodePage932FromUtf8(std::string_view utf8);
