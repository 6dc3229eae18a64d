// Prints the type Qt's MIME database gives each file named on the command line, one a line: how a
// Qt desktop (KDE's file manager among them) types the files the package check makes.
#include <cstdio>

#include <QCoreApplication>
#include <QMimeDatabase>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QMimeDatabase types;
    for (const QString& file : QCoreApplication::arguments().mid(1))
        std::printf("%s\n", qPrintable(types.mimeTypeForFile(file).name()));
    return 0;
}
