#include "SDD/ReadWholeFile.h"

#include "FSAI/ESeekOrigin.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IReader.h"

namespace SDD {

std::unique_ptr<std::uint8_t[]> readWholeFile(const std::string& path, FSAI::IAbstractFactory* access,
                                              std::uint32_t& size, std::uint32_t gap)
{
    size = 0;
    if (access == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<FSAI::IReader> reader(access->createReader(path));
    if (!reader || !reader->isGood() || reader->seek(0, FSAI::kSeekFromEnd) != 0) {
        return nullptr;
    }
    const std::int32_t length = reader->tell();
    if (length <= 0 || reader->seek(0, FSAI::kSeekFromStart) != 0) {
        return nullptr;
    }
    auto buffer = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(gap) + static_cast<std::size_t>(length));
    if (reader->read(buffer.get() + gap, length) != length) {
        return nullptr;
    }
    size = static_cast<std::uint32_t>(length);
    return buffer;
}

}  // namespace SDD
