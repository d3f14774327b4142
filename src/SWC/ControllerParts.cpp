#include "SWC/ControllerParts.h"
#include "SWC/CSwcMainDriveComposition.h"
#include "SWC/CSwcSewingWorkerStitchTrigger.h"

#include "SWC/CSwcAxisPresserFootPressure.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcAxisThreadTension.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CSwcThreadTensionStrategies.h"
#include "SWC/ISewingController.h"

#include "SWCI/CSewCombinationStitches.h"

#include "USPI/IUniversalSewingProcessor.h"
#include "USPI/IUniversalSewingProcessorMGR.h"
#include "VFM/CKeyCodeHandler.h"

#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "oxf/OMThread.h"

#include <memory>
#include <string>

namespace SWC {

namespace {

// `SEW_THREAD_TENSION_STRATEGY`, the kind of the pattern's tension strategy.
constexpr std::uint16_t kSewThreadTensionStrategyId = 391;

// The in-operations the virtual functions execute, named as their handlers.
constexpr const char* kHandlerOperationNames[kSwcHandlerCount] = {
    "ReverseSewing Start",
    "ReverseSewing Stop",
    "BackStepping Pressed",
    "BackStepping Released",
    "SegmentChange",
    "PatternTemporaryBreakAtEnd",
    "FunctionChainSecuring",
    "FunctionChainPatternTemporaryBreakAtEnd",
    "ActionTemporaryImmediatelyInsertSecuringStitches",
    "FunctionChainFootControllerBackKick",
};

}  // namespace

void traceBaseDoesNothing(const char* operation)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    std::string(operation) + "()  base class does nothing");
    }
}

CSwcSewingWorker::CSwcSewingWorker(const CSwcConfiguration* configuration, ISewingController* controller)
    : m_configuration(configuration), m_controller(controller)
{
}

CSwcMainDrive::CSwcMainDrive(ISewingController* controller) : m_controller(controller)
{
}

void CSwcMainDrive::notifyImmediatelyBeforeStart(std::int32_t value)
{
    m_controller->notifyImmediatelyBeforeStart(value);
}

void CSwcMainDrive::immediatelyBeforeStartFailed(std::int32_t value)
{
    m_controller->immediatelyBeforeStartFailed(value);
}

void CSwcMainDrive::notifyMachineStarted()
{
    m_running = true;
    m_controller->notifyMachineStarted();
}

void CSwcMainDrive::notifyMachineStopped()
{
    m_running = false;
    m_controller->notifyMachineStopped();
}

CSwcLMSSensorCB::CSwcLMSSensorCB(ISewingController* controller, OMThread* thread)
    : m_controller(controller), m_thread(thread)
{
}

CSwcFunctionChainController::CSwcFunctionChainController(ISewingController* controller) : m_controller(controller)
{
}

CSwcOperations::CSwcOperations(ISewingController* controller)
    : m_controller(controller),
      m_handlerOperations{CInOperation(kHandlerOperationNames[0]), CInOperation(kHandlerOperationNames[1]),
                          CInOperation(kHandlerOperationNames[2]), CInOperation(kHandlerOperationNames[3]),
                          CInOperation(kHandlerOperationNames[4]), CInOperation(kHandlerOperationNames[5]),
                          CInOperation(kHandlerOperationNames[6]), CInOperation(kHandlerOperationNames[7]),
                          CInOperation(kHandlerOperationNames[8]), CInOperation(kHandlerOperationNames[9])}
{
}

void CSwcOperations::traceEvent(const char* event, std::int32_t paramId)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    std::string(event) + " " + std::to_string(paramId));
    }
}

CSwcStitchSnapShot::CSwcStitchSnapShot(ISewingController* controller) : m_controller(controller)
{
}

CSwcKeyCodeHandler::CSwcKeyCodeHandler(OMThread* thread) : m_handler(std::make_unique<VFM::CKeyCodeHandler>(thread))
{
    // The handler takes virtual functions only on a thread of its own owner.
    if (thread != nullptr && thread != OMThread::getMainThread()) {
        m_handler->startBehavior();
    }
}

