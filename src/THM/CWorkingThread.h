// A framework thread that the thread manager made for its owners.
#pragma once

#include "THMI/IWorkingThread.h"

#include <cstdint>
#include <list>
#include <string>

namespace THMI {
class IThreadOwner;
}

namespace THM {

class CConfigurationItem;

// The thread is named after its owners ("PAC", or "A_B" for owners that
// share it; "No Owner" when the last one left). The framework thread itself
// outlives the record: the framework stops it when it ends.
class CWorkingThread : public THMI::IWorkingThread {
public:
    // Creates and starts the framework thread for `owner` with the item's
    // mapped priority, stack size and event-queue size, and attaches the owner.
    CWorkingThread(THMI::IThreadOwner& owner, const CConfigurationItem& item);
    // Asserts when owners are still attached.
    ~CWorkingThread() override;

    CWorkingThread(const CWorkingThread&) = delete;
    CWorkingThread& operator=(const CWorkingThread&) = delete;

    std::string getName() const override { return m_name; }
    OMOSThreadId getThreadId() const override;
    std::int32_t getOsPriority() const override { return m_osPriority; }
    std::uint32_t getOwnerPriority() const override { return m_ownerPriority; }
    OMThread* getThread() const override { return m_thread; }

    bool isShareable() const { return m_shareable; }
    bool hasOwners() const { return !m_owners.empty(); }
    const std::list<THMI::IThreadOwner*>& getOwners() const { return m_owners; }

    // Asserts when the thread is not shareable.
    void attach(THMI::IThreadOwner& owner, const CConfigurationItem& item);
    // Asserts when `owner` is not attached.
    void detach(THMI::IThreadOwner& owner);

private:
    void rename();

    bool m_shareable{false};
    std::string m_name;
    std::int32_t m_osPriority{0};
    std::uint32_t m_ownerPriority{0};
    OMThread* m_thread{nullptr};
    std::list<THMI::IThreadOwner*> m_owners;
};

}  // namespace THM
