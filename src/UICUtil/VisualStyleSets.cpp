/*
 * Builds the two style sheets from short chains of calls. A CAspect describes the look for one
 * widget state, a CGroup gathers named styles for one widget kind, and addTo hands the group to
 * the sheet. The helpers raised, bevel and flatOff supply the button looks that both builders
 * share. Both helper classes wrap plain pointers, so the toolkit objects they create live on in
 * the sheet after the temporary wrappers are gone.
 */
#include "UICUtil/VisualStyleSets.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFKindStyles.h"
#include "UIF/CUIFNamedStyle.h"
#include "UIF/CUIFVisualAspect.h"

#include <initializer_list>

namespace UICUtil {

namespace {

constexpr std::uint32_t kStateNormal = 0;
constexpr std::uint32_t kStateDisabled = 1;
constexpr std::uint32_t kStateSelected = 2;
// Used just by the "list" buttons of the wallpaper set.
constexpr std::uint32_t kStatePressed = 4;

// The toolkit's frame styles and bitmap draw modes the sets use.
constexpr std::uint32_t kFrameNone = 0;
constexpr std::uint32_t kFrameFlat = 1;
constexpr std::uint32_t kFrameLine = 2;
constexpr std::uint32_t kFrameRaised = 4;
constexpr std::uint32_t kFrameButtonFlat = 5;
constexpr std::uint32_t kFrameBevel = 6;
constexpr std::uint32_t kFrameBox = 7;
constexpr std::int32_t kDrawPlainVisualStyleSets = 0;
constexpr std::int32_t kDrawShadowVisualStyleSets = 1;
constexpr std::int32_t kDrawGreyedVisualStyleSets = 2;
constexpr std::int32_t kDrawTiledVisualStyleSets = 3;

// One visual aspect, described step by step; the named style that takes it holds it.
class CAspect {
public:
    // Copying a CAspect copies the pointer, not the aspect. The copies made for an initializer
    // list therefore still lead to the object that the chain has set up.
    explicit CAspect(std::uint32_t state) : m_aspect(new UIF::CUIFVisualAspect(state)) {}

    // Like the other steps, returns the same object for chaining. Steps run from left to right, so
    // a later one can replace what an earlier one set.
    CAspect& frame(std::uint32_t style)
    {
        m_aspect->setFrameStyle(style);
        return *this;
    }
    CAspect& fill(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        m_aspect->fillColor().setRgb(red, green, blue);
        return *this;
    }
    CAspect& fillOff()
    {
        // Assigns a whole new colour object rather than changing the red, green and blue of the
        // present one.
        m_aspect->fillColor() = UIF::CUIFColor(false);
        return *this;
    }
    CAspect& fillSeeThrough()
    {
        // Works on a reference, so the three settings land in the aspect itself. Alpha 128 of 255
        // lets about half of what lies behind show.
        UIF::CUIFColor& colour = m_aspect->fillColor();
        colour.setRgb(255, 255, 255);
        colour.setAlpha(kSeeThroughAlpha);
        colour.setBlendMode(1);
        return *this;
    }
    CAspect& frameColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        m_aspect->frameColor().setRgb(red, green, blue);
        return *this;
    }
    // The provider is passed on even when it is null; a step without a picture hands over null
    // instead of skipping the call.
    CAspect& background(std::int32_t mode, UIF::IUIFBitmapProvider* provider = nullptr)
    {
        UIF::CUIFBitmapDescriptor* const descriptor = m_aspect->backgroundBitmap();
        descriptor->setProviderOnly(provider);
        descriptor->setDrawMode(mode);
        return *this;
    }
    // Sets the draw mode alone; unlike background, it takes no provider.
    CAspect& foreground(std::int32_t mode)
    {
        m_aspect->foregroundBitmap()->setDrawMode(mode);
        return *this;
    }
    // The buttons' rule: both bitmaps drawn plain.
    CAspect& plainBitmaps() { return background(kDrawPlainVisualStyleSets).foreground(kDrawPlainVisualStyleSets); }

    UIF::CUIFVisualAspect* aspect() const { return m_aspect; }

private:
    UIF::CUIFVisualAspect* m_aspect;
};

// Collects the named styles of one widget kind. Nothing reaches a sheet until addTo is called.
class CGroup {
public:
    explicit CGroup(std::int32_t kind) : m_styles(new UIF::CUIFKindStyles(kind)) {}

