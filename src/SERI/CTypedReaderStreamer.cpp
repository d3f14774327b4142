/*
 * Implements the typed reads once for encodings that differ only in how they look for input and
 * report errors. Each read wraps one reader call in a lambda and passes it to `readValue`, which
 * asks the derived class's `canReadValue` first and its `reportUnreadableValue` after a refusal.
 * The reader is held by plain pointer, not owned, and must outlive the streamer.
 */
#include "SERI/CTypedReaderStreamer.h"

#include "BTI/ITypedReader.h"

namespace SERI {

CTypedReaderStreamer::CTypedReaderStreamer(BTI::ITypedReader& reader, ObjectList* objectList)
    : IInputStreamer(objectList), m_reader(&reader)
{
}

std::int32_t CTypedReaderStreamer::getPosition() const
{
    return m_reader->getPosition();
}

bool CTypedReaderStreamer::isGood() const
{
    return getState() == kStateGood && m_reader->isGood();
}

bool CTypedReaderStreamer::isAtEnd() const
{
    return m_reader->isAtEnd();
}

void CTypedReaderStreamer::seek(std::int32_t position)
{
    m_reader->seek(position);
}

// The callable runs at most once and before this returns, which is why the lambdas below may
// capture `value` by reference. When `canReadValue` says no, the reader is not touched and `value`
// keeps its content.
template <typename Read> IInputStreamer& CTypedReaderStreamer::readValue(Read&& read)
{
    if (!canReadValue()) {
        return *this;
    }
    read(*m_reader);
    // A reader that fails at the end of its input is not reported here: `isGood` turns false
    // through the reader, while the state stays as it was.
    if (!m_reader->isGood() && !m_reader->isAtEnd()) {
        reportUnreadableValue();
    }
    return *this;
}

IInputStreamer& CTypedReaderStreamer::readChar(char& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readChar(value); });
}

IInputStreamer& CTypedReaderStreamer::readByteArray(BTI::CByteArray& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readByteArray(value); });
}

IInputStreamer& CTypedReaderStreamer::readFloat(float& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readFloat(value); });
}

IInputStreamer& CTypedReaderStreamer::readUShort(std::uint16_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readUShort(value); });
}

IInputStreamer& CTypedReaderStreamer::readULong(std::uint32_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readULong(value); });
}

IInputStreamer& CTypedReaderStreamer::readString(std::string& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readString(value); });
}

IInputStreamer& CTypedReaderStreamer::readShort(std::int16_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readShort(value); });
}

IInputStreamer& CTypedReaderStreamer::readLong(std::int32_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readLong(value); });
}

IInputStreamer& CTypedReaderStreamer::readDouble(double& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readDouble(value); });
}

IInputStreamer& CTypedReaderStreamer::readUChar(std::uint8_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readUChar(value); });
}

IInputStreamer& CTypedReaderStreamer::readBool(bool& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readBool(value); });
}

// Skips both `canReadValue` and the error report, so the caller has to judge the result itself.
std::int32_t CTypedReaderStreamer::readRaw(void* buffer, std::int32_t length)
{
    return m_reader->readRaw(buffer, length);
}

}  // namespace SERI
