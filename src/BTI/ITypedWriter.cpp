#include "BTI/ITypedWriter.h"

namespace BTI {

ITypedWriter& ITypedWriter::writeText(const char* text)
{
    return writeString(text != nullptr ? std::string(text) : std::string());
}

ITypedWriter& ITypedWriter::writeBool(bool value)
{
    return writeShort(static_cast<std::int16_t>(value ? 1 : 0));
}

void ITypedWriter::setWritePosition(std::int32_t /*position*/)
{
}

std::int32_t ITypedWriter::writeRawBytes(const void* bytes, std::int32_t count)
{
    return writeRaw(bytes, count);
}

}  // namespace BTI
