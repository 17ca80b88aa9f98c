#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

inline QDialog *activeModalDialog()
{
    return qobject_cast<QDialog *>(QApplication::activeModalWidget());
}

// Rejects the modal dialog still open when it runs out, so a test whose driving of a dialog
// failed (a failed check returns early) ends instead of hanging. Still active afterwards means
// the dialog was closed by the test, not by this timer.
class ModalSafetyTimer : public QTimer
{
public:
    ModalSafetyTimer()
    {
        setSingleShot(true);
        connect(this, &QTimer::timeout, this, [] {
            if (QDialog *dialog = activeModalDialog())
                dialog->reject();
        });
        start(5000);
    }
};

// Acts on the next modal dialog as soon as it shows, with a safety timer behind it.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(std::function<void(QDialog *)> act)
    {
        QTimer::singleShot(0, this, [this, act] {
            if ((shown = activeModalDialog()))
                act(shown);
        });
    }

    QPointer<QDialog> shown;

private:
    ModalSafetyTimer m_safety;
};
