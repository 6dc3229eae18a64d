#include "transfer/MediumVerdict.h"

#include <algorithm>

#include "options/Options.h"
#include "platform/fs/PathParts.h"
#include "platform/text/SystemError.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/TrackRows.h"
#include "transfer/CommandContext.h"
#include "transfer/medium/CutShort.h"
#include "transfer/medium/MediumPlaylist.h"
#include "transfer/medium/PassFailures.h"

MediumVerdict::MediumVerdict(CommandContext& context, Announce announce)
    : m_context(context), m_announce(std::move(announce))
{
}

std::vector<TransferPass> MediumVerdict::allRows(const std::vector<TransferPass>& passes) const
{
    const TrackRows& rows = m_context.rows;
    std::vector<TransferPass> all;
    size_t next = 0;
    for (int row = 0; row < rows.count(); ++row) {
        while (next < passes.size() && passes[next].row < row)
            ++next;
        if (next < passes.size() && passes[next].row == row)
            all.push_back(passes[next]);
        else
            all.push_back({row, m_context.folder(), rows.row(row).caption, rows.path(row), false});
    }
    return all;
}

bool MediumVerdict::judgesAnotherFolder(const QString& folder) const
{
    return !m_folder.isEmpty() && folder != m_folder;
}

void MediumVerdict::judgeNow()
{
    m_folder = m_context.folder();
    refresh(Why::Anyway);
}

OrderCheckSeams MediumVerdict::lookingAt(const QString& folder)
{
    const OrderCheckSeams& seams = m_context.services().orderCheck;
    OrderCheckSeams looking = seams;
    // On some drivers each look at a file reads the whole folder: a file's size is looked at once
    // while the folder's names stay as they were.
    const QString prefix = platform::fs::includeTrailingPathDelimiter(folder);
    looking.size = [this, &seams, prefix](const QString& path) {
        if (!path.startsWith(prefix))
            return seams.size(path);
        const auto known = m_sizes.find(path);
        if (known != m_sizes.end())
            return known->second;
        const std::int64_t size = seams.size(path);
        m_sizes.emplace(path, size);
        return size;
    };
    return looking;
}

void MediumVerdict::refresh(Why why)
{
    if (m_folder.isEmpty())
        return;
    const OrderCheckSeams& seams = m_context.services().orderCheck;
    const QString folder = m_context.folder();
    // One look at the folder tells whether anything changed: only then is every song looked at
    // again.
    const FolderNames now = seams.list(folder);
    const bool unchanged = folder == m_folder && now.error == 0 && now.names == m_names;
    if (why == Why::FolderMayHaveChanged && unchanged)
        return;
    if (!unchanged || why == Why::Anyway)
        m_sizes.clear();
    OrderCheckSeams looking = lookingAt(folder);
    // The check reads the folder as that look found it, not a second time.
    looking.list = [&seams, &folder, &now](const QString& listed) {
        return listed == folder ? now : seams.list(listed);
    };
    const OrderReport report = checkOrder(allRows({}), looking);
    m_folder = folder;
    m_names = now.names;
    m_announce(verdictInBrief(report), orderSentence(report, OrderRemedy::Update));
    // The red rows follow the medium as it is now; a folder that cannot be read reddens none.
    RedRows redRows = redRowsOf(report);
    m_context.rows.markNotArrived(redRows.rows, redRows.reasons);
}

void MediumVerdict::show(const std::vector<TransferPass>& passes, OrderRemedy remedy, const QString& note)
{
    const OrderCheckSeams& seams = m_context.services().orderCheck;
    const QString folder = m_context.folder();
    // A command has just changed the medium: every file is looked at anew.
    m_sizes.clear();
    const OrderReport report = checkOrder(allRows(passes), lookingAt(folder));
    RedRows redRows = redRowsOf(report);
    addCopyReasons(redRows, passes);
    for (size_t i = 0; i < redRows.rows.size(); ++i) {
        if (std::find(m_cutShortKept.begin(), m_cutShortKept.end(), redRows.rows[i]) != m_cutShortKept.end())
            redRows.reasons[i] = QStringLiteral("転送先のファイルは途中で切れています（コピーし直していません）。");
    }
    m_cutShortKept.clear();
    QString sentence = note + orderSentence(report, remedy);
    if (!report.unreadableError)
        sentence += noRoomSentence(noRoomCount(passes, report));
    // The playlist comes after the songs, so it never takes an entry among them.
    if (m_context.options.isWritePlaylist) {
        const QString name = mediumPlaylistName(folder);
        if (writeMediumPlaylist(folder, songsInFolder(report, folder)))
            sentence += QStringLiteral("プレイリスト %1 を書きました。").arg(name);
        else
            sentence += QStringLiteral("プレイリスト %1 を書けませんでした。").arg(name);
    }
    m_context.reports.statusMessage(sentence);
    m_folder = folder;
    // The names the check read, unless the playlist has been written among them since.
    const auto listed = report.listed.find(folder);
    m_names =
        listed != report.listed.end() && !m_context.options.isWritePlaylist ? listed->second : seams.list(folder).names;
    m_announce(verdictInBrief(report), sentence);
    m_context.rows.markNotArrived(redRows.rows, redRows.reasons);
}

void MediumVerdict::offerCutShortSongs(const QString& destination)
{
    m_cutShortKept.clear();
    const CutShortSongs cut =
        findCutShortSongs(m_context.rows, destination, m_context.services().orderCheck.keepsEntryOrder(destination));
    if (cut.rows.empty())
        return;
    if (platform::ui::MessageDlg(cutShortQuestion(cut), platform::ui::MsgDlgType::Confirmation,
                                 platform::ui::mbYes | platform::ui::mbNo)
        != platform::ui::ModalResult::Yes) {
        m_cutShortKept = cut.rows;
        return;
    }
    int error = 0;
    platform::ui::runExcludingUserInput([&] { error = removeCutShortSongs(destination, cut); });
    if (error)
        sayError(QStringLiteral("途中までの曲を削除できません。\n") + platform::text::systemErrorText(error));
}
