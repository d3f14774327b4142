// The thread settings of one thread owner: priority, stack size and event-queue size.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace THM {

// Items come from the thread configuration file or are made from an owner's
// defaults. An item is never shareable: every owner gets a working thread of
// its own, whatever the file says. Attributes missing in the file keep the
// defaults (priority 0, stack size 0, 100 events).
class CConfigurationItem : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "THM::ConfigurationItem";
    static constexpr std::uint32_t kDefaultEventQueueSize = 100;
    // What a framework thread can be made with; the queue is allocated whole
    // when the thread is made.
    static constexpr std::uint32_t kMaxEventQueueSize = 65535;
    static constexpr std::uint32_t kMaxStackSize = 64U * 1024U * 1024U;
    static_assert(kDefaultEventQueueSize >= 1 && kDefaultEventQueueSize <= kMaxEventQueueSize);

    CConfigurationItem() = default;
    CConfigurationItem(std::uint32_t priority, std::uint32_t stackSize, std::uint32_t eventQueueSize, bool fromFile);

    std::uint32_t getEventQueueSize() const { return m_eventQueueSize; }
    bool isFromFile() const { return m_fromFile; }
    bool isShareable() const { return m_shareable; }
    std::uint32_t getPriority() const { return m_priority; }
    std::uint32_t getStackSize() const { return m_stackSize; }
    // The OS priority level of the item's priority.
    std::int32_t getMappedPriority() const;
    // An event-queue size of 0 or above the maximum, or a stack size above
    // the maximum (a damaged or hand-edited file), falls back to the default;
    // each such value adds a line about `ownerName` to `problems`.
    void applyLimits(const std::string& ownerName, std::vector<std::string>& problems);

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

private:
    std::uint32_t m_eventQueueSize{kDefaultEventQueueSize};
    bool m_fromFile{false};
    bool m_shareable{false};
    std::uint16_t m_objectId{0};
    std::uint32_t m_priority{0};
    std::uint32_t m_stackSize{0};
};

}  // namespace THM
