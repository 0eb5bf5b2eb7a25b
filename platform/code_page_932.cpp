// The walk through a text, one character at a time: a character that does
// not convert costs that character only, and is replaced the same way on
// every system.
#include "code_page_932.h"

#include "code_page_932_system.h"

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";  // U+FFFD

bool IsLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool IsTrailByte(unsigned char b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// A lead byte takes the next byte with it only when that one can follow it,
// so a broken pair does not swallow the ASCII character after it.
std::size_t CodePage932CharacterLength(std::string_view bytes)
{
    if (bytes.size() >= 2 && IsLeadByte(static_cast<unsigned char>(bytes[0])) &&
        IsTrailByte(static_cast<unsigned char>(bytes[1])))
        return 2;
    return 1;
}

// The bytes of the UTF-8 sequence at the front, at least 1: a lead byte
// takes only the continuation bytes that follow it.
std::size_t Utf8CharacterLength(std::string_view utf8)
{
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t n = 1;
    while (n < length && n < utf8.size() && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// Plain ASCII reads the same in both (0x5C and 0x7E included): most
// comments need no conversion at all.
bool IsAscii(std::string_view bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}  // namespace

std::string CodePage932ToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    std::string utf8;
    while (!bytes.empty()) {
        const std::size_t length = CodePage932CharacterLength(bytes);
        const auto character = DecodeCodePage932Character(bytes.substr(0, length));
        utf8 += character ? std::string_view(*character) : kReplacementUtf8;
        bytes.remove_prefix(length);
    }
    return utf8;
}

std::string Utf8ToCodePage932(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    std::string bytes;
    while (!utf8.empty()) {
        const std::size_t length = Utf8CharacterLength(utf8);
        const auto character = EncodeCodePage932Character(utf8.substr(0, length));
        bytes += character ? std::string_view(*character) : std::string_view("?");
        utf8.remove_prefix(length);
    }
    return bytes;
}

bool IsCodePage932(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = CodePage932CharacterLength(bytes);
        if (!DecodeCodePage932Character(bytes.substr(0, length)))
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}
