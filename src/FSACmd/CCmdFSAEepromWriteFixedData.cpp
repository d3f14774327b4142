/*
 * Writes one word under the device lock after checking, in turn, that a device is available, that
 * the address is in range and that the device lets this word be written.
 */
#include "FSACmd/CCmdFSAEepromWriteFixedData.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IEepromDevice.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <string>

namespace FSACmd {

namespace {

// Inclusive bound: 62 passes and 63 does not. The default address 255 lies outside it, so a script
// that leaves out "Address" writes nothing.
constexpr std::int32_t kLastAddressCmdFSAEepromWriteFixedData = 62;

}  // namespace

void CCmdFSAEepromWriteFixedData::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::int32_t>("Address", m_address, 255));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::int32_t>("Data", m_data, 0));
}

void CCmdFSAEepromWriteFixedData::doExecute()
{
    FSAI::IEepromDevice::CAcquire lock;
    if (!FSAI::IEepromDevice::isAvailable() || m_address < 0 || m_address > kLastAddressCmdFSAEepromWriteFixedData) {
        notifyFailed();
        return;
    }
    FSAI::IEepromDevice* device = FSAI::IEepromDevice::getInstance(lock);
    // This has to stay ahead of the write, as it is the test by which this command spares the
    // layout words.
    if (!device->isWritableFixedData(m_address)) {
        failWithError(*this, "the fixed-data word " + std::to_string(m_address) +
                                 " holds the EEPROM's layout and is not written");
        return;
    }
    if (!device->writeFixedData(m_address, m_data)) {
        notifyFailed();
        return;
    }
    notifySuccessful();
}

}  // namespace FSACmd
