#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "support/Fixtures.h"
#include "support/ScriptedDialogHost.h"

// The program's windows as start-up creates them, with the program file in a temporary folder,
// scripted dialogs and a recording shell. Settings written beforehand go to home->settingsFile().
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = std::make_unique<fixtures::ProgramHome>();
        ASSERT_TRUE(music.isValid());
    }

    // Creates the windows; call after writing any settings the test needs.
    void start()
    {
        createWindows();
        form = Form1;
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
};
