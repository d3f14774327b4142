#include "UEPExp/CStitchIterator.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignContainer.h"
#include "UEPExp/CStopLayer.h"
#include "BTI/ITypedWriter.h"
#include "BTI/NumericHelpers.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace UEPExp {

namespace {

constexpr std::int32_t kMinTrimDistanceId = 778;
constexpr std::uint8_t kKindEndMark = 3;

// The least distance of a thread cut in 0.1 mm, squared; 0 without a value.
std::int64_t readMinTrimDistanceSquared()
{
    const PARI::CParameterRef parameter = PARI::getParameter(kMinTrimDistanceId);
    if (!PARI::isParameterValueSet(parameter)) {
        return 0;
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value == nullptr || value->isNull() || !value->isScalar()) {
        return 0;
    }
    const auto distance = static_cast<std::int64_t>(value->getFloat() * 10.0F);
    return distance * distance;
}

std::int64_t squaredDistance(const CStitchCoord* a, const CStitchCoord* b)
{
    const auto dx = static_cast<std::int64_t>(a->getX()) - static_cast<std::int64_t>(b->getX());
    const auto dy = static_cast<std::int64_t>(a->getY()) - static_cast<std::int64_t>(b->getY());
    return dx * dx + dy * dy;
}

bool hasKind(const CStitchCoord* point, std::uint8_t kind)
{
    return point != nullptr && point->getKind() == kind;
}

// The low eight bits of the value truncated toward zero; values beyond any
// design are held at the 32-bit range first, so the conversion stays defined.
std::int8_t lowByteOf(float value)
{
    const double held = std::clamp(static_cast<double>(value), -2147483648.0, 2147483647.0);
    const auto whole = static_cast<std::int64_t>(std::isnan(held) ? 0.0 : held);
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(whole & 0xFF));
}

float roundedToWhole(float value)
{
    BTI::roundToGridFloat(value, 0.0F);
    return value;
}

}  // namespace

bool CStitchIterator::CStitchWrapper::isNeedlePointKind() const
{
    return m_point->isShown() && m_point->getKind() != kKindJump && m_point->getKind() != kKindRunJump;
}

CStitchIterator::CStitchIterator(CDesign* design)
    : m_source(ESource::kDesign), m_startDesign(design), m_limit(design != nullptr ? design->getOwner() : nullptr)
{
    reset();
}

CStitchIterator::CStitchIterator(CDesignContainer* container)
    : m_source(ESource::kDesign),
      m_startDesign(container != nullptr ? container->getFirstDesign() : nullptr),
      m_limit(container != nullptr ? container->getOwner() : nullptr)
{
    reset();
}

CStitchIterator::CStitchIterator(CStopLayer* layer) : m_source(ESource::kLayer), m_startLayer(layer)
{
    reset();
}

CStitchIterator::CStitchIterator(CStitchCoord** listHead) : m_source(ESource::kList), m_listHead(listHead)
{
    reset();
}

std::int32_t CStitchIterator::getCount()
{
    CStitchIterator* fresh = restartCopy();
    std::int32_t count = 0;
    while (fresh->step() != nullptr) {
        ++count;
    }
    delete fresh;
    return count;
}

UEPI::IStitchCoord* CStitchIterator::peekNext()
{
    if (m_cursor == nullptr) {
        return nullptr;
    }
    m_wrapper.setPoint(m_cursor);
    return &m_wrapper;
}

bool CStitchIterator::nextMove(float& x, float& y, std::int32_t& kind)
{
    CStitchCoord* passed = step();
    if (passed == nullptr) {
        return false;
    }
    TCSI::check(passed->getKind() != kKindEndMark, "CStitchIterator", 1);
    if (m_cursor == nullptr) {
        x = passed->getX();
        y = passed->getY();
        kind = UEPI::kStepEnd;
        return true;
    }
    if (m_advanced) {
        kind = UEPI::kStepNextLayer;
    } else if (!m_cursor->isShown() && m_cursor->getKind() != kKindRunJump) {
        kind = kKindJump;
    } else {
        kind = m_cursor->getKind();
    }
    x = m_cursor->getX();
    y = m_cursor->getY();
    return true;
}

UEPI::IStitchCoord* CStitchIterator::next()
{
    CStitchCoord* passed = step();
    if (passed == nullptr) {
        return nullptr;
    }
    m_wrapper.setPoint(passed);
    return &m_wrapper;
}

