#include "ADX/CDataExchangeMGR.h"

#include "ADX/ADXEvents.h"
#include "ADX/CMachineState.h"
#include "ADX/CService.h"
#include "SDDI/IDeviceMGR.h"
#include "SPDI/ISerialProtokollMGR.h"

namespace ADX {

CDataExchangeMGR::~CDataExchangeMGR()
{
    delete m_service;
}

bool CDataExchangeMGR::doResolveRelations()
{
    return SDDI::IDeviceMGR::getInstance() != nullptr;
}

void CDataExchangeMGR::doInitialize(SYMI::CTokenRef token)
{
    if (m_service == nullptr) {
        m_service = new CService(getThread(), SPDI::ISerialProtokollMGR::getInstance(), this);
        m_service->queueMachineState(CMachineState::kStarted);
    }
    token.reset();
}

void CDataExchangeMGR::doStart()
{
    ISubSystemMGR::doStart();
    if (m_service != nullptr) {
        m_service->post(new evADXStart());
    }
}

void CDataExchangeMGR::doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token)
{
    if (m_service != nullptr) {
        m_service->setRunMode(runMode, subMode);
    }
    token.reset();
}

}  // namespace ADX
