/*
 * Runs a protocol context on a fake byte channel and a thread of its own, and lets tests exchange
 * whole messages through its ports. SetUp builds thread and context, and TearDown takes them apart
 * in reverse. Ports made through registerPort are kept in one list, from which TearDown removes
 * and deletes them while the context still exists.
 */
#include "ContextFixture.h"

#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "MSGI/MessageDelivery.h"

#include <algorithm>
#include <utility>

namespace hostlinktest {

COrderedCallback::COrderedCallback(std::string name, std::vector<std::string>& log, std::mutex& mutex)
    : m_name(std::move(name)), m_log(log), m_mutex(mutex)
{
}

void COrderedCallback::add(const char* call)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.push_back(m_name + " " + call);
}

void ContextFixture::SetUp()
{
    OxfFixture::SetUp();
    // The link reads from a host only once the machine's messages are delivered.
    MSGI::startMessageDelivery();
    m_thread = std::make_unique<OMThread>("SPD", 12, 0, 100);
    m_context = std::make_unique<SPDS::CSpdCommunicationChannelContext>(&m_channel, "Main", m_thread.get());
    m_context->addRange(0, 79);
    m_context->addRange(89, 255);
    settle();
}

void ContextFixture::remakeContext(SPDS::CSpdCommunicationChannelContext::RefusalAnswer answerRefused,
                                   bool holdEarlyMessages)
{
    settle();
    // The old context goes before the new one is built. The assignment below would otherwise
    // construct the second while the first still used the same channel and thread.
    m_context.reset();
    m_context = std::make_unique<SPDS::CSpdCommunicationChannelContext>(&m_channel, "Main", m_thread.get(),
                                                                        std::move(answerRefused), holdEarlyMessages);
    m_context->addRange(0, 79);
    m_context->addRange(89, 255);
    settle();
}

void ContextFixture::TearDown()
{
    settle();
    for (SPDS::CProtokollPort* port : m_ports) {
        // The context lets go of the port before it is deleted, so it never holds a pointer to a
        // freed port.
        m_context->removePort(port);
        delete port;
    }
    m_ports.clear();
    // The context was given a raw pointer to the thread, so it must go first.
    m_context.reset();
    m_thread.reset();
    // Checked after the context is gone, so that assertions raised while it shuts down count too.
    EXPECT_EQ(m_trace.assertions(), std::vector<std::string>{});
    MSGI::resetMessageDelivery();
    OxfFixture::TearDown();
}

SPDS::CProtokollPort* ContextFixture::registerPort(std::uint8_t channelId, SPDI::IProtokollCB& callback)
{
    SPDS::CProtokollPort* port = m_context->createPort(channelId, &callback);
    // An id outside the ranges gives null, which the caller sees but the list never holds.
    if (port != nullptr) {
        m_ports.push_back(port);
    }
    return port;
}

void ContextFixture::unregisterPort(SPDS::CProtokollPort* port)
{
    m_context->removePort(port);
    m_ports.erase(std::remove(m_ports.begin(), m_ports.end(), port), m_ports.end());
    delete port;
}

std::optional<std::string> ContextFixture::takeMessage(SPDS::CProtokollPort& port)
{
    MMU::CRcPtr<BTI::ITypedReader> reader;
    port.receive(reader);
    if (reader.isNull()) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[4096];
    for (;;) {
        const std::int32_t count = reader->readRaw(chunk, sizeof(chunk));
        bytes.append(chunk, static_cast<std::size_t>(count));
        // A chunk that is not full ends the message: 4000 bytes take one read, while exactly 4096
        // take a second one that returns 0.
        if (count < static_cast<std::int32_t>(sizeof(chunk))) {
            return bytes;
        }
    }
}

void ContextFixture::sendMessage(SPDS::CProtokollPort& port, const std::string& bytes)
{
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    port.createWriter(writer);
    writer->writeRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void ContextFixture::connectHost()
{
    m_channel.connectHost();
    settle();
}

}  // namespace hostlinktest
