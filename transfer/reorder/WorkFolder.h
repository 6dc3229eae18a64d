#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "transfer/reorder/ReorderSeams.h"

// The work folder a reorder parks a folder's files in: beside the folder, in the same parent (so
// that removing it afterwards frees a slot that was free before, or one at the end), under a short
// name, with an empty marker file inside whose name says which folder it belongs to. Empty files
// take no cluster, so the marker costs no room on a full medium.

// The marker's name for a folder: ".norva-of-" and a hash of the folder's name as the medium
// compares names.
QByteArray workFolderMarker(const QString& folder);

// Throwaway entries that hold the work folder's room while it is made; never a file of the user's.
bool isRoomHolder(const QByteArray& name);

// How many 32-byte directory slots an entry of this name may take on FAT or exFAT, whichever is
// more: a long-name entry per 13 characters and the short entry on FAT; two entries and one per
// 15 characters on exFAT.
int directorySlotsFor(const QByteArray& name);

// Grows folder to hold entries of every name given, by filling it with throwaway entries and
// removing them again: a FAT folder keeps the room it grew to, so moves into it cannot then run out
// of room half way (where some FUSE drivers lose the entry). 0, or the system's error number of
// the entry that could not be made; nothing of it is left either way.
int makeRoomFor(const QByteArray& folder, const QList<QByteArray>& names, const ReorderSeams& seams);

// Whether a folder on this medium can surely grow by so many slots: the medium has their bytes free
// and a cluster of the largest size any FAT or exFAT medium has to spare. Then making the room
// first would only cost time; where it is not known, or the medium is nearly full, it is made.
bool roomIsCertain(const QString& folder, int slotCount, const ReorderSeams& seams);

struct MadeWorkFolder {
    QString path; // empty when it could not be made
    int error = 0;
    QByteArray failed; // what could not be made
};

// Makes a work folder for folder and grows it to hold entries of every name given (unless that room
// is certain), by filling it with throwaway entries and removing them again: a FAT folder keeps the room it grew to,
// and the moves into it cannot then run out of room half way (where some FUSE drivers lose the entry). On failure
// nothing of it is left.
MadeWorkFolder makeWorkFolder(const QString& folder, const QList<QByteArray>& names, const ReorderSeams& seams);
