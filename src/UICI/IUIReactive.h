// The base of user-interface objects with a life of their own: a reactive object whose life-cycle calls become events on its own thread, completed through confirmation tokens.
#pragma once

#include "UICI/IUIBehavior.h"
#include "UICI/IUIConfirmationCB.h"
#include "UICI/IUIReactiveStates.h"

#include "oxf/OMReactive.h"

#include <cstdint>

namespace MSBI {
class IMsg;
}

namespace UICI {

class CUIConfirmationToken;

// `initialize` and `deinitialize` queue their event with a child token of
// the caller's token whose callback is this object: when everybody the step
// was handed to has let go, `onUIConfirmDone` queues `evUICIConfirmDone`, and
// only then is the caller's token released. The chart:
//   uninitialized --initialize--> initializing --done--> ready(initialized)
//   initialized --start--> started;  ready --deinitialize--> uninitializing --done--> uninitialized
//   uninitialized --terminate--> the things terminate, the behaviour ends.
// Before the behaviour has started, `terminate` ends the things at once.
// Events no state takes are dropped; the tokens they carry are released.
class IUIReactive : public OMReactive, public IUIBehavior, public IUIConfirmationCB {
public:
    static constexpr std::int32_t kPhaseNone = 0;
    static constexpr std::int32_t kPhaseInitializing = 1;
    static constexpr std::int32_t kPhaseDeinitializing = 2;
    // The assertion id of a refused event.
    static constexpr std::int32_t kAssertRefused = 1;

    // Null: bound later by `attachThread`. `topName` names the top state.
    explicit IUIReactive(OMThread* thread = nullptr, const char* topName = "UIReactive");
    ~IUIReactive() override;

    // The derived class's own steps; each releases its token when done.
    virtual void deinitializeStep(CUIConfirmationToken* token) = 0;
    virtual void initializeStep(CUIConfirmationToken* token) = 0;
    virtual void startThings();
    virtual void terminateThings();

    bool isReady() override { return true; }
    void deinitialize(CUIConfirmationToken* token) override;
    void initialize(CUIConfirmationToken* token) override;
    bool prepare() override;
    bool activate() override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override;

    void onUIConfirmDone() override;
    void onUIConfirmFailed() override;

    // Hooks of the chart for derived classes: events taken in every state,
    // events taken while ready, and a start while already started. Each
    // answers whether it took the event.
    virtual bool handleInAnyState(const OMEvent& /*event*/) { return false; }
    virtual bool handleWhileReady(const OMEvent& event);
    virtual bool startAgain() { return false; }
    // A bus message delivered while ready; the base has no bus.
    virtual void deliverMessage(const MSBI::IMsg& /*message*/) {}

    std::int32_t phase() const { return m_phase; }
    const char* getReactiveName() const override { return "IUIReactive"; }

    // State-chart actions.
    void onTerminateWhileUninitialized();

    IUIReactive_UIReactive m_top;
    IUIReactive_uninitialized m_uninitialized;
    IUIReactive_initializing m_initializing;
    IUIReactive_ready m_ready;
    IUIReactive_initialized m_initialized;
    IUIReactive_started m_started;
    IUIReactive_uninitializing m_uninitializing;

protected:
    // Queues `event`; a refusal asserts with `source` and `id`.
    void post(OMEvent* event, const char* source, std::int32_t id = kAssertRefused);
    void queueStep(CUIConfirmationToken* token, bool initializing);

private:
    std::int32_t m_phase{kPhaseNone};
};

}  // namespace UICI
