// The common part of the input pollers: a state machine that reads an input periodically on its owner's thread.
#pragma once

#include "UHD/CInputPollerStates.h"
#include "UHDI/IInputPollerCB.h"
#include "MSGI/CMsgTimer.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <vector>

namespace IOPI {
class IIOPoint;
}

namespace UHD {

// Working (Idle, Running) and Deinitialized. Running opens the input, reads
// it, tells the callback that value at once and then polls it every polling
// period; leaving Running stops the timer and closes the input. The timer
// binds to the thread that constructs the poller, which must be `thread`.
// Pollers of one period on one thread may share a timer (`pollWith`), so
// the thread wakes once a period for all of them.
class CInputPoller : public OMReactive, public MSGI::CMsgTimer::CMsgTimerReceiver, public SERI::IComplexType {
public:
    // Asserts when the poller is not deinitialized.
    ~CInputPoller() override;

    // Asks the input `isAvailable` and starts the behaviour; the token fails
    // when either fails. A polling rate of 0 (and the analog poller's filter
    // count outside 1 to 10) is an assertion.
    void initialize(SYMI::CTokenRef token);
    // Post evUHDStart and evUHDStop (a refused post is an assertion).
    virtual void start();
    virtual void stop();
    // Posts the deinitialize event; the poller may be deleted once it is
    // handled.
    void deinitialize();
    // Takes the deinitialize event at once, on the poller's own thread: for
    // an owner that deletes the poller right after.
    void deinitializeNow();

    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    void onTimer(const MSGI::CMsgTimer& message) override;

    // From its next start on, polls at the ticks of `pacer` (a poller of the
    // same period on the same thread) while the pacer polls, instead of on
    // a timer of its own. A pacer that stops hands its followers over: the
    // first polls on its own timer, the others at its ticks. Null ends it;
    // a pacer of another period or thread is not followed.
    void pollWith(CInputPoller* pacer) { m_pacer = pacer; }
    // Whether it polls at another poller's ticks now.
    bool isPaced() const { return m_pacedBy != nullptr; }

    std::int32_t getLastValue() const { return m_lastValue; }
    bool isDeinitialized() const { return isIn(m_deinitialized); }

    // Actions of the states.
    virtual void beginPolling();
    void endPolling();

protected:
    // `source` names the poller in its assertions.
    CInputPoller(const char* source, std::uint32_t pollingRateMs, UHDI::IInputPollerCB* callback, IOPI::IIOPoint* input,
                 OMThread* thread);

    const char* getReactiveName() const override { return m_source; }
    // The polling rate and the settings of the derived poller are valid.
    virtual bool checkSettings() const;
    // Reads the input; a failed read is an assertion.
    virtual bool readInput(std::int32_t& value) = 0;
    // One timer tick.
    virtual void poll() = 0;
    // Reads the input, asserting a failed read.
    std::int32_t readChecked();
    void report(std::int32_t value) { m_callback->inputValueChanged(value); }

    const char* m_source;
    std::uint16_t m_objectId{0};
    std::int32_t m_lastValue{0};
    std::uint32_t m_pollingRateMs{0};
    UHDI::IInputPollerCB* m_callback{nullptr};
    IOPI::IIOPoint* m_input{nullptr};

private:
    void startOwnTimer();
    void follow(CInputPoller& pacer);

    CInputPoller* m_pacer{nullptr};
    CInputPoller* m_pacedBy{nullptr};
    std::vector<CInputPoller*> m_followers;
    CInputPoller_Working m_working;
    CInputPoller_Idle m_idle;
    CInputPoller_Running m_running;
    CInputPoller_Deinitialized m_deinitialized;
};

}  // namespace UHD
