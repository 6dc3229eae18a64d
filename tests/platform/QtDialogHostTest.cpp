// The real dialogs, answered by clicking their own buttons.
#include "platform/ui/QtDialogHost.h"

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/QtPrinters.h"

namespace {

// Clicks the button of the open modal dialog that has role.
void answerModal(QDialogButtonBox::ButtonRole role, QString* fontShown)
{
    QTimer::singleShot(0, [role, fontShown] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        if (auto* fonts = dialog->findChild<QFontDialog*>())
            *fontShown = fonts->currentFont().family();
        for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            if (dialog->findChild<QDialogButtonBox*>()->buttonRole(button) == role)
                button->click();
        }
    });
}

TEST(QtDialogHost, AFontConfirmedUnchangedKeepsItsName)
{
    platform::ui::QtDialogHost host;
    platform::ui::FontChoice choice;
    choice.font = QFont(QStringLiteral("ＭＳ 明朝"));
    choice.font.setPointSize(12);
    choice.color = QColor(255, 0, 255);
    QString shown;
    answerModal(QDialogButtonBox::AcceptRole, &shown);
    ASSERT_TRUE(host.chooseFont(choice));
    EXPECT_EQ(shown, QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family()) << "opens on the font the name stands for";
    EXPECT_EQ(choice.font.family(), QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(choice.font.pointSize(), 12);
    EXPECT_EQ(choice.color, QColor(255, 0, 255));

    answerModal(QDialogButtonBox::RejectRole, &shown);
    EXPECT_FALSE(host.chooseFont(choice));
    EXPECT_EQ(choice.font.family(), QStringLiteral("ＭＳ 明朝"));
}

// A path that looks like markup is shown as written, and its line break stays a line break.
TEST(QtDialogHost, AMessageShowsItsTextAsItIs)
{
    platform::ui::QtDialogHost host;
    platform::ui::MessageRequest request;
    request.caption = QStringLiteral("エラー");
    request.text = QStringLiteral("/music/<b>Best</b>.mp3\nは存在しません。");
    request.type = platform::ui::MsgDlgType::Error;
    QString shownFormat;
    QTimer::singleShot(0, [&shownFormat] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownFormat = box->textFormat() == Qt::PlainText ? QStringLiteral("plain") : QStringLiteral("other");
        box->findChild<QDialogButtonBox*>()->buttons().constFirst()->click();
    });
    EXPECT_EQ(host.message(request), platform::ui::ModalResult::Ok);
    EXPECT_EQ(shownFormat, QStringLiteral("plain"));
}

// A question whose はい cannot be undone: Enter gives いいえ, Esc and the close box キャンセル; each
// button gives its own result.
TEST(QtDialogHost, AYesNoCancelQuestionDefaultsToTheMilderAnswer)
{
    platform::ui::QtDialogHost host;
    platform::ui::MessageRequest request;
    request.caption = QStringLiteral("確認");
    request.text = QStringLiteral("削除しますか？");
    request.type = platform::ui::MsgDlgType::Confirmation;
    request.buttons = platform::ui::mbYes | platform::ui::mbNo | platform::ui::mbCancel;
    const auto pressing = [&](const std::function<void(QMessageBox&)>& press) {
        QTimer::singleShot(0, [press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            press(*box);
        });
        return host.message(request);
    };
    const auto key = [](int k) {
        return [k](QMessageBox& box) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QApplication::sendEvent(box.focusWidget() ? box.focusWidget() : &box, &press);
        };
    };
    const auto button = [](const QString& text) {
        return [text](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons()) {
                if (b->text() == text)
                    b->click();
            }
        };
    };
    EXPECT_EQ(pressing(key(Qt::Key_Return)), platform::ui::ModalResult::No);
    EXPECT_EQ(pressing(key(Qt::Key_Escape)), platform::ui::ModalResult::Cancel);
    EXPECT_EQ(pressing([](QMessageBox& box) { box.close(); }), platform::ui::ModalResult::Cancel);
    EXPECT_EQ(pressing(button(QStringLiteral("はい"))), platform::ui::ModalResult::Yes);
    EXPECT_EQ(pressing(button(QStringLiteral("いいえ"))), platform::ui::ModalResult::No);
    EXPECT_EQ(pressing(button(QStringLiteral("キャンセル"))), platform::ui::ModalResult::Cancel);
}

} // namespace

namespace {

// The save dialog of a playlist: a name typed without an extension gets the chosen filter's.
TEST(QtDialogHostSave, ANameWithoutExtensionGetsTheChosenFilters)
{
    QTemporaryDir dir;
    platform::ui::QtDialogHost host;
    platform::ui::FileDialogRequest request;
    request.filter = QStringLiteral("M3U8 プレイリスト (*.m3u8)|*.m3u8|M3U プレイリスト (*.m3u)|*.m3u");
    request.initialDir = dir.path();
    request.defaultExt = QStringLiteral("m3u8");
    request.extensionFromFilter = true;
    const struct {
        int filter;
        const char* typed;
        const char* saved;
    } cases[] = {{1, "mix", "mix.m3u"}, {0, "mix", "mix.m3u8"}, {1, "mix.txt", "mix.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->selectNameFilter(dialog->nameFilters().at(c.filter));
            dialog->selectFile(QString::fromUtf8(c.typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_EQ(host.saveFile(request), dir.path() + QLatin1Char('/') + QString::fromUtf8(c.saved));
    }
}

} // namespace

namespace {

// Changing the filter of a save dialog puts the filter's own extension on the name, never a
// pattern; every filter still matches names of any case.
TEST(QtDialogHostSave, FiltersKeepTheirExtensionsAsWritten)
{
    EXPECT_EQ(platform::ui::qtNameFilters(QStringLiteral("M3U プレイリスト (*.m3u)|*.m3u|すべてのファイル (*)|*")),
              (QStringList{QStringLiteral("M3U プレイリスト (*.m3u) (*.m3u *.[mM]3[uU])"),
                           QStringLiteral("すべてのファイル (*) (*)")}));
}

} // namespace

namespace {

// With no window of ours active (an error from a timer, the program in the background), a box
// still belongs to the program's window.
TEST(QtDialogHostParent, ABoxWithoutAnActiveWindowBelongsToTheMainWindow)
{
    QMainWindow main;
    main.show();
    QApplication::setActiveWindow(nullptr);
    platform::ui::QtDialogHost host;
    platform::ui::MessageRequest request;
    request.caption = QStringLiteral("エラー");
    request.text = QStringLiteral("x");
    request.type = platform::ui::MsgDlgType::Error;
    QWidget* parent = nullptr;
    QTimer::singleShot(0, [&parent] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        box->findChild<QDialogButtonBox*>()->buttons().constFirst()->click();
    });
    host.message(request);
    EXPECT_EQ(parent, &main);
}

} // namespace
