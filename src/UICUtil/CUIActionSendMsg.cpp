/*
 * Creates a message from its class name, fills it from XML text and sends it through a sender
 * bound to the message's own channel. The work is put off until run, so a wrong name or bad
 * content shows up at the first press and not at construction.
 */
#include "UICUtil/CUIActionSendMsg.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cstdint>

namespace UICUtil {

namespace {

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UICUtil, TCSI::kError, TCSI::kDefault, text);
}

}  // namespace

// The content gets a single OBJECT root, so several sibling elements, or none, still form one
// document; null content gives an empty OBJECT.
CUIActionSendMsg::CUIActionSendMsg(const char* messageName, const char* content)
    : m_messageName(messageName != nullptr ? messageName : ""),
      m_content(std::string("<OBJECT>") + (content != nullptr ? content : "") + "</OBJECT>")
{
}

CUIActionSendMsg::~CUIActionSendMsg()
{
    if (m_message != nullptr) {
        m_message->release();
    }
}

bool CUIActionSendMsg::makeMessage()
{
    if (MSGI::IMsgFactory::getCreator(m_messageName.c_str()) == nullptr) {
        traceError("Unknown MsgName: " + m_messageName);
        return false;
    }
    MSGI::IMessage* message =
        MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage(m_messageName.c_str());
    if (message == nullptr) {
        traceError("Unknown MsgName: " + m_messageName);
        return false;
    }
    // This reference belongs to the action: a failed read releases it below, otherwise the
    // destructor does.
    message->addRef();
    SERI::CStringBufferReader reader(m_content.data(), static_cast<std::int32_t>(m_content.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    if (streamer.isGood()) {
        streamer.readNested(*message);
    }
    // Asked a second time because the stream can fail on opening or while the message is read;
    // both cases end here.
    if (!streamer.isGood()) {
        traceError("Failed to load MsgContent: " + m_content);
        message->release();
        return false;
    }
    // Stored only after a good read, so a failed attempt leaves the member null and the next run
    // starts afresh.
    m_message = message;
    return true;
}

void CUIActionSendMsg::run(float /*context*/)
{
    if (m_message == nullptr && !makeMessage()) {
        return;
    }
    // The sender can only be made once the message exists, since the message supplies the channel.
    if (m_sender == nullptr) {
        m_sender = std::make_unique<CSender>(m_message->getChannel());
    }
    m_sender->send(m_message);
}

}  // namespace UICUtil
