// The storage-device manager: keeps the registered devices; a thread owner of its own ("SDD").
#pragma once

#include "SDDI/IDeviceMGR.h"
#include "THMI/IThreadOwner.h"
#include "BTI/CMutex.h"

#include <cstdint>
#include <vector>

namespace SDD {

class CDeviceMGR : public SDDI::IDeviceMGR, public THMI::IThreadOwner {
public:
    // Registers with the thread manager.
    CDeviceMGR();
    // Unregisters from the thread manager.
    ~CDeviceMGR() override;

    void registerDevice(SDDI::ILogicDevice* device) override;
    void unregisterDevice(SDDI::ILogicDevice* device) override;
    std::vector<SDDI::ILogicDevice*> getDevices() const override;

    const char* getName() const override { return "SDD"; }
    std::uint32_t getDefaultPriority() const override { return 22; }

private:
    mutable BTI::CMutex m_lock;
    std::vector<SDDI::ILogicDevice*> m_devices;
};

}  // namespace SDD
