#include "platform/ui/Fonts.h"

#include <QStringList>

namespace platform::ui {

void installFontSubstitutes()
{
    const QStringList gothicProportional = {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                                QStringLiteral("Noto Sans CJK JP")};
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("Noto Serif CJK JP")};
    const QStringList minchoProportional = {QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothicProportional);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothicProportional);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), mincho);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), minchoProportional);
}

QFont formFont(const QString& face, int pixelHeight)
{
    QFont font(face);
    font.setPixelSize(pixelHeight);
    return font;
}

QFont defaultFormFont()
{
    return formFont(QStringLiteral("ＭＳ Ｐゴシック"), 12);
}

} // namespace platform::ui
