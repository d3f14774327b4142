/*
 * Formats the EEPROM image while holding the device lock.
 */
#include "FSACmd/CCmdFSAFormatEeprom.h"

#include "FSAI/IEepromDevice.h"

namespace FSACmd {

void CCmdFSAFormatEeprom::describe(SERI::ISerContext& /*context*/)
{
}

void CCmdFSAFormatEeprom::doExecute()
{
    FSAI::IEepromDevice::CAcquire lock;
    // Availability is tested first, so getInstance is called only with a device present.
    if (FSAI::IEepromDevice::isAvailable() && FSAI::IEepromDevice::getInstance(lock)->format()) {
        notifySuccessful();
        return;
    }
    notifyFailed();
}

}  // namespace FSACmd
