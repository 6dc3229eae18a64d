#pragma once

#include <vector>

class TrackRows;

// The orders a list can be arranged in at one stroke.
enum class ListOrder {
    FileName,   // by the row's caption: numbers as numbers, letters without regard to case, kana order
    Folder,     // by the full path, folder by folder, the same comparison within a folder
    AlbumTrack, // by artist, album, track number (as a number) and title; rows without a tag after, by folder
    Reversed,   // the current order turned round
};

// The new order of the rows: element i is the row (as it stands now) that goes to place i. Rows
// that compare equal keep their order.
std::vector<int> sortedOrder(const TrackRows& rows, ListOrder order);

// The order that puts rows arranged by order back as they were.
std::vector<int> inverseOrder(const std::vector<int>& order);
