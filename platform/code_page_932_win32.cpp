// One character through the Win32 conversion calls.
#include "code_page_932_system.h"

#include <windows.h>

namespace {

constexpr UINT kCodePage932 = 932;

}  // namespace

std::optional<std::string> DecodeCodePage932Character(std::string_view character)
{
    // One code page 932 character gives at most two UTF-16 units; input that would need more makes
    // the call fail and return 0.
    wchar_t wide[2];
    // MB_ERR_INVALID_CHARS makes a byte or pair with no mapping fail instead of becoming a default
    // character.
    const int wideLength = MultiByteToWideChar(kCodePage932, MB_ERR_INVALID_CHARS, character.data(),
                                               static_cast<int>(character.size()), wide, 2);
    if (wideLength <= 0)
        return std::nullopt;
    // Two UTF-16 units come to at most 6 UTF-8 bytes, so 8 is enough.
    char utf8[8];
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, utf8, sizeof utf8, nullptr, nullptr);
    if (length <= 0)
        return std::nullopt;
    return std::string(utf8, static_cast<std::size_t>(length));
}

std::optional<std::string> EncodeCodePage932Character(std::string_view character)
{
    wchar_t wide[2];
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, character.data(),
                                               static_cast<int>(character.size()), wide, 2);
    if (wideLength <= 0)
        return std::nullopt;
    // No best fit: a look-alike is not the character.
    char bytes[8];
    // Set when a unit had no exact byte form and the default "?" was written; a real '?' in the
    // input leaves it FALSE, so '?' still encodes.
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, wide, wideLength, bytes,
                                           sizeof bytes, "?", &usedDefault);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    return std::string(bytes, static_cast<std::size_t>(length));
}
