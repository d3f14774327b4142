// Writes objects in the binary encoding: no names and no markers, fields in `describe` order.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IOutputStreamer.h"

#include <cstdint>

namespace BTI {
class ITypedWriter;
}

namespace SERI {

// Forms, on a binary typed writer (normally `CBinaryBufferWriter`):
//   object:            class name (string), object id (16 bits), version (32 bits), attributes
//   simple attribute:  the value
//   complex attribute: class name of the held object, or "NULL"; its attributes
//   collection:        count (32 bits), the items
class CObj2ByteStream : public IOutputStreamer {
public:
    explicit CObj2ByteStream(BTI::ITypedWriter& writer, ObjectList* objectList = nullptr);
    // The sink forwards to `sinkTarget` (a file object wrapping this streamer),
    // so that every attribute passes its checks.
    CObj2ByteStream(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList = nullptr);

    void endObject(ISerContext& /*context*/) override {}
    ISerContext& beginObject() override { return m_context; }
    std::int32_t getPosition() const override;
    bool isGood() const override;
    void seek(std::int32_t position) override;
    void flush() override;

    IOutputStreamer& writeChar(char value) override;
    IOutputStreamer& writeByteArray(const BTI::CByteArray& value) override;
    IOutputStreamer& writeBool(bool value) override;
    IOutputStreamer& writeUChar(std::uint8_t value) override;
    void writeComplexAttribute(CComplexAttribute& attribute) override;
    IOutputStreamer& writeString(const std::string& value) override;
    IOutputStreamer& writeDouble(double value) override;
    IOutputStreamer& writeFloat(float value) override;
    IOutputStreamer& writeLong(std::int32_t value) override;
    IOutputStreamer& writeULong(std::uint32_t value) override;
    IOutputStreamer& writeShort(std::int16_t value) override;
    IOutputStreamer& writeUShort(std::uint16_t value) override;
    void writeSimpleAttribute(ISimpleAttribute& attribute) override;
    void writeCollection(ICollectionAttribute& collection) override;
    void writeComplexType(IComplexType& object) override;
    std::int32_t writeRaw(const char* text, std::int32_t length) override;

private:
    void writeText(const char* text);
    // State 2 once the typed writer has failed.
    void checkWriter();

    BTI::ITypedWriter* m_writer{nullptr};
    CSContext m_context;
};

}  // namespace SERI
