// Turns the speed limits of the active position windows into one limit for the position controller, and makes a start wait until the window the shaft stands in has had its minimal time.
#pragma once

#include "UMS/CMinTimeCB.h"
#include "SERI/IComplexType.h"
#include "TCSI/CObservableValue.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace UMS {

// What the manager tells the one who starts the shaft (the position
// controller): the speed limit of the active windows, and the end of a start
// wait. Called on the main drive's thread, inside the manager's operations.
class IMinTimeClient {
public:
    virtual ~IMinTimeClient() = default;
    virtual void setMaxSpeedLimit(std::int32_t rpm, bool useBrake) = 0;
    virtual void onStartAccept() = 0;
    virtual void onStartRefuse() = 0;

protected:
    IMinTimeClient() = default;
    IMinTimeClient(const IMinTimeClient&) = default;
    IMinTimeClient& operator=(const IMinTimeClient&) = default;
};

enum EMinTimeEventId : OMEventId {
    toCancelStartId = OMFirstTriggeredOperationId,
    toNewWindowId = OMFirstTriggeredOperationId + 1,
    toWantStartId = OMFirstTriggeredOperationId + 2,
};

class CMinTimeEvent final : public OMEvent {
public:
    explicit CMinTimeEvent(EMinTimeEventId id, std::uint32_t ms = 0) : OMEvent(id), m_ms(ms) {}
    // toNewWindow: the minimal time of the window in ms.
    std::uint32_t m_ms;
};

class CMinTimeManager;

class CMinTimeState : public OMState {
public:
    CMinTimeState(OMState& parent, const char* name, OMStateKind kind = OMStateKind::Leaf) : OMState(parent, name, kind)
    {
    }

protected:
    CMinTimeManager& manager() const;
};

// Waits for the start request.
class CMinTime_waitForStart final : public CMinTimeState {
public:
    using CMinTimeState::CMinTimeState;
    bool handle(const OMEvent& event) override;
};

// The whole start wait: refused when it lasts longer than TimeoutMs.
class CMinTime_checkTimeOut final : public CMinTimeState {
public:
    using CMinTimeState::CMinTimeState;
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// The wait itself: accepted when it has passed; a new window time extends it.
class CMinTime_checkWait final : public CMinTimeState {
public:
    using CMinTimeState::CMinTimeState;
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Counts the time since the wait began, in steps of 10 ms.
class CMinTime_Count final : public CMinTimeState {
public:
    using CMinTimeState::CMinTimeState;
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// Lives on the main drive's thread; the windows call it as their minimal-time
// callback, the client through `wantStart` and `cancelStart`.
class CMinTimeManager final : public OMReactive, public CMinTimeCB, public SERI::IComplexType {
public:
    class CTempStopControl;

    static constexpr const char* kClassName = "UMS_CMinTimeManager";
    static constexpr std::int32_t kUnlimited = 2147483647;
    static constexpr std::uint32_t kCountMs = 10;

    explicit CMinTimeManager(OMThread* thread);
    ~CMinTimeManager() override;

    const char* getReactiveName() const override { return "CMinTimeManager"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Loads "UMS_CMinTimeManager"; without it the defaults stay ("No
    // Configuration Loaded" at Info). Always true.
    bool readConfiguration();
    // Starts the state machine; asserts on the framework's main thread.
    bool startManager();
    void setClient(IMinTimeClient* client) { m_client = client; }

    void onMaxSpeedChanged(CManager2Encoder& window) override;
    void onWindowActivated(CManager2Encoder& window) override;
    void onWindowDeactivated(CManager2Encoder& window) override;

    void wantStart();
    void cancelStart();

    struct SLimit {
        std::int32_t rpm;
        bool useBrake;
    };
    // Also the observable "Speed Max minTime(rpm)".
    SLimit computeMaxSpeed();
    void updateSpeedLimit();
    // The wait in ms a start needs in the windows the shaft stands in.
    std::uint32_t computeStartWait() const;

    std::uint32_t getMinSpeed() const { return m_minSpeed; }
    std::uint32_t getTimeoutMs() const { return m_timeoutMs; }
    const std::vector<CManager2Encoder*>& getActiveWindows() const { return m_activeWindows; }
    // The temporary stops, one per window that needs one, in creation order.
    const std::vector<std::unique_ptr<CTempStopControl>>& getTempStopControls() const { return m_tempStops; }

private:
    friend class CMinTime_waitForStart;
    friend class CMinTime_checkTimeOut;
    friend class CMinTime_checkWait;
    friend class CMinTime_Count;
    friend class CTempStopControl;

    void take(EMinTimeEventId id, std::uint32_t ms = 0);
    void accept();
    void refuse();

    CMinTime_waitForStart m_waitForStart;
    CMinTime_checkTimeOut m_checkTimeOut;
    CMinTime_checkWait m_checkWait;
    CMinTime_Count m_count;

    std::uint32_t m_minSpeed{70};
    std::uint32_t m_timeoutMs{5000};
    std::vector<CManager2Encoder*> m_activeWindows;
    std::vector<std::unique_ptr<CTempStopControl>> m_tempStops;
    IMinTimeClient* m_client{nullptr};
    TCSI::CObservableLong m_calcTimeObservable;
    TCSI::CObservableLong m_limitObservable;
    std::uint32_t m_wait{0};
    std::uint32_t m_elapsed{0};
};

}  // namespace UMS
