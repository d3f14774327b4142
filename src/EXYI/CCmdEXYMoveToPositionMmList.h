// Script command: moves the hoop through a list of positions, pausing "DelayInMs" at each one reached.
#pragma once

#include "EXYI/CEXYStateReceiver.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CXYPositionMm.h"
#include "CMDI/ICmd.h"
#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace EXYI {

// The list is consumed front to back once; positions equal to the current
// one (within the positioning's resolution) cost no move. Fails at once
// before a position was published or while an axis moves. "TimeoutMs"
// limits the whole list: 0 fails at once, negative waits without limit.
class CCmdEXYMoveToPositionMmList : public CMDI::ICmd, public CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender {
public:
    static constexpr const char* kClassName = "CCmdEXYMoveToPositionMmList";
    using CStateReceiver = CEXYStateReceiver<CCmdEXYMoveToPositionMmList>;
    using Positions = std::vector<std::unique_ptr<CXYPositionMm>>;

    // The pause after a reached position.
    class CDelayTimer : public MSGI::CMsgTimer::CMsgTimerReceiver {
    public:
        explicit CDelayTimer(CCmdEXYMoveToPositionMmList& command) : m_command(command) {}
        void onTimer(const MSGI::CMsgTimer& /*message*/) override { m_command.onDelayOver(); }

    private:
        CCmdEXYMoveToPositionMmList& m_command;
    };

    CCmdEXYMoveToPositionMmList();
    ~CCmdEXYMoveToPositionMmList() override;

    const char* getClassName() const override { return kClassName; }
    // Reading replaces the positions held before.
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

    void onState(const CMsgEXYMoveStateChanged& state);
    void onDelayOver();

    const Positions& getPositions() const { return m_positions; }

protected:
    void onCancel() override;

private:
    void sendNextPosition();
    void detachAll();

    std::int32_t m_delayInMs{0};
    std::int32_t m_behavior{0};
    std::int32_t m_timeoutMs{0};
    Positions m_positions;
    std::size_t m_next{0};
    std::unique_ptr<CStateReceiver> m_receiver;
    std::unique_ptr<CDelayTimer> m_timer;
};

}  // namespace EXYI
