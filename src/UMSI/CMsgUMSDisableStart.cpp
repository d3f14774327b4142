#include "UMSI/CMsgUMSDisableStart.h"

#include "MSGI/IMsgReceiverList.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <mutex>
#include <vector>

MSGI_DEFINE_MESSAGE_CLASS(UMSI::CMsgUMSDisableStart, "CMsgUMSDisableStart", 8);

namespace UMSI {

namespace {

// The requesters that currently ban the start, and the last delivered state.
struct SVotes {
    std::mutex lock;
    std::vector<const MSGI::IMsgSender*> banning;
    bool lastDelivered{false};
};

SVotes& votes()
{
    static SVotes instance;
    return instance;
}

}  // namespace

std::uint32_t CMsgUMSDisableStart::CMsgUMSDisableStartSender::sendMsgUMSDisableStart(bool set)
{
    auto* message = new CMsgUMSDisableStart();
    message->m_set = set;
    return send(message);
}

void CMsgUMSDisableStart::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Set", m_set));
}

bool CMsgUMSDisableStart::deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const
{
    SVotes& state = votes();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        const auto found = std::find(state.banning.begin(), state.banning.end(), getSender());
        if (m_set) {
            if (found == state.banning.end()) {
                state.banning.push_back(getSender());
            }
        } else {
            if (found == state.banning.end()) {
                return true;
            }
            state.banning.erase(found);
            if (!state.banning.empty()) {
                return true;
            }
        }
        state.lastDelivered = m_set;
    }
    return receivers.deliver(*this, target);
}

bool CMsgUMSDisableStart::getLastDisableState()
{
    SVotes& state = votes();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.lastDelivered;
}

std::size_t CMsgUMSDisableStart::getReceiverCount()
{
    return getClassChannel().getReceiverCount();
}

}  // namespace UMSI
