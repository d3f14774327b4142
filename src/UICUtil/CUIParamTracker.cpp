/*
 * Turns "TR_" vector parameters into switchable tracks and draws the enabled ones as curves on one
 * shared scale. The constructor scans the parameter ids once and holds a reference to each track
 * it makes. Toggling a track notifies the observers, and so does a change of an enabled track's
 * parameter. Drawing comes in through the drawer, which calls `drawCurves`: it works out the
 * common range first, then reads each track's values again, since no samples are kept here. Tracks
 * and drawer point back to the tracker, so its destructor cuts those links before it releases
 * them.
 */
#include "UICUtil/CUIParamTracker.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParamInfo.h"
#include "PARI/CVariant.h"
#include "PARI/EVariantType.h"
#include "UICI/CUIParamValues.h"
#include "UIF/CUIFWidget.h"
#include "UIF/IUIFTextProvider.h"

#include "kit/L32Screen.h"
#include "kit/PegFont.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace UICUtil {

namespace {

constexpr std::string_view kTrackPrefix = "TR_";
constexpr int kPlainPanel = 0;

// By id modulo 5.
constexpr std::array<PegColor, 5> kColors{pegRgb(255, 0, 0), pegRgb(0, 0, 255), pegRgb(0, 0, 0), pegRgb(0, 200, 0),
                                          pegRgb(0, 130, 130)};

bool isTrackParameter(std::int32_t id)
{
    const std::uint32_t type = PARI::CParamInfo::getType(id);
    if (type != PARI::kVarLongVector && type != PARI::kVarDoubleVector) {
        return false;
    }
    // `substr` stops at the end of the name, so a name shorter than the prefix simply compares
    // unequal.
    return std::string_view(PARI::CParamInfo::getName(id)).substr(0, kTrackPrefix.size()) == kTrackPrefix;
}

// The font of the curve labels (also that of the service screens' tension curves).
const PegFont& labelFont()
{
    return PegFont::builtin13();
}

}  // namespace

// --- track -----------------------------------------------------------------

CUIParamTracker::CTrack::CTrack(CUIParamTracker* tracker, std::int32_t id)
    : m_id(id), m_color(colorOf(id)), m_name(PARI::CParamInfo::getName(id)), m_tracker(tracker)
{
}

CUIParamTracker::CTrack::~CTrack()
{
    // Only an enabled track is still listening; a disabled one has nothing to undo.
    if (m_enabled) {
        setListening(m_id, false);
    }
    if (m_text != nullptr) {
        m_text->release();
    }
}

UIF::IUIFTextProvider* CUIParamTracker::CTrack::textProvider()
{
    // Made on the first request and then handed out again each time; the track keeps its own
    // reference until its destructor.
    if (m_text == nullptr) {
        // The key table's names live as long as the program.
        m_text = new UIF::CUIFSimpleTextProvider(m_name, false);
        m_text->retain();
    }
    return m_text;
}

void CUIParamTracker::CTrack::toggle()
{
    // The flag and the listening change together. Observers are not told here: `setValue` does
    // that after the toggle.
    m_enabled = !m_enabled;
    setListening(m_id, m_enabled);
}

void CUIParamTracker::CTrack::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // Ignores a message that comes while the track is off, after `detach`, without a parameter, or
    // for another id.
    if (!m_enabled || m_tracker == nullptr || !parameter || parameter->getId() != m_id) {
        return;
    }
    m_tracker->notifyObservers();
}

// --- drawer ----------------------------------------------------------------

void CUIParamTracker::CDrawer::drawWithoutBitmap(PegThing* widget)
{
    // Null once the tracker has gone: a drawer that is still held elsewhere then draws nothing.
    if (m_tracker != nullptr) {
        m_tracker->drawCurves(widget);
    }
}

// --- tracker ---------------------------------------------------------------

CUIParamTracker::CUIParamTracker()
{
    // The upper bound is itself an id. A track's place in `m_tracks`, not its parameter id, is the
    // index that `itemModel` and `setValue` take.
    for (std::int32_t id = 0; id <= PARI::kParamIdMax; ++id) {
        if (isTrackParameter(id)) {
            auto* track = new CTrack(this, id);
            track->retain();
            m_tracks.push_back(track);
        }
    }
}

CUIParamTracker::~CUIParamTracker()
{
    // A list row may still hold a track a little longer: it stays valid
    // but no longer reaches the tracker.
    for (CTrack* track : m_tracks) {
        track->detach();
        track->release();
    }
    if (m_drawer != nullptr) {
        m_drawer->detach();
        m_drawer->release();
    }
}

UIF::CUIFPresentationModel* CUIParamTracker::itemModel(float index)
{
    // Tested before the cast, because converting a float of -1 or less to an unsigned type is
    // undefined. Index 2.7 gives track 2, while -0.5 gives none instead of track 0.
    if (index < 0.0f) {
        return nullptr;
    }
    const auto position = static_cast<std::size_t>(index);
    return position < m_tracks.size() ? m_tracks[position] : nullptr;
}

