#include "BTI/CForwardingTypedReader.h"

namespace BTI {

template <typename Read> ITypedReader& CForwardingTypedReader::forward(Read&& read)
{
    if (m_source != nullptr) {
        read(*m_source);
    }
    return *this;
}

std::int32_t CForwardingTypedReader::getPosition() const
{
    return m_source != nullptr ? m_source->getPosition() : 0;
}

bool CForwardingTypedReader::isAtEnd() const
{
    return m_source == nullptr || m_source->isAtEnd();
}

bool CForwardingTypedReader::isGood() const
{
    return m_source != nullptr && m_source->isGood();
}

ITypedReader& CForwardingTypedReader::readUChar(std::uint8_t& value)
{
    return forward([&value](ITypedReader& source) { source.readUChar(value); });
}

ITypedReader& CForwardingTypedReader::readByteArray(CByteArray& value)
{
    return forward([&value](ITypedReader& source) { source.readByteArray(value); });
}

ITypedReader& CForwardingTypedReader::readUShort(std::uint16_t& value)
{
    return forward([&value](ITypedReader& source) { source.readUShort(value); });
}

ITypedReader& CForwardingTypedReader::readULong(std::uint32_t& value)
{
    return forward([&value](ITypedReader& source) { source.readULong(value); });
}

ITypedReader& CForwardingTypedReader::readString(std::string& value)
{
    return forward([&value](ITypedReader& source) { source.readString(value); });
}

ITypedReader& CForwardingTypedReader::readShort(std::int16_t& value)
{
    return forward([&value](ITypedReader& source) { source.readShort(value); });
}

ITypedReader& CForwardingTypedReader::readLong(std::int32_t& value)
{
    return forward([&value](ITypedReader& source) { source.readLong(value); });
}

ITypedReader& CForwardingTypedReader::readFloat(float& value)
{
    return forward([&value](ITypedReader& source) { source.readFloat(value); });
}

ITypedReader& CForwardingTypedReader::readDouble(double& value)
{
    return forward([&value](ITypedReader& source) { source.readDouble(value); });
}

ITypedReader& CForwardingTypedReader::readChar(char& value)
{
    return forward([&value](ITypedReader& source) { source.readChar(value); });
}

ITypedReader& CForwardingTypedReader::readBool(bool& value)
{
    return forward([&value](ITypedReader& source) { source.readBool(value); });
}

std::int32_t CForwardingTypedReader::readRaw(void* buffer, std::int32_t count)
{
    return m_source != nullptr ? m_source->readRaw(buffer, count) : 0;
}

void CForwardingTypedReader::seek(std::int32_t position)
{
    if (m_source != nullptr) {
        m_source->seek(position);
    }
}

}  // namespace BTI
