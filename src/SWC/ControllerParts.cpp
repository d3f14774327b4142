/*
 * Supplies the default factory that creates the sewing controller's parts, and the wrapper that
 * passes virtual-function registrations on to the key-code handler. Each create method returns a
 * newly allocated object as a plain pointer, so the caller takes charge of deleting it. Where a
 * derived class is used, it is named here alone and callers see the base type.
 */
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
    // The level is tested before the text is joined, so a disabled trace costs no string work.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                    std::string(operation) + "()  base class does nothing");
    }
}

CSwcKeyCodeHandler::CSwcKeyCodeHandler(OMThread* thread) : m_handler(std::make_unique<VFM::CKeyCodeHandler>(thread))
{
    // The handler takes virtual functions only on a thread of its own owner.
    if (thread != nullptr && thread != OMThread::getMainThread()) {
        m_handler->startBehavior();
    }
}

// Defaulted here because the header only forward-declares VFM::CKeyCodeHandler, and unique_ptr
// needs the complete type to delete it.
CSwcKeyCodeHandler::~CSwcKeyCodeHandler() = default;

bool CSwcKeyCodeHandler::registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback)
{
    return m_handler->registerVirtualFunctionCB(function, callback);
}

void CSwcKeyCodeHandler::unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback)
{
    m_handler->unregisterVirtualFunctionCB(callback);
}

// Unlike the create methods this returns an existing shared instance, which the caller does not
// own.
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
    // The dual-layer worker is the concrete choice; a factory override can return another worker
    // without a change in the controller.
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

// Returned as the interface, whose virtual destructor lets the owner delete the wrapper together
// with the handler inside it.
ISwcVirtualFunctionKeys* CSwcPartFactory::createKeyCodeHandler(OMThread* thread)
{
    return new CSwcKeyCodeHandler(thread);
}

}  // namespace SWC
