// Renders the program's scalable icon to the PNG sizes of the desktop's icon theme, at build time,
// with the same SVG renderer the program uses.
//   norva_icon_pngs ICON.svg OUTDIR SIZE...   writes OUTDIR/SIZExSIZE/norva.png
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: norva_icon_pngs ICON.svg OUTDIR SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "norva_icon_pngs: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        painter.end();
        const QString folder = out + QStringLiteral("/%1x%1").arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/norva.png"))) {
            std::fprintf(stderr, "norva_icon_pngs: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
