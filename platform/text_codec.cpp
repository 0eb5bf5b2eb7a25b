#include "text_codec.h"

#ifdef _WIN32

#include <windows.h>

QString FromCodePage932(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(932, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(932, 0, bytes.data(), size, wide.data(), length);
    return QString::fromStdWString(wide);
}

std::string ToCodePage932(const QString& text)
{
    if (text.isEmpty())
        return {};
    const std::wstring wide = text.toStdWString();
    const int size = static_cast<int>(wide.size());
    // No best-fit mapping: a character the code page lacks becomes the default '?'.
    const DWORD flags = WC_NO_BEST_FIT_CHARS;
    const int length = WideCharToMultiByte(932, flags, wide.data(), size, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(932, flags, wide.data(), size, bytes.data(), length, "?", nullptr);
    return bytes;
}

#else

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// ICU's Windows variant of Shift-JIS, the one with the NEC and IBM extensions.
constexpr const char* kCodePage932 = "windows-31j";

}  // namespace

QString FromCodePage932(std::string_view bytes)
{
    QStringDecoder decoder(kCodePage932);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToCodePage932(const QString& text)
{
    // The converter puts its own substitute (0xFC 0xFC) for a character it
    // cannot map, and that pair can also occur inside valid text; so each
    // character is converted alone and a failed one is written as '?'.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ? 2
                                                                                                     : 1;
        QStringEncoder encoder(kCodePage932);
        const QByteArray encoded = encoder.encode(QStringView(text).mid(i, length));
        if (encoder.hasError() || encoded.isEmpty())
            bytes += '?';
        else
            bytes.append(encoded.constData(), static_cast<std::size_t>(encoded.size()));
        i += length;
    }
    return bytes;
}

#endif
