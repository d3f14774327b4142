/*
 * Recolours the thread colours of an embroidery design by turning a hue wheel and shifting a
 * brightness, and paints the wheel. The begin action saves the layers' colours and opens a pending
 * command; after that each change of angle or brightness recomputes the colours from the saved
 * ones. The apply action gives the command to the design, the cancel action takes angle and
 * brightness back to 0. Begin has to come first, because the recomputing works only on what it
 * saved. The painting shows either a knob picture on a circle or a hue ring that is kept until the
 * angle changes.
 */
#include "UICEby/CUICEbyColorWheel.h"

#include "UICEby/CCmdChangeColorWheel.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyThreadBrand.h"
#include "UICEby/IUIEbyDesignCB.h"

#include "OSSI/Assert.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IThreadData.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace UICEby {

namespace {

// Holds one reference, taken in processWheel and given back in destroyProcessWheel.
CUICEbyColorWheel* s_wheel = nullptr;

// Hue, lightness and saturation all run from 0 to 252 here, not in degrees or percent. 252 divides
// evenly by 6, so red, green and blue sit exactly at 0, 84 and 168.
constexpr std::int32_t kScale = 252;
constexpr std::int32_t kHalf = 126;
constexpr std::int32_t kSixth = 42;
constexpr std::int32_t kThird = 84;
constexpr std::int32_t kTwoThirds = 168;
// The widget state whose picture is the knob.
constexpr std::int32_t kKnobState = 8;

// The hue ring's colours: entry i is hue i at full saturation and middle
// lightness; made on the first drawing, for the whole process.
std::array<PegColor, 360>& hueTable()
{
    // The index is a hue on the 252 scale, not a degree. Entries from 252 up wrap round and repeat
    // the colours from entry 0.
    static std::array<PegColor, 360> table = [] {
        std::array<PegColor, 360> made{};
        for (std::int32_t i = 0; i < 360; ++i) {
            made[static_cast<std::size_t>(i)] = CUICEbyColorWheel::toRgb({i, 128, kScale});
        }
        return made;
    }();
    return table;
}

// Brings an angle into one turn by whole turns: -30 becomes 330, 725 becomes 5. The value must be
// finite, as an infinity would never leave the loop; setValue turns such values away.
float normalised(float angle)
{
    while (angle >= 360.0f) {
        angle -= 360.0f;
    }
    while (angle < 0.0f) {
        angle += 360.0f;
    }
    return angle;
}

// One colour channel for a hue: it climbs from n1 to n2 over the first sixth, stays at n2 up to
// the half, falls back by two thirds and rests at n1. With n1 0, n2 252 and hue 21 the result is
// 126. The hue is wrapped only once, so it may lie at most one turn outside the scale.
std::int32_t level(std::int32_t n1, std::int32_t n2, std::int32_t hue)
{
    if (hue < 0) {
        hue += kScale;
    }
    if (hue > kScale) {
        hue -= kScale;
    }
    if (hue < kSixth) {
        // Adding half the divisor before dividing rounds to the nearest step instead of cutting
        // off.
        return n1 + ((n2 - n1) * hue + kSixth / 2) / kSixth;
    }
    if (hue < kHalf) {
        return n2;
    }
    if (hue < kTwoThirds) {
        return n1 + ((n2 - n1) * (kTwoThirds - hue) + kSixth / 2) / kSixth;
    }
    return n1;
}

std::int32_t roundedAwayFromZero(double value)
{
    return static_cast<std::int32_t>(value < 0.0 ? std::ceil(value - 0.5) : std::floor(value + 0.5));
}

}  // namespace

// ---- colour arithmetic

