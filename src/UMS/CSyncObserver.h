// Watches the encoder's synchronisation input and synchronises the position windows once it is set.
#pragma once

#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace IOPI {
class IDigitalInput;
}

namespace UMS {

class CWindowEncoderManager;

// Unsynced (default): "diSyncState" is read every 20 ms; at 1 the windows are
// synchronised at the current position and the observer goes to Synced.
// Without the input it stays Unsynced and reads nothing.
class CSyncObserver_Unsynced final : public OMState {
public:
    explicit CSyncObserver_Unsynced(OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

class CSyncObserver_Synced final : public OMState {
public:
    explicit CSyncObserver_Synced(OMState& parent);
};

class CSyncObserver final : public OMReactive {
public:
    static constexpr std::uint32_t kPollMs = 20;

    CSyncObserver(CWindowEncoderManager& manager, OMThread* thread);
    ~CSyncObserver() override;

    // True when the input reads 1 (the windows are then synchronised).
    bool poll();
    bool hasSyncInput() const { return m_syncInput != nullptr; }

    const char* getReactiveName() const override { return "CSyncObserver"; }

    CSyncObserver_Unsynced m_unsynced;
    CSyncObserver_Synced m_synced;

private:
    CWindowEncoderManager& m_manager;
    IOPI::IDigitalInput* m_syncInput{nullptr};
};

}  // namespace UMS
