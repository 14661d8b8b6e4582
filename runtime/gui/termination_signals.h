#pragma once

#include <QObject>

#include <initializer_list>
#include <memory>

class QSocketNotifier;

namespace runtime {

// Turns the system's requests to end the program (SIGTERM, SIGHUP, SIGINT, ...) into a Qt
// signal on the event loop, where the program can save before it goes. The handler only
// writes the signal's number into a pipe, the one thing it may safely do; the pipe's
// reading end wakes the event loop. A signal that the program was started to ignore
// stays ignored. One instance at a time; the signals get their previous handling back
// when it goes.
class TerminationSignals final : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(std::initializer_list<int> signalNumbers,
                                QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Ends the process as the signal itself would have, without running anything more of
    // the program: its handling is reset to the default and the signal raised again, so
    // whoever sent it sees the program end by it.
    [[noreturn]] static void endBy(int signalNumber);

signals:
    void received(int signalNumber);

private:
    void drain();

    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace runtime
