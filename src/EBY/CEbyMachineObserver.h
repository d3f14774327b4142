// Saves the stitch index at a power-down while stitching out is allowed.
#pragma once

#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "PDOI/IPowerDownCB.h"

#include <cstdint>

namespace EBY {

class CEbyWriteToEeprom;

// Bound to the thread that makes it (the embroidery manager's). Its
// power-down callback is registered while running is allowed; the observer
// calls it on its own thread, where it only writes the EEPROM (under the
// device's lock) and reads the design.
class CEbyMachineObserver : public PDOI::IPowerDownCB,
                            public EBYI::CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedReceiver {
public:
    static constexpr std::uint32_t kPowerDownPriority = 5;

    explicit CEbyMachineObserver(CEbyWriteToEeprom& writer);
    // Takes back a registration still in place.
    ~CEbyMachineObserver() override;
    CEbyMachineObserver(const CEbyMachineObserver&) = delete;
    CEbyMachineObserver& operator=(const CEbyMachineObserver&) = delete;

    std::uint32_t getPriority() const override { return kPowerDownPriority; }
    // The embroidery manager's thread.
    OMThread* getThread() const override;
    void onPowerDown() override;

    // Registers on "IsAllowed" true and unregisters on false; a repeated
    // state changes nothing (the observer counts registrations).
    void onMsgEBYRunningIsAllowed(const EBYI::CMsgEBYRunningIsAllowed& message) override;

    // Takes back the registration before the shut-down, while the
    // power-down observer still exists.
    void stopObserving() { setRegistered(false); }
    bool isRegistered() const { return m_registered; }

private:
    void setRegistered(bool registered);

    CEbyWriteToEeprom& m_writer;
    bool m_registered{false};
};

}  // namespace EBY
