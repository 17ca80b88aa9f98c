// The least a Qt Widgets program like Orvella does before its window shows: a QMainWindow with a
// menu bar (whose text loads the fonts, as any window with text must) around a QListView over an
// empty model. Orvella's start-up time is measured beside this program's.
//
// With --slow-first-paint it sleeps 300 ms in its first paint event, before anything is drawn: a
// start-up measurement that sees the first frame must then report at least 300 ms more.
#include <QApplication>
#include <QEvent>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringListModel>
#include <QThread>

#include <cstring>

namespace {

class FirstPaintDelay : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_slept) {
            m_slept = true;
            QThread::msleep(300);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_slept = false;
};

} // namespace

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
    FirstPaintDelay delay;
    if (argc > 1 && std::strcmp(argv[1], "--slow-first-paint") == 0)
        window.installEventFilter(&delay);
    window.show();
    return app.exec();
}
