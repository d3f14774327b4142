// The parts the sewing controller composes, as far as they are built: the rest stand in with the operations the controller calls, each tracing that it does nothing and answering neutrally (a start or a configuration step succeeds).
#pragma once

#include "SWC/ASwcObject.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcFunctionChainController.h"
#include "SWC/CSwcLMSSensorCB.h"
#include "SWC/CSwcMainDrive.h"
#include "SWC/CSwcMsgBusClient.h"
#include "SWC/CSwcNeedlePositionXObserver.h"
#include "SWC/CSwcOperations.h"
#include "SWC/CSwcSewingWorker.h"
#include "SWC/CSwcStitchSnapShot.h"

#include "SWCI/CMsgSWCStitchSnapShot.h"

#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace PARI {
class IParameterSet;
}

namespace SWCI {
class CSewCombinationStitches;
}

namespace USPI {
class IUniversalSewingProcessorMGR;
}

namespace VFM {
class CKeyCodeHandler;
class IVirtualFunctionCB;
}  // namespace VFM

namespace SWC {

class CStitchManager;
class CSwcConfiguration;
class ISewingController;

// One Info line on "SWC": `operation` followed by "()  base class does nothing".
void traceBaseDoesNothing(const char* operation);

// The key-code handler's registration of virtual-function callbacks.
class ISwcVirtualFunctionKeys {
public:
    virtual ~ISwcVirtualFunctionKeys() = default;
    virtual bool registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback) = 0;
    virtual void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback) = 0;
};

// The controller's own key-code handler, bound to the component's thread.
class CSwcKeyCodeHandler : public ISwcVirtualFunctionKeys {
public:
    explicit CSwcKeyCodeHandler(OMThread* thread);
    ~CSwcKeyCodeHandler() override;
    CSwcKeyCodeHandler(const CSwcKeyCodeHandler&) = delete;
    CSwcKeyCodeHandler& operator=(const CSwcKeyCodeHandler&) = delete;

    bool registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback) override;
    void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback) override;

private:
    std::unique_ptr<VFM::CKeyCodeHandler> m_handler;
};

// Makes the controller's parts; a test gives its own to watch them.
class CSwcPartFactory {
public:
    virtual ~CSwcPartFactory() = default;
    // The installed processor manager, or null.
    virtual USPI::IUniversalSewingProcessorMGR* getProcessorManager();
    virtual CSwcCombinationStarter* createCombinationStarter(ISewingController* controller, OMThread* thread);
    virtual CSwcSewingWorker* createSewingWorker(const CSwcConfiguration* configuration, ISewingController* controller,
                                                 OMThread* thread);
    virtual CSwcMainDrive* createMainDrive(ISewingController* controller);
    virtual CSwcNeedlePositionXObserver* createNeedlePositionObserver(ISewingController* controller);
    virtual CSwcLMSSensorCB* createLmsSensorCB(ISewingController* controller, OMThread* thread);
    virtual CSwcFunctionChainController* createFunctionChainController(ISewingController* controller);
    virtual CSwcOperations* createOperations(ISewingController* controller);
    virtual CSwcMsgBusClient* createMsgBusClient(ISewingController* controller, OMThread* thread);
    virtual CSwcStitchSnapShot* createStitchSnapShot(ISewingController* controller);
    virtual ISwcVirtualFunctionKeys* createKeyCodeHandler(OMThread* thread);
};

}  // namespace SWC
