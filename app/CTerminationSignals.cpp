#include "CTerminationSignals.h"

#include "SYMI/ISystemMGR.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace {

sigset_t terminationSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

void requestTermination()
{
    if (SYMI::ISystemMGR* system = SYMI::ISystemMGR::findInstance()) {
        system->terminate();
    }
}

}  // namespace

CTerminationSignals::~CTerminationSignals()
{
    stop();
}

bool CTerminationSignals::start()
{
    const sigset_t signals = terminationSignals();
    if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) {
        return false;
    }
    m_signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    m_stopFd = eventfd(0, EFD_CLOEXEC);
    if (m_signalFd < 0 || m_stopFd < 0) {
        stop();
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        return false;
    }
    m_watcher = std::thread(&CTerminationSignals::watch, this);
    return true;
}

void CTerminationSignals::attachSystem()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_attached = true;
    if (m_pending) {
        m_pending = false;
        requestTermination();
    }
}

void CTerminationSignals::detachSystem()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_attached = false;
}

void CTerminationSignals::stop()
{
    if (m_watcher.joinable()) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_stopFd, &one, sizeof one);
        m_watcher.join();
    }
    for (int* fd : {&m_signalFd, &m_stopFd}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
}

void CTerminationSignals::watch()
{
    for (;;) {
        pollfd fds[2] = {{m_signalFd, POLLIN, 0}, {m_stopFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if ((fds[1].revents & POLLIN) != 0) {
            return;
        }
        signalfd_siginfo info{};
        if ((fds[0].revents & POLLIN) != 0 && read(m_signalFd, &info, sizeof info) == sizeof info) {
            onSignal(static_cast<int>(info.ssi_signo));
        }
    }
}

void CTerminationSignals::onSignal(int signalNumber)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_received;
    if (m_received > 1) {
        std::_Exit(128 + signalNumber);
    }
    if (m_attached) {
        requestTermination();
    } else {
        m_pending = true;
    }
}
