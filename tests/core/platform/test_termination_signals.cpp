/*
 * Checks that TerminationSignals turns SIGTERM, SIGINT and SIGHUP into its received signal. The
 * signal is delivered later, on the event loop, not inside the handler. Destroying the object puts
 * back whatever handler was installed before it.
 */
#include "core/platform/termination_signals.h"

#include <QSignalSpy>
#include <QTest>
#include <csignal>

class TestTerminationSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalArrivesOnTheEventLoop_data();
    void signalArrivesOnTheEventLoop();
    void formerHandlerIsBackAfterwards();
};

namespace {

// A signal handler writes this flag. That is why it is a volatile sig_atomic_t, the type such a
// handler may portably write.
volatile sig_atomic_t s_formerHandlerCalled = 0;

void noteCall(int)
{
    s_formerHandlerCalled = 1;
}

} // namespace

void TestTerminationSignals::signalArrivesOnTheEventLoop_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM: kill, the end of a session") << int(SIGTERM);
    QTest::newRow("SIGINT: Ctrl+C in the terminal") << int(SIGINT);
    QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP);
}

// The process is not ended by the signal: it is handed to the event loop, which runs the closing.
void TestTerminationSignals::signalArrivesOnTheEventLoop()
{
    QFETCH(int, number);
    TerminationSignals termination;
    QSignalSpy received(&termination, &TerminationSignals::received);

    QCOMPARE(std::raise(number), 0);
    // The count is still zero right after raise, because emission waits for the event loop that
    // wait() below runs.
    QCOMPARE(received.size(), 0);
    QVERIFY(received.wait(5000));

    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().first().toInt(), number);
}

void TestTerminationSignals::formerHandlerIsBackAfterwards()
{
    const auto former = std::signal(SIGHUP, noteCall);
    {
        TerminationSignals termination;
        QSignalSpy received(&termination, &TerminationSignals::received);
        std::raise(SIGHUP);
        QVERIFY(received.wait(5000));
        // While the object lives, its own handler replaces the former one, so the former one is
        // not called.
        QCOMPARE(int(s_formerHandlerCalled), 0);
    }
    std::raise(SIGHUP);
    // Once the object is destroyed, the former handler is back and runs during raise.
    QCOMPARE(int(s_formerHandlerCalled), 1);
    std::signal(SIGHUP, former);
}

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "test_termination_signals.moc"
