/*
 * Ties named views to the widgets that show them and works out the mapping that places a stitch
 * snapshot there. A show action binds the widget through captureFocus and a hide action unbinds
 * it; for a drawing, updateMapping sets the mapping by the view's mode. In follow mode a new
 * sewing position arrives through pointerIndexChanged, and followNeedle then either writes the
 * model origin itself or starts a fader, whose steps come back to
 * CActionMappingTransition::execute. The needle range, followX and the last followed pattern are
 * static, so all following views share one state.
 */
#include "UICSew/CUICSewStitchView.h"

#include "UICSew/CUICSewStitchSnapshot.h"

#include "NPXI/CMsgNPXStateChanged.h"
#include "PARI/EParamLayer.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFWidget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UICSew {

namespace {

constexpr std::int32_t kPointerIndexUICSewStitchView = 575;
// The fitting modes leave this many pixels free on each side.
constexpr std::int32_t kFitInset = 2;

// Views and their names live for the whole program.
std::map<std::string, std::unique_ptr<CUICSewStitchView>, std::less<>>& registry()
{
    // The map is allocated and not deleted, so view pointers handed out stay valid even while
    // static objects are destroyed at exit. The std::less<> comparison lets find take a
    // string_view without building a string.
    static auto* const views = new std::map<std::string, std::unique_ptr<CUICSewStitchView>, std::less<>>();
    return *views;
}

// The sewing position (pattern, segment, repetition, ...) at the TEMP layer
// with fall-through; false when it is not set or no list of numbers.
bool readPointerIndex(std::vector<std::int32_t>& values)
{
    const PARI::CParameterRef parameter = PARI::getParameter(kPointerIndexUICSewStitchView);
    const auto layer = PARI::kLayerTemp;
    if (parameter.isNull() || !PARI::isParameterValueSet(parameter, layer, true)) {
        return false;
    }
    const PARI::CVariant* const found = parameter->getValue(layer, true);
    // The values are read as a list of numbers only after this check; on every false return the
    // caller's vector is left untouched.
    if (found == nullptr || !found->isLongVector()) {
        return false;
    }
    values = found->getLongVector();
    return true;
}

// Millimetres to micrometres, kept inside 32 bits (a state from outside
// may carry anything).
std::int32_t micrometresUICSewStitchView(float mm)
{
    const double um = std::round(static_cast<double>(mm) * 1000.0);
    // Only NaN differs from itself. It has to be caught here, because clamp would let it through
    // and converting it to an integer is undefined.
    if (!(um == um)) {
        return 0;
    }
    // The limits fit into 32 bits and also catch infinities; an ordinary 4.5 mm becomes 4500.
    return static_cast<std::int32_t>(std::clamp(um, -1.0e9, 1.0e9));
}

}  // namespace

std::int32_t CUICSewStitchView::needleMinX = CUICSewStitchView::kDefaultNeedleMinX;
std::int32_t CUICSewStitchView::needleMaxX = CUICSewStitchView::kDefaultNeedleMaxX;
std::int32_t CUICSewStitchView::followX = 0;
std::int32_t CUICSewStitchView::lastFollowedPattern = 0;

// ---- nested classes -------------------------------------------------------

CUICSewStitchView::CModelZoom::CModelZoom(CUICSewStitchView& view) : m_view(view)
{
    setMinimum(kMinimum);
    setMaximum(kMaximum);
    setDefaultValue(1.0f);
}

float CUICSewStitchView::CModelZoom::value()
{
    // The zoom is kept in the mapping alone, so the model cannot disagree with what is drawn, even
    // when fitToRect has changed the mapping.
    return m_view.mapping.zoom();
}

void CUICSewStitchView::CModelZoom::setValue(float value)
{
    const float bounded = value < kMinimum ? kMinimum : value;
    // NaN passes the minimum test above, since comparisons with it are false, and is refused here.
    // An unchanged zoom also stops here, so observers that write the same value back cause no
    // endless round. A value of 0.05 is treated as 0.1.
    if (!(bounded == bounded) || bounded == m_view.mapping.zoom()) {
        return;
    }
    // Set before notifying, because observers that ask value() read it from the mapping.
    m_view.mapping.setZoom(bounded);
    notifyObservers();
    m_view.refreshWidget();
}

void CUICSewStitchView::CActionCaptureFocus::execute(UIF::CUIFWidget* widget)
{
    m_view.captureFocus(widget);
}

void CUICSewStitchView::CActionReleaseFocus::execute(UIF::CUIFWidget* widget)
{
    if (m_view.widget() == widget) {
        m_view.captureFocus(nullptr);
    }
}

CUICSewStitchView::CActionMappingTransition::~CActionMappingTransition()
{
    dropFader();
}

void CUICSewStitchView::CActionMappingTransition::execute(UIF::CUIFWidget* /*widget*/,
                                                          const UIF::SUIFPointerRecord& record)
{
    // The record holds absolute positions, not steps: start gives the fader its base as well as
    // the offset.
    m_view.mapping.setModelOriginX(record.x);
    m_view.mapping.setModelOriginY(record.y);
    m_view.refreshWidget();
}

