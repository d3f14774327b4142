#include "TTANG1/CThreadingRegulationMGR.h"

#include "TTANG1/CDynamicThreadTension.h"
#include "TTANG1/CRegulation.h"
#include "TTANG1/CTTAHandler.h"
#include "TTANG1/CTensionCalibration.h"
#include "TTANG1/CThreadHandler.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace TTANG1 {

CThreadingRegulationMGR::CThreadingRegulationMGR() = default;

CThreadingRegulationMGR::~CThreadingRegulationMGR() = default;

void CThreadingRegulationMGR::doCreateSubSystem()
{
    m_handler = std::make_unique<CTTAHandler>(getThread());
    m_dynamicTension = std::make_unique<CDynamicThreadTension>(m_handler.get());
    m_threadHandler = std::make_unique<CThreadHandler>();
    m_tensionCalibration = std::make_unique<CTensionCalibration>(getThread());
    m_tensionCalibration->create();
}

bool CThreadingRegulationMGR::doReadConfiguration()
{
    // The handler reports what it could not read and then moves nothing; the
    // machine starts without the thread tension.
    m_handler->readConfiguration();
    m_dynamicTension->readConfiguration();
    if (!m_tensionCalibration->readConfiguration()) {
        TCSI::trace(TCSI::Channel::TTANG1, TCSI::kError, TCSI::kDefault,
                    "Configuration TensionCalibration not loaded: no thread-tension calibration");
        m_tensionCalibration.reset();
    }
    return true;
}

void CThreadingRegulationMGR::doCalibrate(SYMI::CTokenRef token)
{
    m_handler->doCalibrate(token);
    m_threadHandler->doCalibrate(token);
}

void CThreadingRegulationMGR::doStart()
{
    if (m_tensionCalibration != nullptr && m_tensionCalibration->getRegulation() != nullptr) {
        m_tensionCalibration->getRegulation()->createMeasurementFilter();
    }
}

void CThreadingRegulationMGR::doTerminate()
{
    // Its receivers and timer belong to this thread: it goes here, not with
    // the manager.
    m_tensionCalibration.reset();
    // It calls the handler: it goes first.
    m_dynamicTension.reset();
    m_handler.reset();
    m_threadHandler.reset();
}

}  // namespace TTANG1
