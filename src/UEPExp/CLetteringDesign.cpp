/*
 * Lays text out as stitches from a font whose glyphs are stop layers kept apart from the design's
 * own. setCharacterList has to come before readFont, because a glyph is found by the position of
 * its code in that list. setText, setArc and setSpacing rebuild the design: takeStartPosition
 * saves the anchor and empties the layer, walkGlyph adds letter after letter to it, and
 * dropUnusedGlyphs frees what the text does not use. Transformations are collected in
 * m_transformation, so that a new layout can be put where the old one stood.
 */
#include "UEPExp/CLetteringDesign.h"

#include "UEPExp/CExpRecordReader.h"
#include "UEPExp/CStitchCoord.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/IStitchIterator.h"
#include "BTI/TextHelpers.h"
#include "SERI/IInputStreamer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace UEPExp {

namespace {

constexpr std::int32_t kCodeSpace = 32;
constexpr std::int32_t kCodeZero = 48;
constexpr std::int32_t kCodeOne = 49;
// A glyph of code 49 that falls by more than this writes downwards.
constexpr float kVerticalDrop = 30.0F;
// The space glyph made from the glyph of code 48.
constexpr float kSpaceWidthShare = 0.6F;
constexpr float kSpaceHeightShare = 0.7F;
// Arc layouts: R = kArcScale / (|c| + kArcOffset).
constexpr double kArcScale = 350.0;
constexpr double kArcOffset = 0.04;
// Shares of the gap between the outer and the inner arc taken back per letter.
constexpr double kHorizontalArcShare = 0.75;
constexpr double kVerticalArcShare = 0.4;

std::vector<std::int32_t> codesOf(const std::string& text)
{
    std::vector<std::int32_t> codes;
    BTI::textToCharacterCodes(text.c_str(), codes);
    return codes;
}

bool isNoTransformation(const UEPI::CDesignTransformation& t)
{
    return t.isLinearIdentity() && t.tx == 0.0 && t.ty == 0.0;
}

UEPI::CDesignExtent stitchExtentOf(CStopLayer& layer)
{
    UEPI::CDesignExtent extent;
    layer.getExtent(extent, true);
    return extent;
}

}  // namespace

CLetteringDesign::CLetteringDesign(OMThread* context) : CDesign(context)
{
}

CLetteringDesign::~CLetteringDesign()
{
    deleteGlyphs();
}

double CLetteringDesign::arcRadius(double curvature)
{
    // The sign is dropped here; it decides the direction in layOutArc. The offset keeps the
    // divisor above zero and the radius at 8750 or less: a curvature of 0.31 gives 350 / 0.35 =
    // 1000.
    return kArcScale / (std::fabs(curvature) + kArcOffset);
}

void CLetteringDesign::deleteGlyphs()
{
    CStopLayer* glyphs = m_glyphs;
    // Detached before the deletion, so the member does not hold a freed list.
    m_glyphs = nullptr;
    CStopLayer::deleteList(glyphs);
}

void CLetteringDesign::clear()
{
    CStopLayer* layer = getFirstStopLayer();
    // The thread is saved on the first glyph before the layers go: ensureStopLayer copies it from
    // there, so the next text gets the same colour and thread texts.
    if (m_glyphs != nullptr && layer != nullptr) {
        m_glyphs->setRed(layer->getRed());
        m_glyphs->setBlue(layer->getBlue());
        m_glyphs->setGreen(layer->getGreen());
        m_glyphs->setText1(layer->getText1());
        m_glyphs->setText2(layer->getText2());
        m_glyphs->setText3(layer->getText3());
    }
    CDesign::clear();
}

void CLetteringDesign::transform(const UEPI::CDesignTransformation& transformation)
{
    // Recorded as well as carried out: the base class moves the points that exist now, and the
    // stored value places the layouts still to come.
    if (!transformation.isLinearIdentity()) {
        m_transformation.concatenate(transformation);
    } else {
        m_transformation.tx += transformation.tx;
        m_transformation.ty += transformation.ty;
    }
    CDesign::transform(transformation);
}