CUICEbyColorWheel::SHls CUICEbyColorWheel::toHls(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    // Takes channels from 0 to 255. Pure red gives hue 0, lightness 126, saturation 252; pure
    // green gives hue 84.
    const std::int32_t most = std::max({red, green, blue});
    const std::int32_t least = std::min({red, green, blue});
    SHls colour{};
    colour.lightness = ((most + least) * kScale + 255) / 510;
    // A grey has no hue and would divide by a zero delta below. The hue 168 is only a filler,
    // since toRgb ignores the hue when the saturation is 0.
    if (most == least) {
        colour.saturation = 0;
        colour.hue = kTwoThirds;
        return colour;
    }
    const std::int32_t sum = most + least;
    const std::int32_t delta = most - least;
    // The divisor is the largest delta possible at this lightness, so a full colour reaches 252 in
    // both halves. It can't be 0: black and white have already returned as greys.
    if (colour.lightness <= kHalf) {
        colour.saturation = (delta * kScale + sum / 2) / sum;
    } else {
        colour.saturation = (delta * kScale + (510 - sum) / 2) / (510 - sum);
    }
    // How far each channel lies below the strongest one, in parts of a sixth of the scale; the
    // strongest itself gets 0.
    const std::int32_t rd = ((most - red) * kSixth + delta / 2) / delta;
    const std::int32_t gd = ((most - green) * kSixth + delta / 2) / delta;
    const std::int32_t bd = ((most - blue) * kSixth + delta / 2) / delta;
    if (red == most) {
        colour.hue = bd - gd;
    } else if (green == most) {
        colour.hue = kThird + rd - bd;
    } else {
        colour.hue = kTwoThirds + gd - rd;
    }
    // Reds leaning to blue come out negative: 255, 0, 128 gives 21 - 42 = -21, which becomes 231.
    if (colour.hue < 0) {
        colour.hue += kScale;
    }
    if (colour.hue > kScale) {
        colour.hue -= kScale;
    }
    return colour;
}

// Packs the result as 0xRRGGBB. Hue 0, lightness 126, saturation 252 gives n2 252 and n1 0, so
// 0xFF0000. The hue may be up to two thirds of a turn past the scale, because level wraps once
// after a third is added.
std::uint32_t CUICEbyColorWheel::toRgb(const SHls& colour)
{
    std::int32_t red = 0;
    std::int32_t green = 0;
    std::int32_t blue = 0;
    const std::int32_t l = colour.lightness;
    const std::int32_t s = colour.saturation;
    if (s == 0) {
        red = green = blue = l * 255 / kScale;
    } else {
        const std::int32_t n2 = l > kHalf ? l + s - (l * s + kHalf) / kScale : (l * (kScale + s) + kHalf) / kScale;
        const std::int32_t n1 = 2 * l - n2;
        red = (level(n1, n2, colour.hue + kThird) * 255 + kHalf) / kScale;
        green = (level(n1, n2, colour.hue) * 255 + kHalf) / kScale;
        blue = (level(n1, n2, colour.hue - kThird) * 255 + kHalf) / kScale;
    }
    const auto channel = [](std::int32_t value) { return static_cast<std::uint32_t>(std::clamp(value, 0, 255)); };
    return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

// ---- the wheel

CUICEbyColorWheel::CUICEbyColorWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand)
    : m_design(design), m_brand(brand)
{
    // The later code still tests both pointers for null before it uses them.
    VXK_CHECK(design != nullptr, kSource, 1);
    VXK_CHECK(brand != nullptr, kSource, 2);
}

CUICEbyColorWheel::~CUICEbyColorWheel()
{
    UIF::replaceHeld(m_drawer, static_cast<CDrawer*>(nullptr));
    if (m_brightness != nullptr) {
        // The observer goes before the reference: a model still held elsewhere would otherwise
        // call a wheel that is gone.
        m_brightness->removeObserver(this);
        UIF::replaceHeld(m_brightness, static_cast<UIF::CUIFDefaultValueModel*>(nullptr));
    }
    releaseRing();
    // Still set when a begin was not followed by an apply; apply takes the command out of this
    // member.
    delete m_pending;
}

// With the pointer cleared, the next drawing acquires a ring and fills it anew.
void CUICEbyColorWheel::releaseRing()
{
    m_pool.giveBack(m_ring);
    m_ring = nullptr;
}

UIF::IUIFBitmapProvider* CUICEbyColorWheel::bitmapProvider()
{
    if (m_drawer == nullptr) {
        UIF::replaceHeld(m_drawer, new CDrawer(this));
    }
    return m_drawer;
}

UIF::CUIFDefaultValueModel* CUICEbyColorWheel::getModelBrightness()
{
    if (m_brightness == nullptr) {
        auto* const brightness = new UIF::CUIFDefaultValueModel;
        brightness->setMinimum(-kBrightnessLimit);
        brightness->setMaximum(kBrightnessLimit);
        brightness->setDefaultValue(0.0f);
        brightness->setValue(0.0f);
        UIF::replaceHeld(m_brightness, brightness);
        // Added after the limits and the first value are set, so the set-up doesn't reach
        // modelChanged.
        m_brightness->addObserver(this);
    }
    return m_brightness;
}

