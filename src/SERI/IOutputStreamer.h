// The writing side of the streamers: entry points, composite writes and typed value writes.
#pragma once

#include "SERI/IStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class CByteArray;
}

namespace SERI {

// To write an object call `streamComplexType`; attributes come back through
// the sink to the entry points and from there to the `write...` operation of
// their kind, which writes the encoding's framing and the attribute itself.
class IOutputStreamer : public IStreamer {
public:
    using IStreamer::IStreamer;

    IOutputStreamer& streamNested(IComplexType& object) override;
    IOutputStreamer& streamComplexAttribute(CComplexAttribute& attribute) override;
    IOutputStreamer& streamCollection(ICollectionAttribute& collection) override;
    IOutputStreamer& streamComplexType(IComplexType& object) override;
    IOutputStreamer& streamSimpleAttribute(ISimpleAttribute& attribute) override;
    // Writes the target of every registered reference that has one.
    IOutputStreamer& streamObjectList() override;

    virtual void flush() = 0;

    // The raw value divided by 2048, as a double.
    virtual IOutputStreamer& writeFixedPoint(const CFixedPoint20_11& value);
    virtual IOutputStreamer& writeChar(char value) = 0;
    virtual IOutputStreamer& writeByteArray(const BTI::CByteArray& value) = 0;
    virtual IOutputStreamer& writeBool(bool value) = 0;
    virtual IOutputStreamer& writeUChar(std::uint8_t value) = 0;
    virtual void writeComplexAttribute(CComplexAttribute& attribute) = 0;
    virtual IOutputStreamer& writeString(const std::string& value) = 0;
    virtual IOutputStreamer& writeDouble(double value) = 0;
    virtual IOutputStreamer& writeFloat(float value) = 0;
    virtual IOutputStreamer& writeLong(std::int32_t value) = 0;
    virtual IOutputStreamer& writeULong(std::uint32_t value) = 0;
    virtual IOutputStreamer& writeShort(std::int16_t value) = 0;
    virtual IOutputStreamer& writeUShort(std::uint16_t value) = 0;
    // The object's `write` with this streamer: its attributes without header.
    virtual void writeNested(IComplexType& object);
    virtual void writeSimpleAttribute(ISimpleAttribute& attribute) = 0;
    virtual void writeCollection(ICollectionAttribute& collection) = 0;
    virtual void writeComplexType(IComplexType& object) = 0;
    // Bytes straight to the typed writer; answers the count written.
    virtual std::int32_t writeRaw(const char* text, std::int32_t length) = 0;
};

}  // namespace SERI
