// The sewing controller's function-chain controller: makes, starts, cancels and deletes the securing and the back-kick chain and passes the controller's stop reports on to them.
#pragma once

#include "SWC/ASwcObject.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace SWC {

class CSwcFunctionChainFootControllerBackKick;
class CSwcFunctionChainSecuring;
class CSwcOperations;
class ISewingController;

class CSwcFunctionChainController : public ASwcObject {
public:
    // A null thread is the calling thread, the controller's owner thread.
    explicit CSwcFunctionChainController(ISewingController* controller, OMThread* thread = nullptr);
    ~CSwcFunctionChainController() override;

    // Both machines are started; true only when both started.
    virtual bool startChains();
    virtual void setOperations(CSwcOperations* operations);
    // The back-kick chain, then the securing chain.
    virtual bool cancelFunctionChains();
    virtual void notifyMachineStopped();
    virtual void notifyStopPositionReached();
    virtual void relayDistributorRequest1(std::int32_t value);

    CSwcFunctionChainSecuring* getFunctionChainSecuring() { return m_securing.get(); }
    CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() { return m_backKick.get(); }

protected:
    ISewingController* m_controller;
    CSwcOperations* m_operations{nullptr};

private:
    std::unique_ptr<CSwcFunctionChainSecuring> m_securing;
    std::unique_ptr<CSwcFunctionChainFootControllerBackKick> m_backKick;
};

}  // namespace SWC