// The new action is returned without a reference taken here. A code that runAction doesn't know
// makes an action that does nothing.
CUICEbyColorWheel::CAction* CUICEbyColorWheel::createAction(std::int32_t code)
{
    return new CAction(this, code);
}

void CUICEbyColorWheel::setValue(float value)
{
    if (!std::isfinite(value) || value == m_angle) {
        return;
    }
    // The ring's pixels were coloured for the old angle.
    releaseRing();
    m_angle = normalised(value);
    updateColours();
    notifyObservers();
}

// The brightness model's call. The ring stays, since brightness plays no part in its pixels.
void CUICEbyColorWheel::modelChanged()
{
    updateColours();
}

void CUICEbyColorWheel::runAction(std::int32_t code)
{
    switch (code) {
    case kBegin:
        begin();
        break;
    case kApply:
        apply();
        break;
    case kCancel:
        cancel();
        break;
    default:
        break;
    }
}

void CUICEbyColorWheel::begin()
{
    // Set directly and not through setValue, which would recompute the layers from the colours
    // saved by an earlier begin.
    m_angle = 0.0f;
    releaseRing();
    m_lastBrightness = 0.0f;
    if (m_design != nullptr) {
        // A cancel leaves its command here, so an older one may still be waiting.
        delete m_pending;
        m_pending = new CCmdChangeColorWheel(m_design);
        m_saved.clear();
        const std::int32_t count = m_design->getStopLayerCount();
        for (std::int32_t i = 0; i < count; ++i) {
            UEPI::IStopLayer* const layer = m_design->getStopLayer(i);
            UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
            if (thread == nullptr) {
                continue;
            }
            m_pending->addStopLayer(layer);
            m_saved.push_back((static_cast<std::uint32_t>(thread->getRed()) << 16) |
                              (static_cast<std::uint32_t>(thread->getGreen()) << 8) | thread->getBlue());
        }
    }
    // Comes after the saving, because the change can call modelChanged, which then has to find the
    // new saved colours.
    getModelBrightness()->setValue(0.0f);
    notifyObservers();
}

void CUICEbyColorWheel::apply()
{
    // The mapping runs before the capture, so the command records the colours as they stand after
    // it. It also runs when no command is pending.
    if (m_brand != nullptr && m_brand->threadList() != nullptr) {
        m_brand->threadList()->mapAllStopLayers();
    }
    if (m_pending == nullptr || m_design == nullptr) {
        return;
    }
    const std::int32_t count = m_design->getStopLayerCount();
    for (std::int32_t i = 0; i < count; ++i) {
        if (UEPI::IStopLayer* const layer = m_design->getStopLayer(i)) {
            m_pending->captureNewColor(layer);
        }
    }
    CCmdChangeColorWheel* const command = m_pending;
    // Cleared before the command is passed on, so neither the destructor nor the next begin
    // deletes it a second time.
    m_pending = nullptr;
    // An angle and brightness back at 0 count as no change, and the design gets no command.
    if (m_angle != 0.0f || m_lastBrightness != 0.0f) {
        m_design->executeCommand(command);
    } else {
        delete command;
    }
}

void CUICEbyColorWheel::cancel()
{
    m_lastBrightness = 0.0f;
    // The angle goes back first, with the old brightness still applied; the brightness model's
    // change then recomputes the layers once more.
    setValue(0.0f);
    getModelBrightness()->setValue(0.0f);
    if (m_brand != nullptr && m_brand->threadList() != nullptr) {
        m_brand->threadList()->mapAllStopLayers();
    }
}

