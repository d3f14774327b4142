#include "CCV/CCCVMGR.h"

#include "CCV/CCCVMsgHandler.h"
#include "CCV/CCCVSewingToolHandler.h"
#include "CCV/CCVCommonConditionServer.h"
#include "CCV/CCVThreadlessHandler.h"
#include "CCV/CCVNeedleLoader.h"
#include "CCV/CCVStitchplateLoader.h"
#include "CCV/CConditionSetDescriptorList.h"
#include "PLAI/IPersistenceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace CCV {

CCCVMGR::CCCVMGR() = default;

CCCVMGR::~CCCVMGR()
{
    m_modeListener.reset();
    m_commonServer.reset();
    m_configuration.reset();
    m_msgHandler.reset();
    m_sewingToolHandler.reset();
    m_stitchplateLoader.reset();
    m_needleLoader.reset();
    m_threadlessHandler.reset();
}

void CCCVMGR::doCreateSubSystem()
{
    m_commonServer = std::make_unique<CCVCommonConditionServer>();
    m_configuration = std::make_unique<CConditionSetDescriptorList>();
    m_msgHandler = std::make_unique<CCCVMsgHandler>(m_configuration.get(), m_runMode);
    m_sewingToolHandler = std::make_unique<CCCVSewingToolHandler>();
    m_stitchplateLoader = std::make_unique<CCVStitchplateLoader>();
    m_needleLoader = std::make_unique<CCVNeedleLoader>();
    m_threadlessHandler = std::make_unique<CCVThreadlessHandler>(m_runMode);
    m_modeListener = std::make_unique<CModeListener>(*this);
}

bool CCCVMGR::doResolveRelations()
{
    // Reading the configuration uses the persistence manager: it goes first.
    PLAI::IPersistenceMGR::getInstance();
    return true;
}

bool CCCVMGR::doReadConfiguration()
{
    PLAI::IPersistenceMGR* persistence = PLAI::IPersistenceMGR::getInstance();
    if (m_configuration == nullptr || persistence == nullptr || !persistence->loadObject(m_configuration.get())) {
        // The machine still starts (a data directory without configuration
        // is a first start); with no set configured every request of a set
        // is answered as not fulfilled, so nothing runs unchecked.
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault, "Failed to load CCV Conditionsets");
        return true;
    }
    if (!m_configuration->validate()) {
        TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault,
                    "ConditionSets are containing invalid Condition-Strings!");
        return false;
    }
    return true;
}

void CCCVMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CCCVMGR::CModeListener::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message)
{
    m_owner.onRunModeAnnounced(message.getRunMode());
}

void CCCVMGR::onRunModeAnnounced(std::int32_t runMode)
{
    m_runMode.setRunMode(runMode);
    if (m_threadlessHandler != nullptr) {
        m_threadlessHandler->onRunModeChanged(runMode);
    }
}

void CCCVMGR::doTerminate()
{
    m_modeListener.reset();
}

}  // namespace CCV
