/*
 * Charts vector parameters as curves and one scalar parameter as a vertical line.
 * `setAuxiliaryState` builds the tracks and the line; their message handlers pass changes on
 * through the model's `notifyObservers`, and the drawer handed out by `bitmapProvider` calls
 * `drawChart`, which reads the parameter values afresh. The model holds one reference to each
 * track, the line and the drawer, while they point back to it without owning it. `dropContent`
 * therefore calls `forgetOwner` on each before releasing it.
 */
#include "UICSrc/CUICSrcModelTTACalibration.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegFont.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace UICSrc {

namespace {

constexpr const char* kCUICSrcModelTTACalibrationSource = "CUICSrcModelTTACalibration";
constexpr std::int32_t kLineNoTrackType = 697;
constexpr std::int32_t kPanelKind = 0;
constexpr std::size_t kLabelSize = 128;

const std::array<UIF::CUIFColor, 5> kTrackColours{
    UIF::CUIFColor(0, 0, 0, 0),   UIF::CUIFColor(255, 0, 0, 0),   UIF::CUIFColor(0, 0, 255, 0),
    UIF::CUIFColor(0, 200, 0, 0), UIF::CUIFColor(0, 130, 130, 0),
};

// The casts keep 16 bits, so coordinates have to lie within -32768 to 32767.
PegPoint pointAt(std::int32_t x, std::int32_t y)
{
    return PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

PegColor pegColour(UIF::CUIFColor colour)
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    colour.getRgb(red, green, blue);
    return pegRgb(red, green, blue);
}

// An id without a name gives an empty string, because a `std::string` must not be made from a null
// pointer.
std::string nameOf(std::int32_t id)
{
    const char* const name = PARI::CParamInfo::getName(id);
    return name != nullptr ? name : std::string();
}

// Gives back the reference to the old provider and holds one to the new; `releaseProvider` is the
// counterpart for the last one.
void replaceProvider(UIF::CUIFSimpleTextProvider*& provider, const std::string& text)
{
    if (provider != nullptr) {
        provider->release();
    }
    provider = new UIF::CUIFSimpleTextProvider(text.c_str(), true);
    provider->retain();
}

void releaseProvider(UIF::CUIFSimpleTextProvider*& provider)
{
    if (UIF::CUIFSimpleTextProvider* const held = std::exchange(provider, nullptr)) {
        held->release();
    }
}

}  // namespace

// --- track ------------------------------------------------------------------

CUICSrcModelTTACalibration::CTrack::CTrack(CUICSrcModelTTACalibration* owner, std::int32_t id, UIF::CUIFColor colour)
    : m_owner(owner), m_id(id), m_name(nameOf(id)), m_colour(colour)
{
    setListening(id, true);
}

CUICSrcModelTTACalibration::CTrack::~CTrack()
{
    releaseProvider(m_textProvider);
}

void CUICSrcModelTTACalibration::CTrack::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    // A disabled track stays silent even if a message still reaches it. The id is narrowed to 16
    // bits for the comparison.
    if (m_enabled && m_owner != nullptr && message.getParameter() &&
        message.getParameter()->getId() == static_cast<std::uint16_t>(m_id)) {
        m_owner->notifyObservers();
    }
}

UIF::IUIFTextProvider* CUICSrcModelTTACalibration::CTrack::textProvider()
{
    // Made on first use and then kept, so repeated calls answer the same provider until the
    // destructor releases it.
    if (m_textProvider == nullptr) {
        replaceProvider(m_textProvider, m_name);
    }
    return m_textProvider;
}

void CUICSrcModelTTACalibration::CTrack::setTrackEnabled(bool enabled)
{
    // `drawChart` reads this flag too: a disabled track gets neither a curve nor a label row.
    m_enabled = enabled;
    setListening(m_id, enabled);
}

// Long vectors are widened to double so that the chart handles one type. An unset parameter or a
// value of another type gives an empty vector, which `drawChart` skips.
std::vector<double> CUICSrcModelTTACalibration::CTrack::values() const
{
    const PARI::CParameterRef parameter = PARI::getParameter(m_id);
    if (!PARI::isParameterValueSet(parameter)) {
        return {};
    }
    const PARI::CVariant* const value = parameter->getValue();
    if (value->isDoubleVector()) {
        return value->getDoubleVector();
    }
    if (value->isLongVector()) {
        const PARI::CVariant::LongVector& longs = value->getLongVector();
        return std::vector<double>(longs.begin(), longs.end());
    }
    return {};
}

// --- line -------------------------------------------------------------------

CUICSrcModelTTACalibration::CLine::CLine(CUICSrcModelTTACalibration* owner, std::int32_t id, UIF::CUIFColor colour)
    : m_owner(owner), m_id(id), m_name(nameOf(id)), m_colour(colour)
{
    setListening(id, true);
}

CUICSrcModelTTACalibration::CLine::~CLine()
{
    releaseProvider(m_textProvider);
}

