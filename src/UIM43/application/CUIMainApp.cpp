#include "UIM43/application/CUIMainApp.h"

#include "UIM43/embroidery/CUISubAppEmbroidery.h"
#include "UIM43/service/CUISubAppService.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/application/CUIActionContextHelp.h"
#include "UIM43/popups/CUIWinBobbinWinderSpeed.h"
#include "UIM43/popups/CUIWinExceptions.h"
#include "UIM43/popups/CUIWinMaintenance.h"
#include "UIM43/popups/CUIWinSystemMode.h"
#include "UIM43/msgbox/CUIWinMsgBox.h"
#include "UIM43/shared/CUIWinRoot.h"
#include "UIM43/popups/CUIWinWelcome.h"
#include "UIM43/popups/CUIWinViolatedConditions.h"
#include "UIM43/shared/MachineFunctions.h"
#include "UIM43/shared/SharedScreenModels.h"

#include "OSSI/IOSServiceMGR.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SYMI/RunModes.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICUtil/CAsyncThumbnailGenerator.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIAudioOutputDevice.h"
#include "UICUtil/CUIFavoriteFunction.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UICUtil/CUIModelBobbinWinderSpeed.h"
#include "UICUtil/CUIModelExceptions.h"
#include "UICUtil/CUIModelMaintenance.h"
#include "UICUtil/CUIVFMActionDelegator.h"
#include "UICUtil/CNG2Fonts.h"
#include "UICUtil/CUIBitmapStreamFactory.h"
#include "UICUtil/CUIModelViolatedConditions.h"
#include "UICUtil/CUIMsgBusMsgBox.h"
#include "UICUtil/CUIVisualStyleFactory.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFBitmapProviderCache.h"
#include "UUII/CUUIWinThread.h"
#include "UUII/IUUIMGR.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <initializer_list>

namespace UIM43 {

namespace {

// Sub modes that choose their screen area whatever the run mode.
constexpr std::int32_t kSubModeIdle = 1;
constexpr std::int32_t kSubModeStitchRegulatorFreeHand = 5;
constexpr std::int32_t kSubModeStitchRegulatorZRGSewing = 6;
constexpr std::int32_t kSubModeUserSewing = 107;
constexpr std::int32_t kSubModeUserEbyTestPattern = 152;
constexpr std::int32_t kSubModeUserEmbroidery = 153;
constexpr std::int32_t kInitialUserSetupBox = 11;
constexpr const char* kInitialUserSetupText = "Initial User Setup";
constexpr std::int16_t kKnob1 = 1;
constexpr std::int16_t kKnob2 = 2;
// Service sub modes that test the bobbin winder itself: its pop-up stays away.
constexpr std::int32_t kSubModeSensorBobbinWinderSwitch = 45;
constexpr std::int32_t kSubModeSensorBobbinWinderFillLevel = 65;
constexpr std::int32_t kSubModeTestBobbinWinderMotor = 98;

// What the start used and no longer needs goes back once its screens are drawn.
void releaseStartMemory()
{
    if (OSSI::IOSServiceMGR* services = OSSI::IOSServiceMGR::findInstance()) {
        services->releaseStartMemory();
    }
}

UICUtil::CUIManualIncrementEncoder::CMIEMapAction* mapEntryOf(UICI::IMIEMapAction* entry)
{
    return static_cast<UICUtil::CUIManualIncrementEncoder::CMIEMapAction*>(entry);
}

}  // namespace

void CUIMainApp::CParameterReceiver::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    m_app.onMsgPARParameterChanged(message);
}

void CUIMainApp::CSystemInitializedReceiver::onMsgMACSystemInitialized(const MACI::CMsgMACSystemInitialized& message)
{
    m_app.onMsgMACSystemInitialized(message);
}

void CUIMainApp::CReleaseModel::operator()(UICUtil::CUIModelViolatedConditions* model) const
{
    // Widgets of a tree still waiting for its destruction may hold it longer.
    model->release();
}

