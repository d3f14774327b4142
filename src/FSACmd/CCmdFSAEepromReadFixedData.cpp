/*
 * Reads one word under the device lock and hands it to setSessionVariable.
 */
#include "FSACmd/CCmdFSAEepromReadFixedData.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IEepromDevice.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace FSACmd {

namespace {

// The bound is inclusive: 62 is read, while 63 fails before the device is asked.
constexpr std::int32_t kLastAddressCmdFSAEepromReadFixedData = 62;

}  // namespace

void CCmdFSAEepromReadFixedData::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::int32_t>("Address", m_address, 255));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Variable", m_variable, {}));
}

void CCmdFSAEepromReadFixedData::doExecute()
{
    FSAI::IEepromDevice::CAcquire lock;
    std::int32_t value = 0;
    // The order matters: getInstance is reached only with a device available and an address in
    // range.
    if (!FSAI::IEepromDevice::isAvailable() || m_address < 0 || m_address > kLastAddressCmdFSAEepromReadFixedData ||
        !FSAI::IEepromDevice::getInstance(lock)->readFixedData(m_address, value)) {
        notifyFailed();
        return;
    }
    // A double holds every 32-bit integer exactly. With an empty variable name nothing is stored,
    // yet the command succeeds.
    setSessionVariable(*this, m_variable, static_cast<double>(value));
    notifySuccessful();
}

}  // namespace FSACmd
