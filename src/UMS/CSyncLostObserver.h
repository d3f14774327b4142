// Watches the loss of the encoder's synchronisation: the machine position's sync-lost event raises the sync error.
#pragma once

#include "UMS/CEncoder2Window.h"
#include "IOPI/IInterruptCB.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <memory>

namespace UMS {

class CWindowEncoderManager;

// The one state: every sync-lost event is traced at FatalError and raises
// the sync error of the windows' manager.
class CSyncLostObserver_Watching final : public OMState {
public:
    explicit CSyncLostObserver_Watching(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSyncLostObserver final : public OMReactive, public IOPI::IInterruptCB {
public:
    CSyncLostObserver(CWindowEncoderManager& manager, OMThread* thread);
    ~CSyncLostObserver() override;

    // On the observer's thread: the posted event.
    void onSyncLost(const evUMSEncoder& event);

    // From the machine position's producer: both only post.
    void onPosition(std::int32_t position, bool forward) override;
    void onInterrupt() override;

    const char* getReactiveName() const override { return "CSyncLostObserver"; }

private:
    void post(std::int32_t position, bool positive);

    CWindowEncoderManager& m_manager;
    std::unique_ptr<evUMSEncoder> m_event;
    CSyncLostObserver_Watching m_watching;
};

}  // namespace UMS
