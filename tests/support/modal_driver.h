#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>

// Acts on the next modal dialog as soon as it shows. Should the action leave it open (a failed
// check returns early), a safety timer rejects it so the test ends instead of hanging.
class ModalDriver : public QObject
{
public:
    explicit ModalDriver(std::function<void(QDialog *)> act)
    {
        QTimer::singleShot(0, this, [this, act] {
            if ((shown = current()))
                act(shown);
        });
        m_safety.setSingleShot(true);
        connect(&m_safety, &QTimer::timeout, this, [] {
            if (QDialog *dialog = current())
                dialog->reject();
        });
        m_safety.start(5000);
    }

    QPointer<QDialog> shown;

private:
    static QDialog *current() { return qobject_cast<QDialog *>(QApplication::activeModalWidget()); }

    QTimer m_safety;
};
