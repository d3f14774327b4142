/*
 * Keeps a colour as one ARGB word with separate defined and used flags, and shifts its lightness
 * by way of hue, lightness and saturation. Setting red, green and blue as components goes through
 * storeRgb and its key-colour rule, while whole values and lightness results are written directly.
 * The setters other than setAlpha also mark the colour defined, so an explicitly unused colour
 * differs from one that was never set.
 */
#include "UIF/CUIFColor.h"

#include <algorithm>
#include <cmath>

namespace UIF {

namespace {

constexpr double kLightnessScale = 252.0;

struct SHls {
    double hue{0.0};         // 0 to 360
    double lightness{0.0};   // 0 to 252
    double saturation{0.0};  // 0 to 1
};

SHls toHls(double red, double green, double blue)
{
    const double high = std::max({red, green, blue});
    const double low = std::min({red, green, blue});
    const double lightness = (high + low) / 2.0;
    SHls hls;
    hls.lightness = lightness * kLightnessScale;
    const double range = high - low;
    // Greys have no hue. Returning here also avoids dividing by zero below, for black and white as
    // well.
    if (range <= 0.0) {
        return hls;
    }
    hls.saturation = lightness <= 0.5 ? range / (high + low) : range / (2.0 - high - low);
    double hue = 0.0;
    if (high == red) {
        hue = (green - blue) / range;
    } else if (high == green) {
        hue = 2.0 + (blue - red) / range;
    } else {
        hue = 4.0 + (red - green) / range;
    }
    // Adding 360 brings negative hues into range: (1, 0, 0.5) gives -0.5, hence -30 degrees,
    // stored as 330.
    hls.hue = std::fmod(hue * 60.0 + 360.0, 360.0);
    return hls;
}

// Gives one channel from its shifted hue: p is the lowest channel value, q the highest, with
// linear ramps over 0 to 60 and 180 to 240 degrees. The added 360 covers the -120 shift used for
// blue.
double hueToChannel(double p, double q, double hue)
{
    hue = std::fmod(hue + 360.0, 360.0);
    if (hue < 60.0) {
        return p + (q - p) * hue / 60.0;
    }
    if (hue < 180.0) {
        return q;
    }
    if (hue < 240.0) {
        return p + (q - p) * (240.0 - hue) / 60.0;
    }
    return p;
}

std::uint8_t toByte(double channel)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(channel * 255.0), 0L, 255L));
}

}  // namespace

CUIFColor::CUIFColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
    : m_value(static_cast<std::uint32_t>(alpha) << 24), m_defined(1), m_used(1)
{
    storeRgb(red, green, blue);
}

CUIFColor::CUIFColor(std::uint32_t value) : m_value(value), m_defined(1), m_used(1)
{
}

// Defined either way: false means a deliberate "no colour", unlike the default constructor, which
// leaves it undefined.
CUIFColor::CUIFColor(bool used) : m_defined(1), m_used(used ? 1 : 0)
{
}

void CUIFColor::clear()
{
    *this = CUIFColor();
}

void CUIFColor::storeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // Red 127 or 129 is stored unchanged. With alpha 0x40, (128, 255, 255) becomes 0x40A0F0F5.
    if ((red == 0 || red == 128) && green == 255 && blue == 255) {
        red = 160;
        green = 240;
        blue = 245;
    }
    m_value = (m_value & 0xFF000000u) | (static_cast<std::uint32_t>(red) << 16) |
              (static_cast<std::uint32_t>(green) << 8) | blue;
}

void CUIFColor::setRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    storeRgb(red, green, blue);
    m_defined = 1;
    m_used = 1;
}

void CUIFColor::setRgbValue(std::uint32_t value)
{
    // The top byte of the argument is dropped and the present alpha stays.
    m_value = (m_value & 0xFF000000u) | (value & 0x00FFFFFFu);
    m_defined = 1;
    m_used = 1;
}

void CUIFColor::setAlpha(std::uint8_t alpha)
{
    // Leaves both flags alone, so an undefined colour stays undefined.
    m_value = (m_value & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
}

void CUIFColor::setBlendMode(std::int32_t mode)
{
    // Also marks the colour used: a default colour given just a blend mode becomes a used black.
    m_blendMode = mode;
    m_defined = 1;
    m_used = 1;
}

void CUIFColor::setUsed(bool used)
{
    m_used = used ? 1 : 0;
    m_defined = 1;
}

void CUIFColor::getRgb(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const
{
    if (!isUsed()) {
        // Unused reads as black, so a caller that must tell the two apart has to ask isUsed.
        red = green = blue = 0;
        return;
    }
    red = static_cast<std::uint8_t>(m_value >> 16);
    green = static_cast<std::uint8_t>(m_value >> 8);
    blue = static_cast<std::uint8_t>(m_value);
}

bool CUIFColor::isBright() const
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    getRgb(red, green, blue);
    // The sum is an int and can't wrap. Grey 150 gives exactly 450 and isn't bright; grey 151
    // gives 453 and is.
    return isUsed() && red + green + blue > 450;
}

std::uint8_t CUIFColor::blendFlags() const
{
    switch (m_blendMode) {
    case 1:
        return 0x21;
    case 2:
        return 0x11;
    default:
        return 0x01;
    }
}

void CUIFColor::changeLightness(std::int32_t delta)
{
    if (!isUsed()) {
        return;
    }
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    getRgb(red, green, blue);
    SHls hls = toHls(red / 255.0, green / 255.0, blue / 255.0);
    // Pure red has lightness 126; a delta of 63 makes it 189, or 0.75 of the scale. Then q is 1
    // and p is 0.5, and the result is (255, 128, 128). Clamping at either end loses the hue: once
    // white or black, a later change yields greys.
    hls.lightness = std::clamp(hls.lightness + delta, 0.0, kLightnessScale);
    const double lightness = hls.lightness / kLightnessScale;
    const double q =
        lightness <= 0.5 ? lightness * (1.0 + hls.saturation) : lightness + hls.saturation - lightness * hls.saturation;
    const double p = 2.0 * lightness - q;
    const double r = hls.saturation == 0.0 ? lightness : hueToChannel(p, q, hls.hue + 120.0);
    const double g = hls.saturation == 0.0 ? lightness : hueToChannel(p, q, hls.hue);
    const double b = hls.saturation == 0.0 ? lightness : hueToChannel(p, q, hls.hue - 120.0);
    m_value = (m_value & 0xFF000000u) | (static_cast<std::uint32_t>(toByte(r)) << 16) |
              (static_cast<std::uint32_t>(toByte(g)) << 8) | toByte(b);
}

// Built on first use, so other static objects can call it during their own construction. Used with
// alpha 0, like the greys below.
const CUIFColor& CUIFColor::grey255()
{
    static const CUIFColor colour(255, 255, 255, 0);
    return colour;
}

const CUIFColor& CUIFColor::grey230()
{
    static const CUIFColor colour(230, 230, 230, 0);
    return colour;
}

const CUIFColor& CUIFColor::grey160()
{
    static const CUIFColor colour(160, 160, 160, 0);
    return colour;
}

const CUIFColor& CUIFColor::grey98()
{
    static const CUIFColor colour(98, 98, 98, 0);
    return colour;
}

}  // namespace UIF