    // Adds the aspects in the order listed and then files the finished style under its name. The
    // list holds const copies, which is enough because aspect() gives out the shared pointer.
    CGroup& style(const char* name, std::initializer_list<CAspect> aspects)
    {
        auto* named = new UIF::CUIFNamedStyle(name);
        for (const CAspect& aspect : aspects) {
            named->addAspect(aspect.aspect());
        }
        m_styles->addNamedStyle(named);
        return *this;
    }
    // Returns nothing and so has to be the last call of a chain.
    void addTo(UIF::CUIFStyleSheet& sheet) { sheet.addKindStyles(m_styles); }

private:
    UIF::CUIFKindStyles* m_styles;
};

// A button's raised look (normal or selected), its bevel while selected, and its disabled look without fill.
CAspect raised(std::uint32_t state)
{
    // Leaves the fill open: each use below adds fill, fillOff or fillSeeThrough.
    return CAspect(state).frame(kFrameRaised).plainBitmaps();
}
CAspect bevel()
{
    // Sets no fill, so a selected button has whatever fill a new aspect starts with.
    return CAspect(kStateSelected).frame(kFrameBevel).plainBitmaps();
}
// The "reset" buttons pass their own frame style; the other callers take the flat default. Bitmap
// draw modes are not touched.
CAspect flatOff(std::uint32_t frameStyle = kFrameFlat)
{
    return CAspect(kStateDisabled).frame(frameStyle).fillOff();
}

}  // namespace

// Builds set "0". Its wallpaper and background styles choose a draw mode but name no picture.
std::unique_ptr<UIF::CUIFStyleSheet> buildPlainStyleSet()
{
    auto sheet = std::make_unique<UIF::CUIFStyleSheet>(kPlainSetName);
    CGroup(kStyleGroupCardDeck)
        .style("_wallpaper", {CAspect(kStateNormal).background(kDrawPlainVisualStyleSets)})
        .addTo(*sheet);
    // "_delemiter" uses 98, 98, 98 for both fill and frame, so it shows as one solid colour.
    // "_box" repeats the same look for normal and selected, so selecting it changes nothing in
    // these settings.
    CGroup(kStyleGroupPanel)
        .style("_swgwysiwyg", {CAspect(kStateNormal).frame(kFrameNone).fill(255, 255, 0)})
        .style("_dialog", {CAspect(kStateNormal).frame(kFrameNone).fill(255, 255, 0)})
        .style("_dialogbar", {CAspect(kStateNormal).fillOff()})
        .style("_delemiter", {CAspect(kStateNormal).frame(kFrameLine).fill(98, 98, 98).frameColour(98, 98, 98)})
        .style("_swgutility", {CAspect(kStateNormal).frame(kFrameNone).fill(192, 192, 192)})
        .style("_wallpaper", {CAspect(kStateNormal).background(kDrawPlainVisualStyleSets)})
        .style("_background", {CAspect(kStateNormal).background(kDrawTiledVisualStyleSets)})
        .style("_transparent", {CAspect(kStateNormal).fillSeeThrough()})
        .style("_box", {CAspect(kStateNormal).frame(kFrameBox).fillOff().frameColour(128, 128, 128),
                        CAspect(kStateSelected).frame(kFrameBox).fillOff().frameColour(128, 128, 128)})
        .addTo(*sheet);
    // "reset" stays raised with the same fill when selected, where the other two styles change to
    // the bevel.
    CGroup(kStyleGroupValueButton)
        .style("swgmain", {raised(kStateNormal).fillOff(), bevel()})
        .style("default", {raised(kStateNormal).fill(192, 192, 192), bevel()})
        .style("reset", {raised(kStateNormal).fill(192, 192, 192), raised(kStateSelected).fill(192, 192, 192),
                         flatOff(kFrameButtonFlat)})
        .addTo(*sheet);
    // Here "list", "_transparent" and "scroll" describe a disabled look; the other four styles
    // describe none.
    CGroup(kStyleGroupActionButton)
        .style("swgmain", {raised(kStateNormal).fillOff(), bevel()})
        .style("default", {raised(kStateNormal).fill(192, 192, 192), bevel()})
        .style("ok", {raised(kStateNormal).fill(192, 192, 192), bevel()})
        .style("esc", {raised(kStateNormal).fill(192, 192, 192), bevel()})
        .style("list", {raised(kStateNormal).fill(221, 221, 187), bevel(), flatOff()})
        .style("_transparent", {raised(kStateNormal).fillSeeThrough(), bevel(), flatOff()})
        .style("scroll", {raised(kStateNormal).fill(221, 221, 187), bevel(), flatOff()})
        .addTo(*sheet);
    return sheet;
}

