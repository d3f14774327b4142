/*
 * Turns typed values into text bytes and passes them to the subclass through `put`, with no
 * separator or type tag between them. Integers of every width share one formatter and both
 * floating types another, while text, characters and byte blocks go through unformatted. Empty
 * text and blocks are dropped before `put`.
 */
#include "TCSI/CPlainTextWriter.h"

#include "BTI/CByteArray.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace TCSI {

BTI::ITypedWriter& CPlainTextWriter::writeUChar(std::uint8_t value)
{
    // The byte goes out as a character, so 65 shows as the letter A, not as digits.
    put(&value, 1);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeText(const char* text)
{
    if (text != nullptr && *text != '\0') {
        put(text, std::strlen(text));
    }
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeByteArray(const BTI::CByteArray& value)
{
    if (value.getData() != nullptr && value.getSize() > 0) {
        put(value.getData(), static_cast<std::size_t>(value.getSize()));
    }
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeUShort(std::uint16_t value)
{
    putInteger(value);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeULong(std::uint32_t value)
{
    // `long long` holds the whole unsigned range, so 4294967295 does not turn negative.
    putInteger(value);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeString(const std::string& value)
{
    if (!value.empty()) {
        put(value.data(), value.size());
    }
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeShort(std::int16_t value)
{
    putInteger(value);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeLong(std::int32_t value)
{
    putInteger(value);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeFloat(float value)
{
    putFloating(static_cast<double>(value));
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeDouble(double value)
{
    putFloating(value);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeChar(char value)
{
    put(&value, 1);
    return *this;
}

BTI::ITypedWriter& CPlainTextWriter::writeBool(bool value)
{
    put(value ? "1" : "0", 1);
    return *this;
}

std::int32_t CPlainTextWriter::writeRaw(const void* bytes, std::int32_t count)
{
    // Tested before the cast below, which would turn a count of -1 into a huge size.
    if (bytes == nullptr || count <= 0) {
        return 0;
    }
    put(bytes, static_cast<std::size_t>(count));
    return count;
}

void CPlainTextWriter::putInteger(long long value)
{
    char text[32];
    // The longest 64-bit result has 20 characters; `length` leaves out the terminator, so it never
    // reaches the line.
    const int length = std::snprintf(text, sizeof(text), "%lld", value);
    put(text, static_cast<std::size_t>(length));
}

void CPlainTextWriter::putFloating(double value)
{
    char text[64];
    // `%g` shows 0.5 as it is and 1234567 as 1.23457e+06.
    const int length = std::snprintf(text, sizeof(text), "%g", value);
    put(text, static_cast<std::size_t>(length));
}

}  // namespace TCSI
