#include "transfer/MediumVerdict.h"

#include <algorithm>
#include <cerrno>

#include "options/Options.h"
#include "platform/fs/PathParts.h"
#include "platform/text/SystemError.h"
#include "platform/ui/MessageDlg.h"
#include "platform/ui/WaitLoop.h"
#include "tracklist/MediumNames.h"
#include "tracklist/TrackRows.h"
#include "transfer/CommandContext.h"
#include "transfer/medium/CutShort.h"
#include "transfer/medium/MediumPlaylist.h"
#include "transfer/medium/PassFailures.h"

namespace {

QString cutShortReason()
{
    return QStringLiteral("転送先のファイルは途中で切れています（コピーし直していません）。");
}

} // namespace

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
            all.push_back({row, m_context.folder(), mediumName(rows, row, m_context.options.isNumberNames),
                           rows.path(row), false, 0, rows.row(row).caption});
    }
    return all;
}

bool MediumVerdict::judgesAnotherFolder(const QString& folder) const
{
    return !m_folder.isEmpty() && folder != m_folder;
}

void MediumVerdict::judgeNow(bool songsDeleted)
{
    m_folder = m_context.folder();
    const std::optional<OrderReport> report = judge(Why::Anyway);
    if (songsDeleted && report && !report->unreadableError && m_context.options.isWritePlaylist)
        rewritePlaylist(*report, m_folder);
}

void MediumVerdict::rewritePlaylist(const OrderReport& report, const QString& folder)
{
    const QString name = mediumPlaylistName(folder);
    if (name.isEmpty())
        return;
    const QStringList songs = songsInFolder(report, folder);
    QString sentence;
    if (!songs.isEmpty()) {
        sentence = writeMediumPlaylist(folder, songs)
                       ? QStringLiteral("プレイリスト %1 を書きました。").arg(name)
                       : QStringLiteral("プレイリスト %1 を書けませんでした。").arg(name);
    } else {
        // No song of the list is left: a playlist naming gone songs would only mislead a player.
        const int error = removeMediumPlaylist(folder);
        if (error == ENOENT)
            return;
        sentence = error == 0 ? QStringLiteral("プレイリスト %1 を削除しました。").arg(name)
                              : QStringLiteral("プレイリスト %1 を削除できませんでした。").arg(name);
    }
    m_context.reports.statusMessage(sentence);
    m_names = m_context.services().orderCheck.list(folder).names;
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
    judge(why);
}

std::optional<OrderReport> MediumVerdict::judge(Why why)
{
    if (m_folder.isEmpty())
        return std::nullopt;
    const OrderCheckSeams& seams = m_context.services().orderCheck;
    const QString folder = m_context.folder();
    // One look at the folder tells whether anything changed: only then is every song looked at
    // again.
    const FolderNames now = seams.list(folder);
    const bool unchanged = folder == m_folder && now.error == 0 && now.names == m_names;
    if (why == Why::FolderMayHaveChanged && unchanged)
        return std::nullopt;
    if (!unchanged || why == Why::Anyway)
        m_sizes.clear();
    // A folder that is not there (its medium taken out, the field naming no folder) is judged
    // neither way: no row turns red for it, and what a command found of it stays in sight.
    if (now.error == ENOENT || now.error == ENOTDIR) {
        keepOrDropMarks(folder != m_folder);
        m_folder = folder;
        m_names.clear();
        m_announce(QStringLiteral("転送先のフォルダがありません"),
                   QStringLiteral("転送先のフォルダ %1 がありません。").arg(folder), false);
        return std::nullopt;
    }
    OrderCheckSeams looking = lookingAt(folder);
    // The check reads the folder as that look found it, not a second time.
    looking.list = [&seams, &folder, &now](const QString& listed) {
        return listed == folder ? now : seams.list(listed);
    };
    const OrderReport report = checkOrder(allRows({}), looking, m_context.options.isNumberNames);
    const bool another = folder != m_folder;
    m_folder = folder;
    m_names = now.names;
    m_announce(verdictInBrief(report), orderSentence(report, OrderRemedy::Update), !report.unreadableError);
    // A folder that cannot be read withdraws nothing a command established of it: its red rows
    // stay until the medium can be read again.
    if (report.unreadableError) {
        keepOrDropMarks(another);
        return report;
    }
    // The red rows follow the medium as it is now.
    RedRows redRows = redRowsOf(report);
    if (!report.otherSizeRows.empty())
        nameCutShortSongs(redRows, folder, seams.keepsEntryOrder(folder));
    mark(redRows);
    return report;
}

