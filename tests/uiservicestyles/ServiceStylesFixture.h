// A headless kit with distinct fonts for the indexes the service styles use, pictures held in memory, and a dump of a widget's aspects in the notation the style rows are written in.
#pragma once

#include "support/CAssertionRecorder.h"
#include "support/screen/MemoryPictures.h"
#include "support/screen/ScreenCompare.h"

#include "UIF/CUIFClickable.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFBitmapStreamFactory.h"
#include "UIF/IUIFFontProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace servicestyletest {

using testsupport::Bytes;
using testsupport::framedPicture;
using testsupport::pegPicture;
using CPictures = testsupport::CMemoryPictures;

// Fonts 1, 5 and 8 as three different font objects: the kit's 13-pixel
// font, its 16-pixel font, and the 16-pixel glyphs once more for 8.
class CThreeFonts : public UIF::IUIFFontProvider {
public:
    // Only 1 and 8 have cases of their own. Index 5 and every other number reach the default, so
    // the result is never null, and 3 gives the same object as 5.
    const PegFont* fontByIndex(std::int32_t index) override
    {
        switch (index) {
        case 1:
            return &PegFont::builtin13();
        case 8:
            return &m_bold;
        default:
            return &PegFont::builtin16();
        }
    }

private:
    // Same glyph segments as font 5 but a separate object. Drawn text looks alike in both; only
    // the address lets fontName() tell 8 from 5.
    PegFont m_bold{PegFont::builtin16().getSegments()};
};

// Finds the index by comparing addresses, not glyphs. The first match wins, so a font that
// CThreeFonts gave out for index 3 reads as "5"; a font that matches none of the three gives "?".
inline std::string fontName(const PegFont* font)
{
    for (const std::int32_t index : {1, 5, 8}) {
        if (UIF::fontByIndex(index) == font) {
            return std::to_string(index);
        }
    }
    return "?";
}

// Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7, and the masks drop the top byte:
// 0x226AFF becomes "(34,106,255)". The longest result needs 14 characters with its terminator, so
// the buffer is large enough.
inline std::string rgbText(std::uint32_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "(%u,%u,%u)", (value >> 16) & 0xFFu, (value >> 8) & 0xFFu, value & 0xFFu);
    return text;
}

inline std::string colourText(const UIF::CUIFColor& colour)
{
    std::string text = rgbText(colour.value());
    // A row without "alpha" therefore states that alpha is 0.
    if (colour.alpha() != 0) {
        text += " alpha " + std::to_string(colour.alpha());
    }
    return text;
}

// As the rows write it: "L7/T0 cut", "C/M", "R6/M", "C/B4 cut", "C+3/M-2".
inline std::string placementText(const UIF::CUIFPlacement& placement)
{
    // Mode 1 is the middle: an offset of 0 is left out, a positive one gets its plus here, and a
    // negative one brings its own minus. Mode 0 takes the low letter, any other mode the high one,
    // both with the offset even when it is 0. So (1, -2) gives "M-2" and (0, 0) gives "T0".
    const auto part = [](std::int32_t mode, std::int16_t offset, const char* low, const char* middle,
                         const char* high) {
        if (mode == 1) {
            return std::string(middle) + (offset > 0 ? "+" : "") + (offset != 0 ? std::to_string(offset) : "");
        }
        return std::string(mode == 0 ? low : high) + std::to_string(offset);
    };
    return part(placement.horizontalMode(), placement.horizontalOffset(), "L", "C", "R") + "/" +
           part(placement.verticalMode(), placement.verticalOffset(), "T", "M", "B") + (placement.cuts() ? " cut" : "");
}

inline std::string textText(const char* what, const UIF::CUIFTextDescriptor* text)
{
    std::string out = std::string(", ") + what + " ";
    // The text must not be null, which dumpAspects() checks first. Its provider may be null, and
    // the row then says "from model" in place of a quoted text.
    if (text->textProvider() != nullptr) {
        out += "\"" + std::string(text->textProvider()->text()) + "\" ";
    } else {
        out += "from model ";
    }
    out += placementText(text->placement());
    out += text->color().isUsed() ? " " + colourText(text->color()) : " no colour";
    return out + " font " + fontName(text->font());
}

inline std::string bitmapText(const char* what, const UIF::CUIFBitmapDescriptor* bitmap)
{
    std::string out = std::string(", ") + what + " ";
    // The cast yields null both for a missing provider and for one of another class. The test on
    // bitmap->provider() comes first to keep "none" and "?" apart.
    auto* provider = dynamic_cast<UIF::CUIFStreamedBitmapProvider*>(bitmap->provider());
    if (bitmap->provider() == nullptr) {
        out += "none ";
    } else if (provider != nullptr) {
        out += "\"" + provider->name() + "\" ";
    } else {
        out += "? ";
    }
    out += placementText(bitmap->placement());
    if (bitmap->drawMode() != 0) {
        out += " mode " + std::to_string(bitmap->drawMode());
    }
    // Only a streamed provider can be asked about its transparent colour, so after "none" or "?"
    // the clause ends with the placement and mode.
    if (provider != nullptr) {
        out += provider->usesTransparentColor() ? " transparent " + rgbText(provider->transparentColor()) : " opaque";
    }
    return out;
}

