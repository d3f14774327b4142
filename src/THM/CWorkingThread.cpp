/*
 * Records one framework thread together with its owners. `attach` and `detach` keep the owner's
 * thread pointer, the owner list and the thread's name in step. The thread is kept when its last
 * owner leaves, so that another can take it over. There is no lock here; registering and
 * unregistering run under the thread manager's.
 */
#include "THM/CWorkingThread.h"

#include "THM/CConfigurationItem.h"
#include "THMI/IThreadOwner.h"
#include "TCSI/Assert.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace THM {

CWorkingThread::CWorkingThread(THMI::IThreadOwner& owner, const CConfigurationItem& item)
    : m_shareable(item.isShareable()),
      m_name(owner.getName()),
      m_osPriority(item.getMappedPriority()),
      m_ownerPriority(item.getPriority())
{
    // The framework frees the thread when it ends: the owners' reactive
    // objects may point at it until then.
    OMThreadOptions options;
    options.freedByFramework = true;
    m_thread = new OMThread(owner.getName(), m_osPriority, item.getStackSize(), item.getEventQueueSize(), options);
    owner.setThread(m_thread);
    m_owners.push_back(&owner);
    rename();
}

CWorkingThread::~CWorkingThread()
{
    VXK_CHECK(m_owners.empty(), "CWorkingThread", 46);
}

OMOSThreadId CWorkingThread::getThreadId() const
{
    return m_thread->getOsThreadId();
}

void CWorkingThread::attach(THMI::IThreadOwner& owner, const CConfigurationItem& item)
{
    VXK_CHECK(m_shareable, "CWorkingThread", 52);
    m_shareable = item.isShareable();
    // Only a thread without owners takes the item's priority; an owner joining others runs at
    // theirs.
    if (m_owners.empty()) {
        m_osPriority = item.getMappedPriority();
        m_ownerPriority = item.getPriority();
        m_thread->setPriority(m_osPriority);
    }
    owner.setThread(m_thread);
    m_owners.push_back(&owner);
    rename();
}

void CWorkingThread::detach(THMI::IThreadOwner& owner)
{
    const auto found = std::find(m_owners.begin(), m_owners.end(), &owner);
    if (!VXK_CHECK(found != m_owners.end(), "CWorkingThread", 104)) {
        return;
    }
    owner.setThread(nullptr);
    m_owners.erase(found);
    if (m_owners.empty()) {
        // Without this the check in `attach` would fail for the next owner, as a thread made from
        // an unshareable item starts out unshareable.
        m_shareable = true;
    }
    rename();
}

void CWorkingThread::rename()
{
    if (m_owners.empty()) {
        m_name = "No Owner";
    } else {
        m_name.clear();
        for (const THMI::IThreadOwner* owner : m_owners) {
            if (!m_name.empty()) {
                m_name += '_';
            }
            m_name += owner->getName();
        }
    }
    if (m_thread->getName() != m_name) {
        m_thread->setName(m_name.c_str());
    }
}

}  // namespace THM
