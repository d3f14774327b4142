#include "MSGI/CMyTimerFactory.h"

#include "MSGI/CTimerCBMgr.h"
#include "TCSI/Assert.h"
#include "oxf/OMOSFactory.h"
#include "oxf/OXF.h"

#include <algorithm>

namespace MSGI {

namespace {

// Registers the factory before `main`, ahead of the framework's initialisation.
[[maybe_unused]] const CMyTimerFactory& g_registeredFactory = CMyTimerFactory::getInstance();

}  // namespace

CMyTimerFactory& CMyTimerFactory::getInstance()
{
    static CMyTimerFactory factory;
    return factory;
}

CMyTimerFactory::CMyTimerFactory()
{
    OXF::setTickTimerFactory(this);
}

IOxfTickTimer* CMyTimerFactory::createTimer(std::uint32_t tickMs, IOxfTickTimer::Callback tick, void* timerManager)
{
    CTimerCBMgr::getInstance().setTickMs(static_cast<std::uint16_t>(tickMs));
    m_tick = tick;
    m_timerManager = timerManager;
    // The OS threads run at normal scheduling on this platform, so the tick
    // thread keeps its default priority.
    return OMOSFactory::instance()->createOMOSTickTimer(tickMs, &CMyTimerFactory::onTick, this,
                                                        &CMyTimerFactory::onDemand);
}

IOxfTickTimer* CMyTimerFactory::createTimer(std::uint32_t /*tickMs*/)
{
    ::assertionFailed("CMyTimerFactory", 78);
    return nullptr;
}

std::uint64_t CMyTimerFactory::onDemand(void* factory, const IOxfTickTimer::Filter* filter)
{
    const auto* self = static_cast<const CMyTimerFactory*>(factory);
    return std::min(oxfTicksUntilDue(self->m_timerManager, filter), CTimerCBMgr::getInstance().ticksUntilDue(filter));
}

void CMyTimerFactory::onTick(void* factory)
{
    auto* self = static_cast<CMyTimerFactory*>(factory);
    if (self->m_tick != nullptr) {
        self->m_tick(self->m_timerManager);
    }
    CTimerCBMgr::getInstance().tick();
}

}  // namespace MSGI
