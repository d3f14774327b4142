// Shows the running machine on the pattern-selection widgets only once the upper-shaft security has been on for a while, so a short run does not make them flicker.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"

#include <cstdint>

namespace UICSew {

class CDriveStartDelayer;
class CUICSewControl;

using CDriveStartDelayer_State = OMOwnedState<CDriveStartDelayer>;

// Default state: waits for a start.
class CDriveStartDelayer_stopped : public CDriveStartDelayer_State {
public:
    CDriveStartDelayer_stopped(CDriveStartDelayer& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The delay runs; a further start is ignored (the delay is not restarted).
class CDriveStartDelayer_started : public CDriveStartDelayer_State {
public:
    CDriveStartDelayer_started(CDriveStartDelayer& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Made by the controller on the first switch-on of the security, bound to the
// controller's thread; deleted by the controller's end.
class CDriveStartDelayer : public OMReactive {
public:
    static constexpr std::uint32_t kDelayMs = 600;

    CDriveStartDelayer(CUICSewControl& controller, OMThread* thread);
    ~CDriveStartDelayer() override;
    CDriveStartDelayer(const CDriveStartDelayer&) = delete;
    CDriveStartDelayer& operator=(const CDriveStartDelayer&) = delete;

    // Queues the start (`evUICSewEscape`); false when refused.
    bool start();

    const char* getReactiveName() const override { return "CDriveStartDelayer"; }

    // State-chart action: the delay ended while the machine still runs.
    void onDelayed();

    CDriveStartDelayer_stopped m_stopped;
    CDriveStartDelayer_started m_started;

private:
    CUICSewControl& m_controller;
};

}  // namespace UICSew
