/*
 * Turns key changes into callbacks for virtual functions. A key message goes through handleKey to
 * the registry of its key code, which holds the reflectors of the delegators; callbacks attach to
 * the delegator of their function. State observers use the same path, since their enter and exit
 * triggers are registered as ordinary callbacks. Key-sound requests travel apart from this, as
 * events to the one handler that holds the process-wide audio role. The handler must be bound to a
 * thread other than the main one before it is started.
 */
#include "VFM/CKeyCodeHandler.h"

#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyStateReflector.h"
#include "VFM/CKeyStateReflectorRegistry.h"
#include "VFM/CStateChangeTrigger.h"
#include "VFM/CStateObserverEntry.h"
#include "VFM/CVirtualFunctionDelegator.h"
#include "VFM/IAudioFeedback.h"
#include "VFM/VFMEvents.h"
#include "BTI/CMutex.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <utility>

namespace VFM {

namespace {

constexpr const char* kCKeyCodeHandlerSource = "CKeyCodeHandler";
// The functions whose keys are replayed when already held at subscription.
constexpr std::int32_t kCalibrationKeyFunction = 28;
constexpr std::int32_t kServiceKeyFunction = 29;

// The audio-feedback handler and the mutex that guards it.
struct SAudioRole {
    BTI::CMutex mutex;
    CKeyCodeHandler* handler{nullptr};
};

SAudioRole& getAudioRole()
{
    // Allocated once and never deleted, so the mutex is still there for handlers destroyed during
    // static destruction.
    static SAudioRole* const role = new SAudioRole();
    return *role;
}

void traceInfo(const char* text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::VFM, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::VFM, TCSI::kInfo, TCSI::kDefault, text);
    }
}

}  // namespace

CKeyCodeHandler::CKeyCodeHandler(OMThread* thread)
    : OMReactive(thread),
      m_handlingKeyCode(*this, getRootState()),
      m_audioIdle(*this, m_handlingKeyCode),
      m_audioSound(*this, m_handlingKeyCode),
      m_final(getRootState(), "final", OMStateKind::Final)
{
    getRootState().setDefault(m_handlingKeyCode);
    m_handlingKeyCode.setDefault(m_audioIdle);
}

CKeyCodeHandler::~CKeyCodeHandler()
{
    // No message reaches the handler once its parts start to go; one being
    // delivered on its thread when it is deleted from another ends first.
    stopDelivery();
    KICI::CMsgKICKeyStateChanged::unsubscribeAll(this);
    CMsgVFMVirtualFunctionReceiver::detach();
    {
        SAudioRole& role = getAudioRole();
        BTI::CMutexGuard guard(role.mutex);
        // Another handler may have taken the role since; its claim must survive this destructor.
        if (role.handler == this) {
            role.handler = nullptr;
        }
    }
    // Triggers go first, because dropTrigger unregisters each one through its delegator and so
    // needs m_delegators intact.
    std::vector<std::unique_ptr<CStateChangeTrigger>> triggers = std::move(m_triggers);
    for (auto& trigger : triggers) {
        dropTrigger(std::move(trigger));
    }
    // The registries hold the delegators' reflectors: gone together.
    m_registries.clear();
    m_delegators.clear();
}

void CKeyCodeHandler::bindToThread(OMThread* thread)
{
    setThread(thread);
    moveToThread(thread);
}

bool CKeyCodeHandler::startBehavior()
{
    if (!VXK_CHECK(getThread() != nullptr && getThread() != OMThread::getMainThread(), kCKeyCodeHandlerSource, 1)) {
        return false;
    }
    return OMReactive::startBehavior();
}

// Binds a callback to a delegator by a one-based index kept in the callback; 0 means not bound
// yet. With three delegators, a function new to the handler gets the fourth and index 4, which is
// slot 3. Delegators are only appended until the destructor, so an index stays valid. While the
// index is not 0, the function argument is not looked at.
bool CKeyCodeHandler::registerVirtualFunctionCB(std::int32_t function, IVirtualFunctionCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, kCKeyCodeHandlerSource, 2)) {
        return false;
    }
    std::uint32_t index = callback->getIndex();
    if (index == 0) {
        const CKeyCodeMapEntry* entry = CKeyCodeMap::getInstance().findEntry(function);
        if (entry == nullptr) {
            traceInfo("no KeyCode Map entry for this functionId");
            return false;
        }
        // Compared by the address of the map entry, so callbacks for one function share a single
        // delegator.
        const auto found = std::find_if(
            m_delegators.begin(), m_delegators.end(),
            [entry](const std::unique_ptr<CVirtualFunctionDelegator>& d) { return &d->getEntry() == entry; });
        if (found == m_delegators.end()) {
            m_delegators.push_back(std::make_unique<CVirtualFunctionDelegator>(*entry, *this));
            index = static_cast<std::uint32_t>(m_delegators.size());
        } else {
            index = static_cast<std::uint32_t>(found - m_delegators.begin()) + 1;
        }
        callback->setIndex(index);
    } else if (!VXK_CHECK(index <= m_delegators.size(), kCKeyCodeHandlerSource, 3)) {
        // Bound to a delegator of another handler.
        return false;
    }
    return m_delegators[index - 1]->attach(callback);
}

