// The text typed reader: parses the forms of `CStringBufferWriter` from a character buffer.
#pragma once

#include "BTI/ITypedReader.h"

#include <cstdint>
#include <string>

namespace SERI {

// Numbers skip leading white space and are parsed like scanf's "%hi", "%hu",
// "%li", "%lu", "%e" and "%le" ("%i" forms take 0x... as hex and 0... as
// octal); a bool is "true" or "false" in any letter case, or a number
// (non-zero is true); characters are taken as they come; strings start after the next
// double quote and end at the next one that is not escaped. The buffer is
// never read beyond `size`, whatever follows it.
//
// Input that does not parse (a number, a string without its quotes, Base64
// that does not decode) is traced as an Error on "SERI", leaves the member
// and the position unchanged and makes the reader not good while it is not at
// its end, which the streamers take as a format error.
class CStringBufferReader : public BTI::ITypedReader {
public:
    // A null buffer is reported through the assertion function and read as empty.
    CStringBufferReader(const char* buffer, std::int32_t size);

    std::int32_t getPosition() const override { return m_position; }
    bool isAtEnd() const override { return m_position == m_size; }
    // Input left and nothing failed to parse.
    bool isGood() const override { return m_buffer != nullptr && m_position < m_size && !m_failed; }

    ITypedReader& readUChar(std::uint8_t& value) override;
    ITypedReader& readByteArray(BTI::CByteArray& value) override;
    ITypedReader& readUShort(std::uint16_t& value) override;
    ITypedReader& readULong(std::uint32_t& value) override;
    ITypedReader& readString(std::string& value) override;
    ITypedReader& readShort(std::int16_t& value) override;
    ITypedReader& readLong(std::int32_t& value) override;
    ITypedReader& readFloat(float& value) override;
    ITypedReader& readDouble(double& value) override;
    ITypedReader& readChar(char& value) override;
    // "%li": the member takes the low 8 bits of the number, so 256 is false.
    ITypedReader& readBool(bool& value) override;
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    // Positions at or beyond the end are ignored.
    void seek(std::int32_t position) override;

private:
    enum class NumberForm { kSignedAnyBase, kUnsignedDecimal, kFloating };

    // Parses one number at the position after white space; on success the
    // position moves behind it. `integer` or `floating` receives the value.
    bool parseNumber(NumberForm form, std::int64_t& integer, double& floating, const char* what);
    // The text of the next quoted string, and the position behind it.
    bool parseQuoted(std::string& text, std::int32_t& end);
    void fail(const char* what, std::int32_t position);
    bool canRead() const { return isGood(); }

    const char* m_buffer{nullptr};
    std::int32_t m_size{0};
    std::int32_t m_position{0};
    bool m_failed{false};
};

}  // namespace SERI
