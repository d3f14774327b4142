/*
 * Sends writes to one of three encoders chosen by the format and, for XML, sets the encoder's
 * output between a root start tag and end tag. The constructors obtain a writer and, when it is
 * good, `createStreamer` builds the encoder on it; the destructor takes both down again in a fixed
 * order. The forwarding methods test only that an encoder exists, not its state, so a write after
 * an error still reaches the encoder. The encoder works on `*m_writer` and `m_objects`, which must
 * outlive it.
 */
#include "SERI/CTextFileOutput.h"

#include "SERI/CBufferedFileWriter.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CNullContext.h"
#include "TCSI/Assert.h"

#include <string_view>
#include <utility>

namespace SERI {

namespace {

// Both tags are written with their `size()`, which leaves out the terminating null: 8 bytes for
// the start tag and 9 for the end tag, each counting its CR and LF.
constexpr std::string_view kRootStart = "<root>\r\n";
constexpr std::string_view kRootEnd = "</root>\r\n";

}  // namespace

CTextFileOutput::CTextFileOutput(const std::string& name, std::int32_t format) : IOutputStreamer(&m_objects)
{
    open(0, name, format);
}

CTextFileOutput::CTextFileOutput(std::int32_t mode, const std::string& name, std::int32_t format)
    : IOutputStreamer(&m_objects)
{
    open(mode, name, format);
}

CTextFileOutput::CTextFileOutput(MMU::CRcPtr<BTI::ITypedWriter> writer, std::int32_t format)
    : IOutputStreamer(&m_objects), m_format(chooseFileFormat({}, format)), m_writer(std::move(writer))
{
    // Unlike the reader constructor of the input class, this one also asserts that the writer is
    // good. If the check fails there is no streamer, and later writes are dropped.
    if (VXK_CHECK(!m_writer.isNull() && m_writer->isGood(), "CTextFileOutput", 36)) {
        createStreamer();
    }
}

CTextFileOutput::~CTextFileOutput()
{
    // For XML a streamer exists only once the start tag was handed to the writer, so this test
    // also prevents an end tag without a start tag. It implies that `m_writer` is not null as
    // well.
    if (m_streamer != nullptr) {
        // Flushing and destroying the encoder before the end tag is written keeps whatever it
        // still puts out inside the root element.
        m_streamer->flush();
        m_streamer.reset();
        // The writer may have failed since it was opened, in which case the end tag is left out.
        if (m_format == kFormatXml && m_writer->isGood()) {
            m_writer->writeRaw(kRootEnd.data(), static_cast<std::int32_t>(kRootEnd.size()));
        }
    }
    m_objects.clear();
    // The last reference writes what is left and closes the file.
    m_writer.reset();
}

void CTextFileOutput::open(std::int32_t mode, const std::string& name, std::int32_t format)
{
    m_format = chooseFileFormat(name, format);
    // The last argument is true for binary only, so the format must be known before the writer is
    // created.
    m_writer.reset(new CBufferedFileWriter(mode, name, m_format == kFormatBinary));
    if (m_writer->isGood()) {
        createStreamer();
    }
}

void CTextFileOutput::createStreamer()
{
    switch (m_format) {
    case kFormatXml:
        // Written before the encoder is built, so that all of the encoder's output follows the
        // start tag.
        m_writer->writeRaw(kRootStart.data(), static_cast<std::int32_t>(kRootStart.size()));
        m_streamer = std::make_unique<CObj2XMLENVStreamer>(*m_writer, &m_objects);
        break;
    case kFormatText:
        // `m_streamer` is still null while the encoder is being constructed, so a write it sent
        // back through `*this` at that moment would be dropped. The binary encoder below is in the
        // same position.
        m_streamer = std::make_unique<CObj2StringStreamer>(*m_writer, *this, &m_objects);
        break;
    default:
        m_streamer = std::make_unique<CObj2ByteStream>(*m_writer, *this, &m_objects);
        break;
    }
}

void CTextFileOutput::endObject(ISerContext& context)
{
    if (m_streamer != nullptr) {
        m_streamer->endObject(context);
    }
}

ISerContext& CTextFileOutput::beginObject()
{
    return m_streamer != nullptr ? m_streamer->beginObject() : CNullContext::instance();
}

std::int32_t CTextFileOutput::getPosition() const
{
    return m_streamer != nullptr ? m_streamer->getPosition() : 0;
}

bool CTextFileOutput::isGood() const
{
    // Asks the writer directly as well as the encoder, so a failed writer shows here even while
    // `getState`, which knows only the encoder, still answers good.
    return !m_writer.isNull() && m_writer->isGood() && m_streamer != nullptr && m_streamer->isGood();
}

std::int32_t CTextFileOutput::getState() const
{
    return m_streamer != nullptr ? m_streamer->getState() : kStateReadWriteError;
}

void CTextFileOutput::seek(std::int32_t position)
{
    if (m_streamer != nullptr) {
        m_streamer->seek(position);
    }
}

void CTextFileOutput::flush()
{
    if (m_streamer != nullptr) {
        m_streamer->flush();
    }
}

// Returns this object and not the encoder, so chained writes keep passing through the wrapper.
// Without a streamer the value is dropped silently, as in the other value writes; `isGood` tells
// the caller.
IOutputStreamer& CTextFileOutput::writeChar(char value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeChar(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeByteArray(const BTI::CByteArray& value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeByteArray(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeBool(bool value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeBool(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeUChar(std::uint8_t value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeUChar(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeString(const std::string& value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeString(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeDouble(double value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeDouble(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeFloat(float value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeFloat(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeLong(std::int32_t value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeLong(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeULong(std::uint32_t value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeULong(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeShort(std::int16_t value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeShort(value);
    }
    return *this;
}

IOutputStreamer& CTextFileOutput::writeUShort(std::uint16_t value)
{
    if (m_streamer != nullptr) {
        m_streamer->writeUShort(value);
    }
    return *this;
}

void CTextFileOutput::writeComplexAttribute(CComplexAttribute& attribute)
{
    if (m_streamer != nullptr) {
        m_streamer->writeComplexAttribute(attribute);
    }
}

void CTextFileOutput::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    if (m_streamer != nullptr) {
        m_streamer->writeSimpleAttribute(attribute);
    }
}

void CTextFileOutput::writeCollection(ICollectionAttribute& collection)
{
    if (m_streamer != nullptr) {
        m_streamer->writeCollection(collection);
    }
}

void CTextFileOutput::writeComplexType(IComplexType& object)
{
    if (m_streamer != nullptr) {
        m_streamer->writeComplexType(object);
    }
}

// Zero without a streamer, so a caller comparing the result with a nonzero `length` notices that
// nothing was written.
std::int32_t CTextFileOutput::writeRaw(const char* text, std::int32_t length)
{
    return m_streamer != nullptr ? m_streamer->writeRaw(text, length) : 0;
}

}  // namespace SERI