CSwcKeyCodeHandler::~CSwcKeyCodeHandler() = default;

bool CSwcKeyCodeHandler::registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback)
{
    return m_handler->registerVirtualFunctionCB(function, callback);
}

void CSwcKeyCodeHandler::unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback)
{
    m_handler->unregisterVirtualFunctionCB(callback);
}

USPI::IUniversalSewingProcessorMGR* CSwcPartFactory::getProcessorManager()
{
    return USPI::IUniversalSewingProcessorMGR::getInstance();
}

CSwcCombinationStarter* CSwcPartFactory::createCombinationStarter(ISewingController* controller, OMThread* thread)
{
    return new CSwcCombinationStarter(controller, thread);
}

CSwcSewingWorker* CSwcPartFactory::createSewingWorker(const CSwcConfiguration* configuration,
                                                      ISewingController* controller)
{
    return new CSwcSewingWorkerDualLayerCoords(configuration, controller);
}

CSwcMainDrive* CSwcPartFactory::createMainDrive(ISewingController* controller)
{
    return new CSwcMainDriveComposition(controller);
}

CSwcNeedlePositionXObserver* CSwcPartFactory::createNeedlePositionObserver(ISewingController* controller)
{
    return new CSwcNeedlePositionXObserver(controller);
}

CSwcLMSSensorCB* CSwcPartFactory::createLmsSensorCB(ISewingController* controller, OMThread* thread)
{
    return new CSwcLMSSensorCB(controller, thread);
}

CSwcFunctionChainController* CSwcPartFactory::createFunctionChainController(ISewingController* controller)
{
    return new CSwcFunctionChainController(controller);
}

CSwcOperations* CSwcPartFactory::createOperations(ISewingController* controller)
{
    return new CSwcOperations(controller);
}

CSwcMsgBusClient* CSwcPartFactory::createMsgBusClient(ISewingController* controller, OMThread* thread)
{
    return new CSwcMsgBusClient(controller, thread);
}

CSwcStitchSnapShot* CSwcPartFactory::createStitchSnapShot(ISewingController* controller)
{
    return new CSwcStitchSnapShot(controller);
}

ISwcVirtualFunctionKeys* CSwcPartFactory::createKeyCodeHandler(OMThread* thread)
{
    return new CSwcKeyCodeHandler(thread);
}

bool CSwcSewingWorker::startWorker()
{
    traceBaseDoesNothing("CSwcSewingWorker::startWorker");
    return false;
}

CSwcSewingWorkerDualLayerCoords::CSwcSewingWorkerDualLayerCoords(const CSwcConfiguration* configuration,
                                                                 ISewingController* controller)
    : CSwcSewingWorker(configuration, controller)
{
}

CSwcSewingWorkerDualLayerCoords::~CSwcSewingWorkerDualLayerCoords() = default;

bool CSwcSewingWorkerDualLayerCoords::startWorker()
{
    // The axes are made here, on the controller's thread, with the flags the
    // configuration sets on them; the distributor that moves them comes later.
    CSwcAxisServer& axes = CSwcAxisServer::getInstance();
    if (m_configuration != nullptr) {
        axes.setNotifyDifferentMaxTraversingRangeOnly(m_configuration->getNotifyDifferentMaxTraversingRangeOnly());
        axes.getPresserFootPressure()->setMappingIsActive(
            m_configuration->getMappingSewPresserFootPressureToVxkPresserFootPressureIsActive());
        axes.getThreadTension()->setMappingIsActive(
            m_configuration->getMappingSewThreadTensionToVxkThreadTensionIsActive());
        axes.getNeedleBarClutchRole()->setSpeedRestriction(
            static_cast<std::int16_t>(m_configuration->getNeedleBarClutchSpeedRestriction()));
    }
    axes.traceAvailability();
    if (m_configuration != nullptr && m_threadTension == nullptr) {
        m_threadTension = std::make_unique<CSwcThreadTensionStrategies>(m_configuration);
    }
    return true;
}