void CKeyCodeHandler::unregisterVirtualFunctionCB(IVirtualFunctionCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, kCKeyCodeHandlerSource, 4)) {
        return;
    }
    const std::uint32_t index = callback->getIndex();
    // A callback that was never bound, such as one whose function has no map entry, is passed over
    // quietly.
    if (index == 0 || index > m_delegators.size()) {
        return;
    }
    VXK_CHECK(m_delegators[index - 1]->detach(callback), kCKeyCodeHandlerSource, 5);
}

bool CKeyCodeHandler::isFunctionActive(std::int32_t function)
{
    const CKeyCodeMapEntry* entry = CKeyCodeMap::getInstance().findEntry(function);
    if (entry == nullptr) {
        return false;
    }
    // For a function with two keys of which one is held, the result is false if it activates on
    // press and true if it activates on release: the latter counts as active as soon as one key is
    // up.
    bool all = true;
    for (std::uint16_t keyCode : entry->getKeyCodes()) {
        all = all && KICI::CMsgKICKeyStateChanged::isKeyPressed(keyCode);
    }
    return entry->isActivationOnPressed() ? all : !all;
}

bool CKeyCodeHandler::registerStateObserver(std::int32_t enterFunction, std::int32_t exitFunction,
                                            IStateObserver* observer)
{
    if (!VXK_CHECK(observer != nullptr, kCKeyCodeHandlerSource, 6)) {
        return false;
    }
    // One entry per observer, held by pointer so that the reference its triggers keep stays valid
    // when the map changes. Functions already listed are skipped: registering (5, 6) and then (5,
    // 7) makes three triggers, enter 5, exit 6 and exit 7.
    auto& entry = m_observers[observer];
    if (entry == nullptr) {
        entry = std::make_unique<CStateObserverEntry>(*observer);
    }
    auto& enters = entry->getEnterFunctions();
    if (std::find(enters.begin(), enters.end(), enterFunction) == enters.end()) {
        enters.push_back(enterFunction);
        addTrigger(std::make_unique<CStateEnterTrigger>(*entry, enterFunction));
    }
    auto& exits = entry->getExitFunctions();
    if (std::find(exits.begin(), exits.end(), exitFunction) == exits.end()) {
        exits.push_back(exitFunction);
        addTrigger(std::make_unique<CStateExitTrigger>(*entry, exitFunction));
    }
    return true;
}

bool CKeyCodeHandler::unregisterStateObserver(IStateObserver* observer)
{
    const auto found = m_observers.find(observer);
    if (found == m_observers.end()) {
        return false;
    }
    CStateObserverEntry* entry = found->second.get();
    std::vector<std::unique_ptr<CStateChangeTrigger>> kept;
    std::vector<std::unique_ptr<CStateChangeTrigger>> taken;
    // Splits the triggers by the entry they refer to, keeping the order of the others.
    for (auto& trigger : m_triggers) {
        (&trigger->getEntry() == entry ? taken : kept).push_back(std::move(trigger));
    }
    m_triggers = std::move(kept);
    for (auto& trigger : taken) {
        dropTrigger(std::move(trigger));
    }
    // The entry stays in the map with empty lists, as a later registration of this observer reuses
    // it; unregistering again therefore still returns true.
    entry->getEnterFunctions().clear();
    entry->getExitFunctions().clear();
    return true;
}

void CKeyCodeHandler::setAudioFeedback(IAudioFeedback* feedback)
{
    if (!VXK_CHECK(feedback != nullptr, kCKeyCodeHandlerSource, 7)) {
        return;
    }
    // Set before the role is taken, so a request from another thread cannot find this handler
    // without its feedback. The last handler to call this holds the role.
    m_audioFeedback = feedback;
    SAudioRole& role = getAudioRole();
    BTI::CMutexGuard guard(role.mutex);
    role.handler = this;
}

