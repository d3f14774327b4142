// Fonts by index (the application's font provider or the kit's built-in fonts), the step to a smaller font, the
// toolkit's text measuring and drawing, and its word wrap.
#pragma once

#include "UIF/CUIFColor.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/PegFont.h"
#include "kit/PegTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class L32Screen;

namespace UIF {

// At most one is installed at a time: its constructor installs it, its
// destructor removes it.
class IUIFFontProvider {
public:
    IUIFFontProvider();
    virtual ~IUIFFontProvider();
    IUIFFontProvider(const IUIFFontProvider&) = delete;
    IUIFFontProvider& operator=(const IUIFFontProvider&) = delete;

    virtual const PegFont* fontByIndex(std::int32_t index) = 0;
};

// The installed provider's font, else the built-in one: indexes 0 to 2 the
// 13-pixel font, 3 to 5 (and, without a provider, any other) the 16-pixel font.
const PegFont* fontByIndex(std::int32_t index);
// The font one index below `font` among the indexes 0 to 8; the index-0 font
// stays; a font that is none of them gives the font of index 8.
const PegFont* smallerFont(const PegFont* font);
// The characters of a widget text: "&#", one to ten decimal digits and ";"
// are the one character of that code; any other byte is the Windows-1252
// character it stands for (the byte 0x80 the euro sign 8364). `starts`, when
// given, receives the byte offset of every character and, last, the text's
// length.
std::u32string textCharacters(std::string_view text, std::vector<std::size_t>* starts = nullptr);
// Width in pixels of `text`, read as by textCharacters (the widest line).
int textWidth(const PegFont& font, std::string_view text);
// Draws `text`, read as by textCharacters, its first line's top-left corner
// at `at`; '\n' starts a new line.
void drawText(L32Screen& screen, PegPoint at, std::string_view text, const PegFont& font, PegColor color);

// Breaks `text` into `lines` no wider than `width` where it can (at spaces,
// which are dropped, and before '-', '/' and '\\'), and at line feeds; a
// character reference is never cut, and widths are those of textWidth.
// Answers false with no lines when the text fits on one line; `width`
// becomes the widest line and `height` the lines' height.
bool wrapText(const char* text, const PegFont* font, std::int32_t& width, std::int32_t& height,
              std::vector<std::string>& lines);

// Which text, where, in which colour and font; a colour not in use draws nothing.
class CUIFTextDescriptor : public IUIFReferenceCounted {
public:
    CUIFTextDescriptor();
    ~CUIFTextDescriptor() override;

    void set(IUIFTextProvider* provider, const CUIFPlacement& placement, const CUIFColor& colour, const PegFont* font);
    void setTextProvider(IUIFTextProvider* provider) { replaceHeld(m_provider, provider); }

    const CUIFPlacement& placement() const { return m_placement; }
    const CUIFColor& color() const { return m_color; }
    const PegFont* font() const { return m_font; }
    IUIFTextProvider* textProvider() const { return m_provider; }

private:
    CUIFPlacement m_placement;
    CUIFColor m_color;
    const PegFont* m_font;
    IUIFTextProvider* m_provider{nullptr};
};

}  // namespace UIF
