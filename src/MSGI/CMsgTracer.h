// Writes the trace lines of one message: the send line with the message's fields, and the receive line.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/IOutputStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedWriter;
}
namespace TCSI {
class CTraceChannel;
}

namespace MSGI {

class IMessage;
class IMsgReceiver;

// Made on the stack for each line, on the message channel's trace channel.
// Callers test the channel for Info first; the tracer writes unconditionally.
class CMsgTracer {
public:
    explicit CMsgTracer(const TCSI::CTraceChannel& traceChannel) : m_traceChannel(traceChannel) {}
    virtual ~CMsgTracer() = default;

    CMsgTracer(const CMsgTracer&) = delete;
    CMsgTracer& operator=(const CMsgTracer&) = delete;

    // "<seq>     <receiver>: processed after <age> microseconds" (Info, In).
    virtual void traceReceive(const IMessage& message, const IMsgReceiver& receiver);
    // "<seq> >>> <sender>: <fields>" (Info, Out).
    virtual void traceSend(const IMessage& message);
    // "<seq> >>> <sender>: ", the start of every send line; message classes
    // with a send line of their own write the rest.
    static void writeSendHead(BTI::ITypedWriter& line, const IMessage& message);

    // The message's fields as one text: the class name, then each attribute
    // as two blanks per depth, name, "=" and the value in its text form.
    // Optional attributes that hold their default are left out.
    class CMsg2TraceStreamer : public SERI::IOutputStreamer {
    public:
        explicit CMsg2TraceStreamer(std::string& text);
        ~CMsg2TraceStreamer() override;

        void endObject(SERI::ISerContext& /*context*/) override {}
        SERI::ISerContext& beginObject() override { return m_context; }
        std::int32_t getPosition() const override { return m_writer.getSize(); }
        bool isGood() const override { return getState() == SERI::kStateGood; }
        void seek(std::int32_t /*position*/) override {}
        void flush() override { m_writer.flush(); }

        SERI::IOutputStreamer& writeChar(char value) override;
        SERI::IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
        SERI::IOutputStreamer& writeBool(bool value) override;
        SERI::IOutputStreamer& writeUChar(std::uint8_t value) override;
        void writeComplexAttribute(SERI::CComplexAttribute& attribute) override;
        SERI::IOutputStreamer& writeString(const std::string& value) override;
        SERI::IOutputStreamer& writeDouble(double value) override;
        SERI::IOutputStreamer& writeFloat(float value) override;
        SERI::IOutputStreamer& writeLong(std::int32_t value) override;
        SERI::IOutputStreamer& writeULong(std::uint32_t value) override;
        SERI::IOutputStreamer& writeShort(std::int16_t value) override;
        SERI::IOutputStreamer& writeUShort(std::uint16_t value) override;
        void writeSimpleAttribute(SERI::ISimpleAttribute& attribute) override;
        void writeCollection(SERI::ICollectionAttribute& collection) override;
        void writeComplexType(SERI::IComplexType& object) override;
        std::int32_t writeRaw(const char* text, std::int32_t length) override;

    private:
        void putText(const char* text);
        void putIndentation();

        SERI::CSContext m_context;
        SERI::CStringBufferWriter m_writer;
        std::int32_t m_depth{0};
    };

private:
    const TCSI::CTraceChannel& m_traceChannel;
};

}  // namespace MSGI
