// Pictures for screen tests, drawn in memory: a 24-bit "peg" stream from pixel bytes, a framed block, a "png"
// stream, and a
// picture factory that serves such streams by name (every other name is missing).
#pragma once

#include "UIF/IUIFBitmapStreamFactory.h"

#include "kit/PegPng.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<std::uint8_t>;

// A "png" stream of `width` x `height` pixels (0x00RRGGBB, a row after the other). Unlike a "peg" stream, which
// always leaves white out, it leaves out the key colour that the look gives its picture.
inline Bytes pngPicture(int width, int height, const std::vector<PegColor>& pixels)
{
    Bytes out{'p', 'n', 'g'};
    const std::vector<std::uint8_t> file = pegEncodePng(pixels.data(), width, height, width);
    out.insert(out.end(), file.begin(), file.end());
    return out;
}

// A 24-bit "peg" stream of `width` x `height` pixels, `rgb` three bytes a pixel.
inline Bytes pegPicture(std::uint16_t width, std::uint16_t height, const Bytes& rgb)
{
    Bytes out{'p',
              'e',
              'g',
              0x02,
              24,
              static_cast<std::uint8_t>(width),
              static_cast<std::uint8_t>(width >> 8),
              static_cast<std::uint8_t>(height),
              static_cast<std::uint8_t>(height >> 8),
              0,
              0,
              0,
              0};
    out.reserve(out.size() + rgb.size());
    out.insert(out.end(), rgb.begin(), rgb.end());
    return out;
}

// A picture with a white border of one pixel round a block of `inside`.
inline Bytes framedPicture(std::uint16_t width, std::uint16_t height, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    Bytes rgb;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            rgb.insert(rgb.end(), {border ? std::uint8_t{255} : r, border ? std::uint8_t{255} : g,
                                   border ? std::uint8_t{255} : b});
        }
    }
    return pegPicture(width, height, rgb);
}

// Pictures by name from memory; every other name is missing.
class CMemoryPictures : public UIF::IUIFBitmapStreamFactory {
public:
    UIF::CUIFValueModel* createLanguagesModel() override { return nullptr; }
    UIF::CUIFValueModel* createThemesModel() override { return nullptr; }
    UIF::CUIFValueModel* createTexturesModel() override { return nullptr; }
    const std::uint8_t* loadBytes(const char* name, std::uint32_t& size) override
    {
        const auto it = streams.find(name);
        if (it == streams.end()) {
            return nullptr;
        }
        size = static_cast<std::uint32_t>(it->second.size());
        return it->second.data();
    }
    std::unique_ptr<UIF::CUIFStreamedBitmapProvider::IStreamReader> openReader(const char* /*name*/) override
    {
        return nullptr;
    }
    bool exists(const char* name) override { return streams.count(name) != 0; }
    void reload(const char* /*name*/) override {}

    std::map<std::string, Bytes> streams;
};

}  // namespace testsupport