CUIMainApp::CUIMainApp() : m_parameterReceiver(*this), m_systemInitializedReceiver(*this)
{
}

CUIMainApp::~CUIMainApp()
{
    stopDispatching();
    // The pop-up lets its model go before the model leaves the container.
    m_violatedConditionsWindow.reset();
    if (m_violatedConditions != nullptr) {
        container().remove(m_violatedConditions.get());
    }
    // The things the main application owns go before its container does.
    if (m_busMessageBox != nullptr) {
        container().remove(m_busMessageBox.get());
    }
    // The pop-up lets its model go before the model goes.
    m_bobbinWinderWindow.reset();
    if (m_bobbinWinderModel != nullptr) {
        container().remove(m_bobbinWinderModel.get());
    }
    m_welcome.reset();
    m_systemModeWindow.reset();
    // The pop-up windows hold their models: they go first.
    m_exceptionsWindow.reset();
    m_maintenanceWindow.reset();
    for (UICI::IUIThing* thing : std::initializer_list<UICI::IUIThing*>{m_exceptions.get(), m_maintenance.get()}) {
        if (thing != nullptr) {
            container().remove(thing);
        }
    }
    for (UICI::IUIThing* thing : std::initializer_list<UICI::IUIThing*>{
             m_soundPlayer.get(), m_favorite.get(), m_machineFunctions.get(), m_knob1.get(), m_knob2.get()}) {
        if (thing != nullptr) {
            container().remove(thing);
        }
    }
    // Never terminated: the entry is deleted here.
    if (m_mieMapAction != nullptr) {
        container().remove(mapEntryOf(m_mieMapAction));
        delete mapEntryOf(m_mieMapAction);
        m_mieMapAction = nullptr;
    }
    // The container holds the resource factory, which goes with the members,
    // before the base would terminate the container.
    if (m_resources) {
        container().terminate();
    }
}

bool CUIMainApp::isReady()
{
    if (m_built) {
        return false;
    }
    m_built = true;
    UUII::setSharedScreenSize(kScreenWidth, kScreenHeight);
    m_fonts = std::make_unique<UICUtil::CNG2Fonts>();
    // Listens to the GUI style on the window thread from now on.
    m_styles = std::make_unique<UICUtil::CUIVisualStyleFactory>();
    m_sewing = std::make_unique<CUISubAppSewing>();
    m_subApps.add(m_sewing.get());
    m_stitchRegulator = std::make_unique<CUISubAppZRG>();
    m_subApps.add(m_stitchRegulator.get());
    m_setup = std::make_unique<CUISubAppSetup>();
    m_subApps.add(m_setup.get());
    m_service = std::make_unique<CUISubAppService>();
    m_subApps.add(m_service.get());
    m_embroidery = std::make_unique<CUISubAppEmbroidery>();
    m_subApps.add(m_embroidery.get());
    m_soundPlayer = std::make_unique<UICUtil::CUIAudioOutputDevice>();
    container().add(m_soundPlayer.get());
    m_favorite = std::make_unique<UICUtil::CUIFavoriteFunction>();
    container().add(m_favorite.get());
    // Made on the window thread, where every bitmap is decoded.
    m_resources = std::make_unique<UICUtil::CUIBitmapStreamFactory>();
    container().add(m_resources.get());
    m_machineFunctions = std::make_unique<UICUtil::CUIVFMActionDelegator>();
    container().add(m_machineFunctions.get());
    // Its receivers serve the window thread; the pop-up follows its list.
    m_violatedConditions.reset(new UICUtil::CUIModelViolatedConditions());
    m_violatedConditions->retain();
    container().add(m_violatedConditions.get());
    m_violatedConditionsWindow = std::make_unique<CUIWinViolatedConditions>(m_violatedConditions.get());
    // Their receivers serve the window thread, which builds them.
    m_exceptions = std::make_unique<UICUtil::CUIModelExceptions>();
    container().add(m_exceptions.get());
    m_exceptionsWindow = std::make_unique<CUIWinExceptions>(m_exceptions.get());
    m_maintenance = std::make_unique<UICUtil::CUIModelMaintenance>();
    container().add(m_maintenance.get());
    m_maintenanceWindow = std::make_unique<CUIWinMaintenance>(m_maintenance.get());
    // The model's receivers serve the window thread; the pop-up observes it.
    m_bobbinWinderModel = std::make_unique<UICUtil::CUIModelBobbinWinderSpeed>();
    container().add(m_bobbinWinderModel.get());
    m_bobbinWinderWindow = std::make_unique<CUIWinBobbinWinderSpeed>(m_bobbinWinderModel.get());
    // Its receivers serve the thread that builds it: the window thread.
    m_busMessageBox = std::make_unique<UICUtil::CUIMsgBusMsgBox>();
    container().add(m_busMessageBox.get());
    m_welcome = std::make_unique<CUIWinWelcome>();
    auto* const mapEntry = new UICUtil::CUIManualIncrementEncoder::CMIEMapAction();
    m_mieMapAction = mapEntry;
    container().add(mapEntry);
    m_knob1 = std::make_unique<UICUtil::CUIManualIncrementEncoder>(kKnob1);
    container().add(m_knob1.get());
    m_knob2 = std::make_unique<UICUtil::CUIManualIncrementEncoder>(kKnob2);
    container().add(m_knob2.get());
    // Its receivers serve the window thread, which builds it.
    m_systemModeWindow = std::make_unique<CUIWinSystemMode>();
    for (const std::int32_t subMode : kSystemModeSubModes) {
        m_systemModeWindow->showForSubMode(subMode, true);
    }
    return m_subApps.isReady() && container().isReady();
}

