/*
 * Checks the text of error boxes, the guard around a handler and the captions of message boxes,
 * with a scripted host in place of real dialogs. The host is not passed to guarded or MessageDlg,
 * so it must exist and hold its answers before the call; afterwards asked() gives the requests in
 * call order.
 */
#include "platform/ui/ErrorGuard.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "platform/ui/MessageDlg.h"
#include "support/ScriptedDialogHost.h"

using namespace platform::ui;

TEST(ErrorGuard, AppendsAFullStopByTheOriginalRule)
{
    EXPECT_EQ(errorBoxText(QStringLiteral("ファイル /x は開けません")), QStringLiteral("ファイル /x は開けません."));
    EXPECT_EQ(errorBoxText(QStringLiteral("done.")), QStringLiteral("done."));
    // A hyphen, a space and the full stop itself, codes 0x2D, 0x20 and 0x2E, get nothing added,
    // while the kana above does.
    EXPECT_EQ(errorBoxText(QStringLiteral("stop-")), QStringLiteral("stop-"));
    EXPECT_EQ(errorBoxText(QStringLiteral("a b ")), QStringLiteral("a b "));
    EXPECT_EQ(errorBoxText(QString()), QString());
}

TEST(ErrorGuard, EndsTheHandlerAndShowsTheStandardErrorBox)
{
    ScriptedDialogHost dialogs;
    dialogs.answerMessage(ModalResult::Ok);
    // What the handler did before the error stays done, and the guard returns normally.
    int done = 0;
    guarded([&] {
        ++done;
        throw platform::FileOpenError(QStringLiteral("/music/a.mp3"));
    });
    EXPECT_EQ(done, 1);
    // Ends the test if no box was asked for, since asked()[0] would then not exist.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    const MessageRequest& box = dialogs.asked()[0].message;
    // The guard sets its own caption: MessageDlg with the same Error type is headed エラー.
    EXPECT_EQ(box.caption, QStringLiteral("ノルヴァ"));
    EXPECT_EQ(box.text, QStringLiteral("ファイル /music/a.mp3 は開けません."));
    EXPECT_EQ(box.type, MsgDlgType::Error);
    EXPECT_EQ(box.buttons, mbOK);
}

TEST(ErrorGuard, OtherErrorsAreCaughtToo)
{
    ScriptedDialogHost dialogs;
    dialogs.answerMessage(ModalResult::Ok);
    dialogs.answerMessage(ModalResult::Ok);
    guarded([] { throw std::runtime_error("boom"); });
    guarded([] { throw 42; });
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].message.text, QStringLiteral("boom."));
    // A thrown int carries no message, so the text is empty, and an empty text gets no full stop.
    EXPECT_EQ(dialogs.asked()[1].message.text, QString());
}

TEST(MessageDlg, CaptionsFollowTheType)
{
    ScriptedDialogHost dialogs;
    dialogs.answerMessage(ModalResult::Cancel);
    dialogs.answerMessage(ModalResult::Ok);
    EXPECT_EQ(MessageDlg(QStringLiteral("q"), MsgDlgType::Confirmation, mbOK | mbCancel), ModalResult::Cancel);
    EXPECT_EQ(MessageDlg(QStringLiteral("e"), MsgDlgType::Error, mbOK), ModalResult::Ok);
    EXPECT_EQ(dialogs.asked()[0].message.caption, QStringLiteral("確認"));
    EXPECT_EQ(dialogs.asked()[0].message.buttons, mbOK | mbCancel);
    EXPECT_EQ(dialogs.asked()[1].message.caption, QStringLiteral("エラー"));
}
