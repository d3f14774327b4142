#include "BTI/ITypedReader.h"

namespace BTI {

ITypedReader& ITypedReader::readBool(bool& value)
{
    std::int16_t stored = value ? 1 : 0;
    readShort(stored);
    value = stored != 0;
    return *this;
}

std::int32_t ITypedReader::readRawBytes(void* buffer, std::int32_t count)
{
    return readRaw(buffer, count);
}

}  // namespace BTI