bool CUIMainApp::prepare()
{
    const bool things = container().prepare();
    const bool subApps = m_subApps.prepare();
    return things && subApps;
}

bool CUIMainApp::activate()
{
    const bool own = IUIMainApp::activate();
    const bool subApps = m_subApps.activate();
    return own && subApps;
}

bool CUIMainApp::attachThread(OMThread* thread)
{
    return IUIMainApp::attachThread(thread) && m_subApps.attachThread(thread);
}

void CUIMainApp::initializeStep(UICI::CUIConfirmationToken* token)
{
    if (m_welcome != nullptr) {
        m_welcome->setAppStatus(UICUtil::IUIWinWelcome::kStatusWelcome);
        m_welcome->createWindow(screenRootWidget());
    }
    m_parameterReceiver.setListening(kWelcomeTextId, true);
    m_parameterReceiver.setListening(kDisplayContrastId, true);
    // One factory at a time: a second initialisation replaces its own.
    UICUtil::IUIWinMsgBox::deleteFactory();
    UICUtil::IUIWinMsgBox::setFactory(new CUIWinMsgBox::CFactory());
    if (m_mieMapAction != nullptr) {
        mapEntryOf(m_mieMapAction)->addEncoder(m_knob1.get());
        mapEntryOf(m_mieMapAction)->addEncoder(m_knob2.get());
    }
    container().initialize(token);
    if (m_machineFunctions != nullptr) {
        m_machineFunctions->addMapping(kFunctionFavorite, UICUtil::CUIFavoriteFunction::getInvokeAction());
        m_machineFunctions->addMapping(kFunctionContextHelp, new CUIActionContextHelp());
    }
}

void CUIMainApp::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (m_mieMapAction != nullptr) {
        mapEntryOf(m_mieMapAction)->removeEncoder(m_knob1.get());
        mapEntryOf(m_mieMapAction)->removeEncoder(m_knob2.get());
    }
    container().deinitialize(UICI::CUIConfirmationToken::share(token));
    UICUtil::IUIWinMsgBox::deleteFactory();
    IUIMainApp::deinitializeStep(token);
}

