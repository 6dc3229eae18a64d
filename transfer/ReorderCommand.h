#pragma once

#include <QString>

#include "transfer/reorder/Reorder.h"

class CommandContext;
class MediumVerdict;
class ProgressWindow;

// 転送先をリストの順に並べ直す: puts the destination back in list order by moving directory
// entries, not data, under the progress dialog; the update ends with the same moves.
class ReorderCommand {
public:
    ReorderCommand(CommandContext& context, MediumVerdict& verdict);
    void N15Click();

    // The reorder's moves under the progress window, each off the GUI thread.
    ReorderResult reorderUnder(ProgressWindow& window, const QString& destination);
    // The list's songs in the destination, each to come back under its name on the medium.
    FindListSongs listSongsHere(const QString& destination) const;

private:
    // How many songs the reorder would give new names.
    int renamesAt(const QString& destination) const;

    CommandContext& m_context;
    MediumVerdict& m_verdict;
};
