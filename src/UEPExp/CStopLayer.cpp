/*
 * Keeps a layer's points as a singly linked chain from a shared pool and derives the layer type
 * from the thread name, the third text or, failing those, the first points. Setting either text
 * runs the scan again, so points added afterwards count at the next such call. The appender
 * remembers the tail of the chain; a change by another route leaves it stale until `moveTo`.
 * Clearing or destroying a layer returns its points, while the layers linked after it need
 * `deleteList`.
 */
#include "UEPExp/CStopLayer.h"

#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStitchIterator.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>
#include <string_view>

namespace UEPExp {

namespace {

// The kind-7 points the scan looks for among the first points of a layer.
constexpr std::int32_t kScannedPoints = 10;

bool contains(const std::string& text, std::string_view keyword)
{
    return text.find(keyword) != std::string::npos;
}

bool containsAny(const std::string& text, std::initializer_list<std::string_view> keywords)
{
    for (const std::string_view keyword : keywords) {
        if (contains(text, keyword)) {
            return true;
        }
    }
    return false;
}

}  // namespace

CStopLayer::CAppender::CAppender(CStopLayer& layer) : m_layer(&layer), m_last(layer.findLastPoint())
{
}

void CStopLayer::CAppender::moveTo(CStopLayer& layer)
{
    m_layer = &layer;
    m_last = layer.findLastPoint();
}

bool CStopLayer::CAppender::append(CStitchCoord* point)
{
    if (point == nullptr) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                    "Could not append Stitch to StopLayer! No stitch coordinate left!");
        return false;
    }
    // The point may arrive with an old link; clearing it keeps the chain ended here, which the
    // loops over the points rely on to stop.
    point->setNext(nullptr);
    if (m_last == nullptr) {
        m_layer->m_firstPoint = point;
    } else {
        m_last->setNext(point);
    }
    m_last = point;
    return true;
}

void CStopLayer::deleteList(CStopLayer* first)
{
    while (first != nullptr) {
        // The link has to be read before its layer is gone. The destructor does not follow it, so
        // this loop does.
        CStopLayer* next = first->getNext();
        delete first;
        first = next;
    }
}

CStopLayer::~CStopLayer()
{
    clear();
}

void CStopLayer::clear()
{
    // The head is detached first, so the layer already reads as empty when the pool takes the
    // points back. The layer type stays as it was.
    CStitchCoord* const first = m_firstPoint;
    m_firstPoint = nullptr;
    CStitchCoordPool::getInstance().deleteChain(first);
}

void CStopLayer::getExtent(UEPI::CDesignExtent& extent, bool stitchesOnly)
{
    extent.clear();
    bool first = true;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    for (const CStitchCoord* point = m_firstPoint; point != nullptr; point = point->getNext()) {
        // With `stitchesOnly` the kind must be exactly the plain stitch, so kinds 4 and 5 are
        // skipped although `hasStitch` accepts them.
        if (stitchesOnly && !(point->isShown() && point->getKind() == kKindStitch)) {
            continue;
        }
        const auto x = static_cast<std::int32_t>(point->getX());
        const auto y = static_cast<std::int32_t>(point->getY());
        if (first) {
            left = right = x;
            bottom = top = y;
            first = false;
            continue;
        }
        if (x < left) {
            left = x;
        } else if (x > right) {
            right = x;
        }
        if (y > top) {
            top = y;
        } else if (y < bottom) {
            bottom = y;
        }
    }
    // If no point qualified, the extent stays as `clear` left it instead of becoming a box at 0,0.
    if (!first) {
        extent.set(left, right, bottom, top);
    }
}

UEPI::CIteratorAccess<UEPI::IStitchIterator*> CStopLayer::getStitchIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStitchIterator*>(new CStitchIterator(&m_firstPoint));
}

std::int32_t CStopLayer::getCutNumber() const
{
    // Types 1 to 4 are the cut numbers themselves, as `scanCutNumber` stores them; a type such as
    // 20 gives 0.
    return (m_layerType >= 1 && m_layerType <= 4) ? m_layerType : 0;
}

void CStopLayer::setText1(const char* text)
{
    m_threadName = text != nullptr ? text : "";
    scanKeywords();
}

void CStopLayer::setText2(const char* text)
{
    m_threadNumber = text != nullptr ? text : "";
}

void CStopLayer::setText3(const char* text)
{
    m_thirdText = text != nullptr ? text : "";
    scanKeywords();
}

