#include "runtime/gui/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace runtime {

namespace {

// Made once and kept for the life of the process: a handler still running on another
// thread when a watch goes must never write into a descriptor that has been closed and
// given to some other file meanwhile.
int g_pipe[2] = {-1, -1};
bool g_watching = false;

struct Previous
{
    int signalNumber;
    struct sigaction action;
};
std::vector<Previous> g_previous;

extern "C" void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // Non-blocking: should the pipe ever be full, the requests already in it suffice.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

// Empties the pipe; answers the signals found in it, oldest first.
std::vector<int> takePending()
{
    std::vector<int> pending;
    std::array<unsigned char, 16> bytes{};
    ssize_t got;
    while ((got = ::read(g_pipe[0], bytes.data(), bytes.size())) > 0)
        pending.insert(pending.end(), bytes.begin(), bytes.begin() + got);
    return pending;
}

} // namespace

TerminationSignals::TerminationSignals(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent)
{
    if (g_watching)
        throw std::logic_error("only one TerminationSignals at a time");
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot make a pipe for the termination signals");
    g_watching = true;
    takePending(); // meant for a watch that has gone

    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TerminationSignals::drain);

    for (const int signalNumber : signalNumbers) {
        Previous previous{signalNumber, {}};
        if (::sigaction(signalNumber, nullptr, &previous.action) != 0)
            continue;
        // A signal the program was started to ignore (SIGHUP under nohup, SIGINT for a
        // job in the background) stays ignored: whoever started it asked for that.
        if (!(previous.action.sa_flags & SA_SIGINFO) && previous.action.sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(signalNumber, &action, nullptr) == 0)
            g_previous.push_back(previous);
    }
}

TerminationSignals::~TerminationSignals()
{
    for (const Previous& previous : g_previous)
        ::sigaction(previous.signalNumber, &previous.action, nullptr);
    g_previous.clear();
    m_notifier.reset();
    g_watching = false;
}

void TerminationSignals::endBy(int signalNumber)
{
    std::signal(signalNumber, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signalNumber);
    // A signal whose default is not to end the program (none of those asked for here).
    std::_Exit(128 + signalNumber);
}

void TerminationSignals::drain()
{
    for (const int signalNumber : takePending())
        emit received(signalNumber);
}

} // namespace runtime
