#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/fs/DirectorySearch.h"

class TrackRows;

// What bringing a folder on the medium in step with the list takes, worked out before anything is
// written. Names match as the medium matches them, without regard to case.
struct UpdatePlan {
    std::vector<int> toCopy;        // rows whose file the folder does not have, in list order
    std::int64_t copyBytes = 0;     // their sources' sizes together
    QList<QByteArray> unlisted;     // MP3 files in the folder that the list does not have
    std::int64_t unlistedBytes = 0; // their sizes together
    std::vector<int> otherSize;     // rows whose name is there with another size: never overwritten
    QStringList sameName;           // captions of rows whose name an earlier row takes: not copied
    int renamed = 0;                // songs there under a stale name, which the reorder renames
    bool numbered = false;          // the names they get are numbered

    bool changesNothing() const { return toCopy.empty() && unlisted.isEmpty() && renamed == 0; }
};

// entries is the folder's listing; sizeOf gives a file's size, -1 when there is none. A row's name
// is its name on the medium (numbered or not). A row whose name is there already is never copied,
// whatever its size (the verdict afterwards marks it red when the sizes differ: asking the medium
// for every file's size here would cost as much again as the reorder on drivers that scan the
// folder for each look); nor is one whose song is there under a stale name (findSongs): the
// reorder renames it. A row the list holds twice counts once, at its first place; a row whose
// name is no plain file name, or longer than a medium holds, is not copied (a transfer would not
// copy it either).
UpdatePlan planUpdate(const TrackRows& rows, const QString& folder, const platform::fs::DirectoryListing& entries,
                      const std::function<std::int64_t(const QString& path)>& sizeOf, bool numbered = false);

// The one question before the update: what will be copied, deleted and reordered, with the files to
// delete named. Asked with はい (delete), いいえ (keep) and キャンセル when there is something to
// delete, else with OK and キャンセル.
QString updateQuestion(const UpdatePlan& plan);

// The room the copies need on a medium whose free bytes are known, when the unlisted files go
// (deleting) or stay.
bool updateFits(const UpdatePlan& plan, bool deleting, std::int64_t freeBytes);
