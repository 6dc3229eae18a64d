#pragma once

#include "app/Unit1.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAction>

#include "app/Startup.h"
#include "options/OptionsController.h"
#include "printing/PrintingController.h"
#include "support/Fixtures.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogHost.h"
#include "tracklist/TrackListController.h"
#include "tracklist/TrackRows.h"
#include "transfer/TransferController.h"
#include "transfer/TransferServices.h"

// The program's windows as start-up creates them, with the program file in a temporary folder,
// scripted dialogs and a recording shell. Settings written beforehand go to home->settingsFile().
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = std::make_unique<fixtures::ProgramHome>();
        ASSERT_TRUE(music.isValid());
    }

    // Creates the windows; call after writing any settings the test needs. The destination's
    // services are the live ones until the test replaces one of them in services.
    void start()
    {
        services = std::make_shared<TransferServices>(liveTransferServices());
        createWindows(services);
        form = Form1;
    }

    // Reaches a command as a user does: through its menu item or button, which must be enabled.
    void trigger(const char* name)
    {
        QAction* action = form->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    // A tagged MP3 file of 1,000 bytes of audio in the music folder.
    QString song(const QString& name)
    {
        const fixtures::Tag tag{"Title", "Artist", "Album", "2004", "", 3, 13};
        return fixtures::writeMp3(music.path(), name, 1000, &tag);
    }
    // The full paths of the list's rows, in list order.
    QStringList paths() const
    {
        QStringList out;
        for (int i = 0; i < form->Rows->count(); ++i)
            out << form->Rows->path(i);
        return out;
    }

    void TearDown() override
    {
        if (Form1) {
            // Closing would write settings; the tests that care close the window themselves.
            destroyWindows();
        }
        EXPECT_TRUE(dialogs.allAnswered()) << "a scripted answer was never asked for";
        home.reset();
    }

    ScriptedDialogHost dialogs;
    RecordingShell shell;
    std::unique_ptr<fixtures::ProgramHome> home;
    QTemporaryDir music;
    TForm1* form = nullptr;
    std::shared_ptr<TransferServices> services;
};
