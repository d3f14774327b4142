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

CSwcFunctionChainController::CSwcFunctionChainController(ISewingController* controller) : m_controller(controller)
{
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

void CSwcFunctionChainSecuring::setSecuringParameters(PARI::IParameterSet& /*parameters*/)
{
    traceBaseDoesNothing("CSwcFunctionChainSecuring::setSecuringParameters");
}

void CSwcFunctionChainSecuring::prime(std::int32_t /*a*/, std::int32_t /*b*/)
{
    traceBaseDoesNothing("CSwcFunctionChainSecuring::prime");
}

void CSwcFunctionChainSecuring::start(std::int32_t /*patternIndex*/)
{
    traceBaseDoesNothing("CSwcFunctionChainSecuring::start");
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
