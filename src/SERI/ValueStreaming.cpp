#include "SERI/ValueStreaming.h"

#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "BTI/CByteArray.h"

namespace SERI {

IInputStreamer& readValue(IInputStreamer& in, std::string& value)
{
    return in.readString(value);
}
IInputStreamer& readValue(IInputStreamer& in, std::int32_t& value)
{
    return in.readLong(value);
}
IInputStreamer& readValue(IInputStreamer& in, std::uint32_t& value)
{
    return in.readULong(value);
}
IInputStreamer& readValue(IInputStreamer& in, std::int16_t& value)
{
    return in.readShort(value);
}
IInputStreamer& readValue(IInputStreamer& in, std::uint16_t& value)
{
    return in.readUShort(value);
}
IInputStreamer& readValue(IInputStreamer& in, char& value)
{
    return in.readChar(value);
}
IInputStreamer& readValue(IInputStreamer& in, std::uint8_t& value)
{
    return in.readUChar(value);
}
IInputStreamer& readValue(IInputStreamer& in, bool& value)
{
    return in.readBool(value);
}
IInputStreamer& readValue(IInputStreamer& in, float& value)
{
    return in.readFloat(value);
}
IInputStreamer& readValue(IInputStreamer& in, double& value)
{
    return in.readDouble(value);
}
IInputStreamer& readValue(IInputStreamer& in, CFixedPoint20_11& value)
{
    return in.readFixedPoint(value);
}
IInputStreamer& readValue(IInputStreamer& in, BTI::CByteArray& value)
{
    return in.readByteArray(value);
}

IOutputStreamer& writeValue(IOutputStreamer& out, const std::string& value)
{
    return out.writeString(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, std::int32_t value)
{
    return out.writeLong(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, std::uint32_t value)
{
    return out.writeULong(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, std::int16_t value)
{
    return out.writeShort(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, std::uint16_t value)
{
    return out.writeUShort(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, char value)
{
    return out.writeChar(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, std::uint8_t value)
{
    return out.writeUChar(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, bool value)
{
    return out.writeBool(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, float value)
{
    return out.writeFloat(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, double value)
{
    return out.writeDouble(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, const CFixedPoint20_11& value)
{
    return out.writeFixedPoint(value);
}
IOutputStreamer& writeValue(IOutputStreamer& out, const BTI::CByteArray& value)
{
    return out.writeByteArray(value);
}

}  // namespace SERI
