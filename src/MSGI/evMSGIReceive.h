// The framework event that carries one message to one receiver on the receiver's thread.
#pragma once

#include "MSGI/CMsgRef.h"
#include "MSGI/MSGIEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace MSGI {

class IMessage;
class IMsgReceiver;

// Holds one reference to the message from posting until the event is
// destroyed, whether it was taken, refused by a full queue or dropped with
// its reactive object.
class evMSGIReceive : public OMEvent {
public:
    MMU_POOLED_CLASS();

    evMSGIReceive(const IMessage& message, IMsgReceiver& receiver);

    const char* getClassName() const override { return "evMSGIReceive"; }

    const IMessage& getMessage() const { return *m_message; }
    IMsgReceiver& getReceiver() const { return *m_receiver; }

private:
    CMsgRef m_message;
    IMsgReceiver* m_receiver{nullptr};
};

}  // namespace MSGI
