#include "UIF/IUIFFontProvider.h"

#include "BTI/TextHelpers.h"
#include "OSSI/Assert.h"

#include "kit/L32Screen.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace UIF {

namespace {

constexpr std::int32_t kLastFontIndex = 8;

IUIFFontProvider* g_fontProvider = nullptr;

// The largest number of leading characters of `text` whose width is within `available`: the bound doubles until a
// prefix no longer fits, then the interval is halved, so the measuring stays near the answer's length.
std::size_t longestFittingPrefix(const PegFont* font, std::u32string_view text, int available)
{
    if (available < 0) {
        return 0;
    }
    std::size_t low = 0;
    std::size_t high = 1;
    while (high < text.size() && font->getTextWidth(text.substr(0, high)) <= available) {
        low = high;
        high *= 2;
    }
    high = std::min(high, text.size());
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (font->getTextWidth(text.substr(0, mid)) <= available) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low;
}

bool isBackBreak(char c)
{
    return c == ' ' || c == '-' || c == '/' || c == '\\';
}

bool isForwardBreak(std::string_view rest, std::size_t i)
{
    const char c = rest[i];
    return c == ' ' || c == '-' || c == '/' || (c == '&' && i + 1 < rest.size() && rest[i + 1] == '#');
}

}  // namespace

IUIFFontProvider::IUIFFontProvider()
{
    VXK_CHECK(g_fontProvider == nullptr, "IUIFFontProvider", 1);
    g_fontProvider = this;
}

IUIFFontProvider::~IUIFFontProvider()
{
    if (g_fontProvider == this) {
        g_fontProvider = nullptr;
    }
}

const PegFont* fontByIndex(std::int32_t index)
{
    if (g_fontProvider != nullptr) {
        return g_fontProvider->fontByIndex(index);
    }
    return index >= 0 && index <= 2 ? &PegFont::builtin13() : &PegFont::builtin16();
}

const PegFont* smallerFont(const PegFont* font)
{
    for (std::int32_t i = 0; i <= kLastFontIndex; ++i) {
        if (fontByIndex(i) == font) {
            return i == 0 ? font : fontByIndex(i - 1);
        }
    }
    return fontByIndex(kLastFontIndex);
}

std::u32string textCharacters(std::string_view text, std::vector<std::size_t>* starts)
{
    // The reader looks past a reference's digits: it gets a copy that ends with a zero byte.
    const std::string copy(text);
    const char* const begin = copy.c_str();
    const char* const end = begin + copy.size();
    std::u32string characters;
    characters.reserve(copy.size());
    if (starts != nullptr) {
        starts->clear();
    }
    for (const char* cursor = begin; cursor < end; ++cursor) {
        if (starts != nullptr) {
            starts->push_back(static_cast<std::size_t>(cursor - begin));
        }
        const std::int32_t code = BTI::readCharacterCode(cursor);
        characters.push_back(code < 0 ? BTI::windows1252Character(static_cast<unsigned char>(code))
                                      : static_cast<char32_t>(code));
    }
    if (starts != nullptr) {
        starts->push_back(copy.size());
    }
    return characters;
}

int textWidth(const PegFont& font, std::string_view text)
{
    return font.getTextWidth(std::u32string_view(textCharacters(text)));
}

void drawText(L32Screen& screen, PegPoint at, std::string_view text, const PegFont& font, PegColor color)
{
    screen.text(at, std::u32string_view(textCharacters(text)), font, color);
}

bool wrapText(const char* text, const PegFont* font, std::int32_t& width, std::int32_t& height,
              std::vector<std::string>& lines)
{
    const std::string_view whole = text != nullptr ? std::string_view(text) : std::string_view();
    // Measured by characters, so that no break falls inside a character reference; the breaking itself looks at
    // the bytes, none of which occurs inside a reference.
    std::vector<std::size_t> starts;
    const std::u32string characters = textCharacters(whole, &starts);
    const std::u32string_view all(characters);
    const auto indexOf = [&starts](std::size_t offset) {
        return static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), offset) - starts.begin());
    };
    const auto widthOf = [&](std::size_t from, std::size_t length) {
        const std::size_t first = indexOf(from);
        return font->getTextWidth(all.substr(first, indexOf(from + length) - first));
    };
    const int lineHeight = font->getHeight();
    const int available = width;
    const int wholeWidth = font->getTextWidth(all);
    if (wholeWidth <= available && whole.find('\n') == std::string_view::npos) {
        width = wholeWidth;
        height = lineHeight;
        return false;
    }
    int widest = 0;
    std::size_t produced = 0;
    const auto emit = [&](std::size_t from, std::size_t length) {
        lines.emplace_back(whole.substr(from, length));
        ++produced;
        widest = std::max(widest, widthOf(from, length));
    };
    // Every step below measures about as much text as it emits, so a long text costs time in proportion to its
    // length: the line feed ahead is found once, and a prefix is measured only as far as it may fit.
    std::size_t start = 0;
    std::size_t feed = whole.find('\n');
    while (start < whole.size()) {
        const std::string_view rest = whole.substr(start);
        if (feed != std::string_view::npos && feed < start) {
            feed = whole.find('\n', start);
        }
        // Widths grow with the prefix: the longest prefix that fits tells whether the part before the line feed,
        // and the whole rest, fit.
        const std::size_t first = indexOf(start);
        const std::size_t n = starts[first + longestFittingPrefix(font, all.substr(first), available)] - start;
        // (Below a width of 0 not even an empty part fits.)
        if (feed != std::string_view::npos && n >= feed - start && available >= 0) {
            emit(start, feed - start);
            start = feed + 1;
            continue;
        }
        if (start != 0 && n == rest.size()) {
            emit(start, rest.size());
            break;
        }
        std::size_t cut = 0;
        for (std::size_t i = std::min(n, rest.size() - 1); n >= 1 && i >= 1; --i) {
            if (isBackBreak(rest[i])) {
                cut = i;
                break;
            }
        }
        if (cut == 0) {
            for (std::size_t i = std::max<std::size_t>(n, 1); i < rest.size(); ++i) {
                if (isForwardBreak(rest, i)) {
                    cut = i;
                    break;
                }
            }
        }
        if (cut == 0) {
            emit(start, rest.size());
            break;
        }
        emit(start, cut);
        start += rest[cut] == ' ' ? cut + 1 : cut;
    }
    width = widest;
    height = static_cast<std::int32_t>(produced) * lineHeight;
    return true;
}

CUIFTextDescriptor::CUIFTextDescriptor() : m_font(fontByIndex(5))
{
}

CUIFTextDescriptor::~CUIFTextDescriptor()
{
    replaceHeld(m_provider, static_cast<IUIFTextProvider*>(nullptr));
}

void CUIFTextDescriptor::set(IUIFTextProvider* provider, const CUIFPlacement& placement, const CUIFColor& colour,
                             const PegFont* font)
{
    replaceHeld(m_provider, provider);
    m_placement = placement;
    m_color = colour;
    m_font = font;
}

}  // namespace UIF
