// The thirteen templates the setup window's style functions are written in: each builds, at compile time, the look records of one style from a member's parameters.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>

namespace UIM43::setupstyle {

// The most states a setup style names (0, 1, 2, 3, 4 and 6).
inline constexpr std::size_t kMaxStates = 6;

// The frame style every state a template creates gets, unless the row says
// otherwise, and the one a row may ask for instead.
inline constexpr std::int32_t kFrameFlat = 1;
inline constexpr std::int32_t kFrameThin = 2;
// Frame lines drawn three-dimensionally.
inline constexpr std::int32_t kFrameLines = 7;

// The slot a bitmap of a template with one bitmap per state goes to: the
// background unless the row says the foreground slot.
enum class ESlot : std::uint8_t { Background, Foreground };

struct SPicture {
    SLookBitmap bitmap{};
    ESlot slot{ESlot::Background};

    // A background picture, as most rows give it.
    constexpr SPicture(SLookBitmap picture) : bitmap(picture) {}  // NOLINT(google-explicit-constructor)
    constexpr SPicture(SLookBitmap picture, ESlot where) : bitmap(picture), slot(where) {}
};

// A row's [foreground slot].
consteval SPicture inForegroundSlot(SLookBitmap bitmap)
{
    return SPicture{bitmap, ESlot::Foreground};
}

// The look records one style makes: its template's name ("-" for a style
// told state by state) and its clauses in the order they are applied.
struct SSetupLook {
    const char* form{"-"};
    std::array<SLookClause, kMaxStates> clauses{};
    std::size_t count{0};