bool CStitchIterator::nextDelta(std::int8_t& dx, std::int8_t& dy, std::int32_t& kind)
{
    float fx = 0.0F;
    float fy = 0.0F;
    const bool result = nextFloatDelta(fx, fy, kind);
    if (!result) {
        return false;
    }
    if (fx < -128.0F || fx > 127.0F || fy < -128.0F || fy > 127.0F) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::UEPExp, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault)
                ->writeText("CStitchIterator: delta is out of range of a signed char dx[")
                .writeFloat(fx)
                .writeText("] dy[")
                .writeFloat(fy)
                .writeText("], values will be cut off!");
        }
        // Every writer of deltas normalises the stitches first.
        TCSI::check(false, "CStitchIterator", 2);
    }
    // Truncated toward zero, then the low eight bits.
    dx = lowByteOf(fx);
    dy = lowByteOf(fy);
    return true;
}

bool CStitchIterator::nextFloatDelta(float& dx, float& dy, std::int32_t& kind)
{
    CStitchCoord* passed = step();
    if (passed == nullptr) {
        return false;
    }
    TCSI::check(passed->getKind() != kKindEndMark, "CStitchIterator", 3);
    if (m_cursor == nullptr) {
        dx = 0.0F;
        dy = 0.0F;
        kind = UEPI::kStepEnd;
        return true;
    }
    if (m_advanced) {
        kind = UEPI::kStepNextLayer;
    } else if (!m_cursor->isShown() && m_cursor->getKind() != kKindRunJump) {
        kind = kKindJump;
    } else {
        kind = m_cursor->getKind();
    }
    dx = roundedToWhole(m_cursor->getX()) - roundedToWhole(passed->getX());
    dy = roundedToWhole(m_cursor->getY()) - roundedToWhole(passed->getY());
    return true;
}

void CStitchIterator::reset()
{
    m_currentDesign = nullptr;
    m_currentLayer = nullptr;
    m_current = nullptr;
    m_advanced = false;
    m_cursorDesign = nullptr;
    m_cursorLayer = nullptr;
    m_cursor = nullptr;
    switch (m_source) {
    case ESource::kDesign:
        m_cursorDesign = m_startDesign;
        m_cursorLayer = m_startDesign != nullptr ? m_startDesign->getFirstStopLayer() : nullptr;
        m_cursor = m_cursorLayer != nullptr ? m_cursorLayer->getFirstPoint() : nullptr;
        break;
    case ESource::kLayer:
        m_cursorLayer = m_startLayer;
        m_cursor = m_cursorLayer != nullptr ? m_cursorLayer->getFirstPoint() : nullptr;
        break;
    case ESource::kList:
        m_cursor = m_listHead != nullptr ? *m_listHead : nullptr;
        break;
    }
    if (m_cursor == nullptr) {
        m_cursorDesign = nullptr;
        m_cursorLayer = nullptr;
    }
}

CStitchIterator* CStitchIterator::restartCopy() const
{
    switch (m_source) {
    case ESource::kDesign: {
        auto* copy = new CStitchIterator(m_startDesign);
        copy->m_limit = m_limit;
        copy->reset();
        return copy;
    }
    case ESource::kLayer:
        return new CStitchIterator(m_startLayer);
    case ESource::kList:
        break;
    }
    return new CStitchIterator(m_listHead);
}

CStitchCoord* CStitchIterator::findLastPoint() const
{
    CStitchIterator* fresh = restartCopy();
    CStitchCoord* last = nullptr;
    for (CStitchCoord* point = fresh->step(); point != nullptr; point = fresh->step()) {
        last = point;
    }
    delete fresh;
    return last;
}

void CStitchIterator::advanceLayer()
{
    CStopLayer* layer = m_cursorLayer != nullptr ? m_cursorLayer->getNext() : nullptr;
    CDesign* design = m_cursorDesign;
    if (layer == nullptr && m_source == ESource::kDesign && design != nullptr) {
        design = CDesignContainer::findNextDesign(design, m_limit);
        layer = design != nullptr ? design->getFirstStopLayer() : nullptr;
    }
    if (layer == nullptr || layer->getFirstPoint() == nullptr) {
        m_cursorDesign = nullptr;
        m_cursorLayer = nullptr;
        m_cursor = nullptr;
        return;
    }
    m_cursorDesign = design;
    m_cursorLayer = layer;
    m_cursor = layer->getFirstPoint();
}

