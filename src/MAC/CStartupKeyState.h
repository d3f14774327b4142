// One start-up key: remembers whether its virtual function fired while the machine started.
#pragma once

#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"
#include "VFM/IVirtualFunctionCB.h"
#include "oxf/OMOwnedState.h"

#include <cstdint>

class OMThread;

namespace VFM {
class CKeyCodeHandler;
}

namespace MAC {

class CStartupKeyState;

class CStartupKeyStateState final : public OMOwnedState<CStartupKeyState> {
public:
    enum EId { kWorking, kNotPressed, kPressed, kDeinitialized };

    CStartupKeyStateState(CStartupKeyState& owner, OMState& parent, const char* name, EId id,
                          OMStateKind kind = OMStateKind::Leaf);
    bool handle(const OMEvent& event) override;
    bool goTo(OMState& target) { return transitionTo(target); }
    EId getId() const { return m_id; }

private:
    EId m_id;
};

// ROOT: Working (default: NotPressed, Pressed), Deinitialized.
// The panel has no PC keyboard: a start-up key counts as pressed once its
// virtual function fired after the registration. The key-code handler
// replays the key of functions 28 and 29 when it is already held at the
// registration, so a key held while the machine is switched on counts too.
// Lives on the thread of its key-code handler.
class CStartupKeyState final : public TCSI::CObservableReactive, public VFM::IVirtualFunctionCB {
public:
    // Asserts on a null handler or thread. Construct it on `thread`.
    CStartupKeyState(std::int32_t function, VFM::CKeyCodeHandler* handler, OMThread* thread);
    ~CStartupKeyState() override;

    CStartupKeyState(const CStartupKeyState&) = delete;
    CStartupKeyState& operator=(const CStartupKeyState&) = delete;

    const char* getReactiveName() const override { return "CStartupKeyState"; }

    // Starts the machine and registers for the virtual function; fails the
    // token when the machine does not start.
    void initialize(SYMI::CTokenRef token);
    // The token goes with the de-initialisation event.
    void deinitialize(SYMI::CTokenRef token);
    bool resolveRelations() const { return true; }
    // Whether the function fired since the registration (on the handler's thread).
    bool isPressed() const { return m_pressed.isActive(); }
    bool isDeinitialized() const { return m_deinitialized.isActive(); }
    std::int32_t getFunction() const { return m_function; }

    // Called by the key-code handler: queues the press.
    void onVirtualFunction() override;

    bool handleIn(CStartupKeyStateState& state, const OMEvent& event);

private:
    void post(OMEvent* event, std::int32_t id);
    void unregister();

    std::int32_t m_function{0};
    VFM::CKeyCodeHandler* m_handler{nullptr};
    bool m_registered{false};

    CStartupKeyStateState m_working;
    CStartupKeyStateState m_notPressed;
    CStartupKeyStateState m_pressed;
    CStartupKeyStateState m_deinitialized;
};

}  // namespace MAC
