#pragma once
// The font of every window: "ＭＳ Ｐゴシック", else IPAPGothic, at a pixel height.
#include <QFont>
#include <QStringList>

inline QFont ProgramFont(int pixelHeight)
{
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(pixelHeight);
    return font;
}