void CSwcSewingWorkerDualLayerCoords::doRegisterCB()
{
    if (m_stitchTrigger == nullptr) {
        m_stitchTrigger = std::make_unique<CSwcSewingWorkerStitchTrigger>(m_controller);
    }
    m_stitchTrigger->registerFor(m_configuration == nullptr
                                     ? std::string("NPX_Enable")
                                     : m_configuration->getTriggerPointForRelativeCoordsProcessing());
}

void CSwcSewingWorkerDualLayerCoords::doUnregisterCB()
{
    if (m_stitchTrigger != nullptr) {
        m_stitchTrigger->unregister();
    }
}

bool CSwcSewingWorkerDualLayerCoords::rebuildCommandList()
{
    USPI::IUniversalSewingProcessor* processor =
        m_controller == nullptr ? nullptr : m_controller->getItsIUniversalSewingProcessor();
    return processor != nullptr && processor->rebuildCommandList();
}

bool CSwcSewingWorkerDualLayerCoords::resetSewingWorker(bool /*clearTieUpRequest*/)
{
    // No distributor and no fabric-feed move yet: the supply starts again
    // from the processor's position with a fresh last command.
    if (m_stitchTrigger != nullptr) {
        m_stitchTrigger->reset();
    }
    return true;
}

bool CSwcSewingWorkerDualLayerCoords::readConfiguration()
{
    traceBaseDoesNothing("CSwcSewingWorkerDualLayerCoords::readConfiguration");
    return true;
}

bool CSwcSewingWorkerDualLayerCoords::doPrepareSewingMode()
{
    traceBaseDoesNothing("CSwcSewingWorkerDualLayerCoords::doPrepareSewingMode");
    // The stored tables are loaded once; a later preparation keeps the
    // strategies as they were chosen.
    if (m_threadTension != nullptr && !m_threadTensionTablesLoaded) {
        m_threadTensionTablesLoaded = m_threadTension->initializeTables();
        return m_threadTensionTablesLoaded;
    }
    return true;
}

void CSwcSewingWorkerDualLayerCoords::setThreadTensionStrategy(std::int32_t value)
{
    if (m_threadTension != nullptr) {
        m_threadTension->selectMainStrategy(PARI::CParameterRef(
            new PARI::CParameter(kSewThreadTensionStrategyId, new PARI::CVariant(static_cast<std::int32_t>(value)))));
    }
}

void CSwcSewingWorkerDualLayerCoords::setDirectionalSewingThreadTensionStrategy(std::int32_t value)
{
    if (m_threadTension != nullptr) {
        m_threadTension->selectDirectionalStrategy(value);
    }
}

bool CSwcSewingWorkerDualLayerCoords::doPrepareZRGSewingMode()
{
    traceBaseDoesNothing("CSwcSewingWorkerDualLayerCoords::doPrepareZRGSewingMode");
    return true;
}

bool CSwcSewingWorkerDualLayerCoords::doPrepareZRGFreeHandSewingMode()
{
    traceBaseDoesNothing("CSwcSewingWorkerDualLayerCoords::doPrepareZRGFreeHandSewingMode");
    return true;
}

bool CSwcSewingWorker::readConfiguration()
{
    traceBaseDoesNothing("CSwcSewingWorker::readConfiguration");
    return false;
}

