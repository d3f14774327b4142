#include "NPXOM2/CNeedlePositionXMGR.h"

#include "NPXOM2/CNPXHandler.h"

namespace NPXOM2 {

CNeedlePositionXMGR::CNeedlePositionXMGR() = default;

CNeedlePositionXMGR::~CNeedlePositionXMGR() = default;

void CNeedlePositionXMGR::doCreateSubSystem()
{
    m_handler = std::make_unique<CNPXHandler>(getThread());
}

bool CNeedlePositionXMGR::doReadConfiguration()
{
    // The handler reports what it could not read and then moves nothing; the
    // machine starts without the needle swing.
    m_handler->readConfiguration();
    return true;
}

void CNeedlePositionXMGR::doCalibrate(SYMI::CTokenRef token)
{
    m_handler->doCalibrate(token);
}

void CNeedlePositionXMGR::doTerminate()
{
    m_handler.reset();
}

void CNeedlePositionXMGR::onFatalError()
{
    if (m_handler != nullptr) {
        m_handler->switchCurrentOff();
    }
}

}  // namespace NPXOM2
