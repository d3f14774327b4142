/*
 * Implements plain value writes once for several encodings, each as a lambda that `writeValue`
 * runs on the shared typed writer. Failure is noticed in two steps: a bad writer silently stops
 * further output at once, but the state changes only when a derived class calls `checkWriter`. The
 * writer is held by plain pointer, not owned, and must outlive the streamer.
 */
#include "SERI/CTypedWriterStreamer.h"

#include "BTI/ITypedWriter.h"

namespace SERI {

CTypedWriterStreamer::CTypedWriterStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer)
{
}

std::int32_t CTypedWriterStreamer::getPosition() const
{
    return m_writer->getSize();
}

bool CTypedWriterStreamer::isGood() const
{
    // Includes the writer itself, so a failure shows here even before `checkWriter` has moved it
    // into the state.
    return getState() == kStateGood && m_writer->isGood();
}

void CTypedWriterStreamer::seek(std::int32_t position)
{
    m_writer->setWritePosition(position);
}

void CTypedWriterStreamer::flush()
{
    m_writer->flush();
}

// The length is passed along, so `text` need not end in a null, but its size must fit into 32
// signed bits.
void CTypedWriterStreamer::putText(std::string_view text)
{
    if (m_writer->isGood()) {
        m_writer->writeRaw(text.data(), static_cast<std::int32_t>(text.size()));
    }
}

// A depth of 3 gives six blanks; at zero or below nothing is written.
void CTypedWriterStreamer::putIndentation()
{
    for (std::int32_t i = 0; i < m_depth; ++i) {
        putText("  ");
    }
}

void CTypedWriterStreamer::checkWriter()
{
    if (!m_writer->isGood()) {
        setReadWriteError();
    }
}

// A skipped write looks like a successful one to the caller, since both return this object. The
// test is made before the write only, so a failure during it stops the next value.
template <typename Write> IOutputStreamer& CTypedWriterStreamer::writeValue(Write&& write)
{
    if (m_writer->isGood()) {
        write(*m_writer);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeChar(char value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeChar(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeUChar(std::uint8_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeUChar(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeByteArray(const BTI::CByteArray& value)
{
    return writeValue([&value](BTI::ITypedWriter& writer) { writer.writeByteArray(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeBool(bool value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeBool(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeString(const std::string& value)
{
    return writeValue([&value](BTI::ITypedWriter& writer) { writer.writeString(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeDouble(double value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeDouble(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeFloat(float value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeFloat(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeLong(std::int32_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeLong(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeULong(std::uint32_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeULong(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeShort(std::int16_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeShort(value); });
}

IOutputStreamer& CTypedWriterStreamer::writeUShort(std::uint16_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeUShort(value); });
}

// Has no test of the writer, unlike `putText`; the writer's own answer is handed back.
std::int32_t CTypedWriterStreamer::writeRaw(const char* text, std::int32_t length)
{
    return m_writer->writeRaw(text, length);
}

}  // namespace SERI
