#include "ADX/CADXTextWriter.h"

#include "SERI/CBase64.h"
#include "BTI/CByteArray.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ADX {

void CADXTextWriter::put(const char* bytes, std::size_t count)
{
    if (count == 0) {
        return;
    }
    emit(bytes, count);
    m_count += static_cast<std::uint32_t>(count);
}

void CADXTextWriter::putScratch(int written)
{
    if (written > 0) {
        put(m_scratch.data(), std::min(static_cast<std::size_t>(written), m_scratch.size() - 1));
    }
}

BTI::ITypedWriter& CADXTextWriter::writeUChar(std::uint8_t value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%hi ", static_cast<short>(value)));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeText(const char* text)
{
    if (text != nullptr) {
        put(text, std::strlen(text));
    }
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeByteArray(const BTI::CByteArray& value)
{
    const std::string text = SERI::CBase64::encode(value.getData(), value.getSize());
    put(text.data(), text.size());
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeUShort(std::uint16_t value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%hu ", static_cast<unsigned short>(value)));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeULong(std::uint32_t value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%lu ", static_cast<unsigned long>(value)));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeString(const std::string& value)
{
    put("\"", 1);
    put(value.data(), value.size());
    put("\"", 1);
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeShort(std::int16_t value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%hi ", static_cast<short>(value)));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeLong(std::int32_t value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%li ", static_cast<long>(value)));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeFloat(float value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%e ", static_cast<double>(value)));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeDouble(double value)
{
    putScratch(std::snprintf(m_scratch.data(), m_scratch.size(), "%le ", value));
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeChar(char value)
{
    put(&value, 1);
    return *this;
}

BTI::ITypedWriter& CADXTextWriter::writeBool(bool value)
{
    const char digit = value ? '1' : '0';
    put(&digit, 1);
    return *this;
}

std::int32_t CADXTextWriter::writeRaw(const void* bytes, std::int32_t count)
{
    if (bytes == nullptr || count <= 0) {
        return 0;
    }
    put(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

std::int32_t CADXTextWriter::writeRawBytes(const void* bytes, std::int32_t count)
{
    return writeRaw(bytes, count);
}

}  // namespace ADX
