// Code page 932 through the system's own conversion functions.
#include "code_page_932.h"

#include <windows.h>

namespace {

std::wstring Wide(UINT codePage, DWORD flags, std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = ::MultiByteToWideChar(codePage, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(codePage, flags, bytes.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(UINT codePage, const std::wstring& wide, const char* substitute)
{
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    // No best-fit mapping for code page 932: a character it lacks becomes '?'.
    const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int length = ::WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, substitute, nullptr);
    if (length <= 0)
        return {};
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(codePage, flags, wide.data(), size, bytes.data(), length, substitute, nullptr);
    return bytes;
}

} // namespace

std::string Utf8ToCodePage932(std::string_view utf8)
{
    // Bytes that are no UTF-8 come out of the first step as U+FFFD, which
    // code page 932 lacks: they become '?' as well. A character beyond the
    // BMP is one '?', not one for each half of its surrogate pair.
    const std::wstring wide = Wide(CP_UTF8, 0, utf8);
    std::wstring characters;
    characters.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const bool pair = wide[i] >= 0xD800 && wide[i] <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00
                          && wide[i + 1] <= 0xDFFF;
        characters += pair ? L'\xFFFD' : wide[i];
        i += pair ? 1 : 0;
    }
    return Narrow(932, characters, "?");
}

std::string CodePage932ToUtf8(std::string_view bytes)
{
    if (IsCodePage932(bytes))
        return Narrow(CP_UTF8, Wide(932, 0, bytes), nullptr);
    // The system would put its own mark (U+30FB) for a bad sequence; each
    // character is converted alone so that a bad one becomes U+FFFD, as on
    // other systems.
    std::wstring wide;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
        std::size_t length = 1;
        if (isLead && i + 1 < bytes.size() && static_cast<unsigned char>(bytes[i + 1]) >= 0x40)
            length = 2;
        const std::string_view character = bytes.substr(i, length);
        wide += IsCodePage932(character) ? Wide(932, 0, character) : std::wstring(1, L'\xFFFD');
        i += length;
    }
    return Narrow(CP_UTF8, wide, nullptr);
}

bool IsCodePage932(std::string_view bytes)
{
    if (bytes.empty())
        return true;
    return ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                 nullptr, 0)
           > 0;
}
