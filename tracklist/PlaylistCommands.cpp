/*
 * Loads a playlist in place of the current list and saves the list as a playlist. Loading reads
 * and resolves the entries first, and clears the rows once at least one song is found; the songs
 * then go through the controller's AddFile, and totals, status line and boxes follow. Saving
 * collects the row paths, checks them and writes them in one go. Both report through the
 * controller's statusMessage signal, and both throw when the file itself cannot be read or
 * written.
 */
#include "tracklist/PlaylistCommands.h"

#include <QFile>

#include "platform/Exception.h"
#include "platform/fs/FileIo.h"
#include "platform/fs/PathParts.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/MessageDlg.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"
#include "tracklist/playlists/Playlist.h"

namespace {

// The box names at most this many entries, then how many more there are.
constexpr int kNamedInBox = 15;

// Puts a line break before each name, so the result can be joined straight to a message. With 18
// names it lists 15 and ends with "ほか3個"; with none it is empty.
QString namedList(const QStringList& names)
{
    QString text;
    for (int i = 0; i < names.size() && i < kNamedInBox; ++i)
        text += QLatin1Char('\n') + names[i];
    if (names.size() > kNamedInBox)
        text += QStringLiteral("\nほか%1個").arg(names.size() - kNamedInBox);
    return text;
}

} // namespace

PlaylistCommands::PlaylistCommands(TrackListController& list, TrackRows& rows) : m_list(list), m_rows(rows)
{
}

void PlaylistCommands::R2Click()
{
    platform::ui::FileDialogRequest request;
    request.title = QStringLiteral("プレイリストを読み込む");
    request.filter = QStringLiteral("プレイリスト (*.m3u *.m3u8 *.pls *.xspf)|*.m3u;*.m3u8;*.pls;*.xspf|"
                                    "すべてのファイル (*)|*");
    request.initialDir = platform::fs::extractFileDir(m_list.listFileName());
    const auto chosen = platform::ui::dialogHost().openFiles(request);
    if (!chosen || chosen->isEmpty())
        return;
    loadPlaylist(chosen->constFirst());
}

// Returns false after a box, with the list untouched, and true once the songs are in. It throws in
// two different states: before any change when the file cannot be read, and after the list has
// been replaced when a song's tag could not be read.
bool PlaylistCommands::loadPlaylist(const QString& path)
{
    // Everything is decided before the list is cleared: a file that cannot be read or is no
    // playlist leaves the list, its name and the title as they were.
    const auto bytes = platform::fs::readWholeFile(path);
    if (!bytes)
        throw platform::FileOpenError(path);
    const PlaylistContent content = readPlaylist(*bytes, path);
    if (!content.isPlaylist) {
        platform::ui::MessageDlg(QStringLiteral("ファイル %1 はプレイリストとして読み込めません。").arg(path),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return false;
    }
    std::vector<QString> found;
    QStringList notAdded;
    for (const PlaylistEntry& entry : content.entries) {
        if (auto file = resolvePlaylistEntry(entry, path))
            found.push_back(std::move(*file));
        else
            notAdded << entry.shown;
    }
    // Nothing to add: the list in hand, maybe never saved, stays as it was.
    if (found.empty()) {
        platform::ui::MessageDlg(
            QStringLiteral("プレイリスト %1 には、リストに追加できる曲がありませんでした。リストはそのままです。")
                    .arg(platform::fs::extractFileName(path))
                + namedList(notAdded),
            platform::ui::MsgDlgType::Warning, platform::ui::mbOK);
        return false;
    }

    m_rows.clear();
    // From here the list bears the playlist's own path, which the save dialogs take their folder
    // and proposed name from.
    m_list.setListFileName(path);
    // Counted after the clear, so the number reported below is that of the rows really added, not
    // of the entries found.
    const int before = m_rows.count();
    std::exception_ptr unreadable;
    for (const QString& file : found) {
        // A song whose tag cannot be read keeps its row, as an added file does; the first such
        // error is shown once the whole playlist is in.
        try {
            // Other exception types are not caught here and would end the load with the list
            // partly filled.
            m_list.AddFile(file);
        } catch (const platform::Exception&) {
            if (!unreadable)
                unreadable = std::current_exception();
        }
    }
    m_list.UpdateTotals();
    const int added = m_rows.count() - before;
    const QString name = platform::fs::extractFileName(path);
    // The file name is filled in last, so a percent sign in it is not taken for a place marker.
    emit m_list.statusMessage(QStringLiteral("%1曲をプレイリスト %2 から読み込みました。").arg(added).arg(name));
    if (!notAdded.isEmpty())
        platform::ui::MessageDlg(QStringLiteral("プレイリスト %1 の次の%2個の項目は、このコンピュータにあるMP3ファイル"
                                                "ではないため、リストに追加していません。")
                                         .arg(name)
                                         .arg(notAdded.size())
                                     + namedList(notAdded),
                                 platform::ui::MsgDlgType::Warning, platform::ui::mbOK);
    // Comes last because it leaves the function: totals, status line and the box of skipped
    // entries are done by then.
    if (unreadable)
        std::rethrow_exception(unreadable);
    return true;
}

// Writes a copy for other players: the list keeps its own name, unlike after saving a list file.
void PlaylistCommands::S2Click()
{
    platform::ui::FileDialogRequest request;
    request.title = QStringLiteral("プレイリストとして保存");
    request.filter = QStringLiteral("M3U8 プレイリスト (*.m3u8)|*.m3u8|M3U プレイリスト (*.m3u)|*.m3u");
    request.initialDir = platform::fs::extractFileDir(m_list.listFileName());
    // A list named "Best.mpl" is proposed as "Best.m3u8".
    request.fileName =
        platform::fs::changeFileExt(platform::fs::extractFileName(m_list.listFileName()), QStringLiteral(".m3u8"));
    request.defaultExt = QStringLiteral("m3u8");
    request.extensionFromFilter = true;
    const auto chosen = platform::ui::dialogHost().saveFile(request);
    if (!chosen)
        return;
    const QString name = playlistNameWithExtension(*chosen, request.defaultExt);
    QStringList paths;
    QStringList broken;
    for (int i = 0; i < m_rows.count(); ++i) {
        const QString path = m_rows.path(i);
        // The loop goes on after a hit, so the box can name the other affected songs too.
        // simplified() turns a line break in the caption into a space, which keeps one song to one
        // line there.
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            broken << m_rows.row(i).caption.simplified();
        paths << path;
    }
    // A path with a line break would read back as two entries: nothing is written.
    if (!broken.isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("次の曲はパスに改行を含むため、プレイリストに書けません。"
                                                "プレイリストは保存していません。")
                                     + namedList(broken),
                                 platform::ui::MsgDlgType::Error, platform::ui::mbOK);
        return;
    }
    if (!platform::fs::replaceFileWhole(name, m3uBody(paths)))
        throw platform::FileCreateError(name);
    emit m_list.statusMessage(QStringLiteral("%1曲をプレイリスト %2 に保存しました。")
                                  .arg(m_rows.count())
                                  .arg(platform::fs::extractFileName(name)));
}
