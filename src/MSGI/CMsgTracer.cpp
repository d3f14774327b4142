/*
 * Turns one message into its send line or its receive line on a trace channel. For a send, a
 * streamer first runs the message's serialisation into a string, and the line is opened when that
 * text is complete; a receive line needs only the number, a name and the age. The streamer passes
 * plain values on to its buffer writer, while its calls for objects, attributes and collections
 * add names, equals signs and blanks according to a depth they share. Both directions find the
 * object's name in the same way.
 */
#include "MSGI/CMsgTracer.h"

#include "oxf/OMThread.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/IMsgSender.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Trace.h"

#include <cstring>
#include <string>

namespace MSGI {

namespace {

constexpr const char* kIndentation = "  ";

// An object without a name of its own is named by its owner, the component
// whose framework thread it belongs to (a receiver's delivery thread, the
// thread that constructed a sender); a send without a sender, or by an object
// of no framework thread, is named by its message class.
const OMThread* ownerThread(const IMsgSender& sender)
{
    return sender.getOwnerThread();
}

const OMThread* ownerThread(const IMsgReceiver& receiver)
{
    return receiver.getDeliveryThread();
}

// The first name found ends the search: the object's class name, then its thread's name, then the
// fallback with the role. The type of the object picks the matching ownerThread, so senders and
// receivers share this one template.
template <typename Object>
void writeObjectName(BTI::ITypedWriter& line, const Object* object, const IMessage& message, const char* role)
{
    if (object != nullptr) {
        if (const char* ownName = object->getClassName()) {
            line.writeText(ownName);
            return;
        }
        if (const OMThread* thread = ownerThread(*object)) {
            line.writeText(thread->getName().c_str());
            return;
        }
    }
    // The role is joined on without a blank, so a channel named Alarm gives AlarmSender or
    // AlarmReceiver. The message class stands in when there is no send channel.
    const IMsgChannel* channel = message.getSendChannel();
    line.writeText(channel != nullptr ? channel->getName() : message.getClassName()).writeText(role);
}

}  // namespace

void CMsgTracer::traceReceive(const IMessage& message, const IMsgReceiver& receiver)
{
    auto line = TCSI::openTraceLine(m_traceChannel, TCSI::kInfo, TCSI::kIn);
    line->writeULong(message.getSequenceNumber()).writeText("     ");
    writeObjectName(*line, &receiver, message, "Receiver");
    line->writeText(": processed after ").writeLong(message.getAge()).writeText(" microseconds");
}

void CMsgTracer::traceSend(const IMessage& message)
{
    std::string text;
    {
        // The inner block matters: the streamer's destructor flushes the writer, so the text is
        // read only after the block has ended.
        CMsg2TraceStreamer streamer(text);
        // Describing writes nothing into the message; the streamer needs the
        // non-const interface of the serialisation.
        streamer.streamComplexType(const_cast<IMessage&>(message));
    }
    auto line = TCSI::openTraceLine(m_traceChannel, TCSI::kInfo, TCSI::kOut);
    writeSendHead(*line, message);
    line->writeString(text);
}

void CMsgTracer::writeSendHead(BTI::ITypedWriter& line, const IMessage& message)
{
    line.writeULong(message.getSequenceNumber()).writeText(" >>> ");
    // The sender may be null here; the name then comes from the channel or the message class.
    writeObjectName(line, message.getLiveSender(), message, "Sender");
    line.writeText(": ");
}

// The caller's string must outlive the streamer, because the destructor still flushes into it.
CMsgTracer::CMsg2TraceStreamer::CMsg2TraceStreamer(std::string& text) : m_context(*this), m_writer(text)
{
}

CMsgTracer::CMsg2TraceStreamer::~CMsg2TraceStreamer()
{
    m_writer.flush();
}

// Names and separators go out raw, while values take the typed writes. The text must not be null,
// since its length is measured here.
void CMsgTracer::CMsg2TraceStreamer::putText(const char* text)
{
    m_writer.writeRaw(text, static_cast<std::int32_t>(std::strlen(text)));
}

void CMsgTracer::CMsg2TraceStreamer::putIndentation()
{
    for (std::int32_t i = 0; i < m_depth; ++i) {
        putText(kIndentation);
    }
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeChar(char value)
{
    m_writer.writeChar(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeByteArray(const BTI::CByteArray& value)
{
    m_writer.writeByteArray(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeBool(bool value)
{
    m_writer.writeBool(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeUChar(std::uint8_t value)
{
    m_writer.writeUChar(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeString(const std::string& value)
{
    m_writer.writeString(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeDouble(double value)
{
    m_writer.writeDouble(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeFloat(float value)
{
    m_writer.writeFloat(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeLong(std::int32_t value)
{
    m_writer.writeLong(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeULong(std::uint32_t value)
{
    m_writer.writeULong(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeShort(std::int16_t value)
{
    m_writer.writeShort(value);
    return *this;
}

SERI::IOutputStreamer& CMsgTracer::CMsg2TraceStreamer::writeUShort(std::uint16_t value)
{
    m_writer.writeUShort(value);
    return *this;
}

// The class name stands at the current depth and the attributes one deeper, so those of an
// outermost object each follow two blanks, all in one running text.
void CMsgTracer::CMsg2TraceStreamer::writeComplexType(SERI::IComplexType& object)
{
    putIndentation();
    putText(object.getClassName());
    ++m_depth;
    object.write(*this);
    --m_depth;
    // The depth is already restored, so this adds nothing after an outermost object and two blanks
    // after one at depth 1.
    putIndentation();
}

void CMsgTracer::CMsg2TraceStreamer::writeSimpleAttribute(SERI::ISimpleAttribute& attribute)
{
    // A mandatory attribute is written even when it holds its default.
    if (!attribute.isMandatory() && attribute.isDefault()) {
        return;
    }
    putIndentation();
    putText(attribute.getName());
    putText("=");
    attribute.write(*this);
}

void CMsgTracer::CMsg2TraceStreamer::writeComplexAttribute(SERI::CComplexAttribute& attribute)
{
    SERI::IComplexType* object = attribute.getObject();
    // A null object leaves no trace, not even the attribute's name.
    if (object == nullptr) {
        return;
    }
    putIndentation();
    putText(attribute.getName());
    // This call indents again, so at depth 1 the name and the class name are parted by two blanks
    // instead of an equals sign.
    writeComplexType(*object);
}

void CMsgTracer::CMsg2TraceStreamer::writeCollection(SERI::ICollectionAttribute& collection)
{
    putIndentation();
    putText(collection.getName());
    putText("=");
    // Elements that indent themselves land one level below the collection's name.
    ++m_depth;
    collection.write(*this);
    --m_depth;
}

std::int32_t CMsgTracer::CMsg2TraceStreamer::writeRaw(const char* text, std::int32_t length)
{
    return m_writer.writeRaw(text, length);
}

}  // namespace MSGI
