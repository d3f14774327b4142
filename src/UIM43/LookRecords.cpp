/*
 * Turns look records, which describe colours, bitmaps and texts, into settings on a widget, and
 * finds such a record by name. applyLook walks the clauses of a look in order; each writes to the
 * visual aspect of its state, if there is one, just the parts it gives, so a part it leaves out
 * keeps what the widget had. findLook tries the look tables first and the two lists of other names
 * after them.
 */
#include "UIM43/LookRecords.h"

#include "UIM43/SewingLookNames.h"

#include "UIM43/MsgBoxLooks.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

namespace UIM43 {

UIF::CUIFPlacement lookPlacement(const SLookPlace& place)
{
    UIF::CUIFPlacement result;
    result.set(place.horizontalMode, place.horizontalOffset, place.verticalMode, place.verticalOffset, place.cut);
    return result;
}

namespace {

void setColour(UIF::CUIFColor& colour, const SLookColour& record)
{
    if (!record.present) {
        return;
    }
    colour.setRgb(record.rgb.red, record.rgb.green, record.rgb.blue);
    // A negative alpha means none is given; 0 is a real value and is set.
    if (record.alpha >= 0) {
        colour.setAlpha(static_cast<std::uint8_t>(record.alpha));
    }
}

void setBitmap(UIF::CUIFBitmapDescriptor* descriptor, const SLookBitmap& record)
{
    UIF::CUIFLoadableBitmapProvider* provider = nullptr;
    if (record.kind == SLookBitmap::EKind::kNamed) {
        provider = UIF::getBitmapProvider(record.name);
        if (provider != nullptr && record.key.kind != SLookKey::EKind::kNone) {
            provider->setTransparentColor(record.key.rgb.red, record.key.rgb.green, record.key.rgb.blue);
        }
    }
    // Runs also when no provider was found: the descriptor then gets null along with the
    // placement.
    descriptor->setProvider(provider, lookPlacement(record.place));
}

void setText(UIF::CUIFTextDescriptor* descriptor, const SLookText& record, UIF::IUIFTextProvider* fixed)
{
    const UIF::CUIFColor ink =
        record.inked ? UIF::CUIFColor(record.ink.red, record.ink.green, record.ink.blue, 0) : UIF::CUIFColor(false);
    // Only a fixed text passes a provider; another kind still sets place, ink and font, with null
    // as its provider.
    descriptor->set(record.kind == SLookText::EKind::kFixed ? fixed : nullptr, lookPlacement(record.place), ink,
                    UIF::fontByIndex(record.font));
}

// The look's fixed text (a look shows at most one), or null.
const char* fixedTextOf(const SLook& look)
{
    for (const SLookClause& clause : look.clauses) {
        // The first hit in clause order wins, primary before secondary, and applyLook shows that
        // one text wherever a clause asks for a fixed one.
        for (const SLookText* text : {&clause.primary, &clause.secondary}) {
            if (text->kind == SLookText::EKind::kFixed) {
                return text->text;
            }
        }
    }
    return nullptr;
}

}  // namespace

void applyLook(UIF::CUIFWidget* widget, const SLook& look)
{
    if (widget == nullptr) {
        return;
    }
    // Held here while the clauses hand it to the descriptors.
    UIF::CUIFSimpleTextProvider* fixed = nullptr;
    if (const char* text = fixedTextOf(look)) {
        fixed = new UIF::CUIFSimpleTextProvider(text, false);
        fixed->retain();
    }
    for (const SLookClause& clause : look.clauses) {
        UIF::CUIFVisualAspect* aspect = widget->visualAspect(clause.state);
        if (aspect == nullptr) {
            continue;
        }
        if (clause.frame >= 0) {
            aspect->setFrameStyle(static_cast<std::uint32_t>(clause.frame));
        }
        setColour(aspect->fillColor(), clause.fill);
        setColour(aspect->frameColor(), clause.line);
        if (clause.background.kind != SLookBitmap::EKind::kNone) {
            setBitmap(aspect->backgroundBitmap(), clause.background);
        }
        if (clause.foreground.kind != SLookBitmap::EKind::kNone) {
            setBitmap(aspect->foregroundBitmap(), clause.foreground);
        }
        if (clause.primary.kind != SLookText::EKind::kNone) {
            setText(aspect->primaryText(), clause.primary, fixed);
        }
        if (clause.secondary.kind != SLookText::EKind::kNone) {
            setText(aspect->secondaryText(), clause.secondary, fixed);
        }
    }
    if (fixed != nullptr) {
        // Gives back the hold taken above, also when no aspect existed to receive the text.
        fixed->release();
    }
    widget->setLookName(look.name);
}

const SLook* findLook(std::string_view name)
{
    for (const std::span<const SLook> table : {sewingLooks(), embroideryLooks(), sharedLooks(), msgBoxLooks()}) {
        for (const SLook& look : table) {
            if (name == look.name) {
                // This is the address of the table's own record; only the spans are copied into
                // the list.
                return &look;
            }
        }
    }
    for (const SLookAlias& alias : embroideryLookNames()) {
        if (name == alias.name) {
            return alias.look;
        }
    }
    std::size_t count = 0;
    const SSewingLookName* const sewing = sewingLookNames(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (name == sewing[i].name) {
            // The numbered name goes through the whole search again, so names may chain, but a
            // circle of them would never return.
            return findLook(sewing[i].numbered);
        }
    }
    return nullptr;
}

}  // namespace UIM43
