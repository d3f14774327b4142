/*
 * Turns the typed write calls of one trace line into a self-describing record in another writer.
 * Construction writes a fixed header, each later value is preceded by its tag, and destruction
 * writes the end tag. The destination is shared by reference count and is never null once the
 * header step is done, so the other methods use it without a test.
 */
#include "TCSI/CTraceWriter.h"

#include "TCSI/Assert.h"
#include "TCSI/CNullWriter.h"
#include "TCSI/ITraceController.h"
#include "TCSI/Trace.h"
#include "MMU/CPagedPool.h"
#include "oxf/OMOSFactory.h"

#include <cstdio>

namespace TCSI {

CTraceWriter::CTraceWriter(std::uint32_t channelId, std::int32_t level, std::int32_t kind,
                           const MMU::CRcPtr<BTI::ITypedWriter>& destination)
    : m_destination(destination)
{
    writeHeader(channelId, OMOSFactory::instance()->getCurrentThreadId(), level, kind);
}

CTraceWriter::CTraceWriter(std::uint32_t channelId, std::uint32_t threadId, std::int32_t level, std::int32_t kind,
                           const MMU::CRcPtr<BTI::ITypedWriter>& destination)
    : m_destination(destination)
{
    writeHeader(channelId, threadId, level, kind);
}

CTraceWriter::~CTraceWriter()
{
    // The destructor body runs before the members go, so the end tag reaches the destination
    // before its reference is released.
    m_destination->writeChar(static_cast<char>(BTI::kTagEndOfRecord));
}

void* CTraceWriter::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

// The size selects the pool, so it must be the one the block was allocated with; the virtual
// destructor makes the language pass the size of the real type.
void CTraceWriter::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

void CTraceWriter::writeHeader(std::uint32_t channelId, std::uint32_t threadId, std::int32_t level, std::int32_t kind)
{
    if (m_destination.isNull()) {
        // Reported by the access; the record's values are discarded.
        m_destination.get();
        // Stands in for the missing destination, so that later writes and the end tag still have
        // an object to go to.
        m_destination.reset(new CNullWriter);
        return;
    }
    // The header goes straight to the destination, without tags: a reader knows these four fields
    // by position. The class's own `writeULong` would put a tag in front.
    m_destination->writeULong(channelId);
    // Only the low eight bits are kept, so a level or kind outside 0 to 255 would not survive.
    m_destination->writeUChar(static_cast<std::uint8_t>(level));
    m_destination->writeUChar(static_cast<std::uint8_t>(kind));
    m_destination->writeULong(threadId);
    if (ITraceController* controller = getTraceController()) {
        std::uint32_t seconds = 0;
        std::uint32_t millis = 0;
        controller->getTimeSinceStart(seconds, millis);
        char text[32];
        // The milliseconds are padded to three digits: 12 s and 5 ms give "12.005 ", not "12.5 ".
        std::snprintf(text, sizeof(text), "%d.%03d ", static_cast<int>(seconds), static_cast<int>(millis));
        // This one is the class's own method, so the time becomes an ordinary tagged item.
        writeText(text);
    }
}

// Answers the destination, not this writer, so the value that follows gets no second tag. The
// public methods return `*this` instead, so that the next call in a chain is tagged again.
BTI::ITypedWriter& CTraceWriter::tagged(BTI::TypedValueTag tag)
{
    m_destination->writeChar(static_cast<char>(tag));
    return *m_destination;
}

void CTraceWriter::flush()
{
    VXK_CHECK(false, "CTraceWriter", 87);
}

std::int32_t CTraceWriter::getSize() const
{
    return m_destination->getSize();
}

bool CTraceWriter::isGood() const
{
    return m_destination->isGood();
}

BTI::ITypedWriter& CTraceWriter::writeUChar(std::uint8_t value)
{
    tagged(BTI::kTagUChar).writeUChar(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeText(const char* text)
{
    tagged(BTI::kTagText).writeText(text);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeByteArray(const BTI::CByteArray& value)
{
    tagged(BTI::kTagByteArray).writeByteArray(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeUShort(std::uint16_t value)
{
    tagged(BTI::kTagUShort).writeUShort(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeULong(std::uint32_t value)
{
    tagged(BTI::kTagULong).writeULong(value);
    return *this;
}

// Shares its tag with `writeText`: the tag does not tell which of the two wrote the item.
BTI::ITypedWriter& CTraceWriter::writeString(const std::string& value)
{
    tagged(BTI::kTagText).writeString(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeShort(std::int16_t value)
{
    tagged(BTI::kTagShort).writeShort(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeLong(std::int32_t value)
{
    tagged(BTI::kTagLong).writeLong(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeFloat(float value)
{
    tagged(BTI::kTagFloat).writeFloat(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeDouble(double value)
{
    tagged(BTI::kTagDouble).writeDouble(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeChar(char value)
{
    tagged(BTI::kTagChar).writeChar(value);
    return *this;
}

BTI::ITypedWriter& CTraceWriter::writeBool(bool value)
{
    tagged(BTI::kTagBool).writeBool(value);
    return *this;
}

void CTraceWriter::setWritePosition(std::int32_t position)
{
    m_destination->setWritePosition(position);
}

std::int32_t CTraceWriter::writeRaw(const void* bytes, std::int32_t count)
{
    BTI::ITypedWriter& destination = tagged(BTI::kTagByteArray);
    // Written through the destination, so the count carries no tag of its own. The result is what
    // the destination answers for the bytes alone, without tag and count.
    destination.writeLong(count);
    return destination.writeRaw(bytes, count);
}

}  // namespace TCSI
