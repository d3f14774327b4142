#include "ADX/CCmdHostAcknowledge.h"

#include "ADX/CADXInputStream.h"

#include <array>

namespace ADX {

CCmdHostAcknowledge::CCmdHostAcknowledge(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength)
{
    readArguments(*input, payloadLength);
}

bool CCmdHostAcknowledge::readArgument(CADXInputStream& input, const std::string& name, std::uint32_t valueLength)
{
    // Only "true" and "false" mean something: longer values are skipped unread.
    std::array<char, 5> text{};
    if (name != "Result" || valueLength > text.size()) {
        return false;
    }
    const std::int32_t read = input.readRaw(text.data(), static_cast<std::int32_t>(valueLength));
    const std::string value(text.data(), static_cast<std::size_t>(read));
    if (value == "true") {
        m_acknowledged = true;
    } else if (value == "false") {
        m_acknowledged = false;
    }
    return true;
}

}  // namespace ADX
