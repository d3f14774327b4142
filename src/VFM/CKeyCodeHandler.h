// One component's access to virtual functions: key and virtual-function messages in, callbacks, state observers and key clicks out.
#pragma once

#include "VFM/CKeyCodeHandlerStates.h"
#include "VFMI/CMsgVFMVirtualFunction.h"
#include "KICI/CMsgKICKeyStateChanged.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class OMThread;

namespace VFM {

class CKeyStateReflector;
class CKeyStateReflectorRegistry;
class CStateChangeTrigger;
class CStateObserverEntry;
class CVirtualFunctionDelegator;
class IAudioFeedback;
class IStateObserver;
class IVirtualFunctionCB;

// Every user builds its own handler on its own thread and registers its
// callbacks there; the handler's messages, callbacks, observers and clicks
// all run on that thread. The key-state receiver gets only the key codes of
// the functions registered on this handler.
//
// One handler in the process, the one last given an audio feedback, plays a
// click for every fired function of every handler, at most one per 50 ms
// (`requestAudioFeedback`). The pointer to it is guarded by a mutex that a
// request holds while it posts, so a handler that stops being the
// audio-feedback handler (cleared or destroyed) is never posted to afterwards.
class CKeyCodeHandler : public OMReactive,
                        public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedReceiver,
                        public VFMI::CMsgVFMVirtualFunction::CMsgVFMVirtualFunctionReceiver {
public:
    // Binds the machine to `thread` (null: the framework's main thread until
    // `bindToThread`); the receivers belong to the constructing thread.
    explicit CKeyCodeHandler(OMThread* thread);
    ~CKeyCodeHandler() override;

    // Binds the machine and the receivers to `thread`, before the start.
    void bindToThread(OMThread* thread);
    // Enters the initial state; a handler on the framework's main thread is
    // refused (reported, "CKeyCodeHandler" 1).
    bool startBehavior();

    // Attaches `callback` to the delegator of `function` on this handler. A
    // function without a map entry leaves it unregistered (index 0) with an
    // Info line. False when it was not attached.
    bool registerVirtualFunctionCB(std::int32_t function, IVirtualFunctionCB* callback);
    // Detaches `callback` from the delegator its index names, wherever it
    // sits on that function's stack; nothing for an index of no delegator.
    void unregisterVirtualFunctionCB(IVirtualFunctionCB* callback);
    // Whether the function's activation condition holds for the key states
    // the key input control knows now; false without a map entry.
    static bool isFunctionActive(std::int32_t function);

    // Two triggers: `enterFunction` firing tells the observer "enter",
    // `exitFunction` "exit", strictly alternately. Always true.
    bool registerStateObserver(std::int32_t enterFunction, std::int32_t exitFunction, IStateObserver* observer);
    // Removes the observer's triggers and forgets their numbers (a later
    // registration makes them again); false when it was never registered.
    bool unregisterStateObserver(IStateObserver* observer);

    // Makes this handler the audio-feedback handler (null is refused).
    void setAudioFeedback(IAudioFeedback* feedback);
    // Forgets the feedback; when this is the audio-feedback handler, there
    // is none afterwards.
    void clearAudioFeedback();
    // Asks the audio-feedback handler for a click: nothing without one, or
    // while a click event is still queued or being handled.
    static void requestAudioFeedback(bool pressed);

    void onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message) override;
    void onMsgVFMVirtualFunction(const VFMI::CMsgVFMVirtualFunction& message) override;

    // For the delegators: puts a reflector into the registry of its key code
    // (made, and subscribed at the key input control, on first use).
    bool registerReflector(CKeyStateReflector& reflector);
    bool unregisterReflector(CKeyStateReflector& reflector);

    const char* getReactiveName() const override { return "CKeyCodeHandler"; }
    const char* getClassName() const override { return "CKeyCodeHandler"; }

private:
    friend class CKeyCodeHandler_HandlingKeyCode;
    friend class CKeyCodeHandler_audioIdle;
    friend class CKeyCodeHandler_audioSound;

    void handleKey(std::uint16_t keyCode, bool pressed);
    void playKeyFeedback(bool pressed);
    // Unregisters and deletes a trigger.
    void dropTrigger(std::unique_ptr<CStateChangeTrigger> trigger);
    void addTrigger(std::unique_ptr<CStateChangeTrigger> trigger);

    CKeyCodeHandler_HandlingKeyCode m_handlingKeyCode;
    CKeyCodeHandler_audioIdle m_audioIdle;
    CKeyCodeHandler_audioSound m_audioSound;
    OMState m_final;

    IAudioFeedback* m_audioFeedback{nullptr};
    std::vector<std::unique_ptr<CVirtualFunctionDelegator>> m_delegators;
    std::map<std::uint16_t, std::unique_ptr<CKeyStateReflectorRegistry>> m_registries;
    std::map<IStateObserver*, std::unique_ptr<CStateObserverEntry>> m_observers;
    std::vector<std::unique_ptr<CStateChangeTrigger>> m_triggers;
};

}  // namespace VFM
