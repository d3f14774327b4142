/*
 * Collects typed values in m_buffer through m_writer and passes them to the sender as one message
 * per flush, the last from the destructor.
 */
#include "SPDS/CSpdWriter.h"

#include "SPDS/CSpdSender.h"

#include <utility>

namespace SPDS {

CSpdWriter::CSpdWriter(std::int32_t channelId, SPDI::IProtokollCB* callback, CSpdSender* sender)
    : m_channelId(channelId), m_writer(m_buffer), m_sender(sender), m_callback(callback)
{
}

CSpdWriter::~CSpdWriter()
{
    flushMessage();
}

std::int32_t CSpdWriter::flushMessage()
{
    // Flushed first so that m_buffer holds all that was written before it is tested.
    m_writer.flush();
    if (m_buffer.empty() || m_sender == nullptr) {
        return 0;
    }
    std::string message;
    // The swap leaves m_buffer empty for the next message.
    message.swap(m_buffer);
    return m_sender->send(m_channelId, std::move(message), m_callback);
}

void CSpdWriter::flush()
{
    flushMessage();
}

std::int32_t CSpdWriter::getSize() const
{
    return m_writer.getSize();
}

bool CSpdWriter::isGood() const
{
    return m_writer.isGood();
}

}  // namespace SPDS