bool CSwcSewingWorker::resetSewingWorker(bool /*clearTieUpRequest*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::resetSewingWorker");
    return false;
}

std::int32_t CSwcSewingWorker::getWorkerStatus()
{
    traceBaseDoesNothing("CSwcSewingWorker::getWorkerStatus");
    return 0;
}

bool CSwcSewingWorker::rebuildCommandList()
{
    traceBaseDoesNothing("CSwcSewingWorker::rebuildCommandList");
    return false;
}

void CSwcSewingWorker::doSwitchAxisOutputOff()
{
    traceBaseDoesNothing("CSwcSewingWorker::doSwitchAxisOutputOff");
}

void CSwcSewingWorker::doSwitchAxisOutputOn()
{
    traceBaseDoesNothing("CSwcSewingWorker::doSwitchAxisOutputOn");
}

void CSwcSewingWorker::doEnterSilentMode()
{
    traceBaseDoesNothing("CSwcSewingWorker::doEnterSilentMode");
}

void CSwcSewingWorker::doExitSilentMode()
{
    traceBaseDoesNothing("CSwcSewingWorker::doExitSilentMode");
}

void CSwcSewingWorker::doForceProcessTrigger()
{
    traceBaseDoesNothing("CSwcSewingWorker::doForceProcessTrigger");
}

void CSwcSewingWorker::doRestartActuations()
{
    traceBaseDoesNothing("CSwcSewingWorker::doRestartActuations");
}

bool CSwcSewingWorker::doPrepareSewingMode()
{
    traceBaseDoesNothing("CSwcSewingWorker::doPrepareSewingMode");
    return false;
}

bool CSwcSewingWorker::doPrepareZRGSewingMode()
{
    traceBaseDoesNothing("CSwcSewingWorker::doPrepareZRGSewingMode");
    return false;
}

bool CSwcSewingWorker::doPrepareZRGFreeHandSewingMode()
{
    traceBaseDoesNothing("CSwcSewingWorker::doPrepareZRGFreeHandSewingMode");
    return false;
}

void CSwcSewingWorker::doRegisterCB()
{
    traceBaseDoesNothing("CSwcSewingWorker::doRegisterCB");
}

void CSwcSewingWorker::doUnregisterCB()
{
    traceBaseDoesNothing("CSwcSewingWorker::doUnregisterCB");
}

void CSwcSewingWorker::doUpdateCurrentStitch(std::int32_t /*index*/, bool /*toDistributor*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::doUpdateCurrentStitch");
}

void CSwcSewingWorker::doUpdatePresserFootPressure(float /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::doUpdatePresserFootPressure");
}

void CSwcSewingWorker::doUpdateThreadTension()
{
    traceBaseDoesNothing("CSwcSewingWorker::doUpdateThreadTension");
}

void CSwcSewingWorker::doUpdateUpperFeedY(float /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::doUpdateUpperFeedY");
}

bool CSwcSewingWorker::getFabricFeedXAxisRange(SSwcAxisRange& /*range*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::getFabricFeedXAxisRange");
    return false;
}

bool CSwcSewingWorker::getYAxisRange(SSwcAxisRange& /*range*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::getYAxisRange");
    return false;
}

bool CSwcSewingWorker::getNeedleAxisRange(SSwcAxisRange& /*range*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::getNeedleAxisRange");
    return false;
}

void CSwcSewingWorker::handleRestartSegment(std::int32_t /*patternIndex*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::handleRestartSegment");
}

bool CSwcSewingWorker::hasFabricFeedX()
{
    traceBaseDoesNothing("CSwcSewingWorker::hasFabricFeedX");
    return false;
}

bool CSwcSewingWorker::hasNeedleBarClutch()
{
    traceBaseDoesNothing("CSwcSewingWorker::hasNeedleBarClutch");
    return false;
}

bool CSwcSewingWorker::isCommandSourceReady()
{
    traceBaseDoesNothing("CSwcSewingWorker::isCommandSourceReady");
    return false;
}

bool CSwcSewingWorker::isCommandGetterActive()
{
    traceBaseDoesNothing("CSwcSewingWorker::isCommandGetterActive");
    return false;
}

bool CSwcSewingWorker::isTieUpStitchesRequested()
{
    traceBaseDoesNothing("CSwcSewingWorker::isTieUpStitchesRequested");
    return false;
}

std::int32_t CSwcSewingWorker::relayDistributorRequest1()
{
    traceBaseDoesNothing("CSwcSewingWorker::relayDistributorRequest1");
    return 0;
}

std::int32_t CSwcSewingWorker::relayDistributorRequest2()
{
    traceBaseDoesNothing("CSwcSewingWorker::relayDistributorRequest2");
    return 0;
}

std::int32_t CSwcSewingWorker::relayDistributorRequest3()
{
    traceBaseDoesNothing("CSwcSewingWorker::relayDistributorRequest3");
    return 0;
}

void CSwcSewingWorker::applyOrientationParameter()
{
    traceBaseDoesNothing("CSwcSewingWorker::applyOrientationParameter");
}

void CSwcSewingWorker::setSecuringStitchMode(const PARI::CParameterRef& /*parameter*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setSecuringStitchMode");
}

void CSwcSewingWorker::applyTieUpStitchesSetting()
{
    traceBaseDoesNothing("CSwcSewingWorker::applyTieUpStitchesSetting");
}

void CSwcSewingWorker::refreshElementTree()
{
    traceBaseDoesNothing("CSwcSewingWorker::refreshElementTree");
}

void CSwcSewingWorker::insertSecuringStitchesOnThreadCutterStarted()
{
    traceBaseDoesNothing("CSwcSewingWorker::insertSecuringStitchesOnThreadCutterStarted");
}

void CSwcSewingWorker::insertTieUpStitches(bool /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::insertTieUpStitches");
}

void CSwcSewingWorker::cancelInsertSecuringStitches(PARI::CParameterRef& /*parameter*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::cancelInsertSecuringStitches");
}

void CSwcSewingWorker::prepareWorkerForMode()
{
    traceBaseDoesNothing("CSwcSewingWorker::prepareWorkerForMode");
}

void CSwcSewingWorker::completeWorkerModeChange()
{
    traceBaseDoesNothing("CSwcSewingWorker::completeWorkerModeChange");
}

void CSwcSewingWorker::requestDistributorRefresh()
{
    traceBaseDoesNothing("CSwcSewingWorker::requestDistributorRefresh");
}

void CSwcSewingWorker::setCombinationMode(bool /*on*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setCombinationMode");
}

void CSwcSewingWorker::setTransformationActive(bool /*active*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setTransformationActive");
}

std::int32_t CSwcSewingWorker::getTransformationState(std::int32_t /*kind*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::getTransformationState");
    return 0;
}

void CSwcSewingWorker::changeThreadTension(const PARI::CParameterRef& /*parameter*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::changeThreadTension");
}

std::int32_t CSwcSewingWorker::updatePatternHasSidewayMotion(bool /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::updatePatternHasSidewayMotion");
    return 0;
}

void CSwcSewingWorker::selectPatternForAxes(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::selectPatternForAxes");
}

bool CSwcSewingWorker::insertSecuringStitches(std::int32_t /*a*/, const PARI::CParameterRef& /*active*/,
                                              const PARI::CParameterRef& /*parameter*/, std::int32_t /*b*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::insertSecuringStitches");
    return false;
}

void CSwcSewingWorker::setThreadTensionStrategy(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setThreadTensionStrategy");
}

void CSwcSewingWorker::setDirectionalSewingThreadTensionStrategy(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setDirectionalSewingThreadTensionStrategy");
}

void CSwcSewingWorker::selectCommandSource(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::selectCommandSource");
}

std::int32_t CSwcSewingWorker::switchToSavedCommandSource()
{
    traceBaseDoesNothing("CSwcSewingWorker::switchToSavedCommandSource");
    return 0;
}

bool CSwcSewingWorker::setZRGInsertSecuringStitchesIsActive(bool /*active*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setZRGInsertSecuringStitchesIsActive");
    return false;
}

bool CSwcSewingWorker::setNeedleBarClutchState(bool /*state*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setNeedleBarClutchState");
    return false;
}

bool CSwcSewingWorker::setMyWaitForLMS(bool /*wait*/)
{
    traceBaseDoesNothing("CSwcSewingWorker::setMyWaitForLMS");
    return false;
}

