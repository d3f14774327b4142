#include "SERI/ByteArrayLength.h"

#include "BTI/ITypedReader.h"

namespace SERI {

namespace {

// A read succeeded when the position moved by the value's size: a reader
// that fails afterwards (a compressed stream with a damaged trailer) still
// delivered the value.
bool readWord(BTI::ITypedReader& reader, std::uint16_t& word)
{
    const std::int32_t before = reader.getPosition();
    reader.readUShort(word);
    return reader.getPosition() == before + 2;
}

bool readLongLength(BTI::ITypedReader& reader, std::uint32_t& length)
{
    const std::int32_t before = reader.getPosition();
    reader.readULong(length);
    return reader.getPosition() == before + 4;
}

}  // namespace

bool readByteArrayLength(BTI::ITypedReader& reader, CByteArrayLength& result)
{
    result = CByteArrayLength{};
    std::uint16_t first = 0;
    if (!readWord(reader, first)) {
        return false;
    }
    if (first != kByteArrayMark1) {
        result.length = first;
        result.shortForm = true;
        return true;
    }
    std::uint16_t second = 0;
    if (!readWord(reader, second)) {
        return false;
    }
    if (second == kByteArrayMark2) {
        return readLongLength(reader, result.length);
    }
    result.length = kOldFullByteArrayLength;
    result.firstBytesTaken = true;
    result.firstBytes = second;
    return true;
}

}  // namespace SERI
