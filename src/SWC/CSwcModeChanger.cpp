#include "SWC/CSwcModeChanger.h"

#include "SWC/CSewingController.h"
#include "SWC/CSewingControllerMGR.h"

namespace SWC {

CSwcModeChanger::CSwcModeChanger(const std::string& name, CStitchManager* stitchManager, CSewingControllerMGR* manager,
                                 OMThread* thread)
    : OMReactive(thread),
      m_name(name),
      m_stitchManager(stitchManager),
      m_manager(manager),
      m_controller(std::make_unique<CSewingController>(name, stitchManager, manager, thread)),
      m_ready(*this, getRootState())
{
    getRootState().setDefault(m_ready);
}

CSwcModeChanger::~CSwcModeChanger()
{
    m_controller->shutdown();
}

bool CSwcModeChanger::readConfiguration()
{
    return m_controller->readConfiguration();
}

bool CSwcModeChanger::initialize()
{
    const bool started = startBehavior();
    return m_controller->initialize() && started;
}

const CSwcConfiguration& CSwcModeChanger::getConfiguration() const
{
    return *m_controller->getConfiguration();
}

void CSwcModeChanger::doStart()
{
    OMEvent start(SWCI::toSWCDoStartId);
    takeTrigger(start);
}

void CSwcModeChanger::prepareModeChange(std::int32_t runMode, std::int32_t subMode)
{
    CSwcPrepareModeChange request(runMode, subMode);
    takeTrigger(request);
}

void CSwcModeChanger::markSewingMode()
{
    m_inSilentMode.store(false, std::memory_order_relaxed);
    m_inSewingMode.store(true, std::memory_order_relaxed);
}

void CSwcModeChanger::markNoSewingState()
{
    m_inSilentMode.store(false, std::memory_order_relaxed);
    m_inSewingMode.store(false, std::memory_order_relaxed);
}

void CSwcModeChanger::prepareModeChange(const CSwcPrepareModeChange& request)
{
    // The sewing mode is left before the next one is entered; a mode that
    // sews nothing leaves the controller silent.
    m_inSewingMode.store(false, std::memory_order_relaxed);
    m_inSilentMode.store(
        m_manager != nullptr && m_manager->isSewingSilentMode(request.getRunMode(), request.getSubMode()),
        std::memory_order_relaxed);
}

}  // namespace SWC
