/*
 * Copies constant look records onto widgets and finds such records by name. applyLook walks the
 * clauses of a look, picks the widget's aspect for each clause's state and overwrites just the
 * parts that the clause sets, so looks can be laid over what is already there. Literal texts are
 * wrapped in counted providers, which a local holder keeps alive during the walk. findLook
 * searches the record tables first and then the lists of further names.
 */
#include "UIM43/shared/LookRecords.h"

#include "UIM43/sewing/SewingEbyLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingSettingLooks.h"
#include "UIM43/sewing/SewingZrgLooks.h"

#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/setup/SetupStyles.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPlacement.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFFontProvider.h"
#include "UIF/IUIFTextProvider.h"

#include <cstring>
#include <vector>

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
    // An absent colour leaves the aspect's present one untouched.
    if (!record.present) {
        return;
    }
    colour.setRgb(record.rgb.red, record.rgb.green, record.rgb.blue);
    // A negative alpha means that the record sets none: the red, green and blue values change and
    // the alpha is left alone.
    if (record.alpha >= 0) {
        colour.setAlpha(static_cast<std::uint8_t>(record.alpha));
    }
}

void setBitmap(UIF::CUIFBitmapDescriptor* descriptor, const SLookBitmap& record)
{
    // Stays null for a kind other than kNamed, or when no provider is found; the descriptor is
    // then set without a picture instead of keeping its old one.
    UIF::CUIFLoadableBitmapProvider* provider = nullptr;
    if (record.kind == SLookBitmap::EKind::kNamed) {
        provider = UIF::getBitmapProvider(record.name);
        // The transparent colour is set on the provider itself, not on the descriptor, and only if
        // the record has a key.
        if (provider != nullptr && record.key.kind != SLookKey::EKind::kNone) {
            provider->setTransparentColor(record.key.rgb.red, record.key.rgb.green, record.key.rgb.blue);
        }
    }
    descriptor->setProvider(provider, lookPlacement(record.place));
}

// The providers of a look's literals while the look is applied: one per
// distinct literal, held here until the descriptors hold them.
class CLiterals {
public:
    explicit CLiterals(const SLook& look)
    {
        for (const SLookClause& clause : look.clauses) {
            for (const SLookText* text : {&clause.primary, &clause.secondary}) {
                // Asking find() while the list is still growing is what keeps it free of
                // duplicates: if two clauses show the same literal, the second finds the provider
                // made for the first.
                if (text->kind == SLookText::EKind::kFixed && text->text != nullptr && find(text->text) == nullptr) {
                    auto* provider = new UIF::CUIFSimpleTextProvider(text->text, false);
                    // This holder's own reference, given back in the destructor.
                    provider->retain();
                    m_providers.push_back(provider);
                }
            }
        }
    }
    // A copy would hold the same pointers and release each provider a second time.
    CLiterals(const CLiterals&) = delete;
    CLiterals& operator=(const CLiterals&) = delete;
    ~CLiterals()
    {
        for (UIF::CUIFSimpleTextProvider* provider : m_providers) {
            provider->release();
        }
    }

    // The provider that shows `text`, or null (a null text has none).
    UIF::IUIFTextProvider* find(const char* text) const
    {
        if (text == nullptr) {
            return nullptr;
        }
        for (UIF::CUIFSimpleTextProvider* provider : m_providers) {
            // Compares the characters, not the addresses, so equal literals stored at different
            // places share one provider.
            if (std::strcmp(provider->text(), text) == 0) {
                return provider;
            }
        }
        return nullptr;
    }

private:
    std::vector<UIF::CUIFSimpleTextProvider*> m_providers;
};

void setText(UIF::CUIFTextDescriptor* descriptor, const SLookText& record, const CLiterals& literals)
{
    // A record without ink passes a colour built from false in place of red, green and blue
    // values.
    const UIF::CUIFColor ink =
        record.inked ? UIF::CUIFColor(record.ink.red, record.ink.green, record.ink.blue, 0) : UIF::CUIFColor(false);
    // Kinds other than kFixed set a null provider, yet still bring their placement, ink and font.
    // A fixed text is found here because CLiterals has gathered the literals of the whole look
    // beforehand.
    descriptor->set(record.kind == SLookText::EKind::kFixed ? literals.find(record.text) : nullptr,
                    lookPlacement(record.place), ink, UIF::fontByIndex(record.font));
}

}  // namespace

void applyLook(UIF::CUIFWidget* widget, const SLook& look)
{
    if (widget == nullptr) {
        return;
    }
    // Has to live until the loop is done, since setText takes its providers from here.
    const CLiterals literals(look);
    for (const SLookClause& clause : look.clauses) {
        UIF::CUIFVisualAspect* aspect = widget->visualAspect(clause.state);
        // A widget need not have an aspect for each state that the look describes; such clauses
        // are skipped and the rest still apply.
        if (aspect == nullptr) {
            continue;
        }
        // A negative frame leaves the frame style as it is; 0 is a style like the others and is
        // set.
        if (clause.frame >= 0) {
            aspect->setFrameStyle(static_cast<std::uint32_t>(clause.frame));
        }
        setColour(aspect->fillColor(), clause.fill);
        setColour(aspect->frameColor(), clause.line);
        // For bitmaps and texts kNone means "leave alone", which differs from the other kinds
        // without a provider: those reach the setter and replace what was there.
        if (clause.background.kind != SLookBitmap::EKind::kNone) {
            setBitmap(aspect->backgroundBitmap(), clause.background);
        }
        if (clause.foreground.kind != SLookBitmap::EKind::kNone) {
            setBitmap(aspect->foregroundBitmap(), clause.foreground);
        }
        if (clause.primary.kind != SLookText::EKind::kNone) {
            setText(aspect->primaryText(), clause.primary, literals);
        }
        if (clause.secondary.kind != SLookText::EKind::kNone) {
            setText(aspect->secondaryText(), clause.secondary, literals);
        }
    }
    // Recorded even if clauses were skipped for want of an aspect.
    widget->setLookName(look.name);
}

// The first match wins, so a name found in a record table hides the same name in the lists below.
// Null means that the name is unknown.
const SLook* findLook(std::string_view name)
{
    for (const std::span<const SLook> table :
         {sewingLooks(), embroideryLooks(), sharedLooks(), msgBoxLooks(), setupLooks(), zrgLooks()}) {
        for (const SLook& look : table) {
            if (name == look.name) {
                return &look;
            }
        }
    }
    for (const SLookAlias& alias : embroideryLookNames()) {
        if (name == alias.name) {
            return alias.look;
        }
    }
    for (const SLookAlias& alias : sewingZrgLookNames()) {
        if (name == alias.name) {
            return alias.look;
        }
    }
    for (const SLookAlias& alias : sewingEbyLookNames()) {
        if (name == alias.name) {
            return alias.look;
        }
    }
    // Set by the call below, which returns the array and reports its length through this
    // reference.
    std::size_t count = 0;
    const SSewingLookName* const sewing = sewingLookNames(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (name == sewing[i].name) {
            // These entries give another name instead of a record, so the search starts again with
            // that name. The chain must end at a record or an unknown name; an entry leading back
            // to itself would recurse without end. The result is returned even when null, without
            // trying the setting names below.
            return findLook(sewing[i].numbered);
        }
    }
    for (const SLookAlias& alias : sewingSettingLookNames()) {
        if (name == alias.name) {
            return alias.look;
        }
    }
    return nullptr;
}

}  // namespace UIM43