void MediumVerdict::show(const std::vector<TransferPass>& passes, OrderRemedy remedy, const QString& note)
{
    const OrderCheckSeams& seams = m_context.services().orderCheck;
    const QString folder = m_context.folder();
    // A command has just changed the medium: every file is looked at anew.
    m_sizes.clear();
    const OrderReport report = checkOrder(allRows(passes), lookingAt(folder), m_context.options.isNumberNames);
    // Where the folder cannot be read, the run's own facts stand: the rows whose copy failed.
    RedRows redRows = report.unreadableError ? failedPasses(passes) : redRowsOf(report);
    addCopyReasons(redRows, passes);
    for (size_t i = 0; i < redRows.rows.size(); ++i) {
        if (std::find(m_cutShortKept.begin(), m_cutShortKept.end(), redRows.rows[i]) != m_cutShortKept.end())
            redRows.reasons[i] = cutShortReason();
    }
    m_cutShortKept.clear();
    QString sentence = note + orderSentence(report, remedy);
    if (!report.unreadableError)
        sentence += noRoomSentence(noRoomCount(passes, report));
    else
        sentence += failedPassesSentence(static_cast<int>(redRows.rows.size()));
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
    m_announce(verdictInBrief(report), sentence, true);
    mark(redRows);
}

namespace {

// A row's song: its caption and its source, which a change of the list leaves as they were.
QString songKey(const TrackRows& rows, int row)
{
    return rows.path(row) + QChar(0) + rows.row(row).caption;
}

} // namespace

void MediumVerdict::mark(const RedRows& redRows)
{
    m_context.rows.markNotArrived(redRows.rows, redRows.reasons);
    m_marks.clear();
    for (size_t i = 0; i < redRows.rows.size(); ++i) {
        const int row = redRows.rows[i];
        if (row >= 0 && row < m_context.rows.count())
            m_marks.emplace(songKey(m_context.rows, row), redRows.reasons[i]);
    }
}

void MediumVerdict::keepOrDropMarks(bool anotherFolder)
{
    if (anotherFolder)
        m_marks.clear();
    // A change of the list clears the marks: the rows the last judgement found are found again by
    // their song, wherever they stand now.
    RedRows again;
    for (int row = 0; row < m_context.rows.count() && !m_marks.empty(); ++row) {
        const auto known = m_marks.find(songKey(m_context.rows, row));
        if (known != m_marks.end()) {
            again.rows.push_back(row);
            again.reasons.push_back(known->second);
        }
    }
    m_context.rows.markNotArrived(again.rows, again.reasons);
}

void MediumVerdict::nameCutShortSongs(RedRows& redRows, const QString& folder, bool caseless) const
{
    // A file of the row's name and another size is said to be cut short where it is: the start of
    // the row's song, as the question before the run called it.
    const CutShortSongs cut = findCutShortSongs(m_context.rows, folder, caseless, m_context.options.isNumberNames);
    for (size_t i = 0; i < redRows.rows.size(); ++i) {
        if (std::find(cut.rows.begin(), cut.rows.end(), redRows.rows[i]) != cut.rows.end())
            redRows.reasons[i] = cutShortReason();
    }
}

void MediumVerdict::offerCutShortSongs(const QString& destination)
{
    m_cutShortKept.clear();
    const CutShortSongs cut =
        findCutShortSongs(m_context.rows, destination, m_context.services().orderCheck.keepsEntryOrder(destination),
                          m_context.options.isNumberNames);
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
