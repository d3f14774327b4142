// Watches the loss of the encoder's synchronisation: the machine position's sync-lost event raises the sync error.
#pragma once

#include "UMS/UMSEvents.h"
#include "UMS/CSyncSignalObserver.h"
#include "oxf/OMState.h"

namespace UMS {

class CWindowEncoderManager;

// The one state: every sync-lost event is traced at FatalError and raises
// the sync error of the windows' manager.
class CSyncLostObserver_Watching final : public OMState {
public:
    explicit CSyncLostObserver_Watching(OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSyncLostObserver final : public CSyncSignalObserver {
public:
    CSyncLostObserver(CWindowEncoderManager& manager, OMThread* thread);
    ~CSyncLostObserver() override;

    // On the observer's thread: the posted event.
    void onSyncLost(const evUMSEncoder& event);

    const char* getReactiveName() const override { return "CSyncLostObserver"; }

private:
    CSyncLostObserver_Watching m_watching;
};

}  // namespace UMS
