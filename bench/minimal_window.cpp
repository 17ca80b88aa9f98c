// The least a Qt Widgets program like Orvella does before its window shows: a QMainWindow with a
// menu bar (whose text loads the fonts, as any window with text must) around a QListView over an
// empty model. Orvella's start-up time is measured beside this program's.
#include <QApplication>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringListModel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringListModel model;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()
        ->addMenu(QStringLiteral("&File"))
        ->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    auto *list = new QListView(&window);
    list->setModel(&model);
    window.setCentralWidget(list);
    window.show();
    return app.exec();
}
