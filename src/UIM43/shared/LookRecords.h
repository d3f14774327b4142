// The looks of the generated windows as constant records, and the one routine that gives a widget its look from one.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace UIF {
class CUIFPlacement;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Where an item goes: modes 0 from the left (top) edge, 1 centred, 2 from
// the right (bottom) edge, each shifted by its offset; `cut` takes the
// item's space from what the later items of the aspect have.
struct SLookPlace {
    std::int8_t horizontalMode{1};
    std::int16_t horizontalOffset{0};
    std::int8_t verticalMode{1};
    std::int16_t verticalOffset{0};
    bool cut{false};
};

// The widget placement of `place`.
UIF::CUIFPlacement lookPlacement(const SLookPlace& place);

// A placement written "L40/M0", "C-3/T12 cut", "R0/B2" (L, C, R across; T,
// M, B down; then the offset). A wrong text does not compile.
consteval SLookPlace at(std::string_view text)
{
    SLookPlace place;
    std::size_t pos = 0;
    auto number = [&]() {
        int sign = 1;
        if (pos < text.size() && text[pos] == '-') {
            sign = -1;
            ++pos;
        }
        if (pos >= text.size() || text[pos] < '0' || text[pos] > '9') {
            throw std::invalid_argument("placement: offset expected");
        }
        int value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
        }
        return static_cast<std::int16_t>(sign * value);
    };
    auto mode = [&](std::string_view letters) {
        if (pos >= text.size() || letters.find(text[pos]) == std::string_view::npos) {
            throw std::invalid_argument("placement: mode letter expected");
        }
        return static_cast<std::int8_t>(letters.find(text[pos++]));
    };
    place.horizontalMode = mode("LCR");
    place.horizontalOffset = number();
    if (pos >= text.size() || text[pos++] != '/') {
        throw std::invalid_argument("placement: '/' expected");
    }
    place.verticalMode = mode("TMB");
    place.verticalOffset = number();
    const std::string_view rest = text.substr(pos);
    if (rest == " cut") {
        place.cut = true;
    } else if (!rest.empty()) {
        throw std::invalid_argument("placement: only \" cut\" may follow");
    }
    return place;
}

struct SLookRgb {
    std::uint8_t red{0};
    std::uint8_t green{0};
    std::uint8_t blue{0};
};

// A fill or line colour; `alpha` above -1 follows the colour as its
// transparency.
struct SLookColour {
    bool present{false};
    SLookRgb rgb{};
    std::int16_t alpha{-1};
};

consteval SLookColour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::int16_t alpha = -1)
{
    return SLookColour{true, SLookRgb{red, green, blue}, alpha};
}

// The key colour of a bitmap: white, another colour, or none set.
struct SLookKey {
    enum class EKind : std::uint8_t { kWhite, kColour, kNone };
    EKind kind{EKind::kWhite};
    SLookRgb rgb{255, 255, 255};
};

consteval SLookKey key(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return SLookKey{SLookKey::EKind::kColour, SLookRgb{red, green, blue}};
}
inline constexpr SLookKey kNoKey{SLookKey::EKind::kNone, SLookRgb{}};

// A background or foreground bitmap: none, the named picture, or the
// descriptor without a provider of its own (the model's bitmap is drawn).
struct SLookBitmap {
    enum class EKind : std::uint8_t { kNone, kNamed, kModel };
    EKind kind{EKind::kNone};
    const char* name{nullptr};
    SLookPlace place{};
    SLookKey key{};
};

consteval SLookBitmap bitmap(const char* name, SLookPlace place = {}, SLookKey keyColour = {})
{
    return SLookBitmap{SLookBitmap::EKind::kNamed, name, place, keyColour};
}
consteval SLookBitmap bitmap(const char* name, SLookKey keyColour)
{
    return SLookBitmap{SLookBitmap::EKind::kNamed, name, SLookPlace{}, keyColour};
}
consteval SLookBitmap modelBitmap(SLookPlace place = {})
{
    return SLookBitmap{SLookBitmap::EKind::kModel, nullptr, place, SLookKey{}};
}

// A primary or secondary text: none, a fixed text, or the model's text;
// a text without ink is never drawn.
struct SLookText {
    enum class EKind : std::uint8_t { kNone, kFixed, kModel };
    EKind kind{EKind::kNone};
    const char* text{nullptr};
    SLookPlace place{};
    bool inked{false};
    SLookRgb ink{};
    std::int8_t font{5};
};

consteval SLookText fixedText(const char* text, SLookPlace place, SLookColour ink, std::int8_t font)
{
    return SLookText{SLookText::EKind::kFixed, text, place, ink.present, ink.rgb, font};
}
consteval SLookText modelText(SLookPlace place, SLookColour ink, std::int8_t font)
{
    return SLookText{SLookText::EKind::kModel, nullptr, place, ink.present, ink.rgb, font};
}
inline constexpr SLookColour kNoInk{};

// What a look writes into the aspect of one state; `frame` -1 leaves the
// frame style as it is (the derived states 1 and 3 keep their copy's).
struct SLookClause {
    std::int32_t state{0};
    std::int32_t frame{-1};
    SLookColour fill{};
    SLookColour line{};
    SLookBitmap background{};
    SLookBitmap foreground{};
    SLookText primary{};
    SLookText secondary{};
};

// A look: its name and its clauses in ascending state order.
struct SLook {
    const char* name;
    std::span<const SLookClause> clauses;
};

// Window thread. Gives `widget` the look: for each clause the aspect of its
// state (derived states are copied when first asked for, so the order
// matters), its frame style, fill and line, the bitmaps by name with their
// key colours (the providers are shared per name) and the texts; each
// distinct fixed text of one application gets one provider, which refers to
// the record's text and is shared by the clauses that show it (a null text
// gets none). Applying a look again replaces what it wrote. Null widget:
// nothing.
void applyLook(UIF::CUIFWidget* widget, const SLook& look);

// A second name of a look: what the look shows, for reading the code and
// for the windows that share it; `look` is a record of a window's table.
struct SLookAlias {
    const char* name;
    const SLook* look;
};

// The looks of each generated window, in name order, and the shared looks.
std::span<const SLook> sewingLooks();
std::span<const SLook> embroideryLooks();
std::span<const SLook> sharedLooks();
// The embroidery window's looks under the names that say what they show.
std::span<const SLookAlias> embroideryLookNames();
// The look of that name among all of them (the setup window's style
// functions' and the stitch-regulator window's too, `setupLooks`,
// `zrgLooks`), or of that second name, or null.
const SLook* findLook(std::string_view name);

}  // namespace UIM43