void CSwcSewingWorker::valueFromLMSReceived()
{
    traceBaseDoesNothing("CSwcSewingWorker::valueFromLMSReceived");
}

bool CSwcMainDrive::startBehavior()
{
    traceBaseDoesNothing("CSwcMainDrive::startBehavior");
    return true;
}

void CSwcMainDrive::doConfirmReadyForStart(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcMainDrive::doConfirmReadyForStart");
}

void CSwcMainDrive::doSetConditionsForZRGMode()
{
    traceBaseDoesNothing("CSwcMainDrive::doSetConditionsForZRGMode");
}

void CSwcMainDrive::doSetConditionsForFreeHandSewingMode()
{
    traceBaseDoesNothing("CSwcMainDrive::doSetConditionsForFreeHandSewingMode");
}

void CSwcMainDrive::doSetConditionsForServiceBalanceAdjustmentMode()
{
    traceBaseDoesNothing("CSwcMainDrive::doSetConditionsForServiceBalanceAdjustmentMode");
}

void CSwcMainDrive::doSetConditionsForSewingMode()
{
    traceBaseDoesNothing("CSwcMainDrive::doSetConditionsForSewingMode");
}

void CSwcMainDrive::doSetConditionsForThreadlessStitchingMode()
{
    traceBaseDoesNothing("CSwcMainDrive::doSetConditionsForThreadlessStitchingMode");
}

