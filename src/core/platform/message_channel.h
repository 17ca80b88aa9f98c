#pragma once

#include "core/platform/message_box.h"

// The way from the program to its user: message boxes while someone is there to answer them.
// Once the program ends with nobody there (a signal, the end of the session), a box would wait
// forever: from then on messages go to standard error, each one counting as a failure for the
// exit status, and a question gets Cancel, the answer that changes nothing.
class MessageChannel : public MessageBox
{
public:
    explicit MessageChannel(MessageBox &screen) : m_screen(screen) {}

    void stopWaiting() { m_unattended = true; }
    bool isUnattended() const { return m_unattended; }
    // Whether a message was written to standard error.
    bool reportedFailure() const { return m_reportedFailure; }

    void show(const QString &text, const QString &title, Icon icon) override;
    Answer ask(const QString &text, const QList<Choice> &choices) override;

private:
    void writeToStandardError(const QString &text);

    MessageBox &m_screen;
    bool m_unattended = false;
    bool m_reportedFailure = false;
};
