// One entry of a folder or archive listing: name, size and kind.
#pragma once

#include <cstdint>
#include <string>

namespace FSAI {

class CFileEntry {
public:
    // Bits of `flags`; every other bit is 0.
    static constexpr std::uint32_t kFolder = 2;
    static constexpr std::uint32_t kReadOnly = 4;
    // A symbolic link, listed as what it leads to.
    static constexpr std::uint32_t kLink = 8;

    bool isFolder() const { return (flags & kFolder) != 0; }
    bool isReadOnly() const { return (flags & kReadOnly) != 0; }
    bool isLink() const { return (flags & kLink) != 0; }

    std::uint32_t flags{0};
    // Without its folder in a folder listing; an archive member's full name
    // ("sub/c.xml") in an archive listing.
    std::string name;
    // The low 32 bits of the size in bytes.
    std::uint32_t size{0};
};

}  // namespace FSAI
