#include "runtime/gui/termination_signals.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include <signal.h>

namespace {

using runtime::TerminationSignals;

sighandler_t currentHandler(int signalNumber)
{
    struct sigaction now = {};
    ::sigaction(signalNumber, nullptr, &now);
    return now.sa_handler;
}

TEST(TerminationSignals, ASignalReachesTheEventLoopNotTheMiddleOfTheProgram)
{
    TerminationSignals watch({SIGUSR1, SIGUSR2});
    QSignalSpy received(&watch, &TerminationSignals::received);

    std::raise(SIGUSR2);
    std::raise(SIGUSR1);
    // Whatever the program was doing when the signal came runs on undisturbed.
    EXPECT_EQ(received.count(), 0);

    QTRY_COMPARE(received.count(), 2);
    EXPECT_EQ(received.at(0).at(0).toInt(), SIGUSR2);
    EXPECT_EQ(received.at(1).at(0).toInt(), SIGUSR1);
}

extern "C" void countingHandler(int) {}

TEST(TerminationSignals, TheSignalsGetTheirHandlingBack)
{
    const auto previous = std::signal(SIGUSR1, countingHandler);
    {
        const TerminationSignals watch({SIGUSR1});
        EXPECT_NE(currentHandler(SIGUSR1), countingHandler);
    }
    EXPECT_EQ(currentHandler(SIGUSR1), countingHandler);
    std::signal(SIGUSR1, previous);

    // And a second watch may follow the first.
    const TerminationSignals again({SIGUSR1});
}

// Started under nohup, or as a job in the background, the program was told to ignore
// SIGHUP or SIGINT; closing the terminal must not end it.
TEST(TerminationSignals, ASignalStartedIgnoredStaysIgnored)
{
    const auto previous = std::signal(SIGUSR2, SIG_IGN);
    {
        TerminationSignals watch({SIGUSR2, SIGUSR1});
        QSignalSpy received(&watch, &TerminationSignals::received);
        EXPECT_EQ(currentHandler(SIGUSR2), SIG_IGN);
        // The watched signal raised after it comes through the same way, in order: once
        // it has arrived, the ignored one would have arrived before it.
        std::raise(SIGUSR2);
        std::raise(SIGUSR1);
        QTRY_VERIFY(!received.isEmpty());
        ASSERT_EQ(received.count(), 1);
        EXPECT_EQ(received.at(0).at(0).toInt(), SIGUSR1);
    }
    EXPECT_EQ(currentHandler(SIGUSR2), SIG_IGN);
    std::signal(SIGUSR2, previous);
}

TEST(TerminationSignalsDeathTest, EndByEndsTheProcessByThatSignal)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const TerminationSignals watch({SIGTERM});
            TerminationSignals::endBy(SIGTERM);
        },
        ::testing::KilledBySignal(SIGTERM), "");
}

} // namespace
