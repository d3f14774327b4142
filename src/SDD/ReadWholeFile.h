// Reads a whole file through the file access into a new buffer, behind a gap the caller fills.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace FSAI {
class IAbstractFactory;
}

namespace SDD {

// `gap` + size bytes with the file's bytes behind the gap, and `size` set;
// null (size 0) when the file cannot be opened, is empty or is read short,
// or without a file access.
std::unique_ptr<std::uint8_t[]> readWholeFile(const std::string& path, FSAI::IAbstractFactory* access,
                                              std::uint32_t& size, std::uint32_t gap);

}  // namespace SDD
