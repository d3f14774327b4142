// The serial protocol's manager: numbered host-link channels over the one byte channel to the host.
#pragma once

#include "SYMI/ISubSystemMGR.h"

#include <cstdint>

namespace SPDI {

class IProtokollCB;
class IProtokollPort;

// Clients register their channel id in their resolve-relations step, after
// the manager's create step has built the protocol contexts, keep the port
// they get and own it. See `IProtokollPort` and `IProtokollCB`.
class ISerialProtokollMGR : public SYMI::ISubSystemMGR {
public:
    // Takes the port out of its context, so later datagrams for its id are
    // dropped and the id may be registered again; announces the closing to
    // a host that has said it is ready. The caller deletes the port afterwards.
    virtual void unregisterChannel(IProtokollPort*& port) = 0;
    // A new port for `channelId` with `callback`, or null when no context
    // takes the id (no host byte channel). Announces the opening to a host
    // that has said it is ready. An id registered twice, or a null
    // callback, asserts.
    virtual IProtokollPort* registerChannel(std::uint8_t channelId, IProtokollCB* callback) = 0;

    // Asserts when set before or with null; then registers the manager with the
    // system manager.
    static void setInstance(ISerialProtokollMGR* manager);
    // Null when none is set; otherwise reports the use to the system manager.
    static ISerialProtokollMGR* getInstance();
};

}  // namespace SPDI
