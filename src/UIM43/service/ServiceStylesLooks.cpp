// The twenty looks the service window's style functions share, the routine that reads a function's rows, and the register of the functions by name.
#include "UIM43/service/ServiceStyleRows.h"
#include "UIM43/service/ServiceStyles.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace UIM43 {

namespace servicestyle {

// The prompt is the fixed head followed by the catalogue number.
constexpr bool isHeadAndNumber(std::string_view text, std::string_view head, std::string_view number)
{
    // The size test has to come first. Once it holds, head.size() cannot exceed text.size(), and
    // substr throws when its start lies past the end. It also rules out stray characters after the
    // number.
    return text.size() == head.size() + number.size() && text.substr(0, head.size()) == head &&
           text.substr(head.size()) == number;
}
// The head is 21 characters long with its closing space, so the number must follow that space
// directly. Changing the prompt or the catalogue number alone stops the build here, before the two
// can drift apart.
static_assert(isHeadAndNumber(kAttachStandardFootText, "Attach Standard Foot ", kStandardFootCatalogueNumber));

namespace {

// L1: title bar
constexpr SRow kLook1[] = {clause(0), frame(2), fill(102, 153, 255),
                           text(kT, at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
// L2: sensor tile
constexpr SRow kLook2[] = {clause(0), frame(2), fill(255, 255, 0),
                           text(kT, at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                           back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white())};
// L3: info line
constexpr SRow kLook3[] = {clause(0), frame(7), line(128, 128, 128),
                           text(kT, at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                           text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
// L4: pale caption
constexpr SRow kLook4[] = {clause(0), frame(7), fill(255, 255, 128),
                           text(kT, at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
// L5: key, cyan with alpha 2 when selected
constexpr SRow kLook5[] = {clause(0),
                           frame(4),
                           fill(255, 255, 0),
                           text(kT, at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                           back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                           clause(2),
                           frame(6),
                           fill(0, 255, 255),
                           fillAlpha(2),
                           text(kT, at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                           back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white())};
// L6: key, grey-lined letter when selected
constexpr SRow kLook6[] = {clause(0),
                           frame(4),
                           fill(255, 255, 0),
                           text(kT, at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                           back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                           clause(2),
                           frame(6),
                           line(128, 128, 128),
                           text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// L7: key, letter when selected
constexpr SRow kLook7[] = {clause(0), asClauseOf(6, 0), clause(2), frame(6),
                           text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// L8: key, cyan when selected
constexpr SRow kLook8[] = {clause(0),
                           asClauseOf(6, 0),
                           clause(2),
                           frame(6),
                           fill(0, 255, 255),
                           text(kT, at(kLeft, 7, kTop, 0, kCut), 34, 106, 255, 8),
                           back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white())};
// L9: grey key, letter when selected
constexpr SRow kLook9[] = {clause(0),
                           frame(4),
                           fill(192, 192, 192),
                           text(kT, at(kLeft, 3, kTop, 0, kCut), 34, 106, 255, 8),
                           back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                           clause(2),
                           frame(6),
                           text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// L10: key with middle letter, grey-lined letter when selected
constexpr SRow kLook10[] = {clause(0),
                            frame(4),
                            fill(255, 255, 0),
                            text(kT, at(kLeft, 7, kMiddle, 0, kCut), 34, 106, 255, 8),
                            back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                            clause(2),
                            frame(6),
                            line(128, 128, 128),
                            text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// L11: grey key, grey-lined letter when selected
constexpr SRow kLook11[] = {clause(0), asClauseOf(9, 0),    clause(2),
                            frame(6),  line(128, 128, 128), text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// L12: pale caption with state icon
constexpr SRow kLook12[] = {clause(0),
                            frame(7),
                            fill(255, 255, 128),
                            text(kT, at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
                            fore(kB1, at(kLeft, 6, kMiddle, 0, kCut), white()),
                            clause(2),
                            frame(7),
                            fill(0, 255, 0),
                            text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                            fore(kB2, at(kLeft, 6, kMiddle, 0, kCut), white())};
// L13: plain text
constexpr SRow kLook13[] = {clause(0), frame(1), text(kT, at(kLeft, 8, kMiddle, 0, kCut), 0, 0, 0, 8)};
// L14: picture
constexpr SRow kLook14[] = {clause(0), frame(1), back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white())};
// L15: picture key, cyan when selected
constexpr SRow kLook15[] = {clause(0), frame(4), back(kB, at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                            clause(2), frame(6), fill(0, 255, 255)};
// L16: key, cyan when selected, value when pressed
constexpr SRow kLook16[] = {clause(0),
                            asClauseOf(6, 0),
                            clause(2),
                            asClauseOf(8, 2),
                            clause(4),
                            frame(4),
                            text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                            text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
// L17: pale caption over value
constexpr SRow kLook17[] = {clause(0), frame(2), fill(255, 255, 128),
                            text(kT, at(kCentre, 0, kTop, 6, kCut), 0, 0, 0, 5),
                            text2(at(kCentre, 0, kBottom, 4, kCut), 0, 0, 255, 5)};
// L18: small text and the value after it (the labels it serves, "Steps
// Highest Tension:" the longest, leave no room for their value in a larger
// font, nor for one further off)
constexpr SRow kLook18[] = {clause(0), frame(1), text(kT, at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 1),
                            text2(at(kLeft, 10, kMiddle, 0, kCut), 0, 0, 255, 5)};
// L19: text and near value
constexpr SRow kLook19[] = {clause(0), frame(1), text(kT, at(kLeft, 0, kMiddle, 0, kCut), 0, 0, 0, 5),
                            text2(at(kLeft, 5, kMiddle, 0, kCut), 0, 0, 255, 5)};
// L20: key, letter when selected or pressed
constexpr SRow kLook20[] = {clause(0),
                            asClauseOf(6, 0),
                            clause(2),
                            frame(6),
                            text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
                            clause(4),
                            frame(4),
                            text(kT, at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};

// A look's number is its position in this list. The empty slot 0 makes the numbering start at 1
// and matches the 0 that marks a member without a shared look. Members and asClauseOf rows refer
// to looks by number, so a new look belongs at the end; inserting one in the middle would shift
// every look behind it and restyle its users without a compile error.
constexpr std::span<const SRow> kLooks[] = {
    {},      kLook1,  kLook2,  kLook3,  kLook4,  kLook5,  kLook6,  kLook7,  kLook8,  kLook9,  kLook10,
    kLook11, kLook12, kLook13, kLook14, kLook15, kLook16, kLook17, kLook18, kLook19, kLook20,
};

// Carries what stays the same during one run of apply down through applyItem and applyClauseOf.
// Rows borrowed from another look therefore still show the text and pictures of the member being
// styled. It lives only as long as that run and owns nothing; `text` is null when the member has
// no fixed text.
struct SContext {
    const SMember& member;
    UIF::IUIFTextProvider* text;
};

// Resolves a row's picture name. Shared looks name a slot, which the member fills: B and B1 both
// read b1, so a look with one picture and the first picture of a two-picture look use the same
// field. Any other source means the row brings its own name, as the private tables do.
const char* pictureName(const SRow& row, const SMember& member)
{
    switch (row.source) {
    case ESource::B:
    case ESource::B1:
        return member.b1;
    case ESource::B2:
        return member.b2;
    default:
        return row.literal;
    }
}

// For text rows `number` is the index of the font, not a state or a frame style. The provider may
// be null, as it is for secondary text; placement, colour and font are set all the same.
void setText(UIF::CUIFTextDescriptor* descriptor, UIF::IUIFTextProvider* provider, const SRow& row)
{
    const UIF::CUIFColor colour(row.r, row.g, row.b, 0);
    descriptor->set(provider, lookPlacement(row.place), colour, UIF::fontByIndex(row.number));
}

// The transparent colour is set on the provider before the descriptor receives it. White takes the
// same path as Given, so the row must already hold the colour to use, even for white. Opaque does
// not clear anything: it leaves the provider's transparency as it was found.
void setPicture(UIF::CUIFBitmapDescriptor* descriptor, const SRow& row, const SMember& member)
{
    UIF::CUIFLoadableBitmapProvider* provider = UIF::getBitmapProvider(pictureName(row, member));
    switch (row.transparency.kind) {
    case ETransparency::White:
    case ETransparency::Given:
        provider->setTransparentColor(row.transparency.r, row.transparency.g, row.transparency.b);
        break;
    case ETransparency::Opaque:
        break;
    }
    descriptor->setProvider(provider, lookPlacement(row.place));
}

// Declared ahead because the two functions call each other: applyClauseOf applies items, and an
// item may itself refer to a clause of another look.
void applyItem(UIF::CUIFVisualAspect* aspect, const SRow& row, const SContext& context);

// The items of `rows` from the clause of `state` up to the next clause.
void applyClauseOf(UIF::CUIFVisualAspect* aspect, std::span<const SRow> rows, std::int32_t state,
                   const SContext& context)
{
    bool inClause = false;
    for (const SRow& row : rows) {
        // Any clause row ends a clause that is already open, so only the first clause for `state`
        // counts. With look 8 and state 2, clause(0) does not match, its asClauseOf row is
        // skipped, clause(2) opens, and the frame, cyan fill, letter and picture are applied up to
        // the end of the table. If no clause matches, nothing is applied.
        if (row.op == EOp::Clause) {
            if (inClause) {
                return;
            }
            inClause = row.number == state;
            continue;
        }
        if (inClause) {
            applyItem(aspect, row, context);
        }
    }
}

void applyItem(UIF::CUIFVisualAspect* aspect, const SRow& row, const SContext& context)
{
    switch (row.op) {
    // Both callers handle clause rows themselves, because choosing the aspect is their job; this
    // case only completes the switch.
    case EOp::Clause:
        break;
    // Here `number` is a look and `clauseState` the state to borrow from it, while the aspect
    // stays that of the borrowing clause. Look 16 borrows look 8's state 2, for example. An
    // unknown look gives no rows and so changes nothing. References must not form a circle, since
    // nothing limits the depth.
    case EOp::AsClauseOf:
        applyClauseOf(aspect, lookRows(row.number), row.clauseState, context);
        break;
    case EOp::Frame:
        aspect->setFrameStyle(static_cast<std::uint32_t>(row.number));
        break;
    case EOp::Fill:
        aspect->fillColor().setRgb(row.r, row.g, row.b);
        break;
    // Changes only the alpha of the fill colour. The cast keeps the low 8 bits, so the row's
    // number has to lie within 0 to 255.
    case EOp::FillAlpha:
        aspect->fillColor().setAlpha(static_cast<std::uint8_t>(row.number));
        break;
    case EOp::Line:
        aspect->frameColor().setRgb(row.r, row.g, row.b);
        break;
    case EOp::Text:
        setText(aspect->primaryText(), context.text, row);
        break;
    // Secondary text gets no provider, so a row fixes just where and how it appears; the string
    // itself must be supplied by other means.
    case EOp::Text2:
        setText(aspect->secondaryText(), nullptr, row);
        break;
    case EOp::Back:
        setPicture(aspect->backgroundBitmap(), row, context.member);
        break;
    case EOp::Fore:
        setPicture(aspect->foregroundBitmap(), row, context.member);
        break;
    case EOp::BackNone:
        aspect->backgroundBitmap()->setProvider(nullptr, lookPlacement(row.place));
        break;
    // The row stores the placement for a foreground picture but names none, so the descriptor is
    // left with a null provider until something else sets one.
    case EOp::ForeFromModel:
        aspect->foregroundBitmap()->setProvider(nullptr, lookPlacement(row.place));
        break;
    }
}

// The member's one fixed text: its look's T, or the literal of its first
// text row.
const char* fixedText(const SMember& member, std::span<const SRow> rows)
{
    // A member with a shared look has its text in `t`, and the rows are not searched. For a
    // private table the search sees only direct text rows; it does not follow asClauseOf.
    if (member.look != 0) {
        return member.t;
    }
    for (const SRow& row : rows) {
        if (row.op == EOp::Text) {
            return row.literal;
        }
    }
    return nullptr;
}

}  // namespace

std::span<const SRow> lookRows(std::int32_t look)
{
    // The list has 21 slots, so 1 to 20 are valid; 0, negative numbers and 21 upwards give an
    // empty span instead of a read outside the array.
    if (look < 1 || look >= static_cast<std::int32_t>(std::size(kLooks))) {
        return {};
    }
    return kLooks[look];
}

// Styles the widget by walking the table once from top to bottom. A clause row selects the aspect
// for its state, and the rows after it write to that aspect until the next clause. One text
// provider serves all primary text rows of the member, so the literals in later text rows of a
// private table are not read.
void apply(UIF::CUIFWidget* widget, const SMember& member)
{
    const std::span<const SRow> rows = member.look != 0 ? lookRows(member.look) : member.rows;
    const char* literal = fixedText(member, rows);
    // Refers to the literal; the text descriptors that show it hold it.
    UIF::IUIFTextProvider* provider = literal != nullptr ? new UIF::CUIFSimpleTextProvider(literal, false) : nullptr;
    const SContext context{member, provider};
    // Rows standing before the first clause have no aspect to go to and are skipped, as are the
    // rows of a clause for which the widget returns null.
    UIF::CUIFVisualAspect* aspect = nullptr;
    for (const SRow& row : rows) {
        if (row.op == EOp::Clause) {
            aspect = widget->visualAspect(row.number);
        } else if (aspect != nullptr) {
            applyItem(aspect, row, context);
        }
    }
}

}  // namespace servicestyle

// Joins the groups into one list on the first call and keeps it for the life of the program, so
// the returned span stays valid. The order of the groups matters where a name occurs twice,
// because findServiceStyle keeps the first.
std::span<const servicestyle::SEntry> serviceStyles()
{
    static const std::vector<servicestyle::SEntry> kAll = [] {
        std::vector<servicestyle::SEntry> all;
        for (const auto group :
             {servicestyle::titleStyles(), servicestyle::captionStyles(), servicestyle::tileStyles(),
              servicestyle::cyanKeyStyles(), servicestyle::letterKeyStyles(), servicestyle::textStyles(),
              servicestyle::pictureStyles(), servicestyle::fieldStyles(), servicestyle::pageTitleStyles(),
              servicestyle::menuTileStyles(), servicestyle::statusLineStyles(), servicestyle::valueRowStyles(),
              servicestyle::indicatorStyles(), servicestyle::skinStyles(), servicestyle::valueControlStyles(),
              servicestyle::commandStyles(), servicestyle::frameStyles()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return kAll;
}

// Looks up a style by its exact, case-sensitive name and returns null when there is none, so
// callers must test the result. The index is built once, on the first call.
ServiceStyleFunction findServiceStyle(std::string_view name)
{
    static const std::unordered_map<std::string_view, ServiceStyleFunction> kByName = [] {
        std::unordered_map<std::string_view, ServiceStyleFunction> byName;
        for (const servicestyle::SEntry& entry : serviceStyles()) {
            // The keys are views, not copies, so the names must outlive the map; string literals
            // do. emplace leaves an existing key alone, so a repeated name keeps its earlier
            // function.
            byName.emplace(entry.name, entry.function);
        }
        return byName;
    }();
    const auto found = kByName.find(name);
    return found != kByName.end() ? found->second : nullptr;
}

}  // namespace UIM43