SERI::IInputStreamer& CLetteringDesign::read(SERI::IInputStreamer& in)
{
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> chunk(4096);
    for (;;) {
        const std::int32_t count = in.readRaw(chunk.data(), static_cast<std::int32_t>(chunk.size()));
        if (count <= 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    readFont(bytes.data(), bytes.size(), "the font stream");
    // readFont has already added in the skips and shortages of the further designs, so this test
    // covers the whole font.
    if (getSkippedRecordCount() > 0 || isShortOfCoordinates()) {
        in.setFormatError("CLetteringDesign");
    }
    return in;
}

void CLetteringDesign::readFont(const std::uint8_t* bytes, std::size_t size, const char* source)
{
    deleteGlyphs();
    // Reset here, because the test at the end is passed over when the font has no glyph of code
    // 49.
    m_vertical = false;
    // Designs read from the stream are linked in between this one and its former follower; the
    // loop below stops at that mark.
    CDesignContainer* const followerBefore = getNext();
    CExpRecordReader stream(bytes, size);
    readDesigns(stream, source);

    // The layers of every design of the stream, in order, become the glyphs.
    CStopLayer* glyphs = getFirstStopLayer();
    // From here on the glyphs are no content of the design, and deleteGlyphs is what frees them.
    setFirstStopLayer(nullptr);
    CStopLayer* tail = glyphs;
    while (tail != nullptr && tail->getNext() != nullptr) {
        tail = tail->getNext();
    }
    for (CDesignContainer* part = getNext(); part != nullptr && part != followerBefore;) {
        CDesignContainer* const next = part->getNext();
        CDesign* further = part->asDesign();
        if (further != nullptr) {
            CStopLayer* layers = further->getFirstStopLayer();
            // Taken away first, so that deleting the part below leaves its layers alive.
            further->setFirstStopLayer(nullptr);
            // No layer has been collected yet, so these start the list.
            if (tail == nullptr) {
                glyphs = layers;
            } else {
                tail->setNext(layers);
            }
            tail = glyphs;
            while (tail != nullptr && tail->getNext() != nullptr) {
                tail = tail->getNext();
            }
            const std::int32_t skipped = further->getSkippedRecordCount();
            // A part that ran short without skipping a record counts as one skip; its own shortage
            // mark is lost when it is deleted.
            addSkippedRecords(skipped == 0 && further->isShortOfCoordinates() ? 1 : skipped);
        }
        part->setNext(nullptr);
        part->setOwner(nullptr);
        delete part;
        part = next;
    }
    setNext(followerBefore);
    m_glyphs = glyphs;
    invalidateExtents();

    const CStopLayer* one = findGlyph(kCodeOne);
    const CStitchCoord* first = one != nullptr ? one->getFirstPoint() : nullptr;
    if (first != nullptr) {
        const CStitchCoord* last = one->findLastPoint();
        // The difference counts in either direction: from 0 to -45 gives 45, which is above 30, so
        // the font is vertical.
        m_vertical = std::fabs(first->getY() - last->getY()) > kVerticalDrop;
    }
    if (findGlyph(kCodeSpace) == nullptr) {
        addSpaceGlyph();
    }
}

void CLetteringDesign::addSpaceGlyph()
{
    CStopLayer* zero = findGlyph(kCodeZero);
    if (zero == nullptr) {
        return;
    }
    const UEPI::CDesignExtent extent = stitchExtentOf(*zero);
    // A zero glyph 50 wide and 70 high gives a space 30 wide, or in a vertical font one that goes
    // down by 49.
    const float width = kSpaceWidthShare * static_cast<float>(extent.getWidth());
    const float height = kSpaceHeightShare * static_cast<float>(extent.getHeight());
    auto* space = new CStopLayer();
    auto* from = new CStitchCoord(0.0F, 0.0F, kKindJump);
    auto* to = m_vertical ? new CStitchCoord(0.0F, -height, kKindJump) : new CStitchCoord(width, 0.0F, kKindJump);
    if (from == nullptr || to == nullptr) {
        // No coordinate left: the font stays without a space.
        delete from;
        delete to;
        delete space;
        return;
    }
    space->setFirstPoint(from);
    from->setNext(to);
    CStitchIterator(&space->firstPointSlot()).normalise(kGlyphStepLimit, true);
    // Glyph and code both go to the front of their lists. findGlyph pairs the two by position, so
    // adding to one alone would shift every letter.
    space->setNext(m_glyphs);
    m_glyphs = space;
    // The space leads the list. (Built anew: GCC's null-dereference warning
    // misreads an insert at the front of a vector.)
    std::vector<std::int32_t> characters;
    characters.reserve(m_characters.size() + 1);
    characters.push_back(kCodeSpace);
    characters.insert(characters.end(), m_characters.begin(), m_characters.end());
    m_characters.swap(characters);
}

void CLetteringDesign::setCharacterList(const char* text)
{
    m_characters.clear();
    BTI::textToCharacterCodes(text, m_characters);
}

std::int32_t CLetteringDesign::findGlyphIndex(std::int32_t code) const
{
    // For a code listed twice the first position counts.
    const auto found = std::find(m_characters.begin(), m_characters.end(), code);
    return found == m_characters.end() ? -1 : static_cast<std::int32_t>(found - m_characters.begin());
}

CStopLayer* CLetteringDesign::findGlyph(std::int32_t code) const
{
    const std::int32_t index = findGlyphIndex(code);
    if (index < 0) {
        return nullptr;
    }
    CStopLayer* glyph = m_glyphs;
    // The code list may be longer than the chain of glyphs; a code past its end gives null.
    for (std::int32_t i = 0; i < index && glyph != nullptr; ++i) {
        glyph = glyph->getNext();
    }
    return glyph;
}

CStopLayer* CLetteringDesign::glyphFor(std::int32_t code) const
{
    // An unknown character takes the space. Null remains when the font has no space either, and
    // the layouts then pass the character over.
    CStopLayer* glyph = findGlyph(code);
    return glyph != nullptr ? glyph : findGlyph(kCodeSpace);
}

// Frees the glyphs the current text does not use and shortens the code list in step, so that
// positions still match: codes for space, A, B and 1 with the text B leave space and B. A dropped
// letter is gone until a font is read again, and a later text containing it gets the space in its
// place.
void CLetteringDesign::dropUnusedGlyphs()
{
    const std::vector<std::int32_t> used = codesOf(m_text);
    std::vector<std::int32_t> kept;
    CStopLayer* before = nullptr;
    CStopLayer* glyph = m_glyphs;
    for (std::size_t i = 0; i < m_characters.size() && glyph != nullptr; ++i) {
        const std::int32_t code = m_characters[i];
        CStopLayer* const next = glyph->getNext();
        if (code == kCodeSpace || std::find(used.begin(), used.end(), code) != used.end()) {
            kept.push_back(code);
            before = glyph;
        } else {
            // Without a kept glyph before it, the removed one was the head of the chain.
            if (before == nullptr) {
                m_glyphs = next;
            } else {
                before->setNext(next);
            }
            delete glyph;
        }
        glyph = next;
    }
    m_characters = std::move(kept);
}

// Answers where the old text began and empties the first layer for the new one. Without a point it
// answers the default position.
CLetteringDesign::SPosition CLetteringDesign::takeStartPosition()
{
    SPosition at;
    CStopLayer* layer = getFirstStopLayer();
    const CStitchCoord* first = layer != nullptr ? layer->getFirstPoint() : nullptr;
    if (first == nullptr) {
        return at;
    }
    if (isNoTransformation(m_transformation)) {
        at.x = static_cast<std::int32_t>(first->getX());
        at.y = static_cast<std::int32_t>(first->getY());
    } else {
        // The stored transformation is applied again after the layout: the
        // anchor is taken back to where the layout placed it, so that the
        // text stays where it was.
        UEPI::CDesignTransformation inverse = m_transformation;
        double x = first->getX();
        double y = first->getY();
        // A transformation that cannot be inverted leaves the position as it stands.
        if (inverse.invert()) {
            const double mappedX = inverse.m00 * x + inverse.m01 * y + inverse.tx;
            y = inverse.m10 * x + inverse.m11 * y + inverse.ty;
            x = mappedX;
        }
        // Rounded, because the inverse may give 99.9999 for 100, and truncation would then shift
        // the text by a unit at each new layout.
        at.x = static_cast<std::int32_t>(std::lround(x));
        at.y = static_cast<std::int32_t>(std::lround(y));
    }
    // The layer itself stays in the design, so ensureStopLayer hands it out again.
    layer->clear();
    return at;
}

CStopLayer* CLetteringDesign::ensureStopLayer()
{
    CStopLayer* layer = getFirstStopLayer();
    if (layer != nullptr) {
        return layer;
    }
    // The first glyph carries the thread that clear saved; the fixed texts serve a design without
    // a font.
    if (m_glyphs != nullptr) {
        layer = m_glyphs->copyThread();
    } else {
        layer = new CStopLayer();
        layer->setText1("Isacord 40");
        layer->setText2("20");
    }
    setFirstStopLayer(layer);
    return layer;
}

// Adds a glyph to the layer step by step, starting from at. Only the glyph's steps count, not
// where its points lie, and at ends on the last point reached, from which the next letter goes on.
void CLetteringDesign::walkGlyph(CStopLayer& layer, CStopLayer& glyph, SPosition& at, bool onArc)
{
    CStopLayer::CAppender appender(layer);
    CStitchIterator steps(&glyph.firstPointSlot());
    float dx = 0.0F;
    float dy = 0.0F;
    std::int32_t kind = 0;
    while (steps.nextFloatDelta(dx, dy, kind)) {
        if (kind == UEPI::kStepEnd) {
            continue;
        }
        CStitchCoord* last = appender.getLast();
        // A jump that goes nowhere adds no point but gives its kind to the last one. On an arc a
        // run jump of zero length is still appended as a point of its own.
        if (last != nullptr && dx == 0.0F && dy == 0.0F && (kind == kKindJump || (!onArc && kind == kKindRunJump))) {
            last->setKind(static_cast<std::uint8_t>(kind));
            continue;
        }
        // Steps are cut to whole units, so the running position stays an integer.
        at.x += static_cast<std::int32_t>(dx);
        at.y += static_cast<std::int32_t>(dy);
        auto* point =
            new CStitchCoord(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<std::uint8_t>(kind));
        // No coordinate left: the points appended so far stay in the layer.
        if (point == nullptr) {
            return;
        }
        appender.append(point);
    }
}

namespace {

// Two jumps at the anchor start an empty stop layer; false when they cannot be made.
bool placeAnchor(CStopLayer& layer, std::int32_t x, std::int32_t y)
{
    // Later letters find the layer already started and go on from the running position.
    if (layer.getFirstPoint() != nullptr) {
        return true;
    }
    auto* first = new CStitchCoord(static_cast<float>(x), static_cast<float>(y), kKindJump);
    auto* second = new CStitchCoord(static_cast<float>(x), static_cast<float>(y), kKindJump);
    // One of the two may have been made; deleting the null one does nothing.
    if (first == nullptr || second == nullptr) {
        delete first;
        delete second;
        return false;
    }
    first->setNext(second);
    layer.setFirstPoint(first);
    return true;
}

}  // namespace

void CLetteringDesign::setText(const char* text)
{
    const std::string newText = text != nullptr ? text : "";
    // The same text changes nothing, which is why layOutLineAgain empties m_text before it calls
    // here.
    if (newText == m_text) {
        return;
    }
    SPosition at = takeStartPosition();
    m_text = newText;
    CStopLayer* layer = nullptr;
    for (const std::int32_t code : codesOf(m_text)) {
        CStopLayer* glyph = glyphFor(code);
        if (glyph == nullptr) {
            continue;
        }
        layer = ensureStopLayer();
        if (!placeAnchor(*layer, at.x, at.y)) {
            continue;
        }
        walkGlyph(*layer, *glyph, at, false);
        if (m_vertical) {
            // The gap is added to the running position, so it shows up in the next letter's first
            // step: at x 200 with a spacing of 5, a first step of 3 ends at 208. A vertical font
            // runs towards smaller y.
            at.y -= m_spacing;
        } else {
            at.x += m_spacing;
        }
    }
    layer = getFirstStopLayer();
    if (layer != nullptr) {
        // Spacing lengthens the step between two letters, so the steps are normalised again when
        // there is some.
        if (m_spacing != 0) {
            CStitchIterator(layer).normalise(kGlyphStepLimit, true);
        }
        CStitchIterator(layer).markTrims(true);
    }
    dropUnusedGlyphs();
    applyStoredTransformation();
}

void CLetteringDesign::layOutLineAgain()
{
    // A copy is needed, since clearing m_text would take the characters away before setText reads
    // them.
    const std::string former = m_text;
    m_text.clear();
    setText(former.c_str());
}

void CLetteringDesign::setArc(std::int32_t mode, double curvature)
{
    m_mode = mode;
    m_curvature = curvature;
    if (curvature == 0.0) {
        layOutLineAgain();
        return;
    }
    if (m_text.empty()) {
        return;
    }
    // layOutArc does not apply the stored transformation itself, so that follows here.
    layOutArc(curvature, m_vertical);
    applyStoredTransformation();
}

void CLetteringDesign::setSpacing(std::int32_t spacing)
{
    if (spacing == m_spacing) {
        return;
    }
    m_spacing = spacing;
    // In a mode other than 0 and 1 the value is just kept for a later layout.
    if (m_mode == 0) {
        layOutLineAgain();
    } else if (m_mode == 1) {
        setArc(1, m_curvature);
    }
}

void CLetteringDesign::layOutArcHorizontal(double curvature)
{
    layOutArc(curvature, false);
}

void CLetteringDesign::layOutArcVertical(double curvature)
{
    layOutArc(curvature, true);
}

// Sets the letters along a circle. The first one stands upright; each later one is copied, turned
// by the angle of its middle on the circle and appended, and at the end the whole text is tilted
// back by half the last angle. A curvature of 0 goes back to the straight line, and the sign
// chooses the direction of the turn.
void CLetteringDesign::layOutArc(double curvature, bool vertical)
{
    m_mode = 1;
    m_curvature = curvature;
    if (curvature == 0.0) {
        layOutLineAgain();
        return;
    }
    if (m_text.empty()) {
        return;
    }
    SPosition at = takeStartPosition();
    const bool upward = curvature > 0.0;
    const double radius = arcRadius(curvature);
    const double circumference = 2.0 * std::numbers::pi * radius;
    std::int32_t arcPosition = 0;
    double previousAngle = 0.0;
    const std::int32_t spacing = m_spacing;

    for (const std::int32_t code : codesOf(m_text)) {
        CStopLayer* glyph = glyphFor(code);
        if (glyph == nullptr) {
            continue;
        }
        CStopLayer* layer = ensureStopLayer();
        if (layer->getFirstPoint() == nullptr) {
            // The first letter stands upright at the anchor.
            if (!placeAnchor(*layer, at.x, at.y)) {
                continue;
            }
            const UEPI::CDesignExtent extent = stitchExtentOf(*glyph);
            // Half the first letter's length, which brings the arc position to its far edge.
            arcPosition =
                vertical ? (extent.getHeight() + spacing) / 2 : (spacing - extent.getLeft() + extent.getRight()) / 2;
            walkGlyph(*layer, *glyph, at, true);
            continue;
        }
        // The copy is shifted and turned while the glyph stays upright, as the same letter may
        // come again.
        CStopLayer* letter = glyph->copy();
        if (letter == nullptr) {
            continue;
        }
        const UEPI::CDesignExtent extent = stitchExtentOf(*letter);
        const std::int32_t advance =
            vertical ? (extent.getHeight() + spacing) / 2 : (spacing - extent.getLeft() + extent.getRight()) / 2;
        // Half the letter before the angle is taken and half after it, so the angle belongs to its
        // middle. With letters 40 wide and a spacing of 10 the half is 25: the first leaves 25,
        // the second is turned at 50 and leaves 75. At a radius of 1000 the position 50 means
        // about 2.86 degrees.
        arcPosition += advance;
        double angle = static_cast<double>(arcPosition * 360) / circumference;
        if (upward) {
            angle = -angle;
        }
        const double delta = std::fabs(previousAngle - angle);
        CStitchCoord* first = letter->getFirstPoint();
        double centreX = 0.0;
        double centreY = 0.0;
        if (vertical) {
            const double inner = 2.0 * std::numbers::pi * (radius - (extent.getRight() - extent.getLeft()));
            const auto shift =
                static_cast<std::int32_t>((circumference * delta / 360.0 - inner * delta / 360.0) * kVerticalArcShare);
            // walkGlyph uses steps alone, so raising the first point makes the first step down
            // longer and pushes the rest of the letter on by that amount.
            if (first != nullptr) {
                first->setPosition(first->getX(), first->getY() + static_cast<float>(shift + spacing));
            }
            centreX = (extent.getLeft() + extent.getRight()) / 2;
            centreY = (spacing + extent.getBottom() + extent.getTop()) / 2;
        } else {
            if (!upward) {
                // The inner circle is smaller by the letter's height, and the two arcs over the
                // same angle differ. With radius 1000, height 100 and an outer arc of 50, the
                // inner one is 45; 0.75 of the gap of 5 is 3.75, cut to a shift of 3.
                const double inner = 2.0 * std::numbers::pi * (radius - extent.getHeight());
                const auto shift = static_cast<std::int32_t>((circumference * delta / 360.0 - inner * delta / 360.0) *
                                                             kHorizontalArcShare);
                if (first != nullptr) {
                    first->setPosition(first->getX() - static_cast<float>(shift + spacing), first->getY());
                }
            } else if (spacing > 0 && first != nullptr) {
                // This direction needs no shift for the inner arc; the first step grows by the
                // spacing alone, and a negative spacing does not shorten it.
                first->setPosition(first->getX() - static_cast<float>(spacing), first->getY());
            }
            centreX = (spacing + extent.getLeft() + extent.getRight()) / 2;
            centreY = (extent.getBottom() + extent.getTop()) / 2;
        }
        UEPI::CDesignTransformation rotation;
        // Turned about the middle of its own box, including the spacing, so the letter keeps its
        // place in the row.
        rotation.rotate(angle, centreX, centreY);
        CStitchIterator(&letter->firstPointSlot()).transformPoints(rotation);
        CStitchIterator(&letter->firstPointSlot()).normalise(kGlyphStepLimit, true);
        previousAngle = angle;
        arcPosition += advance;
        walkGlyph(*layer, *letter, at, true);
        delete letter;
    }

    dropUnusedGlyphs();
    // The box kept from the former layout must go, as the tilt below turns about the middle of the
    // new one.
    invalidateExtents();
    UEPI::CDesignExtent extent;
    getExtent(extent, true);
    UEPI::CDesignTransformation tilt;
    // The first letter has angle 0 and the last previousAngle, so half of it back evens the text
    // out: with a last angle of -30 the tilt is 15, which leaves the ends at 15 and -15.
    tilt.rotate(-0.5 * previousAngle, (extent.getLeft() + extent.getRight()) / 2,
                (extent.getBottom() + extent.getTop()) / 2);
    applyToDesign(tilt);
    if (CStopLayer* layer = getFirstStopLayer(); layer != nullptr) {
        CStitchIterator(layer).markTrims(true);
    }
}

void CLetteringDesign::applyToDesign(const UEPI::CDesignTransformation& transformation)
{
    if (getFirstStopLayer() == nullptr) {
        invalidateExtents();
        return;
    }
    if (getOwner() != nullptr) {
        // Calls the base class by name: the override in this class would add the transformation to
        // the stored one a second time.
        CDesign::transform(transformation);
    } else {
        // Not placed yet: only the points move.
        CStitchIterator(getFirstStopLayer()).transformPoints(transformation);
    }
    invalidateExtents();
}

void CLetteringDesign::applyStoredTransformation()
{
    if (!isNoTransformation(m_transformation)) {
        // The design counted the scale when it was transformed; the new
        // points are only placed as the old ones were.
        UEPI::CDesignTransformation placement = m_transformation;
        // Changed on a local copy, so m_transformation keeps its scale.
        placement.sx = 1.0;
        placement.sy = 1.0;
        applyToDesign(placement);
    }
    // Needed even when nothing was applied, since the layout has just made new points.
    invalidateExtents();
}

}  // namespace UEPExp
