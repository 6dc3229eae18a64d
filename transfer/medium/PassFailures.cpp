/*
 * Explains failed copies from the error number each TransferPass carries, complementing the
 * verdict that OrderCheck draws from the folder itself. Some functions word a failure for the
 * status bar, others pick out the rows concerned. addCopyReasons comes last in the path: it
 * replaces reasons in a RedRows already filled, and adds no rows.
 */
#include "transfer/medium/PassFailures.h"

#include <cerrno>
#include <map>
#include <set>

#include "platform/text/SystemError.h"

namespace {

bool isNoRoom(int error)
{
    // A used-up disk quota is treated like a full medium.
    return error == ENOSPC || error == EDQUOT;
}

// The failures a reason of their own is worth giving for: a file of that name already there is
// the verdict's own case (same size: there; another size: not overwritten).
bool saysWhy(int error)
{
    return error != 0 && error != EEXIST;
}

} // namespace

const TransferPass* firstLostMedium(const std::vector<TransferPass>& passes)
{
    for (const TransferPass& pass : passes) {
        // The pointer leads into the caller's vector and is valid only as long as that is
        // unchanged.
        if (isOutOfReach(pass.error))
            return &pass;
    }
    return nullptr;
}

QString lostMediumText(const TransferPass& pass)
{
    return pass.name + QStringLiteral(" をコピーできません。") + platform::text::systemErrorText(pass.error);
}

int noRoomCount(const std::vector<TransferPass>& passes, const OrderReport& report)
{
    // A copy that ran out of room is counted only if the report also misses its row; a whole file
    // already there makes the failure irrelevant.
    const std::set<int> missing(report.notArrived.begin(), report.notArrived.end());
    int count = 0;
    for (const TransferPass& pass : passes) {
        if (isNoRoom(pass.error) && missing.count(pass.row))
            ++count;
    }
    return count;
}

QString noRoomSentence(int count)
{
    if (count == 0)
        return {};
    return QStringLiteral("そのうち%1個は、転送先の空き容量が足りなくなったため、転送できませんでした。").arg(count);
}

RedRows failedPasses(const std::vector<TransferPass>& passes)
{
    RedRows red;
    for (const TransferPass& pass : passes) {
        // A file of that name was there before: no copy failed.
        if (pass.copied || pass.error == EEXIST)
            continue;
        red.rows.push_back(pass.row);
        red.reasons.push_back(QStringLiteral("コピーできませんでした。"));
    }
    return red;
}

QString failedPassesSentence(int count)
{
    if (count == 0)
        return {};
    return QStringLiteral("リストのMP3ファイルのうち%1個は、コピーできませんでした（赤い行）。").arg(count);
}

void addCopyReasons(RedRows& red, const std::vector<TransferPass>& passes)
{
    std::map<int, int> errors;
    for (const TransferPass& pass : passes) {
        // EEXIST is left out, so the verdict's wording on a file of another size survives. If
        // several passes share a row, the last error wins.
        if (saysWhy(pass.error))
            errors[pass.row] = pass.error;
    }
    for (size_t i = 0; i < red.rows.size(); ++i) {
        const auto known = errors.find(red.rows[i]);
        if (known == errors.end())
            continue;
        if (isNoRoom(known->second)) {
            red.reasons[i] = QStringLiteral("転送先の空き容量が足りないため、転送できませんでした。");
        } else {
            QString reason = platform::text::systemErrorText(known->second);
            if (reason.endsWith(QStringLiteral("。")))
                reason.chop(1);
            red.reasons[i] = QStringLiteral("コピーできませんでした（%1）。").arg(reason);
        }
    }
}