void CUICSrcModelTTACalibration::CLine::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    if (m_enabled && m_owner != nullptr && message.getParameter() &&
        message.getParameter()->getId() == static_cast<std::uint16_t>(m_id)) {
        m_owner->notifyObservers();
    }
}

void CUICSrcModelTTACalibration::CLine::onMsgTTAStepperStateChanged(const TTAI::CMsgTTAStepperStateChanged& /*message*/)
{
    // The text comes from the latest stored state, not from the message passed in, and is 0 when
    // there is none.
    const MSGI::CMsgRef latest = TTAI::CMsgTTAStepperStateChanged::getLatest();
    const TTAI::CMsgTTAStepperStateChanged* const state = TTAI::CMsgTTAStepperStateChanged::asState(latest);
    // A 32-bit number takes at most 11 characters with its sign, so 16 bytes hold it and the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", state != nullptr ? static_cast<int>(state->getTensionState()) : 0);
    m_positionText = text;
    if (m_owner != nullptr) {
        m_owner->notifyObservers();
    }
}

UIF::IUIFTextProvider* CUICSrcModelTTACalibration::CLine::textProvider()
{
    if (m_textProvider == nullptr) {
        replaceProvider(m_textProvider, m_name);
    }
    return m_textProvider;
}

// Accepts a float or a long. On false the caller's `value` is left untouched.
bool CUICSrcModelTTACalibration::CLine::value(double& value) const
{
    const PARI::CParameterRef parameter = PARI::getParameter(m_id);
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    const PARI::CVariant* const held = parameter->getValue();
    if (held->isFloat()) {
        value = held->getFloat();
        return true;
    }
    if (held->isLong()) {
        value = held->getLong();
        return true;
    }
    return false;
}

// --- drawer -----------------------------------------------------------------

void CUICSrcModelTTACalibration::CDrawer::drawWithoutBitmap(PegThing* widget)
{
    // The cast gives null for a null widget or one that is no `CUIFWidget`; other widget kinds
    // than 0 draw nothing.
    auto* const panel = dynamic_cast<UIF::CUIFWidget*>(widget);
    if (m_owner == nullptr || panel == nullptr || panel->widgetKind() != kPanelKind) {
        return;
    }
    m_owner->drawChart(panel->getRect());
}

// --- model ------------------------------------------------------------------

CUICSrcModelTTACalibration::~CUICSrcModelTTACalibration()
{
    dropContent();
}

UIF::CUIFColor CUICSrcModelTTACalibration::trackColour(std::size_t position)
{
    // The colours repeat after five: position 5 gets the colour of position 0.
    return kTrackColours[position % kTrackColours.size()];
}

bool CUICSrcModelTTACalibration::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUICSrcModelTTACalibration::terminate()
{
    dropContent();
    // May delete the object: the last step.
    m_reference.give(*this);
}

// Runs from `terminate` and again from the destructor; the exchanged pointers and `m_built` turn
// the second run into a no-op. Another holder may keep a released object alive, so `forgetOwner`
// has to come before `release`.
void CUICSrcModelTTACalibration::dropContent()
{
    // A drawer asked for before the first draw goes as well.
    if (CDrawer* const drawer = std::exchange(m_drawer, nullptr)) {
        drawer->forgetOwner();
        drawer->release();
    }
    if (!m_built) {
        return;
    }
    m_built = false;
    for (CTrack* track : m_tracks) {
        track->forgetOwner();
        track->release();
    }
    m_tracks.clear();
    if (CLine* const line = std::exchange(m_line, nullptr)) {
        line->forgetOwner();
        line->release();
    }
}

void CUICSrcModelTTACalibration::setAuxiliaryState(UIF::CUIFWidget* /*widget*/)
{
    buildContent();
}

bool CUICSrcModelTTACalibration::buildContent()
{
    if (m_built) {
        return true;
    }
    for (const std::int32_t id : {kFactoryTrackId, kServiceTrackId}) {
        const std::uint32_t type = PARI::CParamInfo::getType(id);
        // A parameter that is no vector fails the check and is left out, while the other one is
        // still shown.
        if (!VXK_CHECK(type == PARI::kVarLongVector || type == PARI::kVarDoubleVector,
                       kCUICSrcModelTTACalibrationSource, kLineNoTrackType)) {
            continue;
        }
        // The colour follows the place in the list, not the id: if the first parameter was left
        // out, the second gets position 0's colour.
        auto* track = new CTrack(this, id, trackColour(m_tracks.size()));
        track->retain();
        m_tracks.push_back(track);
    }
    m_line = new CLine(this, kThreadTensionId, UIF::CUIFColor(0, 0, 255, 0));
    m_line->retain();
    // Set even when a track was left out, so the type check is not repeated until `dropContent`
    // clears the flag.
    m_built = true;
    return true;
}

UIF::IUIFBitmapProvider* CUICSrcModelTTACalibration::bitmapProvider()
{
    if (m_drawer == nullptr) {
        m_drawer = new CDrawer(this);
        m_drawer->retain();
    }
    return m_drawer;
}

