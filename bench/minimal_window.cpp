// The least a Qt Widgets program like Orvella does before its window shows: a QMainWindow around a
// QListView over an empty model. Orvella's start-up time is measured beside this program's.
#include <QApplication>
#include <QListView>
#include <QMainWindow>
#include <QStringListModel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringListModel model;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto *list = new QListView(&window);
    list->setModel(&model);
    window.setCentralWidget(list);
    window.show();
    return app.exec();
}
