#include "EBYI/DataBytesTrace.h"

#include "BTI/ITypedWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace EBYI {

namespace {

constexpr std::size_t kBytesShown = 34;

}  // namespace

void writeDataBytes(BTI::ITypedWriter& line, const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size() && i < kBytesShown; ++i) {
        char text[8] = {};
        std::snprintf(text, sizeof(text), i == 0 ? "0x%02X" : " 0x%02X", static_cast<unsigned char>(bytes[i]));
        line.writeText(text);
    }
    if (bytes.size() > kBytesShown) {
        line.writeText(" ... ").writeULong(static_cast<std::uint32_t>(bytes.size()));
    }
}

}  // namespace EBYI
