/*
 * Connects a reactive object to the message bus: dispatch queues each message as an event, and the
 * ready state hands it back through deliverMessage on the object's own thread. Confirmed steps
 * decide when the subscription begins and ends.
 */
#include "UICI/IUIReactiveAndMsgHandler.h"

#include "UICI/CUIThingContainer.h"
#include "UICI/UICIEvents.h"

#include "MSBI/IMsg.h"
#include "MSBI/IMsgBusMGR.h"

namespace UICI {

namespace {

constexpr const char* kIUIReactiveAndMsgHandlerSource = "IUIReactiveAndMsgHandler";

}  // namespace

IUIReactiveAndMsgHandler::IUIReactiveAndMsgHandler(OMThread* thread, const char* topName) : IUIReactive(thread, topName)
{
}

IUIReactiveAndMsgHandler::~IUIReactiveAndMsgHandler()
{
    leaveBus();
}

bool IUIReactiveAndMsgHandler::hasBus()
{
    MSBI::IMsgBusMGR* const manager = MSBI::IMsgBusMGR::getInstance();
    return manager != nullptr && manager->getMsgBus() != nullptr;
}

void IUIReactiveAndMsgHandler::dispatch(const MSBI::IMsg& message)
{
    post(new evUICIDispatchMsg(message), kIUIReactiveAndMsgHandlerSource);
}

bool IUIReactiveAndMsgHandler::activate()
{
    return hasBus() && container().activate();
}

void IUIReactiveAndMsgHandler::onUIConfirmDone()
{
    if (hasBus()) {
        // The phase must be read before the base call, which resets it to kPhaseNone; any other
        // phase here ends an existing subscription.
        if (phase() == kPhaseInitializing) {
            subscribe(kBusPriority);
        } else if (isSubscribed()) {
            unsubscribe();
        }
    }
    IUIReactive::onUIConfirmDone();
}

void IUIReactiveAndMsgHandler::deliverMessage(const MSBI::IMsg& message)
{
    message.dispatchTo(*this);
}

}  // namespace UICI
