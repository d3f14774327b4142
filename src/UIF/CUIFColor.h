// A colour of the toolkit's styles: ARGB value, defined and used flags, and the blend mode for the kit's brush.
#pragma once

#include <cstdint>

namespace UIF {

// Key-colour rule: red, green, blue given as (0, 255, 255) or (128, 255, 255)
// are stored as (160, 240, 245).
class CUIFColor {
public:
    CUIFColor() = default;
    CUIFColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);
    explicit CUIFColor(std::uint32_t value);
    explicit CUIFColor(bool used);

    void clear();
    void setRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    void setRgbValue(std::uint32_t value);
    void setAlpha(std::uint8_t alpha);
    void setBlendMode(std::int32_t mode);
    void setUsed(bool used);

    // Red, green and blue when used, else 0, 0, 0.
    void getRgb(std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) const;
    std::uint8_t alpha() const { return static_cast<std::uint8_t>(m_value >> 24); }
    std::uint32_t value() const { return m_value; }
    bool isDefined() const { return m_defined != 0; }
    bool isUsed() const { return m_used != 0; }
    std::int32_t blendMode() const { return m_blendMode; }
    // Used and red + green + blue above 450.
    bool isBright() const;
    // 0x21 for mode 1, 0x11 for mode 2, 0x01 otherwise.
    std::uint8_t blendFlags() const;
    // When used: the lightness (0 to 252) moved by `delta`, hue, saturation and alpha kept.
    void changeLightness(std::int32_t delta);

    // The process-wide greys of the button frames, alpha 0.
    static const CUIFColor& grey255();
    static const CUIFColor& grey230();
    static const CUIFColor& grey160();
    static const CUIFColor& grey98();

private:
    void storeRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    std::uint32_t m_value{0};
    std::uint8_t m_defined{0};
    std::uint8_t m_used{0};
    std::int32_t m_blendMode{0};
};

}  // namespace UIF
