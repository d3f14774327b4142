#include "MGC/CMessageReceiver.h"

#include "MGC/CReceiver.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <limits>

namespace MGC {

CMessageReceiver::CMessageReceiver(OMThread* thread) : CForwarderChannel(thread)
{
}

CMessageReceiver::~CMessageReceiver()
{
    // The per-class receivers stop before the port goes.
    m_subscriptions.clear();
    unregisterChannel();
}

void CMessageReceiver::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("Register", m_register));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("MessageName", m_messageName));
}

void CMessageReceiver::serveRequest(const std::string& text)
{
    m_messageName.clear();
    m_register = false;
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXML2ObjStreamer in(reader);
    in.streamComplexType(*this);
    if (in.getState() != SERI::kStateGood) {
        TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                    "Refused subscription request: not a CMessageReceiver");
        return;
    }
    auto found = m_subscriptions.find(m_messageName);
    if (found == m_subscriptions.end()) {
        // A probe message of the class names its channel; the factory reports an unknown name.
        MSGI::IMessage* probe =
            MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage(m_messageName.c_str());
        if (probe == nullptr) {
            TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                        "No message class " + m_messageName + " to subscribe to");
            return;
        }
        const MSGI::CMsgRef release(probe);
        found = m_subscriptions
                    .emplace(m_messageName, std::make_unique<CReceiver>(probe->getChannel(), m_messageName, *this))
                    .first;
    }
    if (m_register) {
        found->second->attach();
    } else {
        found->second->detach();
    }
}

void CMessageReceiver::forward(const std::string& text)
{
    if (!isChannelOpen()) {
        return;
    }
    if (text.size() > std::numeric_limits<std::uint16_t>::max()) {
        TCSI::trace(
            TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
            "Forwarded message of " + std::to_string(text.size()) + " bytes is too long for the host link; dropped");
        return;
    }
    sendToHost(text);
}

bool CMessageReceiver::isForwarding(const std::string& className) const
{
    const auto found = m_subscriptions.find(className);
    return found != m_subscriptions.end() && found->second->isAttached();
}

}  // namespace MGC