void CSwcMainDrive::doRevokeConditions()
{
    traceBaseDoesNothing("CSwcMainDrive::doRevokeConditions");
}

void CSwcMainDrive::doRevokeConditionsForThreadlessSitchingMode()
{
    traceBaseDoesNothing("CSwcMainDrive::doRevokeConditionsForThreadlessSitchingMode");
}

void CSwcMainDrive::doRevokeAllRestrictions()
{
    traceBaseDoesNothing("CSwcMainDrive::doRevokeAllRestrictions");
}

void CSwcMainDrive::doRegisterMainDriveForZRG()
{
    traceBaseDoesNothing("CSwcMainDrive::doRegisterMainDriveForZRG");
}

void CSwcMainDrive::doRegisterMainDriveForZRGFreeHandSewing()
{
    traceBaseDoesNothing("CSwcMainDrive::doRegisterMainDriveForZRGFreeHandSewing");
}

void CSwcMainDrive::doRegisterMainDriveForRegularSewing()
{
    traceBaseDoesNothing("CSwcMainDrive::doRegisterMainDriveForRegularSewing");
}

void CSwcMainDrive::doUnregisterMainDrive()
{
    traceBaseDoesNothing("CSwcMainDrive::doUnregisterMainDrive");
}

void CSwcMainDrive::doReleaseNeedleToggle()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseNeedleToggle");
}

void CSwcMainDrive::doSetSpeedRestriction(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcMainDrive::doSetSpeedRestriction");
}

void CSwcMainDrive::doRevokeSpeedRestriction()
{
    traceBaseDoesNothing("CSwcMainDrive::doRevokeSpeedRestriction");
}

void CSwcMainDrive::doDisableStart()
{
    traceBaseDoesNothing("CSwcMainDrive::doDisableStart");
}

void CSwcMainDrive::doEnableStart()
{
    traceBaseDoesNothing("CSwcMainDrive::doEnableStart");
}

void CSwcMainDrive::doRegisterImmediatelyBeforeStart()
{
    traceBaseDoesNothing("CSwcMainDrive::doRegisterImmediatelyBeforeStart");
}

void CSwcMainDrive::doUnregisterImmediatelyBeforeStart()
{
    traceBaseDoesNothing("CSwcMainDrive::doUnregisterImmediatelyBeforeStart");
}

void CSwcMainDrive::doReleaseStopPositionReached()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseStopPositionReached");
}

void CSwcMainDrive::doReleaseBreakAtPreselected()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseBreakAtPreselected");
}

void CSwcMainDrive::doReleaseBreakAtTop()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseBreakAtTop");
}

void CSwcMainDrive::doReleaseBreakAtBottom()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseBreakAtBottom");
}

void CSwcMainDrive::doReleaseCancelFading()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseCancelFading");
}

void CSwcMainDrive::doReleaseStartFading()
{
    traceBaseDoesNothing("CSwcMainDrive::doReleaseStartFading");
}

void CSwcMainDrive::setSwcZRGStopController()
{
    traceBaseDoesNothing("CSwcMainDrive::setSwcZRGStopController");
}

void CSwcMainDrive::resetFadeAndBreak()
{
    traceBaseDoesNothing("CSwcMainDrive::resetFadeAndBreak");
}