void CUIParamTracker::setValue(float index)
{
    if (index >= 0.0f) {
        const auto position = static_cast<std::size_t>(index);
        if (position < m_tracks.size()) {
            m_tracks[position]->toggle();
        }
    }
    notifyObservers();
}

UIF::IUIFBitmapProvider* CUIParamTracker::bitmapProvider()
{
    if (m_drawer == nullptr) {
        m_drawer = new CDrawer(this);
        m_drawer->retain();
    }
    return m_drawer;
}

PegColor CUIParamTracker::colorOf(std::int32_t id)
{
    // The remainder takes the sign of the id, so the second step brings it into 0 to 4: id 7 gives
    // 2, and id -3 gives -3, then 2.
    const std::int32_t slot = ((id % 5) + 5) % 5;
    return kColors[static_cast<std::size_t>(slot)];
}

bool CUIParamTracker::readValues(std::int32_t id, std::vector<double>& values)
{
    // Cleared first, so a false answer never leaves the previous track's samples in a vector the
    // caller uses again, as `commonRange` does.
    values.clear();
    const PARI::CVariant* const value = UICI::CUIParamValues::effective(PARI::getParameter(id));
    if (value == nullptr) {
        return false;
    }
    if (value->isDoubleVector()) {
        values = value->getDoubleVector();
        return true;
    }
    if (value->isLongVector()) {
        for (const std::int32_t element : value->getLongVector()) {
            values.push_back(static_cast<double>(element));
        }
        return true;
    }
    return false;
}

void CUIParamTracker::drawCurves(PegThing* widget)
{
    auto* const panel = dynamic_cast<UIF::CUIFWidget*>(widget);
    if (panel == nullptr || panel->widgetKind() != kPlainPanel) {
        return;
    }
    double low = 0.0;
    double high = 1.0;
    commonRange(low, high);
    int index = 0;
    for (const CTrack* track : m_tracks) {
        if (track->enabled()) {
            drawTrack(widget, *track, index, low, high);
            ++index;
        }
    }
}

void CUIParamTracker::commonRange(double& low, double& high) const
{
    // The range starts at 0 to 1 and only widens, so `high - low` is at least 1 and `drawTrack`
    // can divide by it. Tracks spanning -2 to 0.5 and 3 to 7 give -2 to 7.
    low = 0.0;
    high = 1.0;
    std::vector<double> values;
    for (const CTrack* track : m_tracks) {
        if (track->enabled() && readValues(track->id(), values) && values.size() >= 2) {
            const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
            low = std::min(low, *smallest);
            high = std::max(high, *largest);
        }
    }
}

std::string CUIParamTracker::labelText(const char* name, double low, double high)
{
    // The range in single precision, as the curves' labels always showed it.
    char label[160];
    // A long name is cut to fit the buffer and the text still ends properly. Name "TR_X" with 0
    // and 12.34 gives "TR_X (0.0..12.3)".
    std::snprintf(label, sizeof label, "%s (%.1f..%.1f)", name != nullptr ? name : "",
                  static_cast<double>(static_cast<float>(low)), static_cast<double>(static_cast<float>(high)));
    return label;
}

void CUIParamTracker::drawTrack(PegThing* widget, const CTrack& track, int index, double low, double high)
{
    std::vector<double> values;
    L32Screen* const screen = PegThing::screen();
    // The same minimum of two values as in `commonRange`; it also keeps the divisor of `xStep`
    // above zero.
    if (screen == nullptr || !readValues(track.id(), values) || values.size() < 2) {
        return;
    }
    const PegRect area = widget->getRect();
    const int x0 = area.left + kMarginSide;
    const int x1 = area.right - kMarginSide;
    const int yTop = area.top + kMarginTop;
    const int yBottom = area.bottom - kMarginBottom;
    const double xStep = static_cast<double>(x1 - x0) / static_cast<double>(values.size() - 1);
    // Screen y grows downwards, so values are subtracted from the bottom edge. With `yTop` 30,
    // `yBottom` 185 and a range of 0 to 10 the scale is 15.5, and value 4 lands at 185 - 62 = 123.
    const double yScale = static_cast<double>(yBottom - yTop) / (high - low);
    int previousX = 0;
    int previousY = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int x = std::clamp(static_cast<int>(x0 + static_cast<double>(i) * xStep), x0, x1);
        const int y = static_cast<int>(yBottom - (values[i] - low) * yScale);
        // The first value only sets the starting point, so n values give n - 1 lines.
        if (i > 0) {
            screen->line(previousX, previousY, x, y, track.color(), 1);
        }
        previousX = x;
        previousY = y;
    }
    // The label carries the common range, not the track's own, and is aligned to the right edge.
    const std::string label = labelText(track.name(), low, high);
    const PegFont& font = labelFont();
    const int x = area.right - font.getTextWidth(label) - kLabelGap;
    const int y = area.top + kLabelGap + index * font.getHeight();
    screen->text(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, label, font, track.color());
}

}  // namespace UICUtil
