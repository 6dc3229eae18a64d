#pragma once

#include <functional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/fs/DirectorySearch.h"

// Putting a folder on a FAT or exFAT medium back in list order without copying: a new entry takes
// the first free run of slots, so a folder emptied of its entries fills from its start in the
// order they come back. Every entry is renamed into a work folder beside it (a rename on one
// medium moves only the directory entry) and back in the wanted order. Only renames: no file is
// ever copied, written or deleted, and none is replaced.

// How the reorder touches the medium; tests replace them (to cut a run short, say).
struct ReorderSeams {
    // Every entry of a folder, in the medium's order.
    std::function<platform::fs::DirectoryListing(const QString& folder)> list;
    // What is known of the folder a move goes into. Where the file system cannot refuse to replace
    // in one step (FUSE drivers), a folder seen empty before the moves into it began needs no look
    // per entry, which on such drivers costs a scan of the whole folder.
    enum class Target { MayHoldIt, WasEmpty };
    // Renames from to to, never over an existing entry; 0, or the system's error number.
    std::function<int(const QByteArray& from, const QByteArray& to, Target target)> move;
    std::function<int(const QByteArray& path)> makeFolder;
    std::function<int(const QByteArray& path)> removeFolder;
};

ReorderSeams liveReorderSeams();

// 0 when everything was moved; otherwise the error and the entry whose move failed.
struct ReorderResult {
    int error = 0;
    QByteArray name;
};

// The work folder of a folder: in the same parent (so that removing it afterwards frees a slot
// that was free before, or one at the end), under a name the program recognises.
QString workFolderOf(const QString& folder);

// The order a folder is put back in: the list's names that stand in it, in list order and each
// once; then every other entry in the order it had.
QList<QByteArray> reorderPlan(const QList<QByteArray>& entries, const QList<QByteArray>& listNames);

// A reorder cut short (the medium pulled out) leaves entries in the work folder: they are moved
// back, in the order they stand there, and the work folder goes. Nothing happens without one.
ReorderResult finishInterruptedReorder(const QString& folder, const ReorderSeams& seams);

// Puts folder in the order of reorderPlan. On a failure the entries moved so far are moved back
// where that can still be done; each entry is always either in its folder or in the work folder.
ReorderResult reorderFolder(const QString& folder, const QList<QByteArray>& listNames, const ReorderSeams& seams);
