// The parts the sewing controller composes, as far as they are built: the rest stand in with the operations the controller calls, each tracing that it does nothing and answering neutrally (a start or a configuration step succeeds).
#pragma once

#include "SWC/ASwcObject.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcFunctionChainController.h"
#include "SWC/CSwcMainDrive.h"
#include "SWC/CSwcMsgBusClient.h"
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

class CSwcNeedlePositionXObserver : public ASwcObject {
public:
    explicit CSwcNeedlePositionXObserver(ISewingController* controller) : m_controller(controller) {}

protected:
    ISewingController* m_controller;
};

class CSwcOperations;

class CSwcLMSSensorCB : public ASwcObject {
public:
    CSwcLMSSensorCB(ISewingController* controller, OMThread* thread);
    virtual bool startBehavior();
    virtual void setOperations(CSwcOperations* operations);
    // The value-changed trigger with a count of the sensor.
    virtual void setValue(std::int32_t counts);
    // Truncated thousandths of a millimetre over the length of one count.
    std::int32_t millimetresToCounts(float millimetres) const;

protected:
    ISewingController* m_controller;
    OMThread* m_thread;
    CSwcOperations* m_operations{nullptr};
    // Thousandths of a millimetre per sensor count.
    std::int32_t m_lmsToolResolution{333};
};

// The one length-measurement updater of the component.
class CSwcLMSUpdater {
public:
    explicit CSwcLMSUpdater(OMThread* thread) : m_thread(thread) {}

private:
    OMThread* m_thread;
};

// An in-operation of the registry: what a virtual function executes.
class CInOperation {
public:
    explicit CInOperation(const char* name) : m_name(name) {}
    virtual ~CInOperation() = default;
    virtual void execute();
    // Answers what the machine start or stop means to the operation.
    virtual bool notifyMachineStarted();
    virtual bool notifyMachineStopped();
    const char* getName() const { return m_name; }

private:
    const char* m_name;
};

// The in-operations bound to the ten virtual functions, by their handlers' names.
enum class ESwcHandlerOperation : std::int32_t {
    ReverseSewingStart,
    ReverseSewingStop,
    BackSteppingPressed,
    BackSteppingReleased,
    SegmentChange,
    PatternTemporaryBreakAtEnd,
    FunctionChainSecuring,
    FunctionChainPatternTemporaryBreakAtEnd,
    ActionTemporaryImmediatelyInsertSecuringStitches,
    FunctionChainFootControllerBackKick,
};
inline constexpr std::int32_t kSwcHandlerCount = 10;

// The operations registry: binds in-operations to change requests and
// out-operations to the processor's control-link events.
class CSwcOperations : public ASwcObject {
public:
    explicit CSwcOperations(ISewingController* controller);
    virtual bool readConfiguration();
    virtual bool registerGenericInOperations(PARI::IParameterSet& parameters);
    virtual bool unregisterGenericInOperations(PARI::IParameterSet& parameters);
    virtual void attachFunctionChainSecuring();
    virtual void attachInsertSecuringStitchesInSingleMode();
    virtual bool detachInsertSecuringStitchesInSingleMode();
    virtual void enableZRGInsertSecuringStitches(bool enable);
    virtual void enableTieUpStitches(bool enable);
    // The control-input and state-output events of the processor's observers.
    virtual void dispatchControlInput(const char* event, std::int32_t paramId);
    virtual void dispatchStateOutput(const char* event, std::int32_t paramId);
    // Null when the registry has none.
    virtual CInOperation* getHandlerOperation(ESwcHandlerOperation which);
    virtual CInOperation* getAllowedNeedleBarRange();
    virtual CInOperation* getTemporaryReverseSewingStop();
    // The reception of change requests and parameter-changed messages of
    // the observed parameters, switched by the message-bus client.
    virtual void enableParameterObservation(bool on);
    // Writes a length-control mode read before a reset of the stitch
    // settings back into the combination; a repeat mode (1, 3, 7) becomes
    // its recording mode (5, 2, 6) after a restart at the current pattern.
    virtual void restoreLengthControlMode(std::int32_t mode);

protected:
    ISewingController* m_controller;

private:
    void traceEvent(const char* event, std::int32_t paramId);

    CInOperation m_handlerOperations[kSwcHandlerCount];
};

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
