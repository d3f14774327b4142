// The rows the service window's style functions are written in, and the one routine that turns a function's rows into the widget's aspects.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace UIF {
class CUIFWidget;
}

namespace UIM43::servicestyle {

// A style function is a sequence of clauses; a clause starts with the state
// number of the aspect it fetches (or has derived) and goes on with items
// that change that aspect, each in the order written.
enum class EOp : std::uint8_t {
    Clause,         // number: the state; fetches the aspect through `visualAspect`
    AsClauseOf,     // number: a look; clauseState: that look's clause, applied here
    Frame,          // number: the frame style
    Fill,           // r, g, b: the fill colour
    FillAlpha,      // number: the fill colour's alpha byte
    Line,           // r, g, b: the line colour
    Text,           // the primary text: the function's fixed text
    Text2,          // the secondary text: the model's text or value
    Back,           // the background picture
    Fore,           // the foreground picture
    BackNone,       // the background descriptor without a picture
    ForeFromModel,  // the foreground descriptor without a picture: the model's
};

// Where a text or a picture name comes from: a literal of the row, or the
// text T or the picture B (B1, B2) the member gives its look.
enum class ESource : std::uint8_t { Literal, T, B, B1, B2 };
inline constexpr ESource kT = ESource::T;
inline constexpr ESource kB = ESource::B;
inline constexpr ESource kB1 = ESource::B1;
inline constexpr ESource kB2 = ESource::B2;

// What a picture row does to its provider's transparent colour before it
// hands the provider over: white, the row's colour, or nothing.
enum class ETransparency : std::uint8_t { White, Given, Opaque };

// Placement modes of `UIF::CUIFPlacement`.
inline constexpr std::int8_t kLeft = 0;
inline constexpr std::int8_t kCentre = 1;
inline constexpr std::int8_t kRight = 2;
inline constexpr std::int8_t kTop = 0;
inline constexpr std::int8_t kMiddle = 1;
inline constexpr std::int8_t kBottom = 2;
inline constexpr bool kCut = true;
inline constexpr bool kNoCut = false;

// A place as the look records keep it (centred by default).
using SPlace = SLookPlace;

struct STransparency {
    ETransparency kind{ETransparency::White};
    std::uint8_t r{255};
    std::uint8_t g{255};
    std::uint8_t b{255};
};

struct SRow {
    EOp op{EOp::Clause};
    std::int32_t number{0};
    std::int32_t clauseState{0};
    std::uint8_t r{0};
    std::uint8_t g{0};
    std::uint8_t b{0};
    SPlace place{};
    ESource source{ESource::Literal};
    const char* literal{nullptr};
    STransparency transparency{};
};

// A style function: a look (1 to 20) with its text and pictures, or, with
// look 0, rows of its own.
struct SMember {
    std::int32_t look{0};
    const char* t{nullptr};
    // B, or B1 of a look with two pictures.
    const char* b1{nullptr};
    const char* b2{nullptr};
    std::span<const SRow> rows{};
};

constexpr SPlace at(std::int8_t horizontalMode, std::int16_t horizontalOffset, std::int8_t verticalMode,
                    std::int16_t verticalOffset, bool cut)
{
    return SPlace{horizontalMode, horizontalOffset, verticalMode, verticalOffset, cut};
}

constexpr STransparency white()
{
    return STransparency{};
}
constexpr STransparency opaque()
{
    return STransparency{ETransparency::Opaque, 0, 0, 0};
}
constexpr STransparency transparent(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return STransparency{ETransparency::Given, r, g, b};
}

constexpr SRow clause(std::int32_t state)
{
    return SRow{.op = EOp::Clause, .number = state};
}
constexpr SRow asClauseOf(std::int32_t look, std::int32_t state)
{
    return SRow{.op = EOp::AsClauseOf, .number = look, .clauseState = state};
}
constexpr SRow frame(std::int32_t style)
{
    return SRow{.op = EOp::Frame, .number = style};
}
constexpr SRow fill(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return SRow{.op = EOp::Fill, .r = r, .g = g, .b = b};
}
constexpr SRow fillAlpha(std::int32_t alpha)
{
    return SRow{.op = EOp::FillAlpha, .number = alpha};
}
constexpr SRow line(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return SRow{.op = EOp::Line, .r = r, .g = g, .b = b};
}
constexpr SRow text(ESource source, SPlace place, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::int32_t font)
{
    return SRow{.op = EOp::Text, .number = font, .r = r, .g = g, .b = b, .place = place, .source = source};
}
constexpr SRow text(const char* literal, SPlace place, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                    std::int32_t font)
{
    return SRow{.op = EOp::Text,
                .number = font,
                .r = r,
                .g = g,
                .b = b,
                .place = place,
                .source = ESource::Literal,
                .literal = literal};
}
constexpr SRow text2(SPlace place, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::int32_t font)
{
    return SRow{.op = EOp::Text2, .number = font, .r = r, .g = g, .b = b, .place = place};
}
constexpr SRow back(ESource source, SPlace place, STransparency transparency)
{
    return SRow{.op = EOp::Back, .place = place, .source = source, .transparency = transparency};
}
constexpr SRow back(const char* name, SPlace place, STransparency transparency)
{
    return SRow{.op = EOp::Back, .place = place, .literal = name, .transparency = transparency};
}
constexpr SRow fore(ESource source, SPlace place, STransparency transparency)
{
    return SRow{.op = EOp::Fore, .place = place, .source = source, .transparency = transparency};
}
constexpr SRow fore(const char* name, SPlace place, STransparency transparency)
{
    return SRow{.op = EOp::Fore, .place = place, .literal = name, .transparency = transparency};
}
constexpr SRow backNone(SPlace place)
{
    return SRow{.op = EOp::BackNone, .place = place};
}
constexpr SRow foreFromModel(SPlace place)
{
    return SRow{.op = EOp::ForeFromModel, .place = place};
}

// The catalogue number of the standard presser foot, and the prompt that
// asks for the foot.
inline constexpr char kStandardFootCatalogueNumber[] = "1";
inline constexpr char kAttachStandardFootText[] = "Attach Standard Foot 1";

// The rows of look `look` (1 to 20); empty for any other number.
std::span<const SRow> lookRows(std::int32_t look);

// Gives `widget` the aspects of `member`: first one fixed-text provider for
// the member's text (when it has one), then every clause in order, each
// fetching its aspect with `visualAspect`, so that a clause for state 1
// after state 0 changes the copy derived from the finished state 0.
void apply(UIF::CUIFWidget* widget, const SMember& member);

struct SEntry;
std::span<const SEntry> titleStyles();
std::span<const SEntry> captionStyles();
std::span<const SEntry> tileStyles();
std::span<const SEntry> cyanKeyStyles();
std::span<const SEntry> letterKeyStyles();
std::span<const SEntry> textStyles();
std::span<const SEntry> pictureStyles();
std::span<const SEntry> fieldStyles();
std::span<const SEntry> pageTitleStyles();
std::span<const SEntry> menuTileStyles();
std::span<const SEntry> statusLineStyles();
std::span<const SEntry> valueRowStyles();
std::span<const SEntry> indicatorStyles();
std::span<const SEntry> skinStyles();
std::span<const SEntry> valueControlStyles();
std::span<const SEntry> commandStyles();
std::span<const SEntry> frameStyles();

}  // namespace UIM43::servicestyle
