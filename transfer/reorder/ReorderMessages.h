#pragma once

#include <QString>

#include "transfer/reorder/Reorder.h"

// What the program says about a reorder, a finished one cut short and the files that wait in a
// work folder: every sentence says where the files are.

// The error box's text for a reorder (or a finishing) that did not end well; empty for one that
// ended well or was stopped by the user.
QString reorderFailureText(const ReorderResult& result);

// The status bar's sentence for a reorder the user stopped.
QString reorderStoppedText(const ReorderResult& result);

// The status bar's sentence for a run cut short that a command has just finished; empty when
// there was none.
QString reorderFinishedText(const ReorderResult& result);
