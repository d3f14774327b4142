#include "UICStp/CUICStpApp.h"

#include "UICStp/CUIActionStpDeletePersonalSewingProgram.h"
#include "UICUtil/CUIActionAlterParameterFactory.h"
#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIActionParamClearSettings.h"
#include "UICUtil/CUIActionSaveRestoreParams.h"
#include "UICUtil/CUIModelCurrentRunMode.h"
#include "UICUtil/CUIModelResetToFactory.h"
#include "UICUtil/CUIModelSYMRunMode.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIModelValue.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "SYMI/ISystemMGR.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"

#include "oxf/OMThread.h"

namespace UICStp {

namespace {

constexpr float kVariantMaximum = 2.0f;
constexpr float kVariantUpdate = 1.0f;
constexpr float kVariantHome = 2.0f;
constexpr float kVariantDefault = 0.0f;
constexpr std::int32_t kNoEntryText = -1;

bool isEmbroideryModulePresent()
{
    SYMI::ISystemMGR* const system = SYMI::ISystemMGR::findInstance();
    return system != nullptr && (system->isSubSystemRegistered("EMC") || system->isSubSystemRegistered("EBY"));
}

}  // namespace

CUICStpApp::CUICStpApp() = default;

CUICStpApp::~CUICStpApp()
{
    stopDispatching();
    if (m_machineFunctions != nullptr) {
        container().remove(m_machineFunctions.get());
    }
    m_kept.release(container());
}

bool CUICStpApp::isReady()
{
    // Once only: the things live until their end.
    if (m_built) {
        return true;
    }
    m_built = true;
    OMThread* const thread = OMThread::getCurrentThread() != nullptr ? OMThread::getCurrentThread() : getThread();
    UICI::CUIThingContainer& things = container();
    m_applyAndSave = new UICUtil::CUIActionParamApplyAndSave;
    things.add(m_applyAndSave);
    m_clearSettings = new UICUtil::CUIActionParamClearSettings(kClearLayer);
    things.add(m_clearSettings);
    m_machineFunctions = std::make_unique<UICUtil::CUIVFMActionDelegator>();
    things.add(m_machineFunctions.get());
    m_modeActions = new UICUtil::CUIActionInvokeSYMModeFactory;
    things.add(m_modeActions);
    m_parameterActions = new UICUtil::CUIActionAlterParameterFactory;
    things.add(m_parameterActions);
    m_saveRestore = new UICUtil::CUIActionSaveRestoreParams(&parameters());
    things.add(m_saveRestore);
    m_setupVariant = new UICUtil::CUIModelValue;
    m_setupVariant->setMinimum(0.0f);
    m_setupVariant->setMaximum(kVariantMaximum);
    m_setupVariant->setValue(kVariantDefault);
    things.add(m_setupVariant);
    for (auto*& catalog : m_catalogs) {
        catalog = new UICUtil::CUIStorageDeviceCatalog(thread);
        things.add(catalog);
    }
    m_deletePersonal = new CUIActionStpDeletePersonalSewingProgram(catalogCombinations(), catalogPersonal());
    things.add(m_deletePersonal);
    m_resetToFactory = new UICUtil::CUIModelResetToFactory(kResetScope, m_deletePersonal, m_deletePersonal);
    things.add(m_resetToFactory);
    for (const bool startStop : {false, true}) {
        UIF::CUIFValueModel* const model = createTestStateModel(startStop);
        (startStop ? m_startStop : m_state) = model;
        if (auto* thing = dynamic_cast<UICI::IUIThing*>(model)) {
            things.add(thing);
        }
    }
    m_subMode = new UICUtil::CUIModelSYMSubMode;
    things.add(m_subMode);
    m_previousRunMode = new UICUtil::CUIModelSYMPreviousRunMode;
    things.add(m_previousRunMode);
    m_currentRunMode = new UICUtil::CUIModelCurrentRunMode;
    things.add(m_currentRunMode);
    m_kept.make(things, thread, *this);
    things.isReady();
    return true;
}

void CUICStpApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    container().initialize(token);
}

void CUICStpApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    container().deinitialize(token);
}

void CUICStpApp::terminateThings()
{
    IUISubApp::terminateThings();
    forgetThings();
}

void CUICStpApp::forgetThings()
{
    m_applyAndSave = nullptr;
    m_clearSettings = nullptr;
    m_modeActions = nullptr;
    m_parameterActions = nullptr;
    m_saveRestore = nullptr;
    m_setupVariant = nullptr;
    for (auto*& catalog : m_catalogs) {
        catalog = nullptr;
    }
    m_deletePersonal = nullptr;
    m_resetToFactory = nullptr;
    m_state = nullptr;
    m_startStop = nullptr;
    m_subMode = nullptr;
    m_previousRunMode = nullptr;
    m_currentRunMode = nullptr;
}

void CUICStpApp::onRunModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (m_subMode != nullptr) {
        m_subMode->setSubMode(subMode);
    }
    if (m_previousRunMode != nullptr) {
        m_previousRunMode->setRunMode(runMode);
    }
    resetTestStateModels();
    if (m_setupVariant != nullptr) {
        switch (subMode) {
        case kSubModeAutomaticUpdate:
            m_setupVariant->setValue(kVariantUpdate);
            break;
        case kSubModeHome:
            m_setupVariant->setValue(kVariantHome);
            break;
        case kSubModeDefault:
        case kSubModeIdle:
            m_setupVariant->setValue(kVariantDefault);
            break;
        default:
            break;
        }
    }
    if (subMode == kSubModeResetToFactory) {
        acquire(catalogCombinations(), kDeviceCombinations);
        acquire(catalogPersonal(), kDevicePersonal);
        if (isEmbroideryModulePresent()) {
            acquire(catalogMyDesign(), kDeviceDesigns);
            acquire(catalogEbyPcCard(), kDeviceDesignCard);
        }
    }
    IUISubApp::onRunModeChanged(runMode, subMode);
}

void CUICStpApp::acquire(UICUtil::CUIStorageDeviceCatalog* catalog, const char* name)
{
    if (catalog != nullptr) {
        catalog->acquireDevice(name, PARI::CParameterRef(), true, kNoEntryText);
    }
}

}  // namespace UICStp
