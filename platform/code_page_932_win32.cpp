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
    // code page 932 lacks: they become '?' as well.
    return Narrow(932, Wide(CP_UTF8, 0, utf8), "?");
}

std::string CodePage932ToUtf8(std::string_view bytes)
{
    return Narrow(CP_UTF8, Wide(932, 0, bytes), nullptr);
}

bool IsCodePage932(std::string_view bytes)
{
    if (bytes.empty())
        return true;
    return ::MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                                 nullptr, 0)
           > 0;
}