    constexpr std::span<const SLookClause> span() const { return {clauses.data(), count}; }
};

// (h mode, h offset, v mode, v offset, cut) as the rows write a placement.
consteval SLookPlace place(std::int8_t horizontalMode, std::int16_t horizontalOffset, std::int8_t verticalMode,
                           std::int16_t verticalOffset, std::int8_t cut)
{
    if (horizontalMode < 0 || horizontalMode > 2 || verticalMode < 0 || verticalMode > 2 || cut < 0 || cut > 1) {
        throw std::invalid_argument("placement: modes 0 to 2, cut 0 or 1");
    }
    return SLookPlace{horizontalMode, horizontalOffset, verticalMode, verticalOffset, cut == 1};
}

// Bitmaps: transparent white and centred without cut unless the row says
// otherwise.
inline constexpr SLookKey kTransparentWhite{};
inline constexpr SLookKey kTransparentBlack{SLookKey::EKind::kColour, SLookRgb{0, 0, 0}};
inline constexpr SLookKey kOpaque = kNoKey;
inline constexpr SLookBitmap kNoBitmap{};

// Text colours of the rows: white, black, or no colour (never drawn).
inline constexpr SLookColour kWhite{true, SLookRgb{255, 255, 255}, -1};
inline constexpr SLookColour kBlack{true, SLookRgb{0, 0, 0}, -1};
inline constexpr SLookColour kNoColour{};

namespace detail {

consteval SLookClause made(std::int32_t state, std::int32_t frame, SLookBitmap background = {},
                           SLookBitmap foreground = {})
{
    return SLookClause{.state = state, .frame = frame, .background = background, .foreground = foreground};
}

consteval SLookClause derived(std::int32_t state, SLookBitmap background = {}, SLookBitmap foreground = {})
{
    return SLookClause{.state = state, .background = background, .foreground = foreground};
}

consteval SSetupLook look(const char* form, std::initializer_list<SLookClause> clauses)
{
    if (clauses.size() > kMaxStates) {
        throw std::invalid_argument("a setup style names at most six states");
    }
    SSetupLook result{form, {}, 0};
    std::int32_t previous = -1;
    for (const SLookClause& clause : clauses) {
        // A base state comes before the states derived from it.
        if (clause.state <= previous) {
            throw std::invalid_argument("states in ascending order");
        }
        if (clause.state == 5 || clause.state > 6 || clause.state < 0) {
            throw std::invalid_argument("setup styles name states 0 to 4 and 6");
        }
        // The derived states keep the frame style of their copy.
        if ((clause.state == 1 || clause.state == 3) && clause.frame != -1) {
            throw std::invalid_argument("a derived state keeps its copy's frame style");
        }
        previous = clause.state;
        result.clauses[result.count++] = clause;
    }
    return result;
}

// A state that creates its aspect and shows one picture in its slot.
consteval SLookClause madeWith(std::int32_t state, std::int32_t frame, SPicture picture)
{
    return picture.slot == ESlot::Background ? made(state, frame, picture.bitmap)
                                             : made(state, frame, SLookBitmap{}, picture.bitmap);
}

// A derived state that sets one picture in its slot.
consteval SLookClause derivedWith(std::int32_t state, SPicture picture)
{
    return picture.slot == ESlot::Background ? derived(state, picture.bitmap)
                                             : derived(state, SLookBitmap{}, picture.bitmap);
}

consteval bool sameText(const char* left, const char* right)
{
    if (left == nullptr || right == nullptr) {
        return left == right;
    }
    while (*left != '\0' && *left == *right) {
        ++left;
        ++right;
    }
    return *left == *right;
}

consteval bool inks(const SLookText& text, SLookColour colour)
{
    return text.inked == colour.present &&
           (!colour.present ||
            (text.ink.red == colour.rgb.red && text.ink.green == colour.rgb.green && text.ink.blue == colour.rgb.blue));
}

}  // namespace detail

// One bitmap in state 0, in the background slot (or, where the row says so,
// the foreground slot), with frame style 1 (or 2).
consteval SSetupLook plainBitmapStyle(SPicture picture, std::int32_t frame = kFrameFlat)
{
    return detail::look("plainBitmapStyle", {detail::madeWith(0, frame, picture)});
}

// A background bitmap and a foreground icon in state 0.
consteval SSetupLook iconBitmapStyle(SLookBitmap background, SLookBitmap icon, std::int32_t frame = kFrameFlat)
{
    return detail::look("iconBitmapStyle", {detail::made(0, frame, background, icon)});
}

// One background bitmap each for states 0 and 2.
consteval SSetupLook twoStateBitmapStyle(SLookBitmap normal, SLookBitmap selected)
{
    return detail::look("twoStateBitmapStyle",
                        {detail::made(0, kFrameFlat, normal), detail::made(2, kFrameFlat, selected)});
}

// A background bitmap and a foreground icon each for states 0 and 2.
consteval SSetupLook twoStateIconStyle(SLookBitmap normal, SLookBitmap normalIcon, SLookBitmap selected,
                                       SLookBitmap selectedIcon)
{
    return detail::look("twoStateIconStyle", {detail::made(0, kFrameFlat, normal, normalIcon),
                                              detail::made(2, kFrameFlat, selected, selectedIcon)});
}

// A literal primary text over a background bitmap each for states 0 and 2;
// both states show the one literal.
consteval SSetupLook textButtonStyle(SLookText normalText, SLookBitmap normal, SLookText selectedText,
                                     SLookBitmap selected)
{
    // One literal in font 5: black (or no colour) in state 0, white in 2.
    if (normalText.kind != SLookText::EKind::kFixed || !detail::sameText(normalText.text, selectedText.text) ||
        normalText.font != 5 || selectedText.font != 5 || !detail::inks(selectedText, kWhite) ||
        !(detail::inks(normalText, kBlack) || detail::inks(normalText, kNoColour))) {
        throw std::invalid_argument("textButtonStyle: one literal, font 5, black or none / white");
    }
    SLookClause first = detail::made(0, kFrameFlat, normal);
    first.primary = normalText;
    SLookClause second = detail::made(2, kFrameFlat, selected);
    second.primary = selectedText;
    return detail::look("textButtonStyle", {first, second});
}

// States 0 and 6 a background and an icon (none for a member without one);
// state 2 only its frame style, so a selected widget shows nothing of its
// own.
consteval SSetupLook touchIconStyle(SLookBitmap normal, SLookBitmap normalIcon, SLookBitmap touched,
                                    SLookBitmap touchedIcon)
{
    return detail::look("touchIconStyle", {detail::made(0, kFrameFlat, normal, normalIcon), detail::made(2, kFrameFlat),
                                           detail::made(6, kFrameFlat, touched, touchedIcon)});
}

// One background bitmap each for states 0, 2 and 6.
consteval SSetupLook threeStateBitmapStyle(SLookBitmap normal, SLookBitmap selected, SLookBitmap touched)
{
    return detail::look("threeStateBitmapStyle",
                        {detail::made(0, kFrameFlat, normal), detail::made(2, kFrameFlat, selected),
                         detail::made(6, kFrameFlat, touched)});
}

// One background bitmap each for states 0, 1, 2, 3 and 6; 1 is the copy of
// 0 and 3 the copy of 2, with the new bitmap set over the copied one.
consteval SSetupLook valueEditStyle(SLookBitmap normal, SLookBitmap disabled, SLookBitmap selected,
                                    SLookBitmap selectedDisabled, SLookBitmap touched)
{
    return detail::look("valueEditStyle", {detail::made(0, kFrameFlat, normal), detail::derived(1, disabled),
                                           detail::made(2, kFrameFlat, selected), detail::derived(3, selectedDisabled),
                                           detail::made(6, kFrameFlat, touched)});
}

// A background and an icon each for states 0, 1 and 2; 1 is the copy of 0.
consteval SSetupLook valueEditIconStyle(SLookBitmap normal, SLookBitmap normalIcon, SLookBitmap disabled,
                                        SLookBitmap disabledIcon, SLookBitmap selected, SLookBitmap selectedIcon)
{
    return detail::look("valueEditIconStyle",
                        {detail::made(0, kFrameFlat, normal, normalIcon), detail::derived(1, disabled, disabledIcon),
                         detail::made(2, kFrameFlat, selected, selectedIcon)});
}

// One bitmap each for states 0, 1 and 6, each in the background slot (or,
// where the row says so, the foreground slot); 1 is the copy of 0.
consteval SSetupLook pagingStyle(SPicture normal, SPicture disabled, SPicture touched)
{
    return detail::look("pagingStyle", {detail::madeWith(0, kFrameFlat, normal), detail::derivedWith(1, disabled),
                                        detail::madeWith(6, kFrameFlat, touched)});
}

// A literal primary text in state 0 (white, font 3 in every member), over an
// optional background bitmap.
consteval SSetupLook labelTextStyle(SLookText text, SLookBitmap background = {})
{
    if (text.kind != SLookText::EKind::kFixed || !detail::inks(text, kWhite) || text.font != 3) {
        throw std::invalid_argument("labelTextStyle: a literal, white, font 3");
    }
    SLookClause clause = detail::made(0, kFrameFlat, background);
    clause.primary = text;
    return detail::look("labelTextStyle", {clause});
}

// The model's text in the secondary slot in state 0, over an optional
// background bitmap.
consteval SSetupLook valueTextStyle(SLookText value, SLookBitmap background = {})
{
    if (value.kind != SLookText::EKind::kModel) {
        throw std::invalid_argument("valueTextStyle: the model's text");
    }
    SLookClause clause = detail::made(0, kFrameFlat, background);
    clause.secondary = value;
    return detail::look("valueTextStyle", {clause});
}

// A literal at (0,0,1,0,1), white, font 3, followed by the model's text,
// white, font 3, at the member's placement.
consteval SSetupLook labelValueTextStyle(const char* text, SLookPlace valuePlace)
{
    SLookClause clause = detail::made(0, kFrameFlat);
    clause.primary = fixedText(text, place(0, 0, 1, 0, 1), kWhite, 3);
    clause.secondary = modelText(valuePlace, kWhite, 3);
    return detail::look("labelValueTextStyle", {clause});
}

// A row's [frame n] on one state its template creates (not a derived one).
consteval SSetupLook withFrame(SSetupLook look, std::int32_t state, std::int32_t frame)
{
    for (std::size_t i = 0; i < look.count; ++i) {
        if (look.clauses[i].state == state) {
            if (look.clauses[i].frame == -1) {
                throw std::invalid_argument("a derived state keeps its copy's frame style");
            }
            look.clauses[i].frame = frame;
            return look;
        }
    }
    throw std::invalid_argument("the template makes no such state");
}

// A style told state by state.
consteval SSetupLook toldInFull(std::initializer_list<SLookClause> clauses)
{
    return detail::look("-", clauses);
}

}  // namespace UIM43::setupstyle
