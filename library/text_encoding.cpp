// Telling the encoding of a puzzle file and reading it as UTF-8.
#include "text_encoding.h"

#include "code_page_932.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// Stands for an unpaired surrogate or a trailing odd byte in UTF-16 input, and for a cut-off
// sequence when scoring.
constexpr char32_t kReplacement = 0xFFFD;

bool IsAscii(std::string_view bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// Encodes by range: 0x3000, below 0x10000, becomes E3 80 80 (0xE0 | 3, then 0x80 | 0 twice). Its
// only callers pass at most 0x10FFFF.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The code point at the front of valid UTF-8 and its length in bytes.
std::pair<char32_t, std::size_t> NextCodePoint(std::string_view utf8)
{
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // The length comes from the lead byte alone and continuation bytes go unchecked, so the input
    // must be valid UTF-8; DetectEncoding scores the raw bytes only after IsUtf8 accepted them.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end consumes every remaining byte, so the caller's loop still
    // ends.
    if (utf8.size() < length)
        return {kReplacement, utf8.size()};
    char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t k = 1; k < length; ++k)
        code = (code << 6) | (static_cast<unsigned char>(utf8[k]) & 0x3F);
    return {code, length};
}

// Characters that a Japanese comment is made of, beyond ASCII; accented
// Latin letters too, so that a UTF-8 "Café" is not taken for two
// half-width katakana.
bool IsExpected(char32_t code)
{
    // The Latin-1 letters U+00C0..U+00FF, without the multiplication and division signs.
    const bool latinLetter = code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7;
    return latinLetter || (code >= 0x3000 && code <= 0x30FF) // punctuation, hiragana, katakana
           || (code >= 0x3400 && code <= 0x4DBF) || (code >= 0x4E00 && code <= 0x9FFF) // kanji
           || (code >= 0xFF01 && code <= 0xFF9F);                                       // full and half width
}

// How many bytes of the text, as one encoding read it, belong to expected
// characters. `utf8` is the text as read; `codePage932` says whether it was
// read from code page 932, where a half-width katakana is one byte and every
// other character beyond ASCII two.
std::size_t PlausibleBytes(std::string_view utf8, bool codePage932)
{
    std::size_t bytes = 0;
    while (!utf8.empty()) {
        const auto [code, length] = NextCodePoint(utf8);
        utf8.remove_prefix(length);
        if (!IsExpected(code))
            continue;
        // Bytes are counted as the file holds them, so both readings share one scale: a kanji
        // weighs 3 read as UTF-8, 2 read from code page 932, and a half-width katakana 1 there.
        if (!codePage932)
            bytes += length;
        else
            bytes += code >= 0xFF61 && code <= 0xFF9F ? 1 : 2;
    }
    return bytes;
}

std::string Utf16AsUtf8(std::string_view bytes, bool bigEndian)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    // Joins two bytes into one code unit in the file's order: bytes 30 00 give 0x3000 big-endian
    // and 0x0030 little-endian.
    const auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8) | second : (second << 8) | first;
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t unit = unitAt(i);
        // A high surrogate followed by a low one is one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and both units are consumed.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // An unpaired surrogate, high or low, becomes U+FFFD rather than an encoded surrogate.
        AppendUtf8(utf8, unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    if (i < bytes.size()) // an odd byte at the end
        AppendUtf8(utf8, kReplacement);
    return utf8;
}

} // namespace

bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        // C0 and C1 can only start overlong two-byte forms and F5 and above only values past
        // 0x10FFFF, so they fall to the rejection with stray bytes 80..BF; the overlong test below
        // then needs only three- and four-byte forms.
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            code = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            code = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            code = b & 0x07;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0 and is overlong, ED A0 80 to the surrogate 0xD800, F4 90 80 80 to
        // 0x110000; each rejects the text.
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (overlong || surrogate || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

TextEncoding DetectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark))
        return TextEncoding::Utf8;
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.starts_with(kUtf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    // Without a byte of 0x80 or more, no reading differs beyond ASCII, so neither validation nor
    // scoring runs.
    if (IsAscii(bytes))
        return TextEncoding::Utf8;
    const bool utf8 = IsUtf8(bytes);
    const bool codePage932 = IsCodePage932(bytes);
    if (utf8 && codePage932)
        return PlausibleBytes(CodePage932ToUtf8(bytes), true) > PlausibleBytes(bytes, false) ? TextEncoding::ShiftJis
                                                                                             : TextEncoding::Utf8;
    return codePage932 && !utf8 ? TextEncoding::ShiftJis : TextEncoding::Utf8;
}

std::string TextAsUtf8(std::string_view bytes)
{
    switch (DetectEncoding(bytes)) {
    case TextEncoding::ShiftJis:
        return CodePage932ToUtf8(bytes);
    case TextEncoding::Utf16LittleEndian:
        // The mark is cut before decoding so it does not come out as a leading U+FEFF.
        return Utf16AsUtf8(bytes.substr(kUtf16LittleEndianMark.size()), false);
    case TextEncoding::Utf16BigEndian:
        return Utf16AsUtf8(bytes.substr(kUtf16BigEndianMark.size()), true);
    case TextEncoding::Utf8:
        break;
    }
    // The UTF-8 mark is dropped here, after the switch, because the Utf8 case covers files with
    // and without it.
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    return std::string(bytes);
}
