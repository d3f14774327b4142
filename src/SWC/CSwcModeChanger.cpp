#include "SWC/CSwcModeChanger.h"

#include "SWC/CSewingControllerMGR.h"

#include "PARI/CPublicParamSetPacker.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

CSwcModeChanger::CSwcModeChanger(const std::string& name, CStitchManager* stitchManager, CSewingControllerMGR* manager,
                                 OMThread* thread)
    : OMReactive(thread),
      m_name(name),
      m_stitchManager(stitchManager),
      m_manager(manager),
      m_configuration(thread),
      m_ready(*this, getRootState())
{
    getRootState().setDefault(m_ready);
}

CSwcModeChanger::~CSwcModeChanger() = default;

bool CSwcModeChanger::readConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (persistence == nullptr || !persistence->loadObject(&m_configuration)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    std::string("Failed to load the ") + CSwcConfiguration::kClassName + "; its defaults stay");
    }
    // Its receivers bind to the thread that makes it: the component's.
    if (m_publicSet == nullptr) {
        m_publicSet = std::make_unique<PARI::CPublicParamSetPacker>(m_name);
    }
    if (!m_publicSet->loadAndPublish()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                    "Failed to load the parameter set \"" + m_name + "\"; it stays empty");
    }
    return true;
}

bool CSwcModeChanger::initialize()
{
    return startBehavior();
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