CStitchCoord* CStitchIterator::step()
{
    m_advanced = false;
    if (m_cursor == nullptr) {
        return nullptr;
    }
    m_current = m_cursor;
    m_currentLayer = m_cursorLayer;
    m_currentDesign = m_cursorDesign;
    if (m_cursor->getNext() != nullptr) {
        m_cursor = m_cursor->getNext();
    } else {
        advanceLayer();
        m_advanced = m_cursor != nullptr;
    }
    return m_current;
}

void CStitchIterator::forEachList(const std::function<void(CStitchCoord*& head, CStopLayer* layer)>& visit)
{
    if (m_source == ESource::kList) {
        if (m_listHead != nullptr && *m_listHead != nullptr) {
            visit(*m_listHead, nullptr);
        }
        return;
    }
    CDesign* design = m_source == ESource::kDesign ? m_startDesign : nullptr;
    CStopLayer* layer = design != nullptr ? design->getFirstStopLayer() : m_startLayer;
    while (layer != nullptr && layer->getFirstPoint() != nullptr) {
        CStopLayer* nextLayer = layer->getNext();
        if (nextLayer == nullptr && design != nullptr) {
            design = CDesignContainer::findNextDesign(design, m_limit);
            nextLayer = design != nullptr ? design->getFirstStopLayer() : nullptr;
        }
        visit(layer->firstPointSlot(), layer);
        layer = nextLayer;
    }
}

void CStitchIterator::removeHiddenPoints()
{
    forEachList([](CStitchCoord*& head, CStopLayer* /*layer*/) {
        CStitchCoord** link = &head;
        while (*link != nullptr) {
            CStitchCoord* point = *link;
            if (point->isShown()) {
                link = &point->nextSlot();
                continue;
            }
            *link = point->getNext();
            delete point;
        }
    });
    reset();
}

bool CStitchIterator::normalise(float limit, bool joinLayers)
{
    reset();
    if (joinLayers && !joinLayerStarts()) {
        removeHiddenPoints();
        return false;
    }
    reset();
    CStitchCoord* previous = nullptr;
    for (CStitchCoord* point = step(); point != nullptr; point = step()) {
        if (previous != nullptr) {
            bool failed = false;
            subdivide(limit, previous, point, failed);
        }
        previous = point;
    }
    reset();
    return true;
}

bool CStitchIterator::joinLayerStarts()
{
    bool ok = true;
    CStitchCoord* previousLast = nullptr;
    forEachList([&](CStitchCoord*& head, CStopLayer* /*layer*/) {
        if (!ok) {
            return;
        }
        CStitchCoord* first = head;
        if (previousLast != nullptr && first->getNext() != nullptr &&
            (previousLast->getX() != first->getX() || previousLast->getY() != first->getY())) {
            auto* hidden = new CStitchCoord(previousLast->getX(), previousLast->getY(), kKindRunJump);
            if (hidden == nullptr) {
                ok = false;
                return;
            }
            hidden->clearFlagBits(UEPI::IStitchCoord::kShownFlag);
            CStitchCoord* twin = hidden->copy();
            if (twin != nullptr) {
                twin->setNext(first);
                hidden->setNext(twin);
            } else {
                hidden->setNext(first);
            }
            head = hidden;
        }
        CStitchCoord* last = head;
        while (last->getNext() != nullptr) {
            last = last->getNext();
        }
        previousLast = last;
    });
    return ok;
}

void CStitchIterator::subdivide(float limit, CStitchCoord* from, CStitchCoord* to, bool& failed)
{
    while (!failed && (std::fabs(to->getX() - from->getX()) > limit || std::fabs(to->getY() - from->getY()) > limit)) {
        const float x = from->getX() + 0.5F * (to->getX() - from->getX());
        const float y = from->getY() + 0.5F * (to->getY() - from->getY());
        auto* middle = new CStitchCoord(x, y, to->getKind() == kKindJump ? kKindJump : kKindRunJump);
        if (middle == nullptr) {
            failed = true;
            return;
        }
        middle->clearFlagBits(UEPI::IStitchCoord::kShownFlag);
        middle->setNext(from->getNext());
        from->setNext(middle);
        subdivide(limit, from, middle, failed);
        from = middle;
    }
}

