// The registry of the logical storage devices and of the callbacks that follow them, on the thread "SDD".
#pragma once

#include "SDD/CDeviceRegistrationStates.h"
#include "oxf/OMReactive.h"

#include <memory>
#include <string>
#include <vector>

namespace SDDI {
class CDeviceEnumerator;
class IDeviceNotificationCB;
class ILogicDeviceProvider;
}  // namespace SDDI

namespace SDD {

class CDeviceAutomaton;

// One device per name, in the order of first registration; a device stays
// until the registration goes. The lists are read and changed only on the
// registration's thread, so no lock guards them. A request the framework
// refuses to queue is an Error line; a lookup or a listing is then answered
// at once on the caller's thread (null, an empty list).
class CDeviceRegistration : public OMReactive {
public:
    explicit CDeviceRegistration(OMThread* thread);
    // Deletes every device (each releases its provider).
    ~CDeviceRegistration() override;

    const char* getReactiveName() const override { return "CDeviceRegistration"; }

    void getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb);
    void getKnownDevices(SDDI::IDeviceNotificationCB* cb);
    // `flag` 1 registers, 0 unregisters.
    void registerDevice(SDDI::ILogicDeviceProvider* provider, std::int32_t flag);
    void registerNotificationCB(SDDI::IDeviceNotificationCB* cb);
    void unregisterNotificationCB(SDDI::IDeviceNotificationCB* cb);

private:
    friend class CDeviceRegistration_living;

    // Queues an `Event` (args, then `cb`); a callback that serves outside
    // input passes `outsideRequestDoor`. False when it was not queued.
    template <class Event, class... Args> bool request(SDDI::IDeviceNotificationCB* cb, Args&&... args);

    // Actions of the state living.
    void doRegisterDevice(SDDI::ILogicDeviceProvider* provider, std::int32_t flag);
    void doGetDeviceByName(const std::string& name, SDDI::IDeviceNotificationCB* cb);
    void doGetKnownDevices(SDDI::IDeviceNotificationCB* cb);
    void doRegisterNotificationCB(SDDI::IDeviceNotificationCB* cb);
    void doUnregisterNotificationCB(SDDI::IDeviceNotificationCB* cb);

    // The first device whose name has the same bytes, or null.
    CDeviceAutomaton* findDevice(const std::string& name) const;
    std::unique_ptr<SDDI::CDeviceEnumerator> listActiveDevices() const;

    std::vector<CDeviceAutomaton*> m_devices;
    std::vector<SDDI::IDeviceNotificationCB*> m_callbacks;
    CDeviceRegistration_living m_living;
};

}  // namespace SDD
