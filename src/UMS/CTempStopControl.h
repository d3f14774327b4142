// The temporary stop at a window whose minimal time no speed above the manager's minimum could keep: at each entry the shaft stops for that time.
#pragma once

#include "UMS/CMinTimeManager.h"
#include "UMS/CWindowCB.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"
#include "oxf/OMTimeout.h"

#include <cstdint>
#include <string>

namespace UMS {

enum ETempStopEventId : OMEventId {
    toTimeOutId = OMFirstTriggeredOperationId,
    toWindowReachedId = OMFirstTriggeredOperationId + 1,
};

// waitForWindow, waitMinTime (its time-out is the minimal time).
class CTempStopState final : public OMOwnedState<CMinTimeManager::CTempStopControl> {
public:
    enum EId { kWaitForWindow, kWaitMinTime };

    CTempStopState(CMinTimeManager::CTempStopControl& owner, OMState& parent, const char* name, EId id)
        : OMOwnedState(owner, parent, name), m_id(id)
    {
    }
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    EId m_id;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Made and deleted only by the manager, on the main drive's thread; registered
// at its window while it lives.
class CMinTimeManager::CTempStopControl final : public OMReactive, public CWindowCB {
public:
    // Registers at `window` and starts: inside the window the stop begins at once.
    CTempStopControl(CMinTimeManager& manager, CManager2Encoder& window, OMThread* thread);
    ~CTempStopControl() override;

    const char* getReactiveName() const override { return "CTempStopControl"; }
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t windowTimeUs,
                         const void* clientData) override;
    bool isTempStopActive() const;
    CManager2Encoder& getWindow() const { return m_window; }
    std::uint32_t getMinTimeMs() const { return m_minTimeMs; }

private:
    friend class CTempStopState;

    void setTempStop();
    void resetTempStop();

    CMinTimeManager& m_manager;
    CManager2Encoder& m_window;
    std::uint32_t m_minTimeMs;
    bool m_tempStop{false};
    CTempStopState m_waitForWindow;
    CTempStopState m_waitMinTime;
};

}  // namespace UMS