void CStitchIterator::markJumps(bool on)
{
    reset();
    if (!on) {
        for (CStitchCoord* point = step(); point != nullptr; point = step()) {
            if (point->getKind() == kKindRunJump) {
                point->setKind(kKindJump);
            }
        }
        reset();
        return;
    }
    // Places A to G; G takes the newest point.
    std::array<CStitchCoord*, 7> window{};
    enum { A, B, C, D, E, F, G };
    do {
        for (std::size_t i = 0; i + 1 < window.size(); ++i) {
            window[i] = window[i + 1];
        }
        window[G] = step();
        if (window[D] == nullptr) {
            continue;
        }
        const bool firstRule = hasKind(window[C], kKindStitch) && hasKind(window[D], kKindJump) &&
                               hasKind(window[E], kKindStitch) && hasKind(window[F], kKindJump);
        const bool secondRule = hasKind(window[B], kKindRunJump) && hasKind(window[C], kKindStitch) &&
                                hasKind(window[D], kKindJump) && hasKind(window[E], kKindStitch);
        const bool thirdRule = hasKind(window[A], kKindRunJump) && hasKind(window[B], kKindStitch) &&
                               hasKind(window[C], kKindStitch) && hasKind(window[D], kKindJump) &&
                               hasKind(window[E], kKindStitch);
        if (firstRule || secondRule || thirdRule) {
            window[D]->setKind(kKindRunJump);
        }
    } while (window[E] != nullptr || window[F] != nullptr || window[G] != nullptr);
    reset();
}

void CStitchIterator::markTrims(bool on)
{
    markJumps(on);
    reset();
    if (!on) {
        for (CStitchCoord* point = step(); point != nullptr; point = step()) {
            if (point->getKind() == kKindTrim) {
                point->setKind(kKindStitch);
            }
        }
        reset();
        return;
    }
    const std::int64_t minimum = readMinTrimDistanceSquared();
    CStitchCoord* p1 = nullptr;
    CStitchCoord* p2 = nullptr;
    CStitchCoord* p3 = nullptr;
    CStitchCoord* candidate = nullptr;
    bool stitchSeen = false;
    const auto lastThreeAreStitches = [&] {
        return hasKind(p1, kKindStitch) && hasKind(p2, kKindStitch) && hasKind(p3, kKindStitch);
    };
    for (CStitchCoord* point = m_cursor; point != nullptr; point = m_cursor) {
        const CStopLayer* layer = m_cursorLayer;
        if (point->getKind() == kKindJump) {
            if (candidate == nullptr && lastThreeAreStitches()) {
                candidate = p1;
            } else if (stitchSeen) {
                candidate = nullptr;
                stitchSeen = false;
            }
        } else if (candidate != nullptr) {
            stitchSeen = true;
        }
        const bool allowed = layer == nullptr || layer->isType0Or20Or23();
        p3 = p2;
        p2 = p1;
        p1 = point;
        step();
        if (candidate != nullptr && stitchSeen && allowed && lastThreeAreStitches()) {
            if (squaredDistance(candidate, p3) >= minimum && squaredDistance(candidate, p2) >= minimum &&
                squaredDistance(candidate, p1) >= minimum && candidate->getNext() != nullptr) {
                candidate->setKind(kKindTrim);
            }
            candidate = nullptr;
            stitchSeen = false;
        }
    }
    reset();
}

void CStitchIterator::transformPoints(const UEPI::CDesignTransformation& transformation)
{
    TCSI::check(transformation.sx > 0.0, "CStitchIterator", 4);
    TCSI::check(transformation.sy > 0.0, "CStitchIterator", 5);
    removeHiddenPoints();
    const bool translateOnly = transformation.isLinearIdentity();
    const auto tx = static_cast<float>(transformation.tx);
    const auto ty = static_cast<float>(transformation.ty);
    for (CStitchCoord* point = step(); point != nullptr; point = step()) {
        float x = point->getX();
        float y = point->getY();
        if (translateOnly) {
            x += tx;
            y += ty;
        } else {
            transformation.apply(x, y);
        }
        point->setPosition(x, y);
    }
    reset();
}

}  // namespace UEPExp