void CUIMainApp::startThings()
{
    if (m_welcome != nullptr && m_welcome->appStatus() != UICUtil::IUIWinWelcome::kStatusStarted) {
        m_welcome->setAppStatus(UICUtil::IUIWinWelcome::kStatusStarted);
        // The start-up's pictures are not needed any more.
        UIF::bitmapCache().releaseAllBitmaps();
        if (UUII::CUUIWinThread* thread = UUII::CUUIWinThread::find()) {
            thread->runWhenIdle(&releaseStartMemory);
        }
    }
    container().start();
    IUIMainApp::startThings();
}

void CUIMainApp::terminateThings()
{
    if (m_welcome != nullptr) {
        m_welcome->close();
        m_welcome.reset();
    }
    m_bobbinWinderWindow.reset();
    m_exceptionsWindow.reset();
    m_maintenanceWindow.reset();
    m_systemModeWindow.reset();
    m_subApps.terminate();
    container().terminate();
    // The screens have gone: so do the models they shared, on the thread
    // they listen on, before the program's allocators go at its exit, and
    // the scripts their buttons started that still run.
    releaseSharedScreenModels();
    UICUtil::CUIActionExecuteCmd::cancelRunning();
    // The knob-mapping entry deleted itself (the container forgot it).
    m_mieMapAction = nullptr;
    // The browsers of the screens started it; it ends with them.
    UICUtil::stopThumbnailService();
    m_resources.reset();
    m_styles.reset();
    m_fonts.reset();
}

UICI::IMIEMapAction* CUIMainApp::mieMapAction()
{
    return m_mieMapAction;
}

void CUIMainApp::switchSubApp(std::int32_t runMode, std::int32_t subMode, UICI::CUIConfirmationToken* token)
{
    IUIMainApp::switchSubApp(runMode, subMode, token);
    // The service area's script runner serves every run mode: told here of
    // the modes the other areas run in.
    if (m_service != nullptr && currentSubApp() != m_service.get()) {
        m_service->followOtherAreaMode(runMode, subMode);
    }
    if (m_bobbinWinderModel != nullptr) {
        m_bobbinWinderModel->setEnabledFlag(bobbinWinderAllowed(runMode, subMode));
    }
    if (m_maintenance != nullptr) {
        m_maintenance->setEnabledFlag(isMaintenanceRunMode(runMode));
    }
}

bool CUIMainApp::bobbinWinderAllowed(std::int32_t runMode, std::int32_t subMode)
{
    switch (runMode) {
    case SYMI::kRunModeSewing:
    case SYMI::kRunModeEmbroidery:
    case SYMI::kRunModeSetup:
    case SYMI::kRunModeStitchRegulator:
        return true;
    case SYMI::kRunModeService:
        return subMode != kSubModeSensorBobbinWinderSwitch && subMode != kSubModeSensorBobbinWinderFillLevel &&
               subMode != kSubModeTestBobbinWinderMotor;
    default:
        return false;
    }
}

UICUtil::CUIManualIncrementEncoder* CUIMainApp::knob(std::int32_t encoderCode) const
{
    switch (encoderCode) {
    case kKnob1:
        return m_knob1.get();
    case kKnob2:
        return m_knob2.get();
    default:
        return nullptr;
    }
}

UICI::IUISubApp* CUIMainApp::objectByKind(std::int32_t runMode, std::int32_t subMode)
{
    UICI::IUISubApp* chosen = nullptr;
    switch (runMode) {
    case SYMI::kRunModeSewing:
        chosen = m_sewing.get();
        break;
    case SYMI::kRunModeEmbroidery:
        chosen = m_embroidery.get();
        break;
    case SYMI::kRunModeService: {
        // The service sub modes above Idle that belong to a sewing or an
        // embroidery screen keep that screen.
        UICI::IUISubApp* const current = currentSubApp();
        const bool keeps = current != nullptr && (current == m_embroidery.get() || current == m_sewing.get());
        chosen = keeps && subMode > kSubModeIdle ? current : m_service.get();
        break;
    }
    case SYMI::kRunModeSetup:
    case SYMI::kRunModeUICalibration:
        chosen = m_setup.get();
        break;
    case SYMI::kRunModeProductionTest:
        chosen = m_service.get();
        break;
    case SYMI::kRunModeStitchRegulator:
        chosen = m_stitchRegulator.get();
        break;
    default:
        break;
    }
    switch (subMode) {
    case kSubModeStitchRegulatorFreeHand:
    case kSubModeStitchRegulatorZRGSewing:
        return m_stitchRegulator.get();
    case kSubModeUserSewing:
        return m_sewing.get();
    case kSubModeUserEbyTestPattern:
    case kSubModeUserEmbroidery:
        return m_embroidery.get();
    default:
        return chosen;
    }
}

