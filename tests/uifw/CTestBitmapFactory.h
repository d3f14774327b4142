// A resource factory over bitmaps held in memory for the bitmap tests, its stream reader, and raw "peg" streams.
#pragma once

#include "UIF/IUIFBitmapStreamFactory.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace uifwtest {

using Bytes = std::vector<std::uint8_t>;

// A "peg" stream of `width` x `height` pixels of `depth` bits.
inline Bytes pegStream(std::uint8_t depth, std::uint16_t width, std::uint16_t height, const Bytes& pixels)
{
    Bytes out{'p',
              'e',
              'g',
              0x02,
              depth,
              static_cast<std::uint8_t>(width),
              static_cast<std::uint8_t>(width >> 8),
              static_cast<std::uint8_t>(height),
              static_cast<std::uint8_t>(height >> 8),
              0,
              0,
              0,
              0};
    // Room made first: GCC 12 at -O3 misreads the growth of a vector made
    // from a list as an access out of bounds (-Warray-bounds).
    out.reserve(out.size() + pixels.size());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

// A 24-bit "peg" stream of one colour.
inline Bytes solidPeg(std::uint16_t width, std::uint16_t height, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue)
{
    Bytes pixels;
    for (int i = 0; i < width * height; ++i) {
        pixels.insert(pixels.end(), {red, green, blue});
    }
    return pegStream(24, width, height, pixels);
}

class CMemoryReader : public UIF::CUIFStreamedBitmapProvider::IStreamReader {
public:
    CMemoryReader(std::string type, Bytes bytes) : m_type(std::move(type)), m_bytes(std::move(bytes)) {}
    std::uint32_t size() override { return static_cast<std::uint32_t>(m_bytes.size()); }
    const char* type() override { return m_type.c_str(); }
    std::uint32_t read(std::uint8_t* buffer, std::uint32_t count) override
    {
        // Small slices, as a file would give them.
        const std::uint32_t n = std::min<std::uint32_t>({count, 7, size() - m_pos});
        std::copy(m_bytes.begin() + m_pos, m_bytes.begin() + m_pos + n, buffer);
        m_pos += n;
        return n;
    }

private:
    std::string m_type;
    Bytes m_bytes;
    std::uint32_t m_pos{0};
};

// `files` are found by `openReader` (type and file bytes), `streams` by
// `loadBytes` (tagged bitmap streams).
class CTestBitmapFactory : public UIF::IUIFBitmapStreamFactory {
public:
    UIF::CUIFValueModel* createLanguagesModel() override { return nullptr; }
    UIF::CUIFValueModel* createThemesModel() override { return nullptr; }
    UIF::CUIFValueModel* createTexturesModel() override { return nullptr; }
    const std::uint8_t* loadBytes(const char* name, std::uint32_t& size) override
    {
        ++loads;
        const auto it = streams.find(name);
        if (it == streams.end()) {
            return nullptr;
        }
        size = static_cast<std::uint32_t>(it->second.size());
        return it->second.data();
    }
    std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* name) override
    {
        const auto it = files.find(name);
        return it == files.end() ? nullptr : std::make_unique<CMemoryReader>(it->second.first, it->second.second);
    }
    bool exists(const char* name) override { return files.count(name) != 0; }
    void reload(const char* /*name*/) override {}
    const std::uint8_t* placeholderBytes(std::uint32_t& size) override
    {
        size = static_cast<std::uint32_t>(placeholder.size());
        return placeholder.empty() ? nullptr : placeholder.data();
    }

    std::map<std::string, std::pair<std::string, Bytes>> files;
    // A tagged bitmap stream for pictures that do not decode; none when empty.
    Bytes placeholder;
    std::map<std::string, Bytes> streams;
    int loads{0};
};

}  // namespace uifwtest
