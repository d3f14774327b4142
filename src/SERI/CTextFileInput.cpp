/*
 * Puts one input interface in front of three encodings: each constructor settles the format and
 * the reader, and `createStreamer` then builds the streamer that does the decoding. Typed,
 * structured and raw reads go through `active`, which turns them into no-ops when there is no
 * streamer or its state is not good; position, seek, end and the object sinks ask only whether a
 * streamer exists. The streamer works on `*m_reader` and `m_objects`, so both must outlive it. A
 * reader that is not good leaves no streamer, which callers learn from `isGood` or `getState`.
 */
#include "SERI/CTextFileInput.h"

#include "SERI/CBufferedFileReader.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CString2ObjStreamer.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SERI/CNullContext.h"
#include "TCSI/Assert.h"

#include <utility>

namespace SERI {

// The base is constructed before `m_objects`, so it receives the address of a list that does not
// exist yet and may only keep it, not use it, while it is being constructed.
CTextFileInput::CTextFileInput(const std::string& name, const std::string& directory, std::int32_t format,
                               bool /*flag*/)
    : IInputStreamer(&m_objects)
{
    open(name, directory, format);
}

CTextFileInput::CTextFileInput(const std::string& name, std::int32_t format) : IInputStreamer(&m_objects)
{
    open(name, {}, format);
}

CTextFileInput::CTextFileInput(MMU::CRcPtr<BTI::ITypedReader> reader, std::int32_t format)
    : IInputStreamer(&m_objects), m_format(chooseFileFormat({}, format)), m_reader(std::move(reader))
{
    // The null test has to stand before `isGood`, which is called through the pointer. A reader
    // that exists but is not good is no assertion failure; it just leaves the object without a
    // streamer.
    if (VXK_CHECK(!m_reader.isNull(), "CTextFileInput", 29) && m_reader->isGood()) {
        createStreamer();
    }
}

CTextFileInput::~CTextFileInput()
{
    // The streamer goes first because it refers to the list and the reader. The member
    // declarations give the same order in reverse, so keep the two in step.
    m_streamer.reset();
    m_objects.clear();
    m_reader.reset();
}

void CTextFileInput::open(const std::string& name, const std::string& directory, std::int32_t format)
{
    // The format is settled first: the reader is opened with it and `createStreamer` switches on
    // it.
    m_format = chooseFileFormat(name, format);
    m_reader.reset(new CBufferedFileReader(name, directory, m_format));
    if (m_reader->isGood()) {
        createStreamer();
    }
}

void CTextFileInput::createStreamer()
{
    switch (m_format) {
    case kFormatXml:
        m_streamer = std::make_unique<CXMLENV2ObjStreamer>(*m_reader, &m_objects);
        break;
    case kFormatText:
        m_streamer = std::make_unique<CString2ObjStreamer>(*m_reader, &m_objects);
        break;
    // Any format other than XML or text ends up here, so a newly added format would be read as
    // binary until it gets its own case.
    default:
        m_streamer = std::make_unique<CByteStream2Obj>(*m_reader, &m_objects);
        break;
    }
}

// Asks for the streamer's state, not its `isGood`: a reader that has failed while the state is
// still good does not stop the forwarding, and the wrapped streamer deals with it.
IInputStreamer* CTextFileInput::active() const
{
    return m_streamer != nullptr && m_streamer->getState() == kStateGood ? m_streamer.get() : nullptr;
}

void CTextFileInput::endObject(ISerContext& context)
{
    if (m_streamer != nullptr) {
        m_streamer->endObject(context);
    }
}

ISerContext& CTextFileInput::beginObject()
{
    return m_streamer != nullptr ? m_streamer->beginObject() : CNullContext::instance();
}

std::int32_t CTextFileInput::getPosition() const
{
    return m_streamer != nullptr ? m_streamer->getPosition() : 0;
}

bool CTextFileInput::isGood() const
{
    // Without a streamer `getState` answers `kStateReadWriteError`, so `&&` stops before the null
    // `m_streamer` is used.
    return getState() == kStateGood && m_streamer->isGood();
}

bool CTextFileInput::isAtEnd() const
{
    // False without a streamer, so a loop that reads until the end must test `isGood` too, or it
    // would not stop after a failed open.
    return m_streamer != nullptr && m_streamer->isAtEnd();
}

std::int32_t CTextFileInput::getState() const
{
    return m_streamer != nullptr ? m_streamer->getState() : kStateReadWriteError;
}

void CTextFileInput::seek(std::int32_t position)
{
    if (m_streamer != nullptr) {
        m_streamer->seek(position);
    }
}

const IStreamer::AliasList& CTextFileInput::getAliasList() const
{
    return m_streamer != nullptr ? m_streamer->getAliasList() : IInputStreamer::getAliasList();
}

// When `active` gives null, `value` stays as the caller left it and the return value does not show
// it. Returning this wrapper, not the inner streamer, makes each further read in a chain pass
// `active` again: if the first read spoils the state, the second does nothing. The other value
// reads follow the same pattern.
IInputStreamer& CTextFileInput::readChar(char& value)
{
    if (IInputStreamer* in = active()) {
        in->readChar(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readByteArray(BTI::CByteArray& value)
{
    if (IInputStreamer* in = active()) {
        in->readByteArray(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readFloat(float& value)
{
    if (IInputStreamer* in = active()) {
        in->readFloat(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readUShort(std::uint16_t& value)
{
    if (IInputStreamer* in = active()) {
        in->readUShort(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readULong(std::uint32_t& value)
{
    if (IInputStreamer* in = active()) {
        in->readULong(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readString(std::string& value)
{
    if (IInputStreamer* in = active()) {
        in->readString(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readShort(std::int16_t& value)
{
    if (IInputStreamer* in = active()) {
        in->readShort(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readLong(std::int32_t& value)
{
    if (IInputStreamer* in = active()) {
        in->readLong(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readDouble(double& value)
{
    if (IInputStreamer* in = active()) {
        in->readDouble(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readUChar(std::uint8_t& value)
{
    if (IInputStreamer* in = active()) {
        in->readUChar(value);
    }
    return *this;
}

IInputStreamer& CTextFileInput::readBool(bool& value)
{
    if (IInputStreamer* in = active()) {
        in->readBool(value);
    }
    return *this;
}

void CTextFileInput::readComplexAttribute(CComplexAttribute& attribute)
{
    if (IInputStreamer* in = active()) {
        in->readComplexAttribute(attribute);
    }
}

void CTextFileInput::readCollection(ICollectionAttribute& collection)
{
    if (IInputStreamer* in = active()) {
        in->readCollection(collection);
    }
}

void CTextFileInput::readSimpleAttribute(ISimpleAttribute& attribute)
{
    if (IInputStreamer* in = active()) {
        in->readSimpleAttribute(attribute);
    }
}

void CTextFileInput::readComplexType(IComplexType& object)
{
    if (IInputStreamer* in = active()) {
        in->readComplexType(object);
    }
}

std::int32_t CTextFileInput::readRaw(void* buffer, std::int32_t length)
{
    IInputStreamer* in = active();
    return in != nullptr ? in->readRaw(buffer, length) : 0;
}

}  // namespace SERI
