/*
 * Turns life-cycle calls into events for the object's own thread and reports their completion
 * through confirmation tokens. queueStep wraps the caller's token in a child whose callback is
 * this object; when the child completes, a further event moves the chart on. post is the shared
 * way to queue an event, and a refused event asserts. m_phase remembers which step is under way
 * until its confirmation arrives.
 */
#include "UICI/IUIReactive.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICI/UICIEvents.h"

#include "MSBI/IMsg.h"
#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace UICI {

namespace {

constexpr const char* kIUIReactiveSource = "IUIReactive";

}  // namespace

// The states are constructed in member order, parents before children, because each constructor
// takes its parent by reference.
IUIReactive::IUIReactive(OMThread* thread, const char* topName)
    : OMReactive(thread),
      m_top(getRootState(), topName),
      m_uninitialized(m_top),
      m_initializing(m_top),
      m_ready(m_top),
      m_initialized(m_ready),
      m_started(m_ready),
      m_uninitializing(m_top)
{
    getRootState().setDefault(m_top);
    m_top.setDefault(m_uninitialized);
    m_ready.setDefault(m_initialized);
}

IUIReactive::~IUIReactive() = default;

void IUIReactive::post(OMEvent* event, const char* source, std::int32_t id)
{
    event->setDestination(this);
    if (!gen(event)) {
        assertionFailed(source, id);
    }
}

void IUIReactive::queueStep(CUIConfirmationToken* token, bool initializing)
{
    // Set before the event is queued, because the object's thread may finish the step before this
    // call returns.
    m_phase = initializing ? kPhaseInitializing : kPhaseDeinitializing;
    auto* child = new CUIConfirmationToken(token, this);
    // Held across the post: a refused event is destroyed at once, and the
    // step it would have taken must then end without telling this object.
    child->addRef();
    OMEvent* event = initializing ? static_cast<OMEvent*>(new evUICIInitialize(child))
                                  : static_cast<OMEvent*>(new evUICIDeInitialize(child));
    event->setDestination(this);
    if (!gen(event)) {
        assertionFailed(kIUIReactiveSource, kAssertRefused);
        child->markFailed();
    }
    // Gives up only this function's reference; while the queued event or the step still holds one,
    // the child stays open and no confirmation is sent.
    child->release();
    if (token != nullptr) {
        token->release();
    }
}

void IUIReactive::initialize(CUIConfirmationToken* token)
{
    queueStep(token, true);
}

void IUIReactive::deinitialize(CUIConfirmationToken* token)
{
    queueStep(token, false);
}

bool IUIReactive::prepare()
{
    return container().prepare();
}

bool IUIReactive::activate()
{
    return container().activate();
}

void IUIReactive::terminate()
{
    // A behaviour that never started takes no event (a system that failed
    // before its initialize step): the things end here, on the caller's
    // thread, which is the one that made them.
    if (!isBehaviorStarted()) {
        terminateThings();
        return;
    }
    post(new evUICITerminate, kIUIReactiveSource);
}

void IUIReactive::start()
{
    post(new evUICIStart, kIUIReactiveSource);
}

bool IUIReactive::attachThread(OMThread* thread)
{
    // The thread is set before the behaviour starts; if the start fails, the sub-things are not
    // attached.
    setThread(thread);
    if (!startBehavior()) {
        return false;
    }
    return container().attachThread(thread);
}

void IUIReactive::startThings()
{
    container().start();
}

void IUIReactive::terminateThings()
{
    container().terminate();
}

bool IUIReactive::handleWhileReady(const OMEvent& event)
{
    // A dispatch event counts as taken even without a message; other events are left to the
    // caller.
    if (event.getId() != evUICIDispatchMsgId) {
        return false;
    }
    if (const MSBI::IMsg* message = static_cast<const evUICIDispatchMsg&>(event).message()) {
        deliverMessage(*message);
    }
    return true;
}

void IUIReactive::onTerminateWhileUninitialized()
{
    // The things terminate while the behaviour is still running, and only then does it end.
    terminateThings();
    endBehavior(false);
}

void IUIReactive::onUIConfirmDone()
{
    TCSI::trace(TCSI::Channel::UICI, TCSI::kInfo, TCSI::kDefault, "IUIReactive::onUIConfirmDone");
    post(new evUICIConfirmDone, kIUIReactiveSource);
    m_phase = kPhaseNone;
}

void IUIReactive::onUIConfirmFailed()
{
    TCSI::trace(TCSI::Channel::UICI, TCSI::kInfo, TCSI::kDefault, "IUIReactive::onUIConfirmFailed");
    post(new evUICIConfirmFailed, kIUIReactiveSource);
    m_phase = kPhaseNone;
}

}  // namespace UICI