void CKeyCodeHandler::clearAudioFeedback()
{
    {
        SAudioRole& role = getAudioRole();
        BTI::CMutexGuard guard(role.mutex);
        if (role.handler == this) {
            role.handler = nullptr;
        }
    }
    // Cleared only after the role is given up, the reverse of setAudioFeedback.
    m_audioFeedback = nullptr;
}

void CKeyCodeHandler::requestAudioFeedback(bool pressed)
{
    SAudioRole& role = getAudioRole();
    BTI::CMutexGuard guard(role.mutex);
    // At most one feedback event is under way: while one is in use, further requests are dropped,
    // not queued. The lock is held across gen because clearAudioFeedback and the destructor take
    // the same mutex to withdraw the handler, so neither gets past that step during the posting.
    if (role.handler == nullptr || VFMevAudioFeedback::getClassPool().getUsedCount() != 0) {
        return;
    }
    VXK_CHECK(role.handler->gen(new VFMevAudioFeedback(pressed)), kCKeyCodeHandlerSource, 8);
}

void CKeyCodeHandler::onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message)
{
    handleKey(static_cast<std::uint16_t>(message.getKeyCode()), message.getKeyPressed());
}

void CKeyCodeHandler::onMsgVFMVirtualFunction(const VFMI::CMsgVFMVirtualFunction& message)
{
    const CKeyCodeMapEntry* entry = CKeyCodeMap::getInstance().findEntry(message.getFunctionId());
    if (entry == nullptr) {
        traceInfo(
            "no KeyCode Map entry for this functionId. For using CMsgVFMVirtualFunction you need to define a "
            "keycode for your VF_*");
        return;
    }
    if (entry->getKeyCodes().size() != 1) {
        traceInfo("Only one Keycode have to exist for the VF_*");
        return;
    }
    // Imitates the one key change that activates the function: a press if it activates on press,
    // else a release. The opposite change is not sent. Other reflectors registered for the same
    // key code share the registry and are reached too.
    handleKey(entry->getKeyCodes().front(), entry->isActivationOnPressed());
}

bool CKeyCodeHandler::registerReflector(CKeyStateReflector& reflector)
{
    const std::uint16_t keyCode = reflector.getKeyCode();
    auto& registry = m_registries[keyCode];
    // The first reflector for a key code creates the registry and subscribes the key; later ones
    // only join it. The registry stays when its last reflector leaves, so a key is subscribed once
    // in the handler's life.
    if (registry == nullptr) {
        registry = std::make_unique<CKeyStateReflectorRegistry>();
        const CKeyCodeMap& map = CKeyCodeMap::getInstance();
        const bool replay =
            map.containsKeyCode(kServiceKeyFunction, keyCode) || map.containsKeyCode(kCalibrationKeyFunction, keyCode);
        subscribeKey(keyCode, true, replay);
    }
    return registry->add(&reflector);
}

bool CKeyCodeHandler::unregisterReflector(CKeyStateReflector& reflector)
{
    const auto found = m_registries.find(reflector.getKeyCode());
    return found != m_registries.end() && found->second->remove(&reflector);
}

void CKeyCodeHandler::handleKey(std::uint16_t keyCode, bool pressed)
{
    const auto found = m_registries.find(keyCode);
    // Reached for a message that names a function whose key has no reflector here; nothing happens
    // then.
    if (found == m_registries.end()) {
        return;
    }
    if (pressed) {
        found->second->onKeyPressed(keyCode);
    } else {
        found->second->onKeyReleased(keyCode);
    }
}

void CKeyCodeHandler::playKeyFeedback(bool pressed)
{
    if (m_audioFeedback != nullptr) {
        m_audioFeedback->playKeyFeedback(pressed);
    }
}

void CKeyCodeHandler::dropTrigger(std::unique_ptr<CStateChangeTrigger> trigger)
{
    if (!VXK_CHECK(trigger != nullptr, kCKeyCodeHandlerSource, 9)) {
        return;
    }
    // Must run while the trigger is alive, as its index is read from it; the trigger is destroyed
    // when the parameter goes out of scope.
    unregisterVirtualFunctionCB(trigger.get());
}

void CKeyCodeHandler::addTrigger(std::unique_ptr<CStateChangeTrigger> trigger)
{
    // The raw pointer is taken before the move empties the unique_ptr. m_triggers owns the trigger
    // before it is registered, so the delegator never refers to one without an owner.
    CStateChangeTrigger* made = trigger.get();
    m_triggers.push_back(std::move(trigger));
    registerVirtualFunctionCB(made->getFunctionNumber(), made);
}

}  // namespace VFM
