// The id-based message bus's subsystem manager: creates, starts and ends the bus on its own thread.
#pragma once

#include "MSBI/IMsgBusMGR.h"

#include <atomic>
#include <cstdint>

namespace MSB {

class CMsgBus;

class CMsgBusMGR : public MSBI::IMsgBusMGR {
public:
    const char* getName() const override { return "MSB"; }
    std::uint32_t getDefaultPriority() const override { return 12; }

    // Makes the bus on the manager's thread.
    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    // Starts the bus and queues its initialisation; fails the token when the
    // bus cannot start.
    void doInitialize(SYMI::CTokenRef token) override;
    // Announces the run mode the system was started in (`MsgAppModeStarted`).
    void doStart() override;
    // Ends the bus (it deletes itself on its thread) and forgets it.
    void doTerminate() override;

    MSBI::IMsgBus* getMsgBus() override;

private:
    std::atomic<CMsgBus*> m_bus{nullptr};
};

}  // namespace MSB
