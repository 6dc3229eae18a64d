#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "transfer/medium/OrderCheck.h"

class CommandContext;

// The whole folder judged against the list: after each command that ends in a verdict (the status
// bar's sentence, the red rows with their reasons, the destination's playlist), and again while
// the verdict stays in sight, whenever the folder may have changed. Songs an earlier run left cut
// short are offered here before a run, and those the user keeps are named by the next verdict.
class MediumVerdict {
public:
    // announce: the verdict in brief and in full, judged anew; settles is false where the folder
    // could not be read or is not there, and the verdict withdraws nothing said before.
    using Announce = std::function<void(const QString& brief, const QString& sentence, bool settles)>;
    MediumVerdict(CommandContext& context, Announce announce);

    // Judges the whole folder after a command: the status bar's sentence (after note) and the red
    // rows. passes are the rows this command copied.
    void show(const std::vector<TransferPass>& passes, OrderRemedy remedy, const QString& note);
    // Why the folder is judged again, once a command has judged it.
    enum class Why {
        FolderMayHaveChanged, // the window came back, the folder field changed: judged only when its names did
        ListChanged,          // the list's rows changed: judged against them, the medium's sizes looked at
                              // anew only where its names changed
        Anyway,               // judged whole, every file looked at
    };
    void refresh(Why why);
    // Judges the destination now, whether or not a command has judged it before. After songs were
    // deleted from it, its playlist (where the option wants one) names the songs left, or goes
    // when none is left.
    void judgeNow(bool songsDeleted = false);
    // A verdict is in sight, and of another folder than this one.
    bool judgesAnotherFolder(const QString& folder) const;

    // Songs an earlier run left cut short in destination are offered once to be copied again:
    // はい removes those files alone, so that the copy writes them whole; いいえ keeps them, and
    // the verdict names them.
    void offerCutShortSongs(const QString& destination);

private:
    // Every row of the list, where passes copied it or else in the folder as it is now.
    std::vector<TransferPass> allRows(const std::vector<TransferPass>& passes) const;
    // The check's seams with the sizes of folder's files kept from one judgement to the next while
    // its names stay the same.
    OrderCheckSeams lookingAt(const QString& folder);
    // Judges the folder as refresh says; the report, unless nothing was judged.
    std::optional<OrderReport> judge(Why why);
    // Brings the folder's playlist in step with the songs the report finds there.
    void rewritePlaylist(const OrderReport& report, const QString& folder);
    // Marks the red rows and keeps them, to be found again while the folder cannot be read.
    void mark(const RedRows& redRows);
    // For a folder that cannot be read or is not there: the marks the last judgement made stay
    // (put back on their songs after a change of the list), unless it judged another folder.
    void keepOrDropMarks(bool anotherFolder);
    // Gives the red rows whose file in folder is the start of their song the reason that says so.
    void nameCutShortSongs(RedRows& redRows, const QString& folder, bool caseless) const;

    CommandContext& m_context;
    Announce m_announce;
    std::vector<int> m_cutShortKept;         // rows whose cut-short file the user kept, for the verdict
    QString m_folder;                        // the folder the verdict in sight judges; empty: none yet
    QStringList m_names;                     // that folder's names when it was judged
    std::map<QString, std::int64_t> m_sizes; // sizes of its files then, by path
    std::map<QString, QString> m_marks;      // the red rows the last judgement made: their reasons by song
};