bool CSwcLMSSensorCB::startBehavior()
{
    traceBaseDoesNothing("CSwcLMSSensorCB::startBehavior");
    return true;
}

void CSwcLMSSensorCB::setOperations(CSwcOperations* /*operations*/)
{
    traceBaseDoesNothing("CSwcLMSSensorCB::setOperations");
}

void CSwcLMSSensorCB::setValue(std::int32_t /*counts*/)
{
    traceBaseDoesNothing("CSwcLMSSensorCB::setValue");
}

std::int32_t CSwcLMSSensorCB::millimetresToCounts(float millimetres) const
{
    return static_cast<std::int32_t>(millimetres * 1000.0F) / m_lmsToolResolution;
}

void CSwcFunctionChainSecuring::cancel()
{
    traceBaseDoesNothing("CSwcFunctionChainSecuring::cancel");
}

bool CSwcFunctionChainSecuring::isIdle()
{
    traceBaseDoesNothing("CSwcFunctionChainSecuring::isIdle");
    return false;
}

void CSwcFunctionChainFootControllerBackKick::cancel()
{
    traceBaseDoesNothing("CSwcFunctionChainFootControllerBackKick::cancel");
}

bool CSwcFunctionChainController::startChains()
{
    traceBaseDoesNothing("CSwcFunctionChainController::startChains");
    return true;
}

void CSwcFunctionChainController::setOperations(CSwcOperations* /*operations*/)
{
    traceBaseDoesNothing("CSwcFunctionChainController::setOperations");
}

bool CSwcFunctionChainController::cancelFunctionChains()
{
    traceBaseDoesNothing("CSwcFunctionChainController::cancelFunctionChains");
    return false;
}

void CSwcFunctionChainController::notifyMachineStopped()
{
    traceBaseDoesNothing("CSwcFunctionChainController::notifyMachineStopped");
}

void CSwcFunctionChainController::notifyStopPositionReached()
{
    traceBaseDoesNothing("CSwcFunctionChainController::notifyStopPositionReached");
}

void CSwcFunctionChainController::relayDistributorRequest1(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcFunctionChainController::relayDistributorRequest1");
}

void CInOperation::execute()
{
    traceBaseDoesNothing((std::string("CInOperation::execute ") + m_name).c_str());
}

bool CInOperation::notifyMachineStarted()
{
    traceBaseDoesNothing("CInOperation::notifyMachineStarted");
    return false;
}

bool CInOperation::notifyMachineStopped()
{
    traceBaseDoesNothing("CInOperation::notifyMachineStopped");
    return false;
}

bool CSwcOperations::readConfiguration()
{
    traceBaseDoesNothing("CSwcOperations::readConfiguration");
    return true;
}

bool CSwcOperations::registerGenericInOperations(PARI::IParameterSet& /*parameters*/)
{
    traceBaseDoesNothing("CSwcOperations::registerGenericInOperations");
    return false;
}

bool CSwcOperations::unregisterGenericInOperations(PARI::IParameterSet& /*parameters*/)
{
    traceBaseDoesNothing("CSwcOperations::unregisterGenericInOperations");
    return false;
}

void CSwcOperations::attachFunctionChainSecuring()
{
    traceBaseDoesNothing("CSwcOperations::attachFunctionChainSecuring");
}

void CSwcOperations::attachInsertSecuringStitchesInSingleMode()
{
    traceBaseDoesNothing("CSwcOperations::attachInsertSecuringStitchesInSingleMode");
}

bool CSwcOperations::detachInsertSecuringStitchesInSingleMode()
{
    traceBaseDoesNothing("CSwcOperations::detachInsertSecuringStitchesInSingleMode");
    return false;
}

void CSwcOperations::enableZRGInsertSecuringStitches(bool /*enable*/)
{
    traceBaseDoesNothing("CSwcOperations::enableZRGInsertSecuringStitches");
}

void CSwcOperations::enableTieUpStitches(bool /*enable*/)
{
    traceBaseDoesNothing("CSwcOperations::enableTieUpStitches");
}

