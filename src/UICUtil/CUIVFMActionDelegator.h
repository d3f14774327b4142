// Lets the user interface attach its actions to the machine's numbered functions (keys and buttons): fixed mappings, repeating ones for held keys, and stacks that shown screen elements push and pop.
#pragma once

#include "UICI/IUIAction.h"
#include "UICI/IUIReactive.h"

#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace VFM {
class CKeyCodeHandler;
}

namespace UICUtil {

// One per screen area and one for the main application, each with its own
// key-code handler; everything runs on the window thread. The mappings live
// from the owner's initialise step (which adds them) to this object's
// de-initialise (which removes them all). A repeating mapping runs its action
// when its start function fires and then, on the 100 ms timer, every period
// until its stop function fires. The timer runs only while a mapping repeats
// (from the start function until the tick after the stop function), so an
// idle window thread sleeps. Stacked mappings never repeat; only the top
// of a stack is active. While the machine is locked (sub mode 181) only
// function 41 reaches a mapping.
class CUIVFMActionDelegator : public UICI::IUIReactive, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    class CActionDelegator;
    class CVirtualFunctionAdapter;
    class CActionDelegatorStack;
    class CActionPushAction;
    class CActionPopAction;

    static constexpr std::uint32_t kTimerPeriodMs = 100;
    static constexpr std::int32_t kSubModeMachineLocked = 181;
    static constexpr std::int32_t kFunctionWhileLocked = 41;

    explicit CUIVFMActionDelegator(OMThread* thread = nullptr);
    ~CUIVFMActionDelegator() override;

    // Makes the key-code handler (once).
    bool isReady() override;
    // Binds the key-code handler to `thread` too and starts it.
    bool attachThread(OMThread* thread) override;
    // From now a repeating mapping's start function starts the 100 ms timer.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // Stops the timer and removes every mapping and stack.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // Removes what is left, then the key-code handler.
    void terminateThings() override;

    void addMapping(std::int32_t function, UICI::IUIAction* action);
    // `periodMs` must not be 0.
    void addRepeatMapping(std::int32_t startFunction, std::int32_t stopFunction, std::uint32_t periodMs,
                          UICI::IUIAction* action);
    // Every fixed mapping started by `function`.
    void removeMapping(std::int32_t function);
    // Every fixed mapping and the top of every stack.
    void setActive(bool active);
    // New actions (count 0) that push, respectively pop, a mapping of `function`.
    UICI::IUIAction* createActionPushAction(std::int32_t function, UICI::IUIAction* action);
    UICI::IUIAction* createActionPopAction(std::int32_t function);
    // Pushes a plain mapping on the stack of `function` (made on first use).
    void pushAction(std::int32_t function, UICI::IUIAction* action);
    // Nothing when the function has no stack or an empty one.
    void popAction(std::int32_t function);

    void onTimer(const MSGI::CMsgTimer& message) override;
    // A repeating mapping began counting down: the timer runs (once initialised).
    void onRepetitionStarted();

    std::size_t mappingCount() const { return m_mappings.size(); }
    std::size_t stackDepth(std::int32_t function) const;
    VFM::CKeyCodeHandler* keyCodeHandler() const { return m_handler.get(); }

    const char* getReactiveName() const override { return "CUIVFMActionDelegator"; }

private:
    void removeAll();
    bool isAnyRepeating() const;

    std::unique_ptr<VFM::CKeyCodeHandler> m_handler;
    bool m_initialized{false};
    std::vector<std::unique_ptr<CActionDelegator>> m_mappings;
    std::map<std::int32_t, std::unique_ptr<CActionDelegatorStack>> m_stacks;
};

}  // namespace UICUtil
