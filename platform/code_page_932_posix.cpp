// One character through glibc's iconv ("CP932"), giving what Windows gives.
#include "code_page_932_system.h"

#include <iconv.h>

namespace {

// One iconv conversion, opened once per thread.
class Converter {
public:
    Converter(const char* to, const char* from) : converter_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (converter_ != kNone)
            iconv_close(converter_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // The whole input converted; nothing when iconv cannot.
    std::optional<std::string> operator()(std::string_view input) const
    {
        if (converter_ == kNone)
            return std::nullopt;
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        std::string output(8, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(converter_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return std::nullopt;
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    static inline const iconv_t kNone = reinterpret_cast<iconv_t>(-1);
    iconv_t converter_;
};

const Converter& ToUtf8()
{
    thread_local const Converter converter("UTF-8", "CP932");
    return converter;
}

const Converter& FromUtf8()
{
    thread_local const Converter converter("CP932", "UTF-8");
    return converter;
}

// Windows reads the single byte 0x80 as U+0080; iconv has no mapping for it.
std::optional<std::string> WindowsOnlyByte(unsigned char b)
{
    if (b == 0x80)
        return "\xC2\x80";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> DecodeCodePage932Character(std::string_view character)
{
    if (auto utf8 = ToUtf8()(character))
        return utf8;
    if (character.size() == 1)
        return WindowsOnlyByte(static_cast<unsigned char>(character[0]));
    return std::nullopt;
}

std::optional<std::string> EncodeCodePage932Character(std::string_view character)
{
    // iconv also writes look-alikes (U+00A5 as '\'); Windows, asked for no
    // best fit, keeps only what reads back as the same character.
    auto bytes = FromUtf8()(character);
    if (bytes && ToUtf8()(*bytes) == std::string(character))
        return bytes;
    return std::nullopt;
}