void CUICSewStitchView::CActionMappingTransition::start(std::int32_t fromX, std::int32_t fromY, std::int32_t dx,
                                                        std::int32_t dy)
{
    // m_fader holds a single reference, so the earlier fader must be given up before the pointer
    // is overwritten.
    dropFader();
    // Direction 1 runs from the base (0, 0) out to the offset.
    m_fader = new UIF::CUIFFader(1, fromX, fromY, dx, dy, kTransitionEasing, kTransitionMs, this, nullptr);
    // Retained before it runs, so that dropFader has a reference of its own to release.
    m_fader->retain();
    m_fader->execute(nullptr);
}

bool CUICSewStitchView::CActionMappingTransition::isRunning() const
{
    return m_fader != nullptr && m_fader->isRunning();
}

void CUICSewStitchView::CActionMappingTransition::dropFader()
{
    if (m_fader != nullptr) {
        UIF::CUIFFader* const fader = m_fader;
        // Cleared before the release, so that isRunning cannot meet a fader that is just going
        // away.
        m_fader = nullptr;
        fader->release();
    }
}

// ---- registry ---------------------------------------------------------------

CUICSewStitchView::CUICSewStitchView(const char* name) : m_name(name), m_transition(new CActionMappingTransition(*this))
{
    // The transition is reference counted: the view takes one reference here and gives it back in
    // the destructor instead of deleting the object.
    m_transition->retain();
}

CUICSewStitchView::~CUICSewStitchView()
{
    if (m_zoomModel != nullptr) {
        m_zoomModel->release();
    }
    m_transition->release();
}

CUICSewStitchView* CUICSewStitchView::getOrCreateView(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    auto& views = registry();
    const auto found = views.find(std::string_view(name));
    if (found != views.end()) {
        return found->second.get();
    }
    // The entry is placed with an empty view first, because the view keeps a pointer to the
    // characters of the map's own key. Map nodes do not move, so that name stays valid as long as
    // the entry; the caller's buffer may go away.
    auto [placed, inserted] = views.emplace(std::string(name), nullptr);
    placed->second.reset(new CUICSewStitchView(placed->first.c_str()));
    return placed->second.get();
}

CUICSewStitchView* CUICSewStitchView::findView(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    auto& views = registry();
    const auto found = views.find(std::string_view(name));
    return found != views.end() ? found->second.get() : nullptr;
}

CUICSewStitchView::CModelZoom* CUICSewStitchView::zoomModelOf(const char* name)
{
    CUICSewStitchView* const view = findView(name);
    return view != nullptr ? view->getZoomModel() : nullptr;
}

void CUICSewStitchView::pointerIndexChanged()
{
    for (auto& [name, view] : registry()) {
        // Views without a widget are skipped: their origin is brought up to date when
        // updateMapping next runs for a drawing.
        if (view->m_widget == nullptr || view->mappingMode != EMappingMode::kFollow) {
            continue;
        }
        const MSGI::CMsgRef latest = NPXI::CMsgNPXStateChanged::getLatest();
        if (latest) {
            const NPXI::CMsgNPXStateChanged* const state = NPXI::CMsgNPXStateChanged::asState(latest);
            // Without a known position the range from the last usable state stays in force, at
            // first the default of -4500 to 4500.
            if (!state->getPositionSteps().isNull()) {
                needleMinX = micrometresUICSewStitchView(state->getMinMm());
                needleMaxX = micrometresUICSewStitchView(state->getMaxMm());
            }
        }
        view->followNeedle(view->snapshot);
    }
}

// ---- per view -----------------------------------------------------------------

CUICSewStitchView::CModelZoom* CUICSewStitchView::getZoomModel()
{
    if (m_zoomModel == nullptr) {
        m_zoomModel = new CModelZoom(*this);
        m_zoomModel->retain();
    }
    return m_zoomModel;
}

void CUICSewStitchView::refreshWidget()
{
    if (m_widget != nullptr) {
        m_widget->refresh(false);
    }
}

void CUICSewStitchView::captureFocus(UIF::CUIFWidget* widget)
{
    // Stored before the null test, since a null widget is how a view is unbound.
    m_widget = widget;
    if (widget == nullptr) {
        return;
    }
    const PegRect& r = widget->getRect();
    // This mode is fitted here and not in updateMapping, so a zoom or origin changed afterwards
    // survives redrawing.
    if (mappingMode == EMappingMode::kFitOnFocus && snapshot != nullptr) {
        std::int32_t minX = 0;
        std::int32_t maxX = 0;
        std::int32_t minY = 0;
        std::int32_t maxY = 0;
        snapshot->getExtents(minX, maxX, minY, maxY, false, true);
        mapping.fitToRect(minX, minY, maxX, maxY, r.left + kFitInset, r.top + kFitInset, r.right - kFitInset,
                          r.bottom - kFitInset, true);
    } else if (mappingMode == EMappingMode::kFixed) {
        // The offset is taken off before halving and so moves the centre by half its amount: edges
        // 0 and 200 with an offset of 40 give 80, not 100.
        mapping.setPixelOriginX((r.left + r.right - centreOffsetX) / 2);
        mapping.setPixelOriginY(r.top + followOffsetY);
        mapping.setModelOriginX(0);
        mapping.setModelOriginY(0);
    }
}

