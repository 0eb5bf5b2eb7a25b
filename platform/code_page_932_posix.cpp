// Code page 932 through iconv: glibc knows it as "CP932".
#include "code_page_932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            ::iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in`, putting `substitute` for each sequence that cannot be
    // converted and going on after it. `skip` tells how many input bytes a
    // bad sequence at the front of the rest takes.
    template <typename Skip>
    std::string Convert(std::string_view in, std::string_view substitute, Skip skip, bool* clean = nullptr)
    {
        if (clean)
            *clean = true;
        std::string out;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            if (clean)
                *clean = false;
            return out;
        }
        out.reserve(in.size() * 3 / 2 + 16);
        char* from = const_cast<char*>(in.data());
        std::size_t left = in.size();
        char buffer[4096];
        ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        while (left > 0) {
            char* to = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t result = ::iconv(cd_, &from, &left, &to, &room);
            out.append(buffer, static_cast<std::size_t>(to - buffer));
            if (result != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            if (clean)
                *clean = false;
            out += substitute;
            const std::size_t n = std::min(left, skip(std::string_view(from, left)));
            from += n;
            left -= n;
            ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t cd_;
};

// The length of the UTF-8 sequence that starts `rest`, at least 1.
std::size_t Utf8SequenceLength(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::size_t n = 1;
    while (n < length && n < rest.size() && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// A bad code page 932 sequence: a lead byte takes its second byte with it
// unless that is plain ASCII below 0x40, which starts a character anew.
std::size_t CodePage932SequenceLength(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    const bool isLead = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    if (isLead && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0x40)
        return 2;
    return 1;
}

// Plain ASCII reads the same in both: no conversion needed.
bool IsAscii(std::string_view bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Opening a converter costs more than converting a comment: each thread
// keeps one for each direction (a list of 100,000 comments converts them
// one by one).
Converter& ToCodePage932()
{
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

Converter& FromCodePage932()
{
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

} // namespace

std::string Utf8ToCodePage932(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    return ToCodePage932().Convert(utf8, "?", Utf8SequenceLength);
}

std::string CodePage932ToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes))
        return std::string(bytes);
    return FromCodePage932().Convert(bytes, "\xEF\xBF\xBD", CodePage932SequenceLength);
}

bool IsCodePage932(std::string_view bytes)
{
    if (IsAscii(bytes))
        return true;
    bool clean = true;
    FromCodePage932().Convert(bytes, "", CodePage932SequenceLength, &clean);
    return clean;
}
