#include "MSGI/evMSGIReceive.h"

MMU_DEFINE_POOLED_CLASS(MSGI::evMSGIReceive, "evMSGIReceive", 50000);

namespace MSGI {

evMSGIReceive::evMSGIReceive(const IMessage& message, IMsgReceiver& receiver)
    : OMEvent(evMSGIReceiveId), m_message(&message), m_receiver(&receiver)
{
}

}  // namespace MSGI