CStopLayer* CStopLayer::copy() const
{
    CStopLayer* layer = copyThread();
    CAppender appender(*layer);
    for (const CStitchCoord* point = m_firstPoint; point != nullptr; point = point->getNext()) {
        CStitchCoord* copied = point->copy();
        if (copied == nullptr) {
            // Deleting the partial layer also returns the points copied so far to the pool.
            delete layer;
            return nullptr;
        }
        appender.append(copied);
    }
    return layer;
}

CStopLayer* CStopLayer::copyThread() const
{
    // The type is not copied but worked out again by the text setters. The scan in `setText1`
    // still sees an empty third text; the one in `setText3` runs last with both texts, so its
    // result stands.
    auto* layer = new CStopLayer();
    layer->setRed(m_red);
    layer->setGreen(m_green);
    layer->setBlue(m_blue);
    layer->setText1(m_threadName.c_str());
    layer->setText2(m_threadNumber.c_str());
    layer->setText3(m_thirdText.c_str());
    return layer;
}

bool CStopLayer::isSameThread(const CStopLayer* other) const
{
    return other != nullptr && m_red == other->m_red && m_green == other->m_green && m_blue == other->m_blue &&
           m_threadName == other->m_threadName && m_threadNumber == other->m_threadNumber;
}

std::int32_t CStopLayer::getPointCount() const
{
    std::int32_t count = 0;
    for (const CStitchCoord* point = m_firstPoint; point != nullptr; point = point->getNext()) {
        ++count;
    }
    return count;
}

bool CStopLayer::hasStitch() const
{
    // A stitch the thread is cut after is one too.
    for (const CStitchCoord* point = m_firstPoint; point != nullptr; point = point->getNext()) {
        if (point->getKind() == kKindStitch || point->getKind() == kKindStop || point->getKind() == kKindTrim) {
            return true;
        }
    }
    return false;
}

CStitchCoord* CStopLayer::findLastPoint() const
{
    CStitchCoord* last = m_firstPoint;
    while (last != nullptr && last->getNext() != nullptr) {
        last = last->getNext();
    }
    return last;
}

void CStopLayer::scanKeywords()
{
    // The tests run in order of precedence and the first match wins: the name "Cut 2 Marker" gives
    // 2, not 23. Starting from 0 lets a keyword that was removed lose its effect.
    m_layerType = 0;
    if (scanCutNumber()) {
        return;
    }
    if (containsAny(m_threadName, {"MARKER", "Marker", "marker"})) {
        m_layerType = 23;
        return;
    }
    if (containsAny(m_thirdText, {"<paint", "<Paint", "<PAINT"})) {
        m_layerType = 5;
        return;
    }
    if (containsAny(m_thirdText, {"<punch", "<Punch", "<PUNCH"})) {
        m_layerType = 21;
        return;
    }
    if (containsAny(m_thirdText, {"<couch", "<Couch", "<COUCH"})) {
        m_layerType = 22;
        return;
    }
    if (containsAny(m_thirdText, {"<stone", "<Stone", "<STONE"})) {
        // Without a listed size the type stays 6, while "<stone SS12>" ends as 8. `isStoneLayer`
        // relies on these values lying between 6 and 9.
        m_layerType = 6;
        if (contains(m_thirdText, "SS10")) {
            m_layerType = 7;
        } else if (contains(m_thirdText, "SS12")) {
            m_layerType = 8;
        } else if (contains(m_thirdText, "SS16")) {
            m_layerType = 9;
        }
        return;
    }
    std::int32_t seen = 0;
    // `seen` counts points of every kind, so a kind-7 point in tenth place is found and one in
    // eleventh place is not.
    for (const CStitchCoord* point = m_firstPoint; point != nullptr && seen < kScannedPoints;
         point = point->getNext(), ++seen) {
        if (point->getKind() == kKindMode7) {
            m_layerType = 20;
            return;
        }
    }
}

bool CStopLayer::scanCutNumber()
{
    static constexpr std::array<std::array<std::string_view, 2>, 4> kCutKeywords{{
        {"Cut 1", "Cut-1"},
        {"Cut 2", "Cut-2"},
        {"Cut 3", "Cut-3"},
        {"Cut 4", "Cut-4"},
    }};
    // Lower numbers are tried first, over both texts: the name "Cut 3" with the third text "Cut-1"
    // gives 1.
    for (std::size_t i = 0; i < kCutKeywords.size(); ++i) {
        const auto& keywords = kCutKeywords[i];
        if (contains(m_threadName, keywords[0]) || contains(m_threadName, keywords[1]) ||
            contains(m_thirdText, keywords[0]) || contains(m_thirdText, keywords[1])) {
            m_layerType = static_cast<std::int32_t>(i) + 1;
            return true;
        }
    }
    return false;
}

}  // namespace UEPExp
