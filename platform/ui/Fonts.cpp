/*
 * Sets up Japanese text for the whole application: substitute lists for font faces, translators
 * for Qt's own texts, and fonts built from a face name and a pixel height. Where ＭＳ Ｐゴシック is not
 * installed, defaultFormFont depends on installFontSubstitutes having run.
 */
#include "platform/ui/Fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace platform::ui {

void installFontSubstitutes()
{
    // The order within each list is the order of preference.
    const QStringList gothicProportional = {QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック"),
                                            QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")};
    const QStringList gothic = {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"),
                                QStringLiteral("Noto Sans CJK JP")};
    const QStringList mincho = {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                                QStringLiteral("Noto Serif CJK JP")};
    const QStringList minchoProportional = {QStringLiteral("IPAPMincho"), QStringLiteral("Noto Serif CJK JP")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothicProportional);
    // Substitutes are looked up by family name, so the full-width and ASCII spellings each need an
    // entry.
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothicProportional);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"), mincho);
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"), minchoProportional);
}

void installJapaneseQtTexts()
{
    for (const char* catalogue : {"qtbase_ja", "qt_ja"}) {
        // Installing a translator does not pass ownership to Qt; the application object as parent
        // keeps it alive, so that object must exist before this call. A catalogue that fails to
        // load is dropped silently.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QString::fromLatin1(catalogue), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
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
