// The typed form of one trace line: a record of tagged values written into a destination writer.
#pragma once

#include "BTI/ITypedWriter.h"
#include "MMU/CGenericRcPtr.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TCSI {

// Record: channel id (unsigned long), level and kind (unsigned char), thread
// id (unsigned long), then per value its one-byte tag (`BTI::TypedValueTag`,
// written as a character) and the value, and the end tag 11 when the writer
// goes. With a trace controller installed, the first item is the text
// "s.mmm " of the time since the controller started.
class CTraceWriter : public BTI::ITypedWriter {
public:
    // The record of the calling thread.
    CTraceWriter(std::uint32_t channelId, std::int32_t level, std::int32_t kind,
                 const MMU::CRcPtr<BTI::ITypedWriter>& destination);
    // A record written on behalf of thread `threadId`.
    CTraceWriter(std::uint32_t channelId, std::uint32_t threadId, std::int32_t level, std::int32_t kind,
                 const MMU::CRcPtr<BTI::ITypedWriter>& destination);
    // Writes the end tag and releases the destination (which sends or closes it).
    ~CTraceWriter() override;

    CTraceWriter(const CTraceWriter&) = delete;
    CTraceWriter& operator=(const CTraceWriter&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // A record ends only when the writer goes: asserts and writes nothing.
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
    void setWritePosition(std::int32_t position) override;
    // Tag 1, the count as a long, then the bytes (`writeRawBytes` too).
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

private:
    void writeHeader(std::uint32_t channelId, std::uint32_t threadId, std::int32_t level, std::int32_t kind);
    BTI::ITypedWriter& tagged(BTI::TypedValueTag tag);

    MMU::CRcPtr<BTI::ITypedWriter> m_destination;
};

}  // namespace TCSI
