#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/fs/DirectorySearch.h"
#include "transfer/reorder/ReorderSeams.h"

// Putting a folder on a FAT or exFAT medium back in list order without copying: a new entry takes
// the first free run of slots, so a folder emptied of its files fills from its start in the order
// they come back. Every file is renamed into a work folder beside it (a rename on one medium moves
// only the directory entry) and back in the wanted order. Only renames: no file is ever copied,
// written or deleted, and none is replaced. Folders keep their place: a FUSE driver may move a
// folder without its contents.

ReorderSeams liveReorderSeams();

// How a reorder (or the finishing of one cut short) ended.
struct ReorderResult {
    enum class Outcome {
        Done,    // every file stands in its folder again, in the planned order
        Stopped, // the user stopped it between two moves; files may wait in the work folder
        NoRoom,  // the work folder could not be made or given room: nothing was moved
        Failed,  // a move failed; the run stopped there
    };
    Outcome outcome = Outcome::Done;
    int error = 0;              // the system's error number of what failed
    QByteArray name;            // the entry (or folder) whose move or making failed
    QString workFolder;         // the work folder, where files may wait
    int waiting = 0;            // files left in the work folder
    int movedBack = 0;          // files a finishing moved back into the folder
    bool nameAtNeither = false; // after a failed move the entry was found in neither folder
    // After a failed move neither folder could be looked at (the medium is gone): the entry in
    // hand may be in neither, and what the driver had not yet written back is not on the medium,
    // so no count of the files waiting is known to be true.
    bool mediumOutOfReach = false;
    // NoRoom because new names need more room in the folder than is certain to be there.
    bool namesNeedRoom = false;

    bool ok() const { return outcome == Outcome::Done; }
};

// Moves between the two folders have begun (true) or the next one is about to: step of steps, the
// entry's name. Returns false to stop before that move.
using ReorderProgress = std::function<bool(int step, int steps, const QByteArray& name)>;

// One file of a reorder's plan: the name it has in the folder, and the name it comes back under
// (the same, unless the list's song stands under a stale name).
struct PlannedMove {
    QByteArray now;
    QByteArray wanted;
    bool operator==(const PlannedMove& other) const = default;
};

// The list's songs in a folder's files (the listing without its folders), in list order and each
// once: the entry of each and the name it is to have.
using FindListSongs = std::function<QList<PlannedMove>(const QList<QByteArray>& files)>;

// The songs whose names are in the list, matched as the medium matches names (without regard to
// case), each under the name the medium holds: no song is renamed.
FindListSongs songsByName(const QList<QByteArray>& listNames);

// The plan a folder is put back in: the list's songs, in list order; then every other file in the
// order it had. Folders are not part of it.
QList<PlannedMove> reorderPlan(const platform::fs::DirectoryListing& entries, const FindListSongs& findSongs);
QList<QByteArray> reorderPlan(const platform::fs::DirectoryListing& entries, const QList<QByteArray>& listNames);

// The work folder that belongs to folder, when one is there (a run cut short left it); empty when
// there is none. A folder is ours only with the marker naming this folder inside it.
QString workFolderOf(const QString& folder, const ReorderSeams& seams);

// A reorder cut short (the medium pulled out, a failed move, the user's stop) leaves files in the
// work folder: they are moved back, in the order they stand there, and the work folder goes.
// Nothing happens without one.
ReorderResult finishInterruptedReorder(const QString& folder, const ReorderSeams& seams);

// Puts folder in the order of reorderPlan, each file under its wanted name: out into the work
// folder under the name it has, back under the one it is to have, so that two songs that swap
// names never meet. Before the first move the work folder is made and given room for every entry;
// names that take more room than before go ahead only where the medium surely has it. Where either
// cannot be, nothing moves. A
// failed move stops the run at once, with each file whole in one of the two folders under one of
// its two names: the next finishInterruptedReorder puts them back.
ReorderResult reorderFolder(const QString& folder, const FindListSongs& findSongs, const ReorderSeams& seams,
                            const ReorderProgress& progress = {});
ReorderResult reorderFolder(const QString& folder, const QList<QByteArray>& listNames, const ReorderSeams& seams,
                            const ReorderProgress& progress = {});
