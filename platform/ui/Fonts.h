#pragma once

#include <QFont>
#include <QString>

namespace platform::ui {

// Maps the Windows Japanese face names the forms use onto installed Japanese fonts (IPA or Noto
// CJK), so that text measures as the layout expects. Call once before the first window.
void installFontSubstitutes();

// Loads Qt's own Japanese texts (file dialogs, context menus), whatever the locale.
void installJapaneseQtTexts();

// A font as the original forms declare it: face name and character height in pixels.
QFont formFont(const QString& face, int pixelHeight);

// The font every form of the original platform is designed in: ＭＳ Ｐゴシック, 12 pixels high.
QFont defaultFormFont();

} // namespace platform::ui
