#include "ADX/CCmdGetMachineMode.h"

#include "ADX/CMachineMode.h"
#include "ADX/CService.h"

namespace ADX {

CCmdGetMachineMode::CCmdGetMachineMode(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdGetMachineMode::execute()
{
    CService* service = getService();
    // Without a service (never in the running program) the mode is "Unknown".
    if (service == nullptr) {
        CMachineMode(false, false, -1, 0).writeRecord(m_reply);
    } else {
        CMachineMode(false, service->isEmbroideryRunningAllowed(), service->currentRunMode(), service->currentSubMode())
            .writeRecord(m_reply);
    }
    notifyDone(0);
    return true;
}

}  // namespace ADX
