// The desktop's answer to "which program opens this file", asked of xdg-mime (a stub on PATH here).
#include "platform/ui/Shell.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "support/Fixtures.h"

namespace {

TEST(DesktopShell, TheHandlerIsWhatXdgMimeSaysOrNothingWhenItCannotSay)
{
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // PATH is narrowed to the temporary folder, so an xdg-mime installed on the machine cannot
    // answer. The stubs still run, as they name /bin/sh by its full path and use only its
    // builtins.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    const QString song = fixtures::writeFile(bin.path(), QStringLiteral("a.mp3"), "x");
    // Exit code 0 without output is an answer, the empty string; exit code 4 or a program that is
    // not there is no answer, nullopt.
    const struct {
        const char* script; // nullptr: no xdg-mime at all
        std::optional<QString> handler;
    } cases[] = {
        {"#!/bin/sh\necho vlc.desktop\n", QStringLiteral("vlc.desktop")},
        {"#!/bin/sh\nexit 0\n", QString()},
        {"#!/bin/sh\nexit 4\n", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script ? c.script : "none");
        const QString stub = bin.path() + QStringLiteral("/xdg-mime");
        // Without this the last case would still find the stub of the case before it.
        QFile::remove(stub);
        if (c.script) {
            fixtures::writeFile(bin.path(), QStringLiteral("xdg-mime"), c.script);
            QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        EXPECT_EQ(platform::ui::shell().handlerOf(song), c.handler);
    }
    qputenv("PATH", path);
}

} // namespace