// Every aspect of the widget, by state number: "[n] frame F, fill (r,g,b)
// [alpha a], line (r,g,b), text "T" P (r,g,b) font N, text2 from model ...,
// back "NAME" P [mode M] transparent (r,g,b) | opaque, fore ..."; clauses
// joined by "; ".
inline std::string dumpAspects(UIF::CUIFWidget* widget)
{
    std::string out;
    // States are probed from 0 to 9 in rising order. A state without an aspect leaves no trace, so
    // a row also states which of these are absent.
    for (std::int32_t number = 0; number <= 9; ++number) {
        const UIF::CUIFVisualAspect* aspect = widget->findVisualAspect(number);
        if (aspect == nullptr) {
            continue;
        }
        auto* a = const_cast<UIF::CUIFVisualAspect*>(aspect);
        // The separator goes before every clause but the first, so the dump has no "; " at either
        // end.
        if (!out.empty()) {
            out += "; ";
        }
        out += "[" + std::to_string(number) + "] frame " + std::to_string(aspect->frameStyle());
        // An unused colour drops its whole clause. Rows are compared as exact strings, so this
        // order of clauses is part of the notation.
        if (a->fillColor().isUsed()) {
            out += ", fill " + colourText(a->fillColor());
        }
        if (a->frameColor().isUsed()) {
            out += ", line " + colourText(a->frameColor());
        }
        if (aspect->findPrimaryText() != nullptr) {
            out += textText("text", aspect->findPrimaryText());
        }
        if (aspect->findSecondaryText() != nullptr) {
            out += textText("text2", aspect->findSecondaryText());
        }
        if (aspect->findBackgroundBitmap() != nullptr) {
            out += bitmapText("back", aspect->findBackgroundBitmap());
        }
        if (aspect->findForegroundBitmap() != nullptr) {
            out += bitmapText("fore", aspect->findForegroundBitmap());
        }
    }
    return out;
}

class ServiceStylesFixture : public ::testing::Test {
protected:
    // Screen and queue are installed before the manager is built, and the manager takes its size
    // from the screen. The last two calls draw the empty root, so a test starts from a painted
    // screen.
    void SetUp() override
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        m_previousFactory = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(&m_pictures);
        m_root->invalidate();
        idle();
    }
    void TearDown() override
    {
        // The manager is destroyed first, while the screen, queue and presentation pointers still
        // lead to live objects. Only then are they cleared.
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        UIF::CUIFWidget::redrawDirtyRegion();
        UIF::CUIFClickable::resetPressedFeedback();
        // m_pictures dies with the fixture, so the global factory pointer must not keep pointing
        // at it.
        UIF::setBitmapStreamFactory(m_previousFactory);
    }

    void idle()
    {
        UIF::CUIFWidget::redrawDirtyRegion();
        m_root->redraw();
    }
    void pump()
    {
        PegMessage message;
        // Messages posted while others are dispatched are handled in the same loop, so the queue
        // is empty before the single redraw that follows.
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
        idle();
    }
    // Posts and pumps in one step, so the effect of the event is already drawn when the call
    // returns.
    void pointer(std::uint16_t type, int x, int y, bool pressed)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = pressed ? 1 : 0;
        m_queue.post(message);
        pump();
    }
    void press(int x, int y) { pointer(PegMsg::kPointerDown, x, y, true); }
    void release(int x, int y) { pointer(PegMsg::kPointerUp, x, y, false); }
    template <typename W> W* show(W* widget)
    {
        m_root->add(widget);
        pump();
        return widget;
    }
    // The stride counts pixels, not bytes, and the mask drops the top byte so that only the colour
    // is compared. There is no range check: x must stay within 0 to 479 and y within 0 to 271.
    PegColor pixel(int x, int y) const { return m_screen.getDisplayBuffer()[y * m_screen.getStride() + x] & 0xFFFFFFu; }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_SERVICE_STYLES_REF_DIR, name, m_screen.getDisplayBuffer(),
                                          m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride());
    }

    testsupport::CAssertionRecorder m_assertions;
    CThreeFonts m_fonts;
    CPictures m_pictures;
    // The corners are inclusive, which makes the screen 480 by 272 pixels.
    L32Screen m_screen{PegRect(0, 0, 479, 271)};
    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    UIF::IUIFBitmapStreamFactory* m_previousFactory{nullptr};
};

}  // namespace servicestyletest
