#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "transfer/run/TransferPass.h"
#include "transfer/run/TransferView.h"

class TrackRows;

// Puts a copied file on the medium; true when the whole file is there (a failed flush removes it).
using FlushCopy = std::function<bool()>;

// A copy that is already on the medium (or, for false, failed): for seams that copy in one step.
FlushCopy alreadyFlushed(bool copied);

// What the run does to the medium and the clock, replaceable by tests.
struct TransferSeams {
    // Copies source to target without overwriting; returns the flush that finishes it, or an
    // empty function when nothing was copied.
    std::function<FlushCopy(const QString& source, const QString& target)> copy;
    // Begins a flush and returns the wait for its result; the next file is copied in between.
    std::function<FlushCopy(FlushCopy flush)> startFlush;
    // Waits ms milliseconds after a file.
    std::function<void(int ms)> wait;
    // Flushes the file system that holds folder to its medium.
    std::function<void(const QString& folder)> sync;
    // Why the last copy that returned nothing failed, and why the last flush that returned false
    // failed: the system's error numbers (0 or unset: not known).
    std::function<int()> copyError;
    std::function<int()> flushError;
};

// "(%d/%d) %s": the pass number, the rows at that moment and the row's caption.
QString progressText(int number, int count, const QString& caption);

// The wait after each file, brought into the range the options dialog allows: a hand-edited
// settings file may hold any number, and a negative one would wait practically for ever.
int transferWaitMs(int transWait);

// One transfer: every row copied to the destination folder, one at a time, in list order. The
// rows are counted afresh at each pass and the destination and the row are read at the moment of
// their copy, since the window takes commands while the run processes messages. A row whose
// name is no plain file name would put its copy outside the folder, and one longer than a medium
// holds would be cut: those passes fail like any failed copy. While a file is flushed to the medium the next one is
// already copied (its entry is made after the previous one's, so the order on the medium stays the list's); a file
// counts as copied, the bar moves and its wait begins only when its own flush has returned. The stop button and the end
// of the run wait for the flush in flight. Every folder written to is flushed on every way out of the run.
class TransferEngine {
public:
    TransferEngine(const TrackRows& rows, TransferView& view, TransferSeams seams);
    // Copies only these rows, in this order, counted as a run of their own (the list is held
    // meanwhile); by default every row.
    void onlyRows(std::vector<int> rows) { m_only = std::move(rows); }
    // Copies under numbered names (the row's place first); by default under the captions.
    void numberNames(bool numbered) { m_numbered = numbered; }
    // Returns the passes made, in order.
    std::vector<TransferPass> run(int transWait);

private:
    std::vector<int> m_only;
    bool m_numbered = false;
    const TrackRows& m_rows;
    TransferView& m_view;
    TransferSeams m_seams;
};