void CUICSewStitchView::updateMapping(UIF::CUIFWidget* widget, CUICSewStitchSnapshot* source)
{
    if (widget == nullptr) {
        return;
    }
    const PegRect& r = widget->getRect();
    // Without a source the extents stay all zero, so the fitting calls still get defined numbers.
    const auto extents = [&](std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY) {
        minX = maxX = minY = maxY = 0;
        if (source != nullptr) {
            source->getExtents(minX, maxX, minY, maxY, false, true);
        }
    };
    std::int32_t minX = 0;
    std::int32_t maxX = 0;
    std::int32_t minY = 0;
    std::int32_t maxY = 0;
    const std::int32_t left = r.left + kFitInset;
    const std::int32_t top = r.top + kFitInset;
    const std::int32_t right = r.right - kFitInset;
    const std::int32_t bottom = r.bottom - kFitInset;
    switch (mappingMode) {
    case EMappingMode::kFit:
        extents(minX, maxX, minY, maxY);
        mapping.fitToRect(minX, minY, maxX, maxY, left, top, right, bottom, true);
        break;
    case EMappingMode::kFitOnFocus:
        break;
    case EMappingMode::kSideways:
        extents(minX, maxX, minY, maxY);
        mapping.fitToRectSideways(minX, minY, maxX, maxY, left, top, right, bottom, true);
        break;
    case EMappingMode::kSidewaysByHeight:
        extents(minX, maxX, minY, maxY);
        mapping.fitToRectSideways(minX, minY, maxX, maxY, left, top, right, bottom, false);
        break;
    case EMappingMode::kFixed:
        mapping.setPixelOriginX((r.left + r.right) / 2);
        mapping.setPixelOriginY(r.top + followOffsetY);
        mapping.setModelOriginX(0);
        mapping.setModelOriginY(0);
        break;
    case EMappingMode::kFollow:
        // Sets only the model origin; the pixel origin below is taken from the widget's rectangle
        // at each drawing, so it keeps up with a widget that has moved.
        followNeedle(source);
        mapping.setPixelOriginX((r.left + r.right) / 2);
        mapping.setPixelOriginY(r.top + followOffsetY);
        break;
    }
}

void CUICSewStitchView::followNeedle(CUICSewStitchSnapshot* source)
{
    std::vector<std::int32_t> pointer;
    // Pattern, segment and repetition are all needed; with fewer numbers the mapping stays as it
    // was.
    if (source == nullptr || !readPointerIndex(pointer) || pointer.size() < 3) {
        return;
    }
    const std::int32_t pattern = std::max(pointer[0], 0);
    const std::int32_t segment = std::max(pointer[1], 0);
    const std::int32_t repetition = std::max(pointer[2], 0);
    std::int32_t x = 0;
    std::int32_t y = 0;
    source->getStitchPosition(pattern, segment, repetition, x, y);
    // At the beginning of a pattern (segment 0, repetition 0 or 1) the sideways window returns to
    // the middle, dropping the shift built up before.
    if (repetition <= 1 && segment == 0) {
        followX = 0;
    }
    // Taken in 64 bits, as the difference of two 32-bit positions may not fit into 32. With the
    // range -4500 to 4500 and followX 0, x = 6000 moves followX to 1500; a following x = 2000 is
    // only 500 away and moves nothing, while x = -4000 is 5500 to the left and moves followX to
    // 500.
    const std::int64_t offset = std::int64_t{x} - followX;
    if (offset > needleMaxX) {
        followX = static_cast<std::int32_t>(std::int64_t{x} - needleMaxX);
    } else if (offset < needleMinX) {
        followX = static_cast<std::int32_t>(std::int64_t{x} - needleMinX);
    }
    // The pattern is noted only when a widget is bound, so the change is still pending when the
    // view is shown later.
    if (m_widget != nullptr && pattern != lastFollowedPattern) {
        lastFollowedPattern = pattern;
        startTransition(mapping.modelOriginX(), mapping.modelOriginY(), followX, y);
    } else if (!isTransitionRunning()) {
        // While a transition runs, the fader alone writes the origin; setting it here too would
        // make the picture jump between the two positions.
        mapping.setModelOriginX(followX);
        mapping.setModelOriginY(y);
    }
}

void CUICSewStitchView::startTransition(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
    const auto span = [](std::int32_t from, std::int32_t to) {
        // The way between two 32-bit positions can need 33 bits: from -2000000000 to 2000000000 is
        // 4000000000, which is cut to 2147483647.
        return static_cast<std::int32_t>(
            std::clamp(std::int64_t{to} - from, std::int64_t{-2147483647}, std::int64_t{2147483647}));
    };
    m_transition->start(fromX, fromY, span(fromX, toX), span(fromY, toY));
}

bool CUICSewStitchView::isTransitionRunning() const
{
    return m_transition->isRunning();
}

}  // namespace UICSew
