#include "BTI/CForwardingTypedWriter.h"

namespace BTI {

ITypedWriter& CForwardingTypedWriter::writeUChar(std::uint8_t value)
{
    target().writeUChar(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeText(const char* text)
{
    target().writeText(text);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeByteArray(const CByteArray& value)
{
    target().writeByteArray(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeUShort(std::uint16_t value)
{
    target().writeUShort(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeULong(std::uint32_t value)
{
    target().writeULong(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeString(const std::string& value)
{
    target().writeString(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeShort(std::int16_t value)
{
    target().writeShort(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeLong(std::int32_t value)
{
    target().writeLong(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeFloat(float value)
{
    target().writeFloat(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeDouble(double value)
{
    target().writeDouble(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeChar(char value)
{
    target().writeChar(value);
    return *this;
}

ITypedWriter& CForwardingTypedWriter::writeBool(bool value)
{
    target().writeBool(value);
    return *this;
}

std::int32_t CForwardingTypedWriter::writeRaw(const void* bytes, std::int32_t count)
{
    return target().writeRaw(bytes, count);
}

}  // namespace BTI