// Starts from the saved colours on every call, never from the present ones, so rounding doesn't
// pile up while the wheel turns.
void CUICEbyColorWheel::updateColours()
{
    if (m_design == nullptr) {
        return;
    }
    std::int32_t first = 0;
    std::int32_t last = static_cast<std::int32_t>(m_saved.size()) - 1;
    const std::int32_t selected = m_design->getSelectedDesignIndex();
    // With several designs and one selected, only that design's layers change. If designs start at
    // layers 0 and 3 and the first is selected, the range is 0 to 2. When the next start gives no
    // usable end, the range runs to the last saved colour.
    if (m_design->getDesignCount() >= 2 && selected >= 0) {
        first = m_design->getFirstStopLayerOfDesign(selected);
        const std::int32_t next = m_design->getFirstStopLayerOfDesign(selected + 1) - 1;
        if (next >= first) {
            last = next;
        }
    }
    const float brightness = m_brightness != nullptr ? m_brightness->value() : 0.0f;
    // Kept for apply, which decides by it whether anything changed.
    m_lastBrightness = brightness;
    for (std::int32_t i = std::max(first, 0); i <= last && i < static_cast<std::int32_t>(m_saved.size()); ++i) {
        UEPI::IStopLayer* const layer = m_design->getStopLayer(i);
        UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
        if (thread == nullptr) {
            continue;
        }
        const std::uint32_t saved = m_saved[static_cast<std::size_t>(i)];
        const SHls hls =
            toHls(static_cast<std::int32_t>((saved >> 16) & 0xFFU), static_cast<std::int32_t>((saved >> 8) & 0xFFU),
                  static_cast<std::int32_t>(saved & 0xFFU));
        // The angle is taken off the hue in degrees: green, hue 84, is 120 degrees; a wheel at 30
        // leaves 90, which goes back as hue 63.
        const auto degrees =
            static_cast<std::int32_t>(normalised(static_cast<float>(hls.hue * 360 / kScale) - m_angle));
        // Brightness moves the lightness by a share of the way to white or to black. Lightness 100
        // becomes 176 at 0.5 and 50 at -0.5, so values from -1 to 1 stay within 0 to 252.
        const std::int32_t base = brightness > 0.0f ? kScale - hls.lightness : hls.lightness;
        const auto lightness = static_cast<std::uint8_t>(
            hls.lightness + static_cast<std::int32_t>(std::trunc(static_cast<float>(base) * brightness)));
        const std::uint32_t colour = toRgb({degrees * kScale / 360, lightness, hls.saturation});
        thread->setBlue(static_cast<std::uint8_t>(colour & 0xFFU));
        thread->setGreen(static_cast<std::uint8_t>((colour >> 8) & 0xFFU));
        thread->setRed(static_cast<std::uint8_t>((colour >> 16) & 0xFFU));
    }
    // Told once after the loop, when all the layers have their new colours.
    m_design->designChanged(false, IUIEbyDesignCB::kReasonStopLayerColour);
}

void CUICEbyColorWheel::draw(PegThing* widget)
{
    auto* const shown = UIF::CUIFWidget::asWidget(widget);
    if (shown == nullptr) {
        return;
    }
    const PegRect client = widget->getClientRect();
    // The client rectangle includes its right and bottom edges, hence the 1.
    const std::int32_t width = client.right - client.left + 1;
    const std::int32_t height = client.bottom - client.top + 1;
    std::int32_t radius = std::min(width, height) / 2;
    UIF::CUIFVisualAspect* const knobAspect = shown->findVisualAspect(kKnobState);
    UIF::CUIFBitmapDescriptor* const knobPicture = knobAspect != nullptr ? knobAspect->findForegroundBitmap() : nullptr;
    const PegBitmap* const knob =
        knobPicture != nullptr && knobPicture->provider() != nullptr ? knobPicture->provider()->bitmap() : nullptr;
    if (knob != nullptr) {
        // Pulls the circle in so that the knob, centred on it, doesn't stick out at the sides.
        radius -= knob->width / 2;
    }
    if (knob == nullptr && m_ring == nullptr) {
        m_ring = m_pool.acquire(widget);
        const auto inner = static_cast<std::int32_t>(shown->userValue());
        const std::array<PegColor, 360>& hues = hueTable();
        if (m_ring != nullptr && inner < radius) {
            PegBitmap& ring = m_ring->bitmap();
            const std::int32_t cx = width / 2;
            const std::int32_t cy = height / 2;
            const float angle = m_angle;
            const auto plot = [&ring, &hues](std::int32_t x, std::int32_t y, float degrees) {
                if (x < 0 || y < 0 || x >= ring.width || y >= ring.height) {
                    return;
                }
                // 0.7 is 252 / 360, degrees to table index: 180 degrees picks entry 126.
                const auto entry = static_cast<std::size_t>(degrees * 0.7f);
                ring.pixels[static_cast<std::size_t>(y) * ring.width + static_cast<std::size_t>(x)] =
                    hues[std::min<std::size_t>(entry, hues.size() - 1)];
            };
            const std::int32_t outer2 = radius * radius;
            const std::int32_t inner2 = inner * inner;
            // Works out one quarter of the ring and turns each point by 90 degrees three times, so
            // four pixels share one arctangent.
            for (std::int32_t v = 0; v < radius; ++v) {
                for (std::int32_t i = 0; i < radius; ++i) {
                    const std::int32_t d2 = v * v + i * i;
                    if (d2 < inner2 || d2 > outer2) {
                        continue;
                    }
                    // The screen's y grows downwards, so the angle runs clockwise from the
                    // right-hand side.
                    float b = normalised(static_cast<float>(std::atan2(i, v) * 57.295776) - angle);
                    plot(cx + v, cy + i, b);
                    const auto quarter = [&b] {
                        b += 90.0f;
                        if (b >= 360.0f) {
                            b -= 360.0f;
                        }
                    };
                    quarter();
                    plot(cx - i, cy + v, b);
                    quarter();
                    plot(cx - v, cy - i, b);
                    quarter();
                    plot(cx + i, cy - v, b);
                }
            }
        }
    }
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr) {
        return;
    }
    if (knob != nullptr) {
        const double theta = static_cast<double>(m_angle) * 3.1415927 / 180.0;
        const std::int32_t rx = roundedAwayFromZero(std::cos(theta) * radius);
        const std::int32_t ry = roundedAwayFromZero(std::sin(theta) * radius);
        // Half the knob's size is taken off to put its centre, not its corner, on the circle. At
        // 90 degrees the knob is straight below the middle.
        const PegPoint at{static_cast<std::int16_t>(rx + (client.left + client.right) / 2 - knob->width / 2),
                          static_cast<std::int16_t>(ry + (client.top + client.bottom) / 2 - knob->height / 2)};
        screen->bitmap(at, *knob);
    } else if (m_ring != nullptr) {
        screen->bitmap(PegPoint{client.left, client.top}, m_ring->bitmap());
    }
}