// Builds set "1". The picture goes to the "_wallpaper" style of both card decks and panels, so the
// two must be changed together.
std::unique_ptr<UIF::CUIFStyleSheet> buildWallpaperStyleSet(UIF::IUIFBitmapProvider* wallpaper)
{
    auto sheet = std::make_unique<UIF::CUIFStyleSheet>(kWallpaperSetName);
    CGroup(kStyleGroupCardDeck)
        .style("_wallpaper", {CAspect(kStateNormal).background(kDrawTiledVisualStyleSets, wallpaper)})
        .style("_background", {CAspect(kStateNormal).background(kDrawTiledVisualStyleSets)})
        .addTo(*sheet);
    // "_swgwysiwyg", "_swgutility" and "_dialog" turn off the fill that the plain set colours,
    // which leaves the picture behind them uncovered. "_3d" exists in this set alone.
    CGroup(kStyleGroupPanel)
        .style("_swgwysiwyg", {CAspect(kStateNormal).frame(kFrameNone).fillOff()})
        .style("_swgutility", {CAspect(kStateNormal).frame(kFrameNone).fillOff()})
        .style("_dialogbar", {CAspect(kStateNormal).frame(kFrameNone).fillSeeThrough()})
        .style("_delemiter", {CAspect(kStateNormal).frame(kFrameLine).fill(235, 235, 235).frameColour(235, 235, 235)})
        .style("_dialog", {CAspect(kStateNormal).frame(kFrameNone).fillOff()})
        .style("_wallpaper", {CAspect(kStateNormal).background(kDrawTiledVisualStyleSets, wallpaper)})
        .style("_background", {CAspect(kStateNormal).background(kDrawTiledVisualStyleSets)})
        .style("_transparent", {CAspect(kStateNormal).fillSeeThrough()})
        .style("_box", {CAspect(kStateNormal).frame(kFrameBox).fillSeeThrough().frameColour(245, 245, 245),
                        CAspect(kStateSelected).frame(kFrameBox).fillSeeThrough().frameColour(245, 245, 245)})
        .style("_3d",
               {CAspect(kStateNormal).background(kDrawShadowVisualStyleSets).foreground(kDrawShadowVisualStyleSets)})
        .addTo(*sheet);
    // Unlike in the plain set, "default" has a disabled look here, for value buttons and action
    // buttons alike.
    CGroup(kStyleGroupValueButton)
        .style("swgmain", {raised(kStateNormal).fillSeeThrough(), bevel()})
        .style("default", {raised(kStateNormal).fillSeeThrough(), bevel(), flatOff()})
        .style("reset", {raised(kStateNormal).fillSeeThrough(), raised(kStateSelected).fillSeeThrough(),
                         flatOff(kFrameButtonFlat)})
        .addTo(*sheet);
    // For "scroll", raised first sets both bitmaps to draw mode 0, then the later background step
    // changes the background to 2 and leaves the foreground at 0. Calling background before
    // plainBitmaps would lose the 2.
    CGroup(kStyleGroupActionButton)
        .style("swgmain", {raised(kStateNormal).fillSeeThrough(), bevel()})
        .style("default", {raised(kStateNormal).fillSeeThrough(), bevel(), flatOff()})
        .style("scroll", {raised(kStateNormal).fillSeeThrough().background(kDrawGreyedVisualStyleSets), bevel()})
        .style("ok", {raised(kStateNormal).fillSeeThrough(), bevel()})
        .style("esc", {raised(kStateNormal).fillSeeThrough(), bevel()})
        // List entries keep the draw modes of their own bitmaps.
        .style("list", {CAspect(kStateNormal).frame(kFrameRaised).fillSeeThrough(),
                        CAspect(kStatePressed).frame(kFrameRaised).fillSeeThrough(),
                        CAspect(kStateSelected).frame(kFrameBevel), flatOff()})
        .style("_transparent", {raised(kStateNormal).fillSeeThrough(), bevel(), flatOff()})
        .addTo(*sheet);
    return sheet;
}

}  // namespace UICUtil
