// Asks the start voters right before the motor starts and passes each answer on to the position controller.
#pragma once

#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartFailed.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStartOk.h"

namespace UMS {

// Who hears the answers: the position controller, whose state decides what an
// answer means.
class IStartVoteCB {
public:
    virtual ~IStartVoteCB() = default;
    virtual void onStartConfirmed() = 0;
    virtual void onStartDenied() = 0;

protected:
    IStartVoteCB() = default;
    IStartVoteCB(const IStartVoteCB&) = default;
    IStartVoteCB& operator=(const IStartVoteCB&) = default;
};

// On the main drive's thread; the collection of several voters' answers into
// one is done by the message's delivery.
class CImmediatelyBeforeStartControl final
    : public UMSI::CMsgUMSImmediatelyBeforeStartOk::CMsgUMSImmediatelyBeforeStartOkReceiver,
      public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender,
      public UMSI::CMsgUMSImmediatelyBeforeStartFailed::CMsgUMSImmediatelyBeforeStartFailedReceiver {
public:
    explicit CImmediatelyBeforeStartControl(IStartVoteCB& controller) : m_controller(controller) {}

    void askBeforeStart() { sendMsgUMSImmediatelyBeforeStart(); }
    void onMsgUMSImmediatelyBeforeStartOk(const UMSI::CMsgUMSImmediatelyBeforeStartOk& /*message*/) override
    {
        m_controller.onStartConfirmed();
    }
    void onMsgUMSImmediatelyBeforeStartFailed(const UMSI::CMsgUMSImmediatelyBeforeStartFailed& /*message*/) override
    {
        m_controller.onStartDenied();
    }

private:
    IStartVoteCB& m_controller;
};

}  // namespace UMS
