/*
 * Turns command and button numbers into icons loaded from the program's Qt resources under
 * :/icons.
 */
#include "resources/Images.h"

#include <array>

namespace {

// The position is the command's index, 0 for clear-list up to 14 for print, so an entry put in
// between shifts all later pictures.
const std::array<const char*, 15> kCommandImages = {
    "clear-list", "open-list",         "save-list",        "add-mp3", "move-up",
    "move-down",  "remove-mp3",        "transfer",         "play",    "play-all",
    "manual",     "check-destination", "open-destination", "options", "print",
};

QString iconPath(const char* name)
{
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}

} // namespace

QIcon commandImage(int index)
{
    if (index < 0 || index >= static_cast<int>(kCommandImages.size()))
        return QIcon();
    return QIcon(iconPath(kCommandImages[static_cast<size_t>(index)]));
}

// Any value but 0 gives the explore picture.
QIcon speedButtonGlyph(int which)
{
    const char* base = which == 0 ? "speed-check" : "speed-explore";
    QIcon icon;
    icon.addFile(iconPath(base), QSize(16, 16), QIcon::Normal);
    icon.addFile(QStringLiteral(":/icons/%1-disabled.svg").arg(QLatin1String(base)), QSize(16, 16), QIcon::Disabled);
    return icon;
}

QIcon programIcon()
{
    return QIcon(iconPath("norva"));
}
