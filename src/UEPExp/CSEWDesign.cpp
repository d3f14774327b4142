#include "UEPExp/CSEWDesign.h"

#include "UEPExp/CDesignByteStream.h"
#include "UEPExp/ForeignColours.h"

#include <vector>

namespace UEPExp {

namespace {

constexpr std::uint64_t kSewStitchOffset = 7544;

}  // namespace

CDesign* CSEWDesign::readExpStream(CDesignByteStream& stream, std::int32_t x, std::int32_t y)
{
    std::uint16_t colourCount = 0;
    if (!stream.readUInt16(colourCount)) {
        return nullptr;
    }
    if (2 + 2 * static_cast<std::uint64_t>(colourCount) > stream.getSize()) {
        stream.refuse(0, "a colour list outside the file");
        return nullptr;
    }
    if (kSewStitchOffset > stream.getSize()) {
        stream.refuse(kSewStitchOffset, "a stitch-data offset outside the file");
        return nullptr;
    }
    std::vector<std::int8_t> indices;
    indices.reserve(colourCount);
    for (std::size_t entry = 0; entry < colourCount; ++entry) {
        std::uint16_t value = 0;
        if (!stream.readUInt16(value)) {
            return nullptr;
        }
        indices.push_back(static_cast<std::int8_t>(value & 0xFF));
    }
    if (!stream.seek(kSewStitchOffset)) {
        return nullptr;
    }
    readStitches(stream, x, y, indices);
    return nullptr;
}

}  // namespace UEPExp
