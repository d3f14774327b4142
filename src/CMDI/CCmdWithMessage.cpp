#include "CMDI/CCmdWithMessage.h"

#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CByteStream2Obj.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2ByteStream.h"
#include "SERI/ISerContext.h"

namespace CMDI {

CCmdWithMessage::~CCmdWithMessage()
{
    releaseMessage();
}

void CCmdWithMessage::releaseMessage()
{
    if (MSGI::IMessage* message = m_message; message != nullptr) {
        m_message = nullptr;
        if (message->getRefCount() > 0) {
            message->release();
        } else {
            delete message;
        }
    }
}

SERI::IInputStreamer& CCmdWithMessage::read(SERI::IInputStreamer& in)
{
    // The attribute would delete a message that still has its reference.
    releaseMessage();
    ICmd::read(in);
    if (m_message != nullptr) {
        m_message->addRef();
    }
    return in;
}

void CCmdWithMessage::streamMessage(SERI::ISerContext& context)
{
    context.streamComplexAttribute(
        SERI::CComplexAttribute("Message", m_message, MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()));
}

std::string CCmdWithMessage::encode(MSGI::IMessage& message)
{
    std::string bytes;
    {
        SERI::CBinaryBufferWriter writer(bytes);
        SERI::CObj2ByteStream streamer(writer);
        streamer.streamComplexType(message);
        writer.flush();
    }
    return bytes;
}

bool CCmdWithMessage::decodeInto(const std::string& bytes, MSGI::IMessage& message)
{
    SERI::CBinaryBufferReader reader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    SERI::CByteStream2Obj streamer(reader);
    streamer.streamComplexType(message);
    // Not `isGood`: the reader stops being good when a string or byte array
    // ends exactly at the end of the bytes, which every message whose last
    // field is a text does. The state says whether every field was read.
    return streamer.getState() == SERI::kStateGood;
}

MSGI::IMessage* CCmdWithMessage::copyOf(MSGI::IMessage& message)
{
    MSGI::IMessage* copy = MSGI::IMsgFactory::getInstance()->createMessage(message.getClassName());
    if (copy != nullptr && !decodeInto(encode(message), *copy)) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

}  // namespace CMDI