// Design and brand count only on the call that makes the wheel; later calls return the existing
// one and ignore them.
CUICEbyColorWheel* CUICEbyColorWheel::processWheel(CUICEbyCombinedDesign* design, CUICEbyThreadBrand* brand)
{
    if (s_wheel == nullptr) {
        s_wheel = new CUICEbyColorWheel(design, brand);
        s_wheel->retain();
    }
    return s_wheel;
}

void CUICEbyColorWheel::destroyProcessWheel()
{
    CUICEbyColorWheel* const wheel = s_wheel;
    // Cleared before the release, so code that runs during it can't pick up the dying wheel.
    s_wheel = nullptr;
    if (wheel != nullptr) {
        wheel->release();
    }
}

// ---- the actions and the drawer

void CUICEbyColorWheel::CAction::execute(UIF::CUIFWidget* /*widget*/)
{
    if (m_wheel != nullptr) {
        m_wheel->runAction(m_code);
    }
}

// Holds a reference for the action's whole life, so the model can't go away under a drag.
CUICEbyColorWheel::CActionTurnWheel::CActionTurnWheel(UIF::CUIFValueModel* wheel) : m_wheel(wheel)
{
    if (m_wheel != nullptr) {
        m_wheel->retain();
    }
}

CUICEbyColorWheel::CActionTurnWheel::~CActionTurnWheel()
{
    if (m_wheel != nullptr) {
        m_wheel->release();
    }
}

void CUICEbyColorWheel::CActionTurnWheel::execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record)
{
    if (record.pressed == 0 || widget == nullptr || m_wheel == nullptr) {
        return;
    }
    const PegRect client = widget->getClientRect();
    const std::int32_t cx = (client.left + client.right) / 2;
    const std::int32_t cy = (client.top + client.bottom) / 2;
    // The y difference is flipped, so angles grow anticlockwise here, against the direction of the
    // wheel's own angle.
    const double now = std::atan2(cy - record.y, record.x - cx) * 180.0 / 3.14159265;
    const double before =
        std::atan2(cy - (record.y - record.moveY), (record.x - record.moveX) - cx) * 180.0 / 3.14159265;
    // Hence the minus: a drag from the right of the centre to straight below it goes from 0 to -90
    // and adds 90. A drag across the left side jumps by nearly a full turn, which the wheel's
    // normalising takes out again.
    m_wheel->setValue(m_wheel->value() - static_cast<float>(now - before));
}

void CUICEbyColorWheel::CDrawer::drawWithoutBitmap(PegThing* widget)
{
    if (m_wheel != nullptr) {
        m_wheel->draw(widget);
    }
}

}  // namespace UICEby
