#include "CSI/CCommandFrame.h"

#include <cstdio>

namespace CSI {

namespace {

constexpr const char* kStartTag = "<CSI_Command>";
constexpr const char* kEndTag = "</CSI_Command>";
constexpr const char* kResponseStartTag = "<Response_CSI>";
constexpr const char* kResponseEndTag = "</Response_CSI>";
constexpr const char* kObjectEnd = "</OBJECT>";

// Optional blanks, then up to ten digits; what follows them is ignored.
bool parseLength(const std::string& field, std::uint32_t& length)
{
    std::size_t position = 0;
    while (position < field.size() && field[position] == ' ') {
        ++position;
    }
    std::uint64_t value = 0;
    std::size_t digits = 0;
    while (position < field.size() && field[position] >= '0' && field[position] <= '9') {
        value = value * 10 + static_cast<std::uint64_t>(field[position] - '0');
        ++position;
        ++digits;
    }
    if (digits == 0 || value > UINT32_MAX) {
        return false;
    }
    length = static_cast<std::uint32_t>(value);
    return true;
}

}  // namespace

CCommandFrame::CCommandFrame(const std::string& message)
{
    const std::size_t start = message.find(kStartTag);
    if (start == std::string::npos) {
        return;
    }
    const std::size_t lengthAt = start + std::char_traits<char>::length(kStartTag);
    if (message.size() < lengthAt + kLengthFieldSize ||
        !parseLength(message.substr(lengthAt, kLengthFieldSize), m_length)) {
        m_status = Status::kBadLength;
        return;
    }
    const std::size_t objectAt = lengthAt + kLengthFieldSize;
    if (m_length > kMaxObjectLength || m_length > message.size() - objectAt) {
        m_status = Status::kTooLong;
        return;
    }
    m_objectText = message.substr(objectAt, m_length);
    if (const std::size_t objectEnd = m_objectText.rfind(kObjectEnd); objectEnd != std::string::npos) {
        m_objectText.resize(objectEnd + std::char_traits<char>::length(kObjectEnd));
    }
    m_endTag = message.compare(objectAt + m_length, std::char_traits<char>::length(kEndTag), kEndTag) == 0;
    m_status = Status::kRead;
}

std::string CCommandFrame::frameResponse(const std::string& result)
{
    char field[kLengthFieldSize + 1] = {};
    std::snprintf(field, sizeof(field), "%10d", static_cast<int>(result.size()));
    std::string framed = kResponseStartTag;
    framed += field;
    framed += result;
    framed += kResponseEndTag;
    return framed;
}

}  // namespace CSI
