#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the event loop, so that kill, the end of a
// session or Ctrl+C in a terminal end the program through its ordinary closing sequence instead
// of on the spot. POSIX only. The handlers do nothing but write the signal's number to a socket
// the event loop watches. One object at a time; it restores the former handlers when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void received(int signalNumber);

private:
    void readSignal();

    int m_readSocket = -1;
    int m_writeSocket = -1;
    QSocketNotifier *m_notifier = nullptr;
};
