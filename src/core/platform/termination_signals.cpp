#include "core/platform/termination_signals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array kHandledSignals{SIGTERM, SIGINT, SIGHUP};
std::array<struct sigaction, kHandledSignals.size()> s_formerActions;
// Read by the handler, which can reach nothing but process-wide values.
volatile sig_atomic_t s_writeSocket = -1;

void writeSignalNumber(int number)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // Nothing can be done about a failed write here; a full socket already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(s_writeSocket, &byte, 1);
    errno = savedErrno;
}

// Started programs (the entries opened) must not inherit the sockets; the handler must never block.
void prepareSocket(int socket)
{
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) {
        qWarning("termination signals are not handled: no socket pair (%s)", strerror(errno));
        return;
    }
    m_readSocket = sockets[0];
    m_writeSocket = sockets[1];
    prepareSocket(m_readSocket);
    prepareSocket(m_writeSocket);
    s_writeSocket = m_writeSocket;
    m_notifier = new QSocketNotifier(m_readSocket, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);

    struct sigaction action = {};
    action.sa_handler = writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kHandledSignals.size(); ++i)
        ::sigaction(kHandledSignals[i], &action, &s_formerActions[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (m_readSocket < 0)
        return;
    for (size_t i = 0; i < kHandledSignals.size(); ++i)
        ::sigaction(kHandledSignals[i], &s_formerActions[i], nullptr);
    s_writeSocket = -1;
    delete m_notifier;
    ::close(m_writeSocket);
    ::close(m_readSocket);
}

void TerminationSignals::readSignal()
{
    unsigned char number = 0;
    if (::read(m_readSocket, &number, 1) == 1)
        emit received(number);
}
