/*
 * Checks where the program keeps its settings: beside its own file, or in a norva folder under the
 * XDG configuration folder. The answer depends on the program's file name and on environment
 * variables, which are shared by the whole process. The tests therefore change them, ask, and put
 * them back, so that later tests see the old state.
 */
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/Application.h"
#include "support/Fixtures.h"

namespace {

// Sets an environment variable for the length of a test.
class ScopedEnv {
public:
    // The old value is read before the body overwrites it. qgetenv returns an empty value both for
    // an unset variable and for an empty one, so m_had keeps the difference for the destructor.
    ScopedEnv(const char* name, const QByteArray& value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Just the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* m_name;
    QByteArray m_old;
    bool m_had;
};

TEST(ProgramFolder, BesideAWritableProgramFile)
{
    const fixtures::ProgramHome home;
    EXPECT_EQ(platform::programFolder(), home.path() + QLatin1Char('/'));
    EXPECT_EQ(platform::settingsFileName(), home.settingsFile());
    EXPECT_EQ(platform::programCompanionFile(QStringLiteral(".m3u")), home.path() + QStringLiteral("/norva.m3u"));
}

// An installed program's folder cannot be written (tested here with a folder that is not there,
// since permissions do not stop the root user CI runs as).
TEST(ProgramFolder, FallsBackToTheXdgConfigFolder)
{
    QTemporaryDir config;
    // The name is restored by hand at the end. The checks in between are EXPECTs, because a
    // failing ASSERT would return early and leave the changed name to later tests.
    const QString before = platform::Application::exeName();
    platform::Application::setExeName(config.path() + QStringLiteral("/usr/bin/norva"));
    {
        // The block ends this setting before the loop below makes its own.
        const ScopedEnv xdg("XDG_CONFIG_HOME", QFile::encodeName(config.path() + QStringLiteral("/cfg")));
        EXPECT_EQ(platform::programFolder(), config.path() + QStringLiteral("/cfg/norva/"));
        EXPECT_TRUE(QDir(config.path() + QStringLiteral("/cfg/norva")).exists()) << "the folder is made";
        EXPECT_EQ(platform::settingsFileName(), config.path() + QStringLiteral("/cfg/norva/norva.ini"));
    }
    // A relative or empty XDG_CONFIG_HOME counts as not set, and the folder is then .config under
    // HOME.
    for (const QByteArray& ignored : {QByteArray("relative/cfg"), QByteArray()}) {
        const ScopedEnv home("HOME", QFile::encodeName(config.path() + QStringLiteral("/home")));
        const ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(platform::programFolder(), config.path() + QStringLiteral("/home/.config/norva/"))
            << ignored.constData();
    }
    platform::Application::setExeName(before);
}

// The root user can write to /usr/bin; an installed program still keeps nothing there.
TEST(ProgramFolder, AProgramInTheSystemsFoldersKeepsNothingBesideItself)
{
    QTemporaryDir config;
    const QString before = platform::Application::exeName();
    const ScopedEnv xdg("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    // Here the location alone decides, whether or not the folder can be written to.
    for (const char* exe : {"/usr/bin/norva", "/usr/local/bin/norva", "/bin/norva"}) {
        platform::Application::setExeName(QString::fromLatin1(exe));
        EXPECT_EQ(platform::settingsFileName(), config.path() + QStringLiteral("/norva/norva.ini")) << exe;
        EXPECT_TRUE(platform::programFolderIsHidden()) << exe;
    }
    platform::Application::setExeName(before);
}

} // namespace
