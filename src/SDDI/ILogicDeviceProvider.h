// The medium behind a named device (a PC folder, an internal store), called on the thread "SDD".
#pragma once

#include "SDDI/ILogicDeviceRequest.h"
#include "PARI/CCountedRef.h"

#include <cstdint>

namespace SDDI {

// Counted: whoever makes a provider holds one reference, the device another
// while it is active; the last `release` deletes it. Counts change through
// the OS-service 16-bit operations.
class ILogicDeviceProvider : public ILogicDeviceRequest {
public:
    ILogicDeviceProvider() = default;
    ILogicDeviceProvider(const ILogicDeviceProvider&) = delete;
    ILogicDeviceProvider& operator=(const ILogicDeviceProvider&) = delete;

    // Whether the medium can be used now.
    virtual bool isAvailable() = 0;

    void addRef();
    void release();
    std::uint16_t getRefCount() const;

private:
    std::uint16_t m_refCount{0};
};

using ILogicDeviceProviderRef = PARI::CCountedRef<ILogicDeviceProvider>;

}  // namespace SDDI
