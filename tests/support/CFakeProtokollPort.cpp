/*
 * Plays the far end of a host link in memory. Incoming messages wait in the inbox until the
 * client's receive takes them one at a time; outgoing ones are built by a writer from createWriter
 * and reach either the sent list or, for the whole-message port, its written method. A writer
 * keeps a reference to its port, so the port must outlive it. One mutex guards inbox and sent
 * list, and it is released before the client's callback runs.
 */
#include "support/CFakeProtokollPort.h"

#include "SPDI/IProtokollCB.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "BTI/ITypedWriter.h"

#include <utility>

namespace testsupport {

namespace {

// A reader that owns the bytes it reads.
class COwnedReader : public SERI::CBinaryBufferReader {
public:
    explicit COwnedReader(std::string bytes) : m_bytes(std::move(bytes))
    {
        // Set in the body because the base class is constructed before m_bytes exists.
        setBuffer(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
    }

private:
    std::string m_bytes;
};

// Each flush, and the rest at the end, is one message of the port.
class CPortWriter : public BTI::ITypedWriter {
public:
    explicit CPortWriter(CFakeProtokollPort& port) : m_writer(m_bytes), m_port(port) {}
    ~CPortWriter() override { flush(); }

    // Moves the finished bytes to the port and leaves m_bytes empty for the next message. A flush
    // with nothing written adds no message, so the flush in the destructor is harmless after an
    // explicit one.
    void flush() override
    {
        m_writer.flush();
        if (!m_bytes.empty()) {
            m_port.keep(std::exchange(m_bytes, std::string()));
        }
    }
    std::int32_t getSize() const override { return m_writer.getSize(); }
    bool isGood() const override { return true; }
    ITypedWriter& writeUChar(std::uint8_t value) override { return forward(m_writer.writeUChar(value)); }
    ITypedWriter& writeText(const char* value) override { return forward(m_writer.writeText(value)); }
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override
    {
        return forward(m_writer.writeByteArray(value));
    }
    ITypedWriter& writeUShort(std::uint16_t value) override { return forward(m_writer.writeUShort(value)); }
    ITypedWriter& writeULong(std::uint32_t value) override { return forward(m_writer.writeULong(value)); }
    ITypedWriter& writeString(const std::string& value) override { return forward(m_writer.writeString(value)); }
    ITypedWriter& writeShort(std::int16_t value) override { return forward(m_writer.writeShort(value)); }
    ITypedWriter& writeLong(std::int32_t value) override { return forward(m_writer.writeLong(value)); }
    ITypedWriter& writeFloat(float value) override { return forward(m_writer.writeFloat(value)); }
    ITypedWriter& writeDouble(double value) override { return forward(m_writer.writeDouble(value)); }
    ITypedWriter& writeChar(char value) override { return forward(m_writer.writeChar(value)); }
    ITypedWriter& writeBool(bool value) override { return forward(m_writer.writeBool(value)); }
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override { return m_writer.writeRaw(bytes, count); }

private:
    // Returns this wrapper instead of the inner writer. A chained call such as
    // writeUChar(1).writeULong(2).flush() therefore ends in the flush above; on the inner writer
    // it would never reach the port.
    ITypedWriter& forward(ITypedWriter& /*inner*/) { return *this; }

    // Must stay declared before m_writer, which is constructed on it and destroyed before it.
    std::string m_bytes;
    SERI::CBinaryBufferWriter m_writer;
    CFakeProtokollPort& m_port;
};

// A base of its own, so that the bytes exist before the writer that writes into them.
class CBytes {
protected:
    std::string m_bytes;
};

// What was written is handed to the port when the writer goes.
class CWholeMessageWriter : private CBytes, public SERI::CBinaryBufferWriter {
public:
    explicit CWholeMessageWriter(CWholeMessagePort& port) : SERI::CBinaryBufferWriter(m_bytes), m_port(port) {}
    // Unlike CPortWriter, this reports to the port even when nothing was written; the message is
    // then empty. The bytes sit in a base class, so they are still alive here.
    ~CWholeMessageWriter() override
    {
        SERI::CBinaryBufferWriter::flush();
        m_port.written(m_bytes);
    }

private:
    CWholeMessagePort& m_port;
};

}  // namespace

void CWholeMessagePort::createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer)
{
    writer = MMU::CRcPtr<BTI::ITypedWriter>(new CWholeMessageWriter(*this));
}

// Takes the oldest message. With an empty inbox `reader` is left as it was, so a caller that tests
// it should pass in a null one.
void CFakeProtokollPort::receive(MMU::CRcPtr<BTI::ITypedReader>& reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_inbox.empty()) {
        reader = MMU::CRcPtr<BTI::ITypedReader>(new COwnedReader(m_inbox.front()));
        m_inbox.pop_front();
    }
}

void CFakeProtokollPort::createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer)
{
    writer = MMU::CRcPtr<BTI::ITypedWriter>(new CPortWriter(*this));
}

void CFakeProtokollPort::deliver(const std::string& bytes)
{
    // queue has released the mutex by the time it returns, so the callback may call receive on
    // this port without deadlock.
    queue(bytes);
    getCallback()->protokollReceived();
}

void CFakeProtokollPort::queue(const std::string& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inbox.push_back(bytes);
}

void CFakeProtokollPort::keep(std::string bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sent.push_back(std::move(bytes));
}

std::vector<std::string> CFakeProtokollPort::takeSent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::exchange(m_sent, {});
}

// Lowest byte first: 0x12345678 becomes 78 56 34 12.
std::string encodeULong(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFFU);
    }
    return bytes;
}

// The length goes in front, low byte first: "abc" becomes 03 00 61 62 63, and a text of 300 bytes
// starts with 2C 01. Only 16 bits of the length are kept, so `value` may have at most 65535 bytes.
std::string encodeText(const std::string& value)
{
    std::string bytes;
    bytes += static_cast<char>(value.size() & 0xFFU);
    bytes += static_cast<char>((value.size() >> 8) & 0xFFU);
    return bytes + value;
}

}  // namespace testsupport
