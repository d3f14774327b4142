#include "TCS/CLogToFileWriter.h"

#include "TCS/CLogToFileController.h"
#include "TCSI/Assert.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace TCS {

namespace {
constexpr std::size_t kCharsBelow = 511;
constexpr std::size_t kNumbersBelow = 502;
constexpr std::size_t kFullNoteBelow = 499;
}  // namespace

CLogToFileWriter::CLogToFileWriter(const char* fileName, CLogToFileController* controller)
    : m_fileName(fileName != nullptr ? fileName : ""), m_controller(controller)
{
    if (m_fileName.size() > kMaxFileName) {
        m_fileName.resize(kMaxFileName);
    }
}

CLogToFileWriter::~CLogToFileWriter()
{
    if (m_controller != nullptr) {
        m_controller->post(std::move(m_fileName), std::move(m_line));
    }
}

void CLogToFileWriter::append(const std::string& text, std::size_t usedBelow)
{
    if (m_line.size() < usedBelow && m_line.size() + text.size() + 1 <= kLineSize) {
        m_line += text;
    }
}

void CLogToFileWriter::appendNumber(long long value)
{
    append(std::to_string(value), kNumbersBelow);
}

BTI::ITypedWriter& CLogToFileWriter::writeUChar(std::uint8_t value)
{
    append(std::string(1, static_cast<char>(value)), kCharsBelow);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeChar(char value)
{
    append(std::string(1, value), kCharsBelow);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeText(const char* text)
{
    const std::string value = text != nullptr ? text : "";
    if (m_line.size() + value.size() + 1 <= kLineSize) {
        m_line += value;
    } else {
        append("Buffer full!", kFullNoteBelow);
    }
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeString(const std::string& value)
{
    if (m_line.size() + value.size() + 1 <= kLineSize) {
        m_line += value;
    }
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeByteArray(const BTI::CByteArray& /*value*/)
{
    VXK_CHECK(false, "CLogToFileWriter", 185);
    return *this;
}

std::int32_t CLogToFileWriter::writeRaw(const void* /*bytes*/, std::int32_t /*count*/)
{
    VXK_CHECK(false, "CLogToFileWriter", 220);
    return 0;
}

BTI::ITypedWriter& CLogToFileWriter::writeUShort(std::uint16_t value)
{
    appendNumber(value);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeULong(std::uint32_t value)
{
    // "%d" of the 32 bits, as every integer of the line.
    appendNumber(static_cast<std::int32_t>(value));
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeShort(std::int16_t value)
{
    appendNumber(value);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeLong(std::int32_t value)
{
    appendNumber(value);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeBool(bool value)
{
    appendNumber(value ? 1 : 0);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeFloat(float value)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    append(text, kNumbersBelow);
    return *this;
}

BTI::ITypedWriter& CLogToFileWriter::writeDouble(double value)
{
    // "%f" of a huge value would be hundreds of characters: it then does not fit.
    char text[400];
    std::snprintf(text, sizeof(text), "%f", value);
    append(text, kNumbersBelow);
    return *this;
}

}  // namespace TCS
