// A reactive user-interface object that also handles bus messages, on its own thread and only while it is ready.
#pragma once

#include "UICI/IUIReactive.h"

#include "MSBI/CMsgHandler.h"

namespace UICI {

// Subscribes to the bus (priority 1) when an initialisation is confirmed and
// leaves it when a de-initialisation is. The handler's name is the derived
// class's.
class IUIReactiveAndMsgHandler : public IUIReactive, public MSBI::CMsgHandler {
public:
    static constexpr std::int32_t kBusPriority = 1;

    explicit IUIReactiveAndMsgHandler(OMThread* thread = nullptr, const char* topName = "UIApp");
    ~IUIReactiveAndMsgHandler() override;

    // On the publisher's thread: queues the message for this object's thread.
    void dispatch(const MSBI::IMsg& message) override;
    // False without the message bus.
    bool activate() override;
    void onUIConfirmDone() override;
    void deliverMessage(const MSBI::IMsg& message) override;

    const char* getReactiveName() const override { return "IUIReactiveAndMsgHandler"; }

private:
    static bool hasBus();
};

}  // namespace UICI
