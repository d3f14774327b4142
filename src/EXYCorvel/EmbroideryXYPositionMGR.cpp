#include "EXYCorvel/EmbroideryXYPositionMGR.h"

#include "EXYCorvel/CEXYHandler.h"

namespace EXYCorvel {

EmbroideryXYPositionMGR::EmbroideryXYPositionMGR() = default;

EmbroideryXYPositionMGR::~EmbroideryXYPositionMGR() = default;

void EmbroideryXYPositionMGR::doCreateSubSystem()
{
    m_handler = std::make_unique<CEXYHandler>(getThread());
}

bool EmbroideryXYPositionMGR::doReadConfiguration()
{
    // The handler reports what it could not use and then stays passive; the
    // machine starts without the hoop moving.
    if (m_handler != nullptr) {
        m_handler->readConfiguration();
    }
    return true;
}

void EmbroideryXYPositionMGR::doInitialize(SYMI::CTokenRef token)
{
    if (m_handler != nullptr) {
        m_handler->initialize(token);
    }
}

void EmbroideryXYPositionMGR::doCalibrate(SYMI::CTokenRef token)
{
    token.reset();
}

void EmbroideryXYPositionMGR::doStart()
{
    if (m_handler != nullptr) {
        m_handler->start();
    }
}

void EmbroideryXYPositionMGR::doTerminate()
{
    // On the handler's own thread, where its receivers and runners live.
    m_handler.reset();
}

EXYI::IMinMaxPosition* EmbroideryXYPositionMGR::getMinMaxPosition()
{
    return m_handler.get();
}

EXYI::IMovingTime* EmbroideryXYPositionMGR::getMovingTime()
{
    return m_handler.get();
}

EXYI::IStepperStrategy* EmbroideryXYPositionMGR::getStepperStrategy()
{
    return m_handler.get();
}

}  // namespace EXYCorvel
