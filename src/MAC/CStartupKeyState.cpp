/*
 * Latches one virtual function call in a small state machine. The handler's callback only posts an
 * event; handling it moves NotPressed to Pressed, and isPressed reads that state.
 * De-initialisation ends the registration and leaves Pressed, so the key has to be read before it.
 */
#include "MAC/CStartupKeyState.h"

#include "MAC/MACEvents.h"
#include "OSSI/Assert.h"
#include "VFM/CKeyCodeHandler.h"

namespace MAC {

namespace {

constexpr const char* kCStartupKeyStateSource = "CStartupKeyState";

}  // namespace

CStartupKeyStateState::CStartupKeyStateState(CStartupKeyState& owner, OMState& parent, const char* name, EId id,
                                             OMStateKind kind)
    : OMOwnedState(owner, parent, name, kind), m_id(id)
{
}

bool CStartupKeyStateState::handle(const OMEvent& event)
{
    return m_owner.handleIn(*this, event);
}

CStartupKeyState::CStartupKeyState(std::int32_t function, VFM::CKeyCodeHandler* handler, OMThread* thread)
    : TCSI::CObservableReactive(thread),
      m_function(function),
      m_handler(handler),
      m_working(*this, getRootState(), "Working", CStartupKeyStateState::kWorking, OMStateKind::Or),
      m_notPressed(*this, m_working, "NotPressed", CStartupKeyStateState::kNotPressed),
      m_pressed(*this, m_working, "Pressed", CStartupKeyStateState::kPressed),
      m_deinitialized(*this, getRootState(), "Deinitialized", CStartupKeyStateState::kDeinitialized)
{
    VXK_CHECK(thread != nullptr, kCStartupKeyStateSource, 1);
    VXK_CHECK(handler != nullptr, kCStartupKeyStateSource, 2);
    getRootState().setDefault(m_working);
    m_working.setDefault(m_notPressed);
}

CStartupKeyState::~CStartupKeyState()
{
    withdrawObservable();
    // A key state deleted before its de-initialisation leaves no callback
    // behind in the handler.
    unregister();
}

void CStartupKeyState::post(OMEvent* event, std::int32_t id)
{
    VXK_CHECK(gen(event), kCStartupKeyStateSource, id);
}

void CStartupKeyState::initialize(SYMI::CTokenRef token)
{
    // The state machine starts before the registration, because the handler may replay a held key
    // during it and that press is posted to this machine.
    if (!startBehavior()) {
        token.fail();
        return;
    }
    if (m_handler != nullptr) {
        m_registered = m_handler->registerVirtualFunctionCB(m_function, this);
    }
}

void CStartupKeyState::deinitialize(SYMI::CTokenRef token)
{
    post(new evMACDeInit(std::move(token)), 3);
}

void CStartupKeyState::onVirtualFunction()
{
    post(new evMACVirtualFunctionCalled(), 4);
}

void CStartupKeyState::unregister()
{
    if (m_registered && m_handler != nullptr) {
        m_handler->unregisterVirtualFunctionCB(this);
    }
    // Cleared so that the destructor, running after a de-initialisation, does not unregister a
    // second time.
    m_registered = false;
}

bool CStartupKeyState::handleIn(CStartupKeyStateState& state, const OMEvent& event)
{
    const OMEventId id = event.getId();
    switch (state.getId()) {
    case CStartupKeyStateState::kWorking:
        // Handled in the parent state, so it works from NotPressed and Pressed alike. A press
        // remembered until then is gone afterwards.
        if (id == MACI::evMACDeInitId) {
            unregister();
            return state.goTo(m_deinitialized);
        }
        return false;
    case CStartupKeyStateState::kNotPressed:
        // Pressed has no case of its own: further calls fall through to Working, which ignores
        // them, and the key stays pressed.
        if (id == MACI::evMACVirtualFunctionCalledId) {
            return state.goTo(m_pressed);
        }
        return false;
    default:
        return false;
    }
}

}  // namespace MAC
