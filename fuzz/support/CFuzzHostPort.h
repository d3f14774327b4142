// A channel of a stand-in host link for fuzz targets: the host's messages wait in an inbox until the service reads them, what the service writes is dropped and reported sent.
#pragma once

#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "MMU/CGenericRcPtr.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

namespace fuzzsupport {

// A message of the host: read from a copy of its bytes.
class COwningReader : public SERI::CBinaryBufferReader {
public:
    explicit COwningReader(std::string bytes) : m_bytes(std::move(bytes))
    {
        setBuffer(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
    }

private:
    std::string m_bytes;
};

class CWrittenBytes {
protected:
    std::string m_bytes;
};

// What a service writes to the host; the link reports it sent at once.
class CSentWriter : private CWrittenBytes, public SERI::CBinaryBufferWriter {
public:
    explicit CSentWriter(SPDI::IProtokollCB* callback) : SERI::CBinaryBufferWriter(m_bytes), m_callback(callback) {}
    ~CSentWriter() override { m_callback->protokollSent(); }

private:
    SPDI::IProtokollCB* m_callback;
};

class CFuzzHostPort : public SPDI::IProtokollPort {
public:
    CFuzzHostPort(std::uint8_t channelId, SPDI::IProtokollCB* callback) : IProtokollPort(channelId, callback) {}

    void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_inbox.empty()) {
            reader.reset(new COwningReader(std::move(m_inbox.front())));
            m_inbox.pop_front();
        }
    }
    void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) override { writer.reset(new CSentWriter(getCallback())); }
    void hostSends(std::string message)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_inbox.push_back(std::move(message));
        }
        getCallback()->protokollReceived();
    }
    // What the host sent and nobody read goes.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inbox.clear();
    }
    // The host leaves: its unread messages go, the service hears of the loss.
    void hostLeaves()
    {
        clear();
        getCallback()->protokollError();
    }

private:
    std::mutex m_mutex;
    std::deque<std::string> m_inbox;
};

}  // namespace fuzzsupport
