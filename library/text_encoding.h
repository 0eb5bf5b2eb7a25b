#pragma once
// The encoding of a text file that holds puzzles, and the text as UTF-8.
// Files come from other programs: UTF-8 with or without a byte order mark,
// code page 932 (Shift-JIS) as Japanese Windows writes it, or UTF-16 with a
// byte order mark.
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, ShiftJis, Utf16LittleEndian, Utf16BigEndian };

// The encoding of the whole text. A byte order mark decides. Without one,
// the text is UTF-8 when only UTF-8 reads it (plain ASCII included) and
// Shift-JIS when only code page 932 does. When both read it, the reading in
// which more of the bytes make characters of Japanese text (kana, kanji,
// Japanese punctuation, full-width and half-width forms) or accented Latin
// letters wins, UTF-8 on a tie. When neither reads it, UTF-8 (bad bytes
// then read as U+FFFD).
TextEncoding DetectEncoding(std::string_view bytes);
// The text as UTF-8, whatever it was written in; a byte order mark is dropped.
std::string TextAsUtf8(std::string_view bytes);
bool IsUtf8(std::string_view bytes);
