#include "TWD/CThreadWatchDog.h"

#include "THMI/IThreadMGR.h"
#include "THMI/IWorkingThread.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <limits>
#include <string>

namespace TWD {

CThreadWatchDog::CThreadWatchDog(const void* owner) : m_owner(owner)
{
    VXK_CHECK(owner != nullptr, "CThreadWatchDog", 28);
}

CThreadWatchDog::~CThreadWatchDog() = default;

void CThreadWatchDog::watchThreads(std::uint32_t deadlineMs, std::int32_t osPriorityLimit, SYMI::CTokenRef token)
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::getInstance()) {
        for (THMI::IWorkingThread* working : threads->getWorkingThreadsUpTo(osPriorityLimit)) {
            watchThread(working->getThread(), deadlineMs);
        }
    }
    m_next = 0;
    token.reset();
}

void CThreadWatchDog::watchThreadsUpToOwnerPriority(std::uint32_t deadlineMs, std::uint32_t ownerPriorityLimit,
                                                    SYMI::CTokenRef token)
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::getInstance()) {
        for (THMI::IWorkingThread* working : threads->getWorkingThreadsUpTo(std::numeric_limits<std::int32_t>::max())) {
            if (working->getOwnerPriority() <= ownerPriorityLimit) {
                watchThread(working->getThread(), deadlineMs);
            }
        }
    }
    m_next = 0;
    token.reset();
}

void CThreadWatchDog::watchThread(OMThread* thread, std::uint32_t deadlineMs)
{
    if (thread != nullptr) {
        m_parasites.push_back(std::make_unique<CThreadParasite>(thread, deadlineMs));
        if (m_checking) {
            m_parasites.back()->setWatching(true);
        }
    }
}

bool CThreadWatchDog::check()
{
    if (m_parasites.empty()) {
        return true;
    }
    m_next %= m_parasites.size();
    const CThreadParasite& parasite = *m_parasites[m_next];
    if (parasite.isAlive()) {
        m_next = (m_next + 1) % m_parasites.size();
        return true;
    }
    if (TCSI::Channel::TWD.isEnabled(TCSI::kFatalError)) {
        TCSI::trace(
            TCSI::Channel::TWD, TCSI::kFatalError, TCSI::kFatalError,
            std::string("The thread '") + parasite.getSupervisedThread()->getName() + "' has missed his deadline");
    }
    return false;
}

void CThreadWatchDog::removeThread(OMThread* thread)
{
    const auto found = std::find_if(m_parasites.begin(), m_parasites.end(), [thread](const auto& parasite) {
        return parasite->getSupervisedThread() == thread;
    });
    if (found != m_parasites.end()) {
        m_parasites.erase(found);
    }
}

void CThreadWatchDog::resetAll()
{
    for (const auto& parasite : m_parasites) {
        parasite->resetAlive();
    }
}

void CThreadWatchDog::startChecks()
{
    m_checking = true;
    for (const auto& parasite : m_parasites) {
        parasite->resetAlive();
        parasite->setWatching(true);
    }
}

void CThreadWatchDog::stopChecks()
{
    m_checking = false;
    for (const auto& parasite : m_parasites) {
        parasite->setWatching(false);
    }
}

}  // namespace TWD
