/*
 * Keeps the bus pointer in an atomic, from its creation until termination takes it out.
 * Initialisation has to be queued before the start message, because a bus that is still
 * uninitialised discards what it is sent.
 */
#include "MSB/CMsgBusMGR.h"

#include "MSB/CMsgBus.h"
#include "MSBI/CMsgAppModeStarted.h"
#include "TCSI/Assert.h"

namespace MSB {

void CMsgBusMGR::doCreateSubSystem()
{
    if (VXK_CHECK(m_bus.load() == nullptr, "CMsgBusMGR", 63)) {
        m_bus.store(new CMsgBus(getThread()));
    }
}

bool CMsgBusMGR::doResolveRelations()
{
    return true;
}

bool CMsgBusMGR::doReadConfiguration()
{
    return true;
}

void CMsgBusMGR::doInitialize(SYMI::CTokenRef token)
{
    CMsgBus* bus = m_bus.load();
    // The short-circuit keeps startBehavior from being called on a null bus.
    if (bus == nullptr || !bus->startBehavior()) {
        token.fail();
        return;
    }
    VXK_CHECK(bus->initialize(), "CMsgBusMGR", 94);
}

void CMsgBusMGR::doStart()
{
    if (CMsgBus* bus = m_bus.load()) {
        bus->send(new MSBI::CMsgAppModeStarted(getCurrentRunMode(), getCurrentSubMode()));
    }
}

void CMsgBusMGR::doTerminate()
{
    // Empties the pointer before the bus can delete itself, so getMsgBus returns null from here on
    // and a second call does nothing.
    CMsgBus* bus = m_bus.exchange(nullptr);
    if (bus != nullptr) {
        VXK_CHECK(bus->terminate(), "CMsgBusMGR", 121);
    }
}

MSBI::IMsgBus* CMsgBusMGR::getMsgBus()
{
    return m_bus.load();
}

}  // namespace MSB
