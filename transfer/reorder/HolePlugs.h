#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "transfer/reorder/ReorderSeams.h"

// Holes among the entries a reorder leaves in place (subfolders): a new entry takes the first run
// of free slots it fits in, so a name of one slot (an upper-case 8.3 name on the kernel's vfat)
// can fill a hole that the longer names before it in the list could not, and stand before them.
// Plugging every such hole with throwaway entries before the files come back puts them all after
// the last entry that stays, in the order they come.

// The throwaway entries' names: an upper-case 8.3 name takes a single slot wherever the driver
// lets a name do so, and never a file of the user's.
bool isHolePlug(const QByteArray& name);

// Fills the folder's free slots before its last entry with empty throwaway files, one at a time,
// until one lands after every other entry (then it goes again: no hole is left that it fits in)
// or the folder takes no more. Returns the plugs that stay, to be removed once the files are back.
QList<QByteArray> plugHoles(const QString& folder, const ReorderSeams& seams);

// Removes the plugs.
void removeHolePlugs(const QString& folder, const QList<QByteArray>& plugs, const ReorderSeams& seams);
// Removes every empty plug or room holder a run cut short left in the folder.
void removeLeftThrowaways(const QString& folder, const ReorderSeams& seams);
