#pragma once

#include <vector>

#include <QString>

#include "transfer/medium/OrderCheck.h"
#include "transfer/run/TransferPass.h"

// What the copies of a run say of their failures, in the program's words: the medium lost with the
// song in hand, the room run out, a copy that failed for a reason of its own.

// The first pass whose copy failed because the medium went out of reach; nullptr when none did.
const TransferPass* firstLostMedium(const std::vector<TransferPass>& passes);

// "02 Bravo.mp3 をコピーできません。メディアが見つかりません。"
QString lostMediumText(const TransferPass& pass);

// The rows of the report that did not arrive because the medium had no room left.
int noRoomCount(const std::vector<TransferPass>& passes, const OrderReport& report);
// The status bar's words for them, after the verdict: empty for none.
QString noRoomSentence(int count);

// The rows whose copy did not report success, each with a reason of its own where addCopyReasons
// knows none: what a run establishes when the folder cannot be read back.
RedRows failedPasses(const std::vector<TransferPass>& passes);
// The status bar's words for them: empty for none.
QString failedPassesSentence(int count);

// The red rows' reasons where a pass knows why its copy failed: no room, or the system's reason.
void addCopyReasons(RedRows& red, const std::vector<TransferPass>& passes);
