#include "SPDS/CSpdReader.h"

#include <utility>

namespace SPDS {

CSpdReader::CSpdReader(std::string bytes) : m_bytes(std::move(bytes))
{
    placeReader();
}

void CSpdReader::append(const std::string& bytes)
{
    m_bytes.append(bytes);
    placeReader();
}

void CSpdReader::placeReader()
{
    m_reader.setBuffer(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
}

std::int32_t CSpdReader::getPosition() const
{
    return m_reader.getPosition();
}

bool CSpdReader::isAtEnd() const
{
    return m_reader.isAtEnd();
}

bool CSpdReader::isGood() const
{
    return m_reader.isGood();
}

BTI::ITypedReader& CSpdReader::readUChar(std::uint8_t& value)
{
    m_reader.readUChar(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readByteArray(BTI::CByteArray& value)
{
    m_reader.readByteArray(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readUShort(std::uint16_t& value)
{
    m_reader.readUShort(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readULong(std::uint32_t& value)
{
    m_reader.readULong(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readString(std::string& value)
{
    m_reader.readString(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readShort(std::int16_t& value)
{
    m_reader.readShort(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readLong(std::int32_t& value)
{
    m_reader.readLong(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readFloat(float& value)
{
    m_reader.readFloat(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readDouble(double& value)
{
    m_reader.readDouble(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readChar(char& value)
{
    m_reader.readChar(value);
    return *this;
}

BTI::ITypedReader& CSpdReader::readBool(bool& value)
{
    m_reader.readBool(value);
    return *this;
}

std::int32_t CSpdReader::readRaw(void* buffer, std::int32_t count)
{
    return m_reader.readRaw(buffer, count);
}

void CSpdReader::seek(std::int32_t position)
{
    m_reader.seek(position);
}

}  // namespace SPDS