UIF::CUIFPresentationModel* CUICSrcModelTTACalibration::itemModel(float index)
{
    // Negative indexes are turned away before the cast, since a float of -1 or less has no defined
    // `size_t` value. A fraction is cut: 1.7 picks track 1.
    if (index < 0.0f) {
        return nullptr;
    }
    return track(static_cast<std::size_t>(index));
}

// The value is the index of a track to toggle and is not stored: 1 switches the second track on or
// off. Observers are notified even when no track was toggled.
void CUICSrcModelTTACalibration::setValue(float value)
{
    if (value >= 0.0f) {
        if (CTrack* const chosen = track(static_cast<std::size_t>(value))) {
            chosen->setTrackEnabled(!chosen->trackEnabled());
        }
    }
    notifyObservers();
}

// Works in two passes: the first finds one value range over the enabled tracks, the second draws
// them, so all curves share a scale. `values` is indexed like `m_tracks`, with empty entries for
// disabled tracks.
void CUICSrcModelTTACalibration::drawChart(const PegRect& rect)
{
    L32Screen* const screen = PegThing::screen();
    if (screen == nullptr) {
        return;
    }
    const PegFont& font = PegFont::builtin13();
    const std::int32_t textHeight = font.getHeight();
    // The range starts at 0 to 1 and can only widen, so `span` is at least 1 and can be divided
    // by. Values from 0.2 to 0.8 keep 0 to 1; values from -2 to 5 give -2 to 5.
    double low = 0.0;
    double high = 1.0;
    std::vector<std::vector<double>> values(m_tracks.size());
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        if (!m_tracks[i]->trackEnabled()) {
            continue;
        }
        values[i] = m_tracks[i]->values();
        // One point makes no line and so does not affect the scale; for an empty vector the
        // iterators below could not be dereferenced.
        if (values[i].size() >= 2) {
            const auto [smallest, largest] = std::minmax_element(values[i].begin(), values[i].end());
            low = std::min(low, *smallest);
            high = std::max(high, *largest);
        }
    }
    const std::int32_t left = rect.left + kMargin;
    const std::int32_t right = rect.right - kMargin;
    const std::int32_t bottom = rect.bottom - kMargin;
    const std::int32_t top = rect.top + kTopRoom;
    const double span = high - low;
    std::int32_t label = 0;
    char text[kLabelSize];
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const CTrack& track = *m_tracks[i];
        if (!track.trackEnabled()) {
            continue;
        }
        // Counted before the point check, so an enabled track with too few points leaves its row
        // blank and the labels below keep their places.
        const std::int32_t labelIndex = label++;
        const std::vector<double>& points = values[i];
        if (points.size() < 2) {
            continue;
        }
        const PegColor colour = pegColour(track.colour());
        // At least 1 after the size check, so the division for `x` is defined.
        const auto steps = static_cast<std::int32_t>(points.size() - 1);
        std::int32_t lastX = 0;
        std::int32_t lastY = 0;
        for (std::size_t p = 0; p < points.size(); ++p) {
            // Multiplying before dividing keeps the integer steps even: with left 10, right 110
            // and five points, points 0, 1 and 4 land on 10, 35 and 110. `std::clamp` requires
            // that left is not greater than right.
            const std::int32_t x =
                std::clamp(left + static_cast<std::int32_t>(p) * (right - left) / steps, left, right);
            // Screen y grows downwards, so `low` lands on `bottom` and `high` on `top`. With a
            // range of 0 to 1, bottom 200 and top 40, the value 0.25 gives 160.
            const auto y = static_cast<std::int32_t>(bottom - (points[p] - low) * (bottom - top) / span);
            if (p > 0) {
                screen->line(lastX, lastY, x, y, colour);
            }
            lastX = x;
            lastY = y;
        }
        // The numbers are the shared range of the chart, not the track's own smallest and largest
        // value. `snprintf` cuts a long name to fit the buffer.
        std::snprintf(text, sizeof(text), "%s (%.1f..%.1f)", track.name().c_str(), low, high);
        screen->text(pointAt(rect.left + kLabelInset, rect.top + kLabelInset + labelIndex * textHeight), text, font,
                     colour);
    }
    if (m_line != nullptr && m_line->lineEnabled()) {
        const std::int32_t labelIndex = label++;
        double position = 0.0;
        // Without a float or long value neither the line nor its label is drawn.
        if (m_line->value(position)) {
            const PegColor colour = pegColour(m_line->colour());
            // The value counts as a fraction of the chart's width: between left 10 and right 110,
            // 0.5 gives 60.
            const auto x = static_cast<std::int32_t>(left + position * (right - left));
            screen->line(x, top, x, bottom, colour);
            std::snprintf(text, sizeof(text), "%s (%s)", "TTA-Pos:", m_line->positionText().c_str());
            screen->text(pointAt(rect.left + kLabelInset, rect.top + kLabelInset + labelIndex * textHeight), text, font,
                         colour);
        }
    }
}

}  // namespace UICSrc
