// The machine's screen fonts: the font files of the data directory, read once, chosen by widget font index.
#pragma once

#include "UIF/IUIFFontProvider.h"

#include "kit/PegFont.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UICUtil {

// The segments of font file `name` (relative to the data directory) read
// through the installed file access; null without a file access, and, with
// an Error line, for a file that cannot be opened, has a wrong magic number
// or holds no complete segment.
std::unique_ptr<PegFontSegment> loadFontFile(const std::string& name);

// The five screen fonts, each file read once at construction in the order
// small, medium, medium bold, default, bold; then the Japanese extension,
// appended to small, default and bold (one copy shared by the three). A font
// whose file did not load is absent and its indexes give the built-in 16-pixel
// font.
class CNG2FontSet {
public:
    CNG2FontSet();
    CNG2FontSet(const CNG2FontSet&) = delete;
    CNG2FontSet& operator=(const CNG2FontSet&) = delete;

    // 0 the built-in 13-pixel font; 1 small; 3 medium; 4 medium bold;
    // 6 to 8 bold; any other default.
    const PegFont* fontByIndex(std::int32_t index) const;

private:
    enum EFont : std::size_t { kSmall, kMedium, kMediumBold, kDefault, kBold, kFontCount };

    const PegFont* fontOrFallback(EFont font) const;

    std::unique_ptr<PegFontSegment> m_segments[kFontCount];
    std::unique_ptr<PegFont> m_fonts[kFontCount];
};

// The font provider of the screen: the first font asked for once the file
// access is installed loads the process-wide font set, which stays for the
// life of the process; before that every index gives a built-in font.
class CNG2Fonts : public UIF::IUIFFontProvider {
public:
    const PegFont* fontByIndex(std::int32_t index) override;

    // Back to the state at program start: the next font asked for once the
    // file access is installed loads the set again (tests that run several
    // systems in one process; no font of the forgotten set may be in use).
    static void forgetLoadedFontSet();
};

}  // namespace UICUtil
