// The typed writer a host-link port hands out: what is written becomes one outgoing message.
#pragma once

#include "SERI/CBinaryBufferWriter.h"
#include "BTI/CForwardingTypedWriter.h"

#include <cstdint>
#include <string>

namespace SPDI {
class IProtokollCB;
}

namespace SPDS {

class CSpdSender;

// Values use the binary encoding of `SERI::CBinaryBufferWriter` unchanged.
// Each non-empty flush is one message; releasing the writer sends what was
// written since the last flush. An empty buffer is never sent.
class CSpdWriter : public BTI::CForwardingTypedWriter {
public:
    CSpdWriter(std::int32_t channelId, SPDI::IProtokollCB* callback, CSpdSender* sender);
    ~CSpdWriter() override;

    CSpdWriter(const CSpdWriter&) = delete;
    CSpdWriter& operator=(const CSpdWriter&) = delete;

    // Sends what was written as one message; answers the sender's result,
    // or 0 when nothing was written.
    std::int32_t flushMessage();

    void flush() override;
    std::int32_t getSize() const override;
    bool isGood() const override;

protected:
    ITypedWriter& target() override { return m_writer; }

private:
    std::string m_buffer;
    std::int32_t m_channelId{0};
    SERI::CBinaryBufferWriter m_writer;
    CSpdSender* m_sender{nullptr};
    SPDI::IProtokollCB* m_callback{nullptr};
};

}  // namespace SPDS
