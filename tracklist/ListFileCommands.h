#pragma once

#include <QString>

class TrackListController;
class TrackRows;

// List files: clearing the list, saving and loading list files (.mpl), and playing the whole list
// through the desktop's player. The list's name is the controller's; these commands set it.
class ListFileCommands {
public:
    ListFileCommands(TrackListController& list, TrackRows& rows);

    void C1Click();
    void WriteList(const QString& path);
    void S1Click();
    void R1Click();
    // Replaces the list with the one in the file, as 読み込み does after its dialog.
    void ReadList(const QString& path);
    void P1Click();

private:
    TrackListController& m_list;
    TrackRows& m_rows;
};
