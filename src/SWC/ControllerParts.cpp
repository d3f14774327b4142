#include "SWC/ControllerParts.h"
#include "SWC/CSwcMainDriveComposition.h"
#include "SWC/CSwcSewingWorkerDualLayerCoords.h"

#include "SWC/CSwcConfiguration.h"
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

CSwcLMSSensorCB::CSwcLMSSensorCB(ISewingController* controller, OMThread* thread)
    : m_controller(controller), m_thread(thread)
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
                                                      ISewingController* controller, OMThread* thread)
{
    return new CSwcSewingWorkerDualLayerCoords(configuration, controller, thread);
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

}  // namespace SWC
