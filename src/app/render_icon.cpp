// Writes the application icon to the PNG file named on the command line, at the 48 by 48 pixels
// desktops look for, so the installed program shows the same icon as its windows.
#include "ui/app_icon.h"

#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_icon FILE.png\n");
        return 2;
    }
    const QPixmap pixmap = appIcon().pixmap(48, 48);
    if (pixmap.size() != QSize(48, 48) || !pixmap.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
