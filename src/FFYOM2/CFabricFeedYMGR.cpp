#include "FFYOM2/CFabricFeedYMGR.h"

#include "FFYOM2/CFFYHandler.h"

namespace FFYOM2 {

CFabricFeedYMGR::CFabricFeedYMGR() = default;

CFabricFeedYMGR::~CFabricFeedYMGR() = default;

void CFabricFeedYMGR::doCreateSubSystem()
{
    m_handler = std::make_unique<CFFYHandler>(getThread());
}

bool CFabricFeedYMGR::doReadConfiguration()
{
    // The handler reports what it could not read and then moves nothing; the
    // machine starts without the fabric feed.
    m_handler->readConfiguration();
    return true;
}

void CFabricFeedYMGR::doCalibrate(SYMI::CTokenRef token)
{
    m_handler->doCalibrate(token);
}

void CFabricFeedYMGR::doTerminate()
{
    m_handler.reset();
}

}  // namespace FFYOM2