void CSwcOperations::dispatchControlInput(const char* event, std::int32_t paramId)
{
    traceEvent(event, paramId);
}

void CSwcOperations::dispatchStateOutput(const char* event, std::int32_t paramId)
{
    traceEvent(event, paramId);
}

CInOperation* CSwcOperations::getHandlerOperation(ESwcHandlerOperation which)
{
    return &m_handlerOperations[static_cast<std::size_t>(which)];
}

CInOperation* CSwcOperations::getAllowedNeedleBarRange()
{
    traceBaseDoesNothing("CSwcOperations::getAllowedNeedleBarRange");
    return nullptr;
}

CInOperation* CSwcOperations::getTemporaryReverseSewingStop()
{
    traceBaseDoesNothing("CSwcOperations::getTemporaryReverseSewingStop");
    return nullptr;
}

void CSwcOperations::enableParameterObservation(bool /*on*/)
{
    traceBaseDoesNothing("CSwcOperations::enableParameterObservation");
}

void CSwcOperations::restoreLengthControlMode(std::int32_t mode)
{
    std::int32_t written = mode;
    switch (mode) {
    case 1:
        written = 5;
        break;
    case 3:
        written = 2;
        break;
    case 7:
        written = 6;
        break;
    default:
        break;
    }
    if (written != mode) {
        m_controller->restartCombination(1);
    }
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    if (processor == nullptr) {
        return;
    }
    constexpr std::uint16_t kSewLengthControlMode = 82;  // SEW_LENGTH_CONTROL_MODE
    const PARI::CParameterRef parameter(new PARI::CParameter(kSewLengthControlMode, new PARI::CVariant(written)));
    processor->setControlLinkValue(parameter, nullptr, true, true, true, 2);
}

bool CSwcStitchSnapShot::rebuild()
{
    USPI::IUniversalSewingProcessor* processor =
        m_controller != nullptr ? m_controller->getItsIUniversalSewingProcessor() : nullptr;
    if (processor == nullptr) {
        return false;
    }
    // A new picture each time: one already sent is never changed under its receivers.
    SWCI::CSewCombinationStitchesRef stitches(new SWCI::CSewCombinationStitches());
    processor->getVisualStitchSnapshot(*stitches);
    m_stitches = stitches;
    m_valid = true;
    m_changed = true;
    return true;
}

SWCI::CSewCombinationStitches* CSwcStitchSnapShot::getStitchSnapshot(std::int32_t /*kind*/)
{
    if (!m_valid) {
        rebuild();
    }
    return m_stitches.get();
}

void CSwcStitchSnapShot::activationSucceeded()
{
    traceBaseDoesNothing("CSwcStitchSnapShot::activationSucceeded");
}

void CSwcStitchSnapShot::selectPattern(std::int32_t /*index*/, bool /*inserted*/)
{
    traceBaseDoesNothing("CSwcStitchSnapShot::selectPattern");
}

void CSwcStitchSnapShot::selectElement(std::int32_t /*index*/)
{
    traceBaseDoesNothing("CSwcStitchSnapShot::selectElement");
}

void CSwcStitchSnapShot::activationFailed()
{
    traceBaseDoesNothing("CSwcStitchSnapShot::activationFailed");
}

void CSwcStitchSnapShot::updateStitchSnapshot(std::int32_t index, double /*scale*/)
{
    if (!m_valid && !rebuild()) {
        return;
    }
    if (!m_changed) {
        return;
    }
    m_changed = false;
    SWCI::CSewCombinationStitchesRef copy(new SWCI::CSewCombinationStitches());
    m_stitches->copyTo(*copy);
    copy->setTitle(m_stitches->getTitle());
    sendMsgSWCStitchSnapShot(copy, index < 0 ? 1 : 0);
}

void CSwcStitchSnapShot::update(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*action*/)
{
    invalidate();
    updateStitchSnapshot(-1, 1.0);
}

void CSwcStitchSnapShot::clear()
{
    m_stitches.reset();
    m_valid = false;
}

void CSwcStitchSnapShot::invalidate()
{
    m_valid = false;
}

}  // namespace SWC
