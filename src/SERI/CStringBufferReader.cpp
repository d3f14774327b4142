/*
 * Walks a character buffer it does not own with one cursor, m_position, and turns the text there
 * into typed values. Numbers go through parseNumber, strings and byte arrays through parseQuoted;
 * both search with local positions, so a value that does not parse leaves the cursor in place. A
 * failure sets m_failed, after which the typed reads leave their arguments unchanged, while
 * readRaw and seek ignore that flag. The buffer must outlive the reader.
 */
#include "SERI/CStringBufferReader.h"

#include "SERI/BoolText.h"
#include "SERI/CBase64.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SERI {

namespace {

// Longer runs of number characters are not numbers of any of the forms.
constexpr std::size_t kMaxNumberLength = 127;

bool isSpaceStringBufferReader(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Characters that may belong to a number in any of the forms (signs, digits,
// hex digits and prefix, decimal point, exponent, "inf", "nan").
bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-' ||
           c == '.';
}

}  // namespace

CStringBufferReader::CStringBufferReader(const char* buffer, std::int32_t size) : m_buffer(buffer), m_size(size)
{
    // Size 0 makes isAtEnd true from the start, so a null buffer is never dereferenced. A negative
    // size is handled the same way.
    if (!VXK_CHECK(buffer != nullptr, "CStringBufferReader", 41) || size < 0) {
        m_size = 0;
    }
}

void CStringBufferReader::fail(const char* what, std::int32_t position)
{
    m_failed = true;
    traceSerialError("CStringBufferReader: no valid ", std::string(what) + " at position " + std::to_string(position));
}

bool CStringBufferReader::parseNumber(NumberForm form, std::int64_t& integer, double& floating, const char* what)
{
    std::int32_t pos = m_position;
    while (pos < m_size && isSpaceStringBufferReader(m_buffer[pos])) {
        ++pos;
    }
    // The strto functions need a terminated string, which the buffer need not be, so the number is
    // copied. The array is zeroed and one longer than the limit, so the token stays terminated
    // even at full length.
    char token[kMaxNumberLength + 1]{};
    std::size_t length = 0;
    while (pos + static_cast<std::int32_t>(length) < m_size && length < kMaxNumberLength &&
           isNumberChar(m_buffer[pos + static_cast<std::int32_t>(length)])) {
        token[length] = m_buffer[pos + static_cast<std::int32_t>(length)];
        ++length;
    }
    char* end = token;
    // Base 0 lets the prefix choose, so 010 is 8 in the signed form; base 10 makes it 10 in the
    // unsigned form.
    switch (form) {
    case NumberForm::kSignedAnyBase:
        integer = std::strtoll(token, &end, 0);
        break;
    case NumberForm::kUnsignedDecimal:
        integer = static_cast<std::int64_t>(std::strtoull(token, &end, 10));
        break;
    case NumberForm::kFloating:
        floating = std::strtod(token, &end);
        break;
    }
    // Nothing was converted: the token is empty, as when only white space is left, or starts with
    // other letters, such as xyz.
    if (end == token) {
        fail(what, pos);
        return false;
    }
    // The cursor advances by what the conversion used, not by the whole token: for 12xyz it stops
    // before the x.
    m_position = pos + static_cast<std::int32_t>(end - token);
    return true;
}

// Whatever stands before the opening quote is skipped. The results are set only once the closing
// quote is found, so callers can fail without having moved. A backslash makes the next character
// literal, so an escaped quote does not end the string.
bool CStringBufferReader::parseQuoted(std::string& text, std::int32_t& end)
{
    std::int32_t pos = m_position;
    while (pos < m_size && m_buffer[pos] != '"') {
        ++pos;
    }
    if (pos >= m_size) {
        return false;
    }
    ++pos;
    std::string result;
    while (pos < m_size) {
        const char c = m_buffer[pos++];
        if (c == '\\') {
            if (pos >= m_size) {
                return false;
            }
            result.push_back(m_buffer[pos++]);
        } else if (c == '"') {
            text = std::move(result);
            end = pos;
            return true;
        } else {
            result.push_back(c);
        }
    }
    return false;
}

// Unlike the number reads, this skips no white space: a blank is itself a value.
BTI::ITypedReader& CStringBufferReader::readUChar(std::uint8_t& value)
{
    if (canRead()) {
        value = static_cast<std::uint8_t>(m_buffer[m_position++]);
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readChar(char& value)
{
    if (canRead()) {
        value = m_buffer[m_position++];
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readByteArray(BTI::CByteArray& value)
{
    if (!canRead()) {
        return *this;
    }
    std::string text;
    std::int32_t end = 0;
    std::vector<std::uint8_t> bytes;
    if (!parseQuoted(text, end)) {
        fail("Base64 byte array", m_position);
        return *this;
    }
    const CBase64::Decoded decoded = CBase64::decode(text, bytes);
    // A bad character rejects the whole array before value is touched.
    if (decoded == CBase64::Decoded::kBadCharacter) {
        fail("Base64 byte array", m_position);
        return *this;
    }
    // An input cut inside a group keeps its complete groups; the rest is
    // reported as a format error.
    value.assign(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    if (decoded == CBase64::Decoded::kPartialGroup) {
        fail("Base64 byte array (input ends inside a group)", m_position);
    }
    // Moved only after the report above, so the trace names the position where this read started.
    m_position = end;
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readString(std::string& value)
{
    if (!canRead()) {
        return *this;
    }
    std::string text;
    std::int32_t end = 0;
    if (!parseQuoted(text, end)) {
        fail("quoted string", m_position);
        return *this;
    }
    value = std::move(text);
    m_position = end;
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readUShort(std::uint16_t& value)
{
    std::int64_t number = 0;
    double unused = 0.0;
    if (canRead() && parseNumber(NumberForm::kUnsignedDecimal, number, unused, "16-bit unsigned number")) {
        // The cast keeps the low 16 bits, so 65537 is read as 1.
        value = static_cast<std::uint16_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readULong(std::uint32_t& value)
{
    std::int64_t number = 0;
    double unused = 0.0;
    if (canRead() && parseNumber(NumberForm::kUnsignedDecimal, number, unused, "32-bit unsigned number")) {
        value = static_cast<std::uint32_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readShort(std::int16_t& value)
{
    std::int64_t number = 0;
    double unused = 0.0;
    if (canRead() && parseNumber(NumberForm::kSignedAnyBase, number, unused, "16-bit number")) {
        // Again the low 16 bits, now signed: 40000 is read as -25536.
        value = static_cast<std::int16_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readLong(std::int32_t& value)
{
    std::int64_t number = 0;
    double unused = 0.0;
    if (canRead() && parseNumber(NumberForm::kSignedAnyBase, number, unused, "32-bit number")) {
        value = static_cast<std::int32_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readBool(bool& value)
{
    // A word is tried first with local positions. If parseBoolWord refuses the run, parseNumber
    // starts again from the unmoved cursor.
    if (canRead()) {
        std::int32_t pos = m_position;
        while (pos < m_size && isSpaceStringBufferReader(m_buffer[pos])) {
            ++pos;
        }
        std::int32_t end = pos;
        while (end < m_size && isNumberChar(m_buffer[end])) {
            ++end;
        }
        if (parseBoolWord(std::string_view(m_buffer + pos, static_cast<std::size_t>(end - pos)), value)) {
            m_position = end;
            return *this;
        }
    }
    std::int64_t number = 0;
    double unused = 0.0;
    if (canRead() && parseNumber(NumberForm::kSignedAnyBase, number, unused, "bool")) {
        value = static_cast<std::uint8_t>(number) != 0;
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readFloat(float& value)
{
    std::int64_t unused = 0;
    double number = 0.0;
    if (canRead() && parseNumber(NumberForm::kFloating, unused, number, "float")) {
        // Beyond the float range the value is infinite, as scanf's "%e" makes it.
        const bool tooLarge = std::isfinite(number) && std::fabs(number) > std::numeric_limits<float>::max();
        // Casting a finite double outside the float range is undefined, so 1e39 is replaced by
        // infinity and -1e39 by minus infinity. An infinity or NaN in the text is not finite and
        // is simply cast.
        value = tooLarge
                    ? std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(number > 0 ? 1 : -1))
                    : static_cast<float>(number);
    }
    return *this;
}

BTI::ITypedReader& CStringBufferReader::readDouble(double& value)
{
    std::int64_t unused = 0;
    double number = 0.0;
    if (canRead() && parseNumber(NumberForm::kFloating, unused, number, "double")) {
        value = number;
    }
    return *this;
}

// Copies bytes without parsing and may return less than count: with 3 bytes left and 10 wanted it
// copies 3, and at the end it returns 0.
std::int32_t CStringBufferReader::readRaw(void* buffer, std::int32_t count)
{
    if (count <= 0 || !VXK_CHECK(buffer != nullptr, "CStringBufferReader", 239)) {
        return 0;
    }
    // Comparing count with what is left avoids adding it to m_position, which could overflow for a
    // large count.
    const std::int32_t left = m_size - m_position;
    const std::int32_t taken = count < left ? count : left;
    if (taken <= 0) {
        return 0;
    }
    std::memcpy(buffer, m_buffer + m_position, static_cast<std::size_t>(taken));
    m_position += taken;
    return taken;
}

// m_failed stays as it is, so moving back does not make a failed reader good again.
void CStringBufferReader::seek(std::int32_t position)
{
    if (position >= 0 && position < m_size) {
        m_position = position;
    }
}

}  // namespace SERI