bool CUIMainApp::isMaintenanceRunMode(std::int32_t runMode)
{
    switch (runMode) {
    case SYMI::kRunModeSewing:
    case SYMI::kRunModeEmbroidery:
    case SYMI::kRunModeSetup:
    case SYMI::kRunModeStitchRegulator:
        return true;
    default:
        return false;
    }
}

void CUIMainApp::showInitialUserSetup()
{
    UICUtil::IUIWinMsgBox::show(kInitialUserSetupBox, kInitialUserSetupText, {}, nullptr, "");
}

std::optional<int> CUIMainApp::contrastPercent(const PARI::CParameter& parameter)
{
    if (!parameter.hasNumericValue() || !parameter.hasNumericValue(PARI::kLayerDefault, false)) {
        return std::nullopt;
    }
    const std::int32_t value = parameter.getValue()->getLong();
    const std::int32_t reference = parameter.getValue(PARI::kLayerDefault, false)->getLong();
    if (reference == 0) {
        return 100;
    }
    return static_cast<int>(static_cast<std::int64_t>(value) * 100 / reference);
}

void CUIMainApp::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (!parameter || parameter->isNull()) {
        return;
    }
    if (parameter->getId() == kWelcomeTextId) {
        const PARI::CVariant* const text = parameter->getValue();
        remapContextHelp(text != nullptr && text->isString() &&
                         text->getString() == UICI::IUIWinAdapter::kDebugKeyword);
        return;
    }
    if (parameter->getId() != kDisplayContrastId) {
        return;
    }
    L32Screen* const display = PegThing::screen();
    const std::optional<int> percent = contrastPercent(*parameter);
    if (display != nullptr && percent.has_value()) {
        display->setContrast(*percent);
    }
}

void CUIMainApp::remapContextHelp(bool isDebugText)
{
    // The help key's action follows the welcome text: context help, but in
    // the debug mode the machine-state view.
    if (m_machineFunctions == nullptr) {
        return;
    }
    m_machineFunctions->removeMapping(kFunctionContextHelp);
    if (!isDebugText) {
        m_machineFunctions->addMapping(kFunctionContextHelp, new CUIActionContextHelp());
    } else if (m_systemModeWindow != nullptr) {
        m_machineFunctions->addMapping(kFunctionContextHelp, m_systemModeWindow->getActionShowMachineState());
    }
}

void CUIMainApp::onMsgMACSystemInitialized(const MACI::CMsgMACSystemInitialized& message)
{
    // With a welcome text the welcome window shows it (or its debug
    // sequence, which asks for the initial run mode itself); with none the
    // machine goes on to its initial run mode at once.
    const std::string& text = message.getWelcomeText();
    if (!text.empty()) {
        if (m_welcome != nullptr) {
            m_welcome->setWelcomeText(text.c_str());
            m_welcome->setAppStatus(UICUtil::IUIWinWelcome::kStatusWelcome);
        }
        return;
    }
    if (m_welcome != nullptr) {
        m_welcome->setAppStatus(UICUtil::IUIWinWelcome::kStatusWelcome);
    }
    m_initialModeSender.sendMsgMACEnterInitialMode();
}

}  // namespace UIM43
