// Watches the encoder's synchronisation: the sync event of the machine position, or at start-up the input "diSyncState" already set, synchronises the position windows.
#pragma once

#include "UMS/UMSEvents.h"
#include "UMS/CSyncSignalObserver.h"
#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace IOPI {
class IDigitalInput;
}

namespace UMS {

class CWindowEncoderManager;

// Unsynced (default): "diSyncState" is read every 20 ms; at 1 the windows are
// synchronised at the current position and the observer goes to Synced.
// Without the input it stays Unsynced and reads nothing. A sync event in
// either state synchronises the windows at its position (a second one with
// the Warning "Second Sync Event!") and leads to Synced.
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
    bool handle(const OMEvent& event) override;
};

class CSyncObserver final : public CSyncSignalObserver {
public:
    static constexpr std::uint32_t kPollMs = 20;

    CSyncObserver(CWindowEncoderManager& manager, OMThread* thread);
    ~CSyncObserver() override;

    // True when the input reads 1 (the windows are then synchronised).
    bool poll();
    bool hasSyncInput() const { return m_syncInput != nullptr; }
    // On the observer's thread: the posted sync event.
    void onSyncEvent(const evUMSEncoder& event);
    // True once a sync event came.
    bool hasSyncEvent() const { return m_hadSyncEvent; }

    const char* getReactiveName() const override { return "CSyncObserver"; }

    CSyncObserver_Unsynced m_unsynced;
    CSyncObserver_Synced m_synced;

private:
    IOPI::IDigitalInput* m_syncInput{nullptr};
    bool m_hadSyncEvent{false};
};

}  // namespace UMS
