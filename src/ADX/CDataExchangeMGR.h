// The host data exchange's subsystem manager: makes the service on its thread in the initialise step and starts it.
#pragma once

#include "ADXI/IDataExchangeMGR.h"

#include <cstdint>

namespace ADX {

class CService;

class CDataExchangeMGR : public ADXI::IDataExchangeMGR {
public:
    CDataExchangeMGR() = default;
    ~CDataExchangeMGR() override;

    const char* getName() const override { return "ADX"; }
    std::uint32_t getDefaultPriority() const override { return 20; }

    void doCreateSubSystem() override {}
    // Needs the storage-device manager.
    bool doResolveRelations() override;
    bool doReadConfiguration() override { return true; }
    // Makes the service (channel 4 opens) and queues "MachineState" "Started".
    void doInitialize(SYMI::CTokenRef token) override;
    void doStart() override;
    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override;
    void doTerminate() override {}

    CService* getService() const { return m_service; }

private:
    CService* m_service{nullptr};
};

}  // namespace ADX
