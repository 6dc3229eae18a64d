#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "Version.h"
#include "platform/text/AnsiWidth.h"
#include "platform/ui/Fonts.h"

namespace {

// The options QGuiApplication and QApplication take from the command line themselves, and whether
// each takes a value. Known here so that they are not unknown options and their values no files.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"display", true},         {"name", true},
    {"style", true},           {"stylesheet", true},
    {"session", true},         {"qmljsdebugger", true},
    {"reverse", false},        {"widgetcount", false},
    {"nograb", false},         {"dograb", false},
    {"sync", false},
};

void print(FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Qt lines the descriptions up by characters; a terminal shows a Japanese character two columns
// wide. The option and argument lines ("  name  description") are lined up again by columns.
QString alignedByColumns(const QString& help)
{
    struct Entry {
        qsizetype line;
        QString name;
        QString description;
    };
    QStringList lines = help.split(QLatin1Char('\n'));
    std::vector<Entry> entries;
    int width = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const qsizetype gap = line.indexOf(QStringLiteral("  "), 2);
        if (!line.startsWith(QStringLiteral("  ")) || line.at(2).isSpace() || gap < 0)
            continue;
        entries.push_back({i, line.mid(2, gap - 2), line.mid(gap).trimmed()});
        width = std::max(width, platform::text::ansiWidth(entries.back().name));
    }
    for (const Entry& entry : entries)
        lines[entry.line] = QStringLiteral("  ") + entry.name
                            + QString(width - platform::text::ansiWidth(entry.name) + 2, QLatin1Char(' '))
                            + entry.description;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

CommandLine readCommandLine(int argc, char** argv)
{
    // A core application only: it reads the arguments and loads Qt's Japanese texts for the help
    // and the errors, and needs no display. It is gone before the program's own starts.
    QCoreApplication reading(argc, argv);
    platform::ui::installJapaneseQtTexts();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral("ノルヴァ — MP3ファイルをリストの順にメディアへ転送します。"));
    // Qt's own help option explains itself in English; this one says the same in Japanese.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("使い方を表示して終了します。"));
    parser.addOption(help);
    QCommandLineOption helpAll(QStringLiteral("help-all"));
    helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(helpAll);
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("バージョン情報を表示して終了します。"));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("ファイル"),
                                 QStringLiteral("追加するMP3、読み込むリスト(*.mpl)やプレイリスト。"),
                                 QStringLiteral("[ファイル...]"));
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("値"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QStringLiteral("norva: ") + parser.errorText() + QLatin1Char('\n'));
        line.exitCode = 1;
    } else if (parser.isSet(version)) {
        print(stdout, QStringLiteral("ノルヴァ ") + QStringLiteral(NORVA_VERSION) + QLatin1Char('\n'));
        line.exitCode = 0;
    } else if (parser.isSet(help) || parser.isSet(helpAll)) {
        // Qt names the program as it was started, path and all; the usage line names the command.
        QString text = parser.helpText();
        const QString started = QCoreApplication::arguments().constFirst();
        const qsizetype at = text.indexOf(started);
        if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
            text.replace(at, started.size(), QFileInfo(started).fileName());
        print(stdout, alignedByColumns(text));
        line.exitCode = 0;
    } else {
        line.files = parser.positionalArguments();
    }
    return line;
}
