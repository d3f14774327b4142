#include "EBY/CEmbroideryMGR.h"

#include "CCVI/ConditionItems.h"
#include "EBY/CEbyControl.h"
#include "EBY/CEbyHoopFeet.h"
#include "EBY/CEbyMachineObserver.h"
#include "EBY/CEbyWriteToEeprom.h"
#include "EBYI/IEbyDesign.h"
#include "EBYI/IEbyHoop.h"
#include "EBYI/IModuleCmdMgr.h"
#include "HGD/CHoopMgr.h"
#include "PDOI/IPowerDownObserverMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace EBY {

CEmbroideryMGR::CEmbroideryMGR() = default;

CEmbroideryMGR::~CEmbroideryMGR() = default;

void CEmbroideryMGR::doCreateSubSystem()
{
    if (EBYI::IModuleCmdMgr* factory = EBYI::IModuleCmdMgr::getInstance(); factory != nullptr) {
        factory->init();
        // A generation that makes none leaves the slots empty.
        if (EBYI::IEbyDesign* design = factory->createEbyDesign(getThread()); design != nullptr) {
            delete EBYI::IEbyDesign::setInstance(design);
            m_installedDesign = true;
        }
        if (EBYI::IEbyHoop* hoop = factory->createEbyHoop(); hoop != nullptr) {
            EBYI::IEbyHoop::setInstance(hoop);
            m_installedHoop = true;
        }
    }
    m_control = std::make_unique<CEbyControl>();
    m_eepromWriter = std::make_unique<CEbyWriteToEeprom>();
    m_machineObserver = std::make_unique<CEbyMachineObserver>(*m_eepromWriter);
    m_hoopFeet = std::make_unique<CEbyHoopFeet>(&HGD::CHoopMgr::getInstance(),
                                                [control = m_control.get()] { return control->getMachineFeet(); });
}

bool CEmbroideryMGR::doReadConfiguration()
{
    if (m_control == nullptr) {
        return false;
    }
    // Without its set the component runs on: the control has told why.
    m_control->readConfiguration();
    bool result = true;
    EBYI::IModuleCmdMgr* factory = EBYI::IModuleCmdMgr::getInstance();
    EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance();
    if (factory != nullptr && design != nullptr) {
        const bool factoryRead = factory->doReadConfiguration();
        const bool designRead = design->doReadConfiguration();
        // A data directory without the module's configuration (a first
        // start on an empty one) is told, and the machine starts without
        // embroidery rather than not at all.
        if (!factoryRead || !designRead) {
            TCSI::trace(TCSI::Channel::EBY, TCSI::kError, TCSI::kDefault,
                        "pModuleCmdMgr-> or pEbyDesign->doReadConfiguration() failed");
        }
    }
    return result;
}

bool CEmbroideryMGR::doResolveRelations()
{
    if (m_machineObserver != nullptr && PDOI::IPowerDownObserverMGR::getInstance() == nullptr) {
        // Nobody would call it at a power-down.
        m_machineObserver.reset();
    }
    bool result = true;
    EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance();
    if (design != nullptr) {
        result = design->doResolveRelations();
    }
    if (result) {
        if (EBYI::IModuleCmdMgr* factory = EBYI::IModuleCmdMgr::getInstance(); factory != nullptr) {
            result = factory->doResolveRelations();
        }
    }
    if (!result) {
        TCSI::trace(TCSI::Channel::EBY, TCSI::kFatalError, TCSI::kDefault,
                    "pModuleCmdMgr-> or pEbyDesign->doResolveRelations() failed");
    }
    return result;
}

void CEmbroideryMGR::doInitialize(SYMI::CTokenRef token)
{
    sendMsgCCVConditionItemStateChanged(CCVI::kAttachEmbroideryModule, false, false);
    if (EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance(); design != nullptr) {
        design->initialize(token);
    }
}

void CEmbroideryMGR::doCalibrate(SYMI::CTokenRef token)
{
    if (m_control != nullptr) {
        m_control->checkModuleConnection(std::move(token));
    }
}

void CEmbroideryMGR::doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef /*token*/)
{
    if (m_control != nullptr) {
        m_control->onEnterRunMode(runMode, subMode);
    }
    if (m_hoopFeet != nullptr) {
        m_hoopFeet->onEnterRunMode(runMode);
    }
}

void CEmbroideryMGR::prepareTermination(SYMI::CTokenRef token)
{
    // The stitch loop ends before the generation takes its module commands away, and a run it leaves unfinished
    // keeps the stitch it reached, as a stop does: nothing stitches once the scripts are gone.
    if (m_control != nullptr) {
        m_control->endScripts();
    }
    if (m_eepromWriter != nullptr) {
        m_eepromWriter->saveOnTermination();
    }
    if (m_machineObserver != nullptr) {
        m_machineObserver->stopObserving();
    }
    if (EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance(); design != nullptr) {
        design->prepareTermination(token);
    }
    if (EBYI::IModuleCmdMgr* factory = EBYI::IModuleCmdMgr::getInstance(); factory != nullptr) {
        factory->prepareTermination();
    }
}

void CEmbroideryMGR::doTerminate()
{
    // The observer refers to the writer: it goes first. The writer goes last: it ends its saver's thread, and
    // whoever waits for the threads to be idle sees the end of the step once that thread has ended.
    m_machineObserver.reset();
    m_hoopFeet.reset();
    m_control.reset();
    if (m_installedDesign) {
        delete EBYI::IEbyDesign::setInstance(nullptr);
        m_installedDesign = false;
    }
    if (m_installedHoop) {
        EBYI::IEbyHoop::destroyInstance();
        m_installedHoop = false;
    }
    m_eepromWriter.reset();
}

}  // namespace EBY
