#include "TTANG1/CThreadingRegulationMGR.h"

#include "TTANG1/CTTAHandler.h"
#include "TTANG1/CThreadHandler.h"

namespace TTANG1 {

CThreadingRegulationMGR::CThreadingRegulationMGR() = default;

CThreadingRegulationMGR::~CThreadingRegulationMGR() = default;

void CThreadingRegulationMGR::doCreateSubSystem()
{
    m_handler = std::make_unique<CTTAHandler>(getThread());
    m_threadHandler = std::make_unique<CThreadHandler>();
}

bool CThreadingRegulationMGR::doReadConfiguration()
{
    // The handler reports what it could not read and then moves nothing; the
    // machine starts without the thread tension.
    m_handler->readConfiguration();
    return true;
}

void CThreadingRegulationMGR::doCalibrate(SYMI::CTokenRef token)
{
    m_handler->doCalibrate(token);
    m_threadHandler->doCalibrate(token);
}

void CThreadingRegulationMGR::doTerminate()
{
    m_handler.reset();
    m_threadHandler.reset();
}

}  // namespace TTANG1
