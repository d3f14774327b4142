/*
 * Ties the power-down callback to the stitch index writer: the message on whether running is
 * allowed switches the registration, and the callback passes straight on to `saveOnPowerDown`.
 * `m_registered` keeps registering and unregistering paired.
 */
#include "EBY/CEbyMachineObserver.h"

#include "EBY/CEbyWriteToEeprom.h"
#include "EBYI/IEmbroideryMGR.h"
#include "PDOI/IPowerDownObserver.h"
#include "PDOI/IPowerDownObserverMGR.h"

namespace EBY {

CEbyMachineObserver::CEbyMachineObserver(CEbyWriteToEeprom& writer) : m_writer(writer)
{
}

CEbyMachineObserver::~CEbyMachineObserver()
{
    setRegistered(false);
}

OMThread* CEbyMachineObserver::getThread() const
{
    EBYI::IEmbroideryMGR* manager = EBYI::IEmbroideryMGR::getInstance();
    return manager != nullptr ? manager->getThread() : nullptr;
}

void CEbyMachineObserver::onPowerDown()
{
    m_writer.saveOnPowerDown();
}

void CEbyMachineObserver::onMsgEBYRunningIsAllowed(const EBYI::CMsgEBYRunningIsAllowed& message)
{
    setRegistered(message.getIsAllowed());
}

void CEbyMachineObserver::setRegistered(bool registered)
{
    if (registered == m_registered) {
        return;
    }
    PDOI::IPowerDownObserverMGR* manager = PDOI::IPowerDownObserverMGR::getInstance();
    PDOI::IPowerDownObserver* observer = manager != nullptr ? manager->getPowerDownObserver() : nullptr;
    // `m_registered` keeps its old value here, so the next message asking for the same change
    // tries again.
    if (observer == nullptr) {
        return;
    }
    if (registered) {
        observer->registerPowerDownCB(this);
    } else {
        observer->unregisterPowerDownCB(this);
    }
    m_registered = registered;
}

}  // namespace EBY
