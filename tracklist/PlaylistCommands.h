#pragma once

#include <QString>

class TrackListController;
class TrackRows;

// Playlists of other players: loaded as the list (プレイリストを読み込む, a drop, the command line)
// and the list saved as one (プレイリストとして保存).
class PlaylistCommands {
public:
    PlaylistCommands(TrackListController& list, TrackRows& rows);

    void R2Click();
    // Replaces the list with the songs of a playlist (M3U, M3U8, PLS, XSPF), as 読み込み replaces it
    // with a list file; entries that are no local MP3 file are named in one box. A file that cannot
    // be read, is no playlist or has no song to add leaves the list as it was: false then, with the
    // reason said.
    bool loadPlaylist(const QString& path);
    void S2Click();

private:
    TrackListController& m_list;
    TrackRows& m_rows;
};
