#include "ESP/CEmbroideryStitchProcessorMGR.h"

#include "ESP/CESPMsgBusClient.h"
#include "ESPRecalc/StitchRecalculation.h"
#include "MSBI/IMsgBusMGR.h"

namespace ESP {

CEmbroideryStitchProcessorMGR::CEmbroideryStitchProcessorMGR() = default;

CEmbroideryStitchProcessorMGR::~CEmbroideryStitchProcessorMGR() = default;

void CEmbroideryStitchProcessorMGR::doCreateSubSystem()
{
    m_client = std::make_unique<CESPMsgBusClient>(getThread(), &recalculateStitchData);
}

void CEmbroideryStitchProcessorMGR::doInitialize(SYMI::CTokenRef token)
{
    // The client listens from its construction on; without it, or without a
    // bus to subscribe to, the step fails.
    MSBI::IMsgBusMGR* const busManager = MSBI::IMsgBusMGR::getInstance();
    if (m_client == nullptr || busManager == nullptr || busManager->getMsgBus() == nullptr) {
        token.fail();
        return;
    }
    m_client->subscribe(kBusPriority);
    m_client->acceptRequests();
}

void CEmbroideryStitchProcessorMGR::prepareTermination(SYMI::CTokenRef /*token*/)
{
    if (m_client != nullptr) {
        m_client->unsubscribe();
    }
}

void CEmbroideryStitchProcessorMGR::doTerminate()
{
    m_client.reset();
}

}  // namespace ESP
