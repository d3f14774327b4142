// The typed writer a host-link port hands out: what is written becomes one outgoing message.
#pragma once

#include "SERI/CBinaryBufferWriter.h"
#include "BTI/ITypedWriter.h"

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
class CSpdWriter : public BTI::ITypedWriter {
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
    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeText(const char* text) override;
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override;
    ITypedWriter& writeUShort(std::uint16_t value) override;
    ITypedWriter& writeULong(std::uint32_t value) override;
    ITypedWriter& writeString(const std::string& value) override;
    ITypedWriter& writeShort(std::int16_t value) override;
    ITypedWriter& writeLong(std::int32_t value) override;
    ITypedWriter& writeFloat(float value) override;
    ITypedWriter& writeDouble(double value) override;
    ITypedWriter& writeChar(char value) override;
    ITypedWriter& writeBool(bool value) override;
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

private:
    std::string m_buffer;
    std::int32_t m_channelId{0};
    SERI::CBinaryBufferWriter m_writer;
    CSpdSender* m_sender{nullptr};
    SPDI::IProtokollCB* m_callback{nullptr};
};

}  // namespace SPDS
