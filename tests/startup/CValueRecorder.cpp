/*
 * Turns typed writes into strings of kind and value, kept in call order, so that a test can
 * compare an object's output with a plain list. The typed methods append through add(), which
 * returns the recorder for chaining; writeRaw() records nothing and just reports its count as
 * written. texts() later finds the text entries by the prefix they share.
 */
#include "CValueRecorder.h"

namespace startuptest {

namespace {

const std::string kTextKind = "Text:";

}  // namespace

BTI::ITypedWriter& CValueRecorder::writeUChar(std::uint8_t value)
{
    return add("UChar:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeText(const char* value)
{
    // A null pointer is recorded as the bare prefix "Text:".
    return add(kTextKind + (value != nullptr ? value : ""));
}

BTI::ITypedWriter& CValueRecorder::writeByteArray(const BTI::CByteArray& /*value*/)
{
    return add("ByteArray");
}

BTI::ITypedWriter& CValueRecorder::writeUShort(std::uint16_t value)
{
    return add("UShort:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeULong(std::uint32_t value)
{
    return add("ULong:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeString(const std::string& value)
{
    return add(kTextKind + value);
}

BTI::ITypedWriter& CValueRecorder::writeShort(std::int16_t value)
{
    return add("Short:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeLong(std::int32_t value)
{
    return add("Long:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeFloat(float value)
{
    return add("Float:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeDouble(double value)
{
    return add("Double:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeChar(char value)
{
    // The char is promoted to int, so the entry holds its code: 'A' gives "Char:65".
    return add("Char:" + std::to_string(value));
}

BTI::ITypedWriter& CValueRecorder::writeBool(bool value)
{
    return add(std::string("Bool:") + (value ? "1" : "0"));
}

std::int32_t CValueRecorder::writeRaw(const void* /*bytes*/, std::int32_t count)
{
    return count;
}

std::vector<std::string> CValueRecorder::texts() const
{
    std::vector<std::string> result;
    for (const std::string& value : values) {
        // rfind() with position 0 tests only the start: "Text:ab" yields "ab", "Long:5" is passed
        // over.
        if (value.rfind(kTextKind, 0) == 0) {
            result.push_back(value.substr(kTextKind.size()));
        }
    }
    return result;
}

BTI::ITypedWriter& CValueRecorder::add(const std::string& value)
{
    values.push_back(value);
    return *this;
}

}  // namespace startuptest
