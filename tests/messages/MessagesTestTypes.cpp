#include "MessagesTestTypes.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "oxf/OMThread.h"

MSGI_DEFINE_MESSAGE_CLASS(msgtest::CMsgTSTKept, "CMsgTSTKept", 4);
MSGI_DEFINE_MESSAGE_CLASS(msgtest::CMsgTSTDroppable, "CMsgTSTDroppable", 3);

namespace msgtest {

void CEventLog::add(const std::string& entry)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_entries.push_back(entry);
}

std::vector<std::string> CEventLog::get()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries;
}

std::size_t CEventLog::size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_entries.size();
}

void CValueListener::onMsgValue(const MSGI::CMsgValue& message)
{
    m_handlerThread = OMThread::getCurrentThread();
    m_log.add(m_name + ":" + message.getValueName() + "=" + std::to_string(static_cast<int>(message.getValue())));
}

std::uint32_t CMsgTSTKept::CMsgTSTKeptSender::sendMsgTSTKept(std::int32_t count)
{
    auto* message = new CMsgTSTKept();
    message->m_count = count;
    return send(message);
}

void CMsgTSTKept::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Count", m_count));
}

bool CMsgTSTDroppable::CMsgTSTDroppableSender::sendMsgTSTDroppable(std::int32_t count)
{
    auto* message = new CMsgTSTDroppable();
    message->m_count = count;
    bool delivered = false;
    send(message, nullptr, &delivered);
    return delivered;
}

void CMsgTSTDroppable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::int32_t>("Count", m_count));
}

}  // namespace msgtest
