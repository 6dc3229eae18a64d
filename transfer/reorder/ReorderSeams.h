#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/fs/DirectorySearch.h"
#include "platform/fs/FileInfo.h"

// How the reorder touches the medium; tests replace them (to cut a run short, say).
struct ReorderSeams {
    // Every entry of a folder, in the medium's order.
    std::function<platform::fs::DirectoryListing(const QString& folder)> list;
    // What stands at a path, without following a link.
    std::function<platform::fs::EntryState(const QByteArray& path)> look;
    // What is known of the folder a move goes into. Where the file system cannot refuse to replace
    // in one step (FUSE drivers), a folder seen empty before the moves into it began needs no look
    // per entry, which on such drivers costs a scan of the whole folder.
    enum class Target { MayHoldIt, WasEmpty };
    // Renames from to to, never over an existing entry; 0, or the system's error number.
    std::function<int(const QByteArray& from, const QByteArray& to, Target target)> move;
    std::function<int(const QByteArray& path)> makeFolder;
    std::function<int(const QByteArray& path)> removeFolder;
    // Makes an empty file, never over an existing entry; removes one.
    std::function<int(const QByteArray& path)> makeFile;
    std::function<int(const QByteArray& path)> removeFile;
    // Whether the folder's listing is its entries' order on the medium (FAT, exFAT): only there
    // can a file that came back out of order be put behind the holes it took.
    std::function<bool(const QString& folder)> keepsEntryOrder;
    // The bytes free on the medium that holds folder, where known: with plenty free, the room the
    // moves need is certain without being made first.
    std::function<std::optional<std::int64_t>(const QString& folder)> freeBytes;
};
