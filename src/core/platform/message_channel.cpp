/*
 * Sends each message either to the screen's boxes or, once stopWaiting has been called, to
 * standard error, where a question gets Cancel without waiting.
 */
#include "core/platform/message_channel.h"

#include <cstdio>

void MessageChannel::show(const QString &text, const QString &title, Icon icon)
{
    if (m_unattended)
        writeToStandardError(text);
    else
        m_screen.show(text, title, icon);
}

MessageBox::Answer MessageChannel::ask(const QString &text, const QList<Choice> &choices)
{
    if (!m_unattended)
        return m_screen.ask(text, choices);
    writeToStandardError(text);
    return Answer::Cancel;
}

void MessageChannel::writeToStandardError(const QString &text)
{
    m_reportedFailure = true;
    // Line breaks become spaces so each message stays one line of standard error.
    std::fprintf(stderr, "orvella: %s\n", qUtf8Printable(QString(text).replace(u'\n', u' ')));
    std::fflush(stderr);
}
