#pragma once
// One character converted by the system (Win32 or iconv). The walk through
// a text and what replaces a failed character are the same everywhere
// (code_page_932.cpp).
#include <optional>
#include <string>
#include <string_view>

// One code page 932 character (one or two bytes) as UTF-8; nothing when the
// bytes are no character of the code page.
std::optional<std::string> DecodeCodePage932Character(std::string_view character);

// One UTF-8 character as code page 932; nothing when the code page has no
// exact equivalent (a look-alike does not count).
std::optional<std::string> EncodeCodePage932Character(std::string_view character);
