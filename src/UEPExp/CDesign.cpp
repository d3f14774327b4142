/*
 * Keeps one design as a linked list of stop layers, each with its own chain of stitch points, and
 * edits, scales, reorders and recalculates them in place. Scaling moves the points at once and
 * also adds up in the scale members; when the total leaves the plain range, recalculate() takes
 * the scaling out of the points and hands both to a service. The service answers through the
 * progress relay, which stores the new stitches before the caller hears of them. Both extents are
 * cached, so code that changes points has to invalidate them. New points come from a shared pool
 * that can run short, and a design needs an owner before it is transformed.
 */
#include "UEPExp/CDesign.h"

#include "UEPExp/CBoxPointCollection.h"
#include "UEPExp/CExpRecordReader.h"
#include "UEPExp/CFreeMarkerPointCollection.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CStopLayerIterator.h"
#include "UEPExp/CUepRecalculateStitchData.h"
#include "UEPI/IUepCallbacks.h"
#include "MSBI/CEbyStitchData.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <vector>

namespace UEPExp {

namespace {

// Record codes of recalculated stitch data.
constexpr std::uint8_t kCodeJump = 1;
constexpr std::uint8_t kCodeNextLayer = 2;
// Looked at only in the first record, where it decides the kind of the starting point.
constexpr std::uint8_t kCodeRunJump = 5;

bool isVisibleNeedlePoint(const CStitchCoord* point)
{
    return point->isShown() && point->isNeedlePointKind();
}

// Deletes from `point` up to but not including `end`; a null `end` deletes the rest of the chain.
// The links around the gap are left alone, so the caller has to mend them.
void deletePoints(CStitchCoord* point, const CStitchCoord* end)
{
    while (point != end && point != nullptr) {
        CStitchCoord* next = point->getNext();
        delete point;
        point = next;
    }
}

}  // namespace

// Stands between the service and the caller of recalculate(), which sets both anew for every
// request. Either may be null, and the relay then just skips it.
CDesign::CRecalculateStitchDataProgressCB::CRecalculateStitchDataProgressCB(CDesign* design) : m_design(design)
{
    TCSI::check(design != nullptr, "CDesign", 5);
}

void CDesign::CRecalculateStitchDataProgressCB::progress(std::int32_t percent)
{
    if (m_caller != nullptr) {
        m_caller->progress(percent);
    }
}

// A success without a result to take is passed on as a failure. The result is released here once
// its stitches have been copied into the design.
void CDesign::CRecalculateStitchDataProgressCB::finished(bool success)
{
    if (success && m_service != nullptr && m_design != nullptr) {
        MSBI::CEbyStitchData* data = m_service->takeResult();
        if (data != nullptr) {
            // A result that does not fit leaves the points; the caller still
            // hears of a finished recalculation.
            m_design->storeCalculatedStitches(*data);
            data->release();
        } else {
            success = false;
        }
    }
    // The caller comes last, so the design already holds the new stitches when it reacts.
    if (m_caller != nullptr) {
        m_caller->finished(success);
    }
}

CDesign::CDesign(OMThread* context) : m_context(context)
{
    m_boxPoints = &m_ownBoxPoints;
    m_freeMarkerPoints = &m_ownFreeMarkerPoints;
}

CDesign::~CDesign()
{
    clear();
    // The own collections are gone by the time the base destructor runs, so it must not find
    // pointers to them.
    m_boxPoints = nullptr;
    m_freeMarkerPoints = nullptr;
}

// Drops the layers and any running recalculation and resets the scale. The name, the settings and
// the context stay, so the design can be filled again.
void CDesign::clear()
{
    deleteStopLayers();
    // The service was given the relay for its answers, so it is let go before the relay is
    // deleted.
    releaseService();
    delete m_progressRelay;
    m_progressRelay = nullptr;
    invalidateExtents();
    m_scaleX = 1.0;
    m_scaleY = 1.0;
    m_stitchesUnscaled = false;
}

// An empty cache means "not computed yet": the layers are united on the first request and later
// requests get the copy. A design without any extent is therefore walked again on each call.
void CDesign::getExtent(UEPI::CDesignExtent& extent, bool stitchesOnly)
{
    UEPI::CDesignExtent& cached = stitchesOnly ? m_stitchExtent : m_fullExtent;
    if (cached.isEmpty()) {
        for (CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
            UEPI::CDesignExtent layerExtent;
            layer->getExtent(layerExtent, stitchesOnly);
            cached.unite(layerExtent);
        }
    }
    extent = cached;
}

UEPI::CIteratorAccess<UEPI::IStitchIterator*> CDesign::getStitchIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStitchIterator*>(new CStitchIterator(m_firstStopLayer));
}

void CDesign::addRef()
{
    incrementRefCount();
}

// The pool is asked first, so a shortage normally shows before anything is copied. The copy takes
// over scale, settings, context and name, but no owner, service or relay; with `newId` false it
// also shares the id.
UEPI::IDesign* CDesign::clone(bool newId)
{
    const std::int32_t needed = getCoordinateCount() + kCloneReserve;
    if (CStitchCoordPool::getInstance().getFreeStitchCount() < needed) {
        return nullptr;
    }
    auto* copy = new CDesign(m_context);
    if (!newId) {
        copy->setId(getId());
    }
    copy->m_scaleX = m_scaleX;
    copy->m_scaleY = m_scaleY;
    copy->m_settings = m_settings;
    CStopLayer* last = nullptr;
    for (const CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
        CStopLayer* copiedLayer = layer->copy();
        if (copiedLayer == nullptr) {
            // Every copied layer is linked as soon as it exists, so deleting the copy also frees
            // the layers made so far.
            delete copy;
            return nullptr;
        }
        if (last == nullptr) {
            copy->m_firstStopLayer = copiedLayer;
        } else {
            last->setNext(copiedLayer);
        }
        last = copiedLayer;
    }
    copy->m_name = m_name;
    return copy;
}

// Counts the points that come before the first plain stitch: jump, jump, stitch gives 2. Without
// any stitch the result is the number of points walked, not a negative value.
std::int32_t CDesign::getFirstStitchIndex()
{
    CStitchIterator walk(m_firstStopLayer);
    std::int32_t index = 0;
    for (UEPI::IStitchCoord* point = walk.next(); point != nullptr; point = walk.next()) {
        if (point->getKind() == kKindStitch) {
            return index;
        }
        ++index;
    }
    return index;
}

UEPI::IStitchCoord* CDesign::getCentrePoint()
{
    return m_boxPoints != nullptr ? m_boxPoints->getCentrePoint() : nullptr;
}

std::int32_t CDesign::getCoordinateCount()
{
    std::int32_t count = 0;
    for (const CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
        count += layer->getPointCount();
    }
    return count;
}

UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> CDesign::getStopLayerIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStopLayerIterator*>(new CStopLayerIterator(m_firstStopLayer));
}

bool CDesign::normaliseStitches()
{
    CStitchIterator walk(m_firstStopLayer);
    const bool normalised = walk.normalise(kStepLimit, true);
    invalidateExtents();
    return normalised;
}

// Judges the total scale of each axis, not the last step: scaling by 1.2 and then by 1.5 is judged
// as 1.8. Both limits still count as plain, and the settings can ask for a recalculation at any
// scale.
bool CDesign::needsRecalculation()
{
    const auto outside = [](double scale) { return scale < kSmallestPlainScale || scale > kLargestPlainScale; };
    return outside(m_scaleX) || outside(m_scaleY) || m_settings.asksForRecalculation();
}

// Without need or without a context, `progress` hears of success before this returns, and the
// result is null. Otherwise the returned object stops the request just started.
UEPI::IUepStopWorkCB* CDesign::recalculate(UEPI::IUepProgressCB* progress)
{
    if (!needsRecalculation() || m_context == nullptr) {
        if (progress != nullptr) {
            progress->finished(true);
        }
        return nullptr;
    }
    if (m_service == nullptr) {
        m_service = new CUepRecalculateStitchData(m_context);
    } else {
        // The caller of a request still in progress hears that it ended.
        m_service->stopWork();
    }
    if (m_progressRelay == nullptr) {
        m_progressRelay = new CRecalculateStitchDataProgressCB(this);
    }
    // Set only after stopWork() above, so the end of the former request still reaches the former
    // caller and not the new one.
    m_progressRelay->setCaller(progress);
    m_progressRelay->setService(m_service);

    // The service gets the stitches as they were last calculated and the
    // scaling to apply to them. They stay so until a result replaces them:
    // a request made again after one that ended unanswered must not shrink
    // them a second time.
    const double scaleX = m_scaleX;
    const double scaleY = m_scaleY;
    // With a scale of 1.5, a point shown at 150 goes back to 100, and the service is given 100
    // together with 1.5.
    if (!m_stitchesUnscaled) {
        UEPI::CDesignTransformation unscaling;
        unscaling.scale(1.0 / scaleX, 1.0 / scaleY);
        transform(unscaling);
        // transform() has just multiplied the scale down to about 1 and cleared the unscaled flag,
        // so both are set again after it, not before.
        m_scaleX = scaleX;
        m_scaleY = scaleY;
        m_stitchesUnscaled = true;
    }

    CStitchIterator walk(m_firstStopLayer);
    walk.removeHiddenPoints();
    walk.normalise(kStepLimit, false);
    invalidateExtents();
    UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = getStitchIterator();
    return m_service->requestRecalculation(*stitches.get(), static_cast<float>(scaleX), static_cast<float>(scaleY),
                                           m_settings, m_progressRelay);
}

// The old trim marks are withdrawn before new ones are set, so none stays where it no longer fits.
// The reset takes the iterator back to the start for the second pass.
void CDesign::refreshStitches()
{
    CStitchIterator walk(m_firstStopLayer);
    walk.markTrims(false);
    walk.reset();
    walk.markTrims(true);
}

// Works as a pair with unkeep(): the design goes when it is neither referenced nor kept, whichever
// ends last. After either call the caller must not touch it unless it holds another claim.
void CDesign::release()
{
    if (decrementRefCount() == 0 && !isKept()) {
        delete this;
    }
}

void CDesign::unkeep()
{
    setKept(false);
    if (getRefCount() == 0) {
        delete this;
    }
}

// `order` lists the old layer indices in their new sequence and has to name each layer exactly
// once. It is computed before anything changes, so a failure leaves the design as it was.
bool CDesign::reorderStopLayers(bool keepOverlapOrder)
{
    std::vector<std::int32_t> order;
    {
        CStopLayerIterator layers(m_firstStopLayer);
        if (!layers.computeOrder(order, keepOverlapOrder)) {
            return false;
        }
    }
    CStitchIterator walk(m_firstStopLayer);
    walk.removeHiddenPoints();
    walk.markTrims(false);

    // Relinking overwrites the next links the old indices depend on, so the layers are collected
    // first.
    std::vector<CStopLayer*> layers;
    for (CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
        layers.push_back(layer);
    }
    CStopLayer* last = nullptr;
    for (const std::int32_t index : order) {
        CStopLayer* layer = layers[static_cast<std::size_t>(index)];
        if (last == nullptr) {
            m_firstStopLayer = layer;
        } else {
            last->setNext(layer);
        }
        last = layer;
    }
    // With the order 2, 0, 1 the last layer is the old 1, which still points to the old 2, now the
    // first. Without this the list would run in a circle.
    if (last != nullptr) {
        last->setNext(nullptr);
    }
    // The new order can bring layers of one thread together. Joining and moving layers creates new
    // steps between points, hence the normalising and trim marking below.
    joinSameThreadNeighbours();

    CStitchIterator reordered(m_firstStopLayer);
    reordered.normalise(kStepLimit, true);
    reordered.markTrims(true);
    invalidateExtents();
    return true;
}

void CDesign::makeFirstPointStitch()
{
    if (CStitchCoord* first = getFirstPoint(); first != nullptr) {
        first->setKind(kKindStitch);
    }
}

void CDesign::setName(const char* name)
{
    if (name != nullptr) {
        m_name = name;
    }
}

// The first point itself moves to the new start as a jump, and a copy of it takes over the old
// place. A stitch at (10, 0) with a new start of (0, 0) becomes a jump at (0, 0) followed by the
// stitch at (10, 0). The head of the layer stays the same, and normalising deals with a long first
// step. When no copy can be made, nothing changes.
void CDesign::setStartPoint(float x, float y)
{
    CStitchCoord* first = getFirstPoint();
    if (first == nullptr || (first->getX() == x && first->getY() == y)) {
        return;
    }
    CStitchCoord* former = first->copy();
    if (former == nullptr) {
        return;
    }
    former->setNext(first->getNext());
    first->setNext(former);
    first->setPosition(x, y);
    first->setKind(kKindJump);
    normaliseStitches();
}

void CDesign::setRecalculationContext(OMThread* context)
{
    if (context == m_context) {
        return;
    }
    m_context = context;
    if (context == nullptr) {
        // Cut off first, so that letting go of the service cannot reach a caller or the old
        // service through the relay.
        if (m_progressRelay != nullptr) {
            m_progressRelay->setCaller(nullptr);
            m_progressRelay->setService(nullptr);
        }
        releaseService();
    }
}

// Collects the stream in chunks until readRaw() gives nothing more, since the record reader works
// on one block in memory. Damage is reported through the format error of `in`, not by the return
// value.
SERI::IInputStreamer& CDesign::read(SERI::IInputStreamer& in)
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
    CExpRecordReader stream(bytes.data(), bytes.size());
    readDesigns(stream, "the design stream");
    // A stream can hold several designs, linked behind this one, and one with skipped records or
    // too few coordinates is enough to fail the whole read.
    for (CDesignContainer* part = this; part != nullptr; part = part->getNext()) {
        CDesign* design = part->asDesign();
        if (design != nullptr && (design->getSkippedRecordCount() > 0 || design->isShortOfCoordinates())) {
            in.setFormatError("CDesign");
            break;
        }
    }
    return in;
}

SERI::IOutputStreamer& CDesign::write(SERI::IOutputStreamer& out)
{
    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                "CDesign: a single design is not written, only its combined design");
    out.setReadWriteError();
    return out;
}

// Both scale factors must be above zero, and an owner must be set. Scaling is added to the running
// total, while a rotation or shift leaves that total alone. A pure shift takes the short way at
// the end, which keeps hidden points and cached extents.
void CDesign::transform(const UEPI::CDesignTransformation& transformation)
{
    TCSI::check(transformation.sx > 0.0, "CDesign", 1);
    TCSI::check(transformation.sy > 0.0, "CDesign", 2);
    CDesignContainer* owner = getOwner();
    TCSI::check(owner != nullptr, "CDesign", 3);
    if (transformation.sx != 1.0 || transformation.sy != 1.0) {
        m_scaleX *= transformation.sx;
        m_scaleY *= transformation.sy;
        // Scaled as they are shown: the next request unscales them by the whole scale again.
        m_stitchesUnscaled = false;
    }
    if (!transformation.isLinearIdentity()) {
        // Hidden points would land off the new steps: every design of the group drops them.
        if (owner != nullptr) {
            CStitchIterator(owner).removeHiddenPoints();
        } else {
            CStitchIterator(m_firstStopLayer).removeHiddenPoints();
        }
        invalidateExtents();
        for (CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
            for (CStitchCoord* point = layer->getFirstPoint(); point != nullptr; point = point->getNext()) {
                float x = point->getX();
                float y = point->getY();
                transformation.apply(x, y);
                point->setPosition(x, y);
            }
        }
        // Fills the stitch extent cache again straight away; the local value itself is not needed.
        UEPI::CDesignExtent extent;
        getExtent(extent, true);
        return;
    }
    const auto tx = static_cast<float>(transformation.tx);
    const auto ty = static_cast<float>(transformation.ty);
    for (CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
        for (CStitchCoord* point = layer->getFirstPoint(); point != nullptr; point = point->getNext()) {
            point->setPosition(point->getX() + tx, point->getY() + ty);
        }
    }
    const auto dx = static_cast<std::int32_t>(transformation.tx);
    const auto dy = static_cast<std::int32_t>(transformation.ty);
    for (UEPI::CDesignExtent* extent : {&m_stitchExtent, &m_fullExtent}) {
        // An empty cache has to stay empty, because that marks it as not computed.
        if (!extent->isEmpty()) {
            extent->move(dx, dy);
        }
    }
}

// Cuts what lies before the first visible needle point of the first layer and after the last one
// of the last layer: jump, jump, stitch, stitch, jump leaves the two stitches. Layers in between
// are not touched, and an end layer without such a point keeps all its points. With a single
// layer, the second half works on the chain the first half has shortened.
void CDesign::trimDesign()
{
    if (m_firstStopLayer == nullptr) {
        return;
    }
    CStitchCoord* first = m_firstStopLayer->getFirstPoint();
    CStitchCoord* firstNeedle = first;
    while (firstNeedle != nullptr && !isVisibleNeedlePoint(firstNeedle)) {
        firstNeedle = firstNeedle->getNext();
    }
    if (firstNeedle != nullptr && firstNeedle != first) {
        deletePoints(first, firstNeedle);
        m_firstStopLayer->setFirstPoint(firstNeedle);
    }
    CStopLayer* lastLayer = m_firstStopLayer;
    while (lastLayer->getNext() != nullptr) {
        lastLayer = lastLayer->getNext();
    }
    CStitchCoord* lastNeedle = nullptr;
    CStitchCoord* lastPoint = nullptr;
    for (CStitchCoord* point = lastLayer->getFirstPoint(); point != nullptr; point = point->getNext()) {
        if (isVisibleNeedlePoint(point)) {
            lastNeedle = point;
        }
        lastPoint = point;
    }
    if (lastPoint != nullptr && lastNeedle != nullptr && lastPoint != lastNeedle) {
        deletePoints(lastNeedle->getNext(), nullptr);
        lastNeedle->setNext(nullptr);
    }
    invalidateExtents();
}

// A layer without stitches hands its points to the layer before it, or to the one after it when
// none before has stitches.
void CDesign::mergeStitchlessLayers()
{
    CStopLayer* previous = nullptr;
    CStopLayer* layer = m_firstStopLayer;
    while (layer != nullptr) {
        CStopLayer* next = layer->getNext();
        if (layer->hasStitch()) {
            previous = layer;
            layer = next;
            continue;
        }
        if (previous != nullptr) {
            CStopLayer::CAppender appender(*previous);
            CStitchCoord* point = layer->getFirstPoint();
            layer->setFirstPoint(nullptr);
            while (point != nullptr) {
                // Read before the append, which may change the link of the point.
                CStitchCoord* following = point->getNext();
                appender.append(point);
                point = following;
            }
            // `previous` stays where it is, so several stitchless layers in a row all end up in
            // the same one.
            previous->setNext(next);
            delete layer;
        } else if (next != nullptr) {
            // The points go in front of those of the next layer, which is then tested itself. Two
            // leading layers of jumps thus both arrive, in order, at the start of the first layer
            // with a stitch.
            if (CStitchCoord* last = layer->findLastPoint(); last != nullptr) {
                last->setNext(next->getFirstPoint());
                next->setFirstPoint(layer->getFirstPoint());
            }
            layer->setFirstPoint(nullptr);
            m_firstStopLayer = next;
            delete layer;
        }
        // An only layer without stitches stays.
        layer = next;
    }
}

// Gives a design with the same scale, settings, name and owner but no layers, for the caller to
// fill. The owner is only noted in the copy; nothing here links it into a list.
CDesign* CDesign::cloneEmpty() const
{
    auto* copy = new CDesign(m_context);
    copy->m_scaleX = m_scaleX;
    copy->m_scaleY = m_scaleY;
    copy->m_settings = m_settings;
    copy->m_name = m_name;
    copy->setOwner(getOwner());
    return copy;
}

// Replaces all points by the moves in `data`, filling the existing layers in turn. The points are
// built from (0, 0) and shifted at the end to where the design used to start.
bool CDesign::storeCalculatedStitches(const MSBI::CEbyStitchData& data)
{
    static constexpr const char* kAbortText = "Could not store calculated stitches -> abort";
    CStitchCoord* first = getFirstPoint();
    if (first == nullptr) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault, kAbortText);
        return false;
    }
    // The points are still unscaled while a request runs, so the shown start is the point times
    // the scale: 100 at 1.5 is remembered as 150. This has to be read before the scale returns to
    // 1.
    const float rememberedX = static_cast<float>(first->getX() * m_scaleX);
    const float rememberedY = static_cast<float>(first->getY() * m_scaleY);
    const std::uint8_t lastKind = CStitchIterator(m_firstStopLayer).findLastPoint()->getKind();
    m_scaleX = 1.0;
    m_scaleY = 1.0;
    m_settings.applied = 1;
    m_stitchesUnscaled = false;

    const auto& records = data.getRecords();
    // The points of this design count as room because they are given back before new ones are
    // made: 1000 free and 500 of its own let 1500 records pass. The sum is 64 bits wide so that it
    // cannot overflow.
    const std::int64_t room =
        static_cast<std::int64_t>(CStitchCoordPool::getInstance().getFreeStitchCount()) + getCoordinateCount();
    if (records.empty() || static_cast<std::int64_t>(records.size()) > room) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault, kAbortText);
        return false;
    }
    // The layers are emptied but kept, since the records only say when to go on to the next one.
    for (CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
        layer->clear();
    }

    const std::uint8_t firstCode = records[0][2];
    const std::uint8_t firstKind =
        firstCode == kCodeJump ? kKindJump : (firstCode == kCodeRunJump ? kKindRunJump : kKindStitch);
    CStopLayer* layer = m_firstStopLayer;
    CStopLayer::CAppender appender(*layer);
    CStitchCoord* last = new CStitchCoord(0.0F, 0.0F, firstKind);
    bool endedEarly = last == nullptr;
    if (last != nullptr) {
        appender.append(last);
    }
    float x = 0.0F;
    float y = 0.0F;
    float endX = 0.0F;
    float endY = 0.0F;
    // The end position is summed up beforehand, for the case that not every record can be placed.
    // The moves are signed bytes, so 0xFE means -2.
    for (const auto& record : records) {
        endX += static_cast<float>(static_cast<std::int8_t>(record[0]));
        endY += static_cast<float>(static_cast<std::int8_t>(record[1]));
    }
    for (std::size_t i = 0; i < records.size() && !endedEarly; ++i) {
        const auto& record = records[i];
        x += static_cast<float>(static_cast<std::int8_t>(record[0]));
        y += static_cast<float>(static_cast<std::int8_t>(record[1]));
        const std::uint8_t code = record[2];
        if (code == kCodeNextLayer) {
            CStopLayer* nextLayer = layer->getNext();
            if (nextLayer == nullptr) {
                endedEarly = true;
                break;
            }
            // Made before the layer changes, so that running short leaves the appender on the
            // layer filled last.
            auto* point = new CStitchCoord(x, y, kKindJump);
            if (point == nullptr) {
                endedEarly = true;
                break;
            }
            layer = nextLayer;
            appender.moveTo(*layer);
            appender.append(point);
            last = point;
            continue;
        }
        auto* point = new CStitchCoord(x, y, code == kCodeJump ? kKindJump : kKindStitch);
        if (point == nullptr) {
            endedEarly = true;
            break;
        }
        appender.append(point);
        last = point;
    }
    // After an early end one more point, if the pool still has one, takes the design to where the
    // full data would have ended.
    if (endedEarly && last != nullptr && (last->getX() != endX || last->getY() != endY)) {
        if (auto* point = new CStitchCoord(endX, endY, last->getKind()); point != nullptr) {
            appender.append(point);
            last = point;
        }
    }
    if (last != nullptr) {
        // The final point gets back the kind the old final point had, whatever its record says.
        last->setKind(lastKind);
    }
    UEPI::CDesignTransformation move;
    CStitchCoord* newFirst = getFirstPoint();
    const float newX = newFirst != nullptr ? newFirst->getX() : 0.0F;
    const float newY = newFirst != nullptr ? newFirst->getY() : 0.0F;
    // The cast drops fractions, so the shift is in whole units: a difference of 150.7 moves the
    // design by 150.
    move.translate(static_cast<double>(static_cast<std::int32_t>(rememberedX - newX)),
                   static_cast<double>(static_cast<std::int32_t>(rememberedY - newY)));
    transformDesign(move);
    invalidateExtents();
    return true;
}

void CDesign::appendStopLayer(CStopLayer* layer)
{
    // Cuts off whatever followed the layer in another list, so exactly one layer is added.
    layer->setNext(nullptr);
    if (m_firstStopLayer == nullptr) {
        m_firstStopLayer = layer;
        return;
    }
    CStopLayer* last = m_firstStopLayer;
    while (last->getNext() != nullptr) {
        last = last->getNext();
    }
    last->setNext(layer);
}

void CDesign::invalidateExtents()
{
    m_stitchExtent.clear();
    m_fullExtent.clear();
}

// Looks at the first layer only: null when that one is empty, even if later layers have points.
CStitchCoord* CDesign::getFirstPoint() const
{
    return m_firstStopLayer != nullptr ? m_firstStopLayer->getFirstPoint() : nullptr;
}

void CDesign::releaseService()
{
    CUepRecalculateStitchData* service = m_service;
    // Cleared before the call, so that code reached from it no longer finds the service here.
    m_service = nullptr;
    if (service != nullptr) {
        service->releaseService();
    }
}

void CDesign::deleteStopLayers()
{
    CStopLayer* layers = m_firstStopLayer;
    m_firstStopLayer = nullptr;
    CStopLayer::deleteList(layers);
}

// Each joined layer is compared with its new neighbour again, so red, red, red, blue becomes red,
// blue. The loop relies on isSameThread() being false for the null after the last layer.
void CDesign::joinSameThreadNeighbours()
{
    for (CStopLayer* layer = m_firstStopLayer; layer != nullptr; layer = layer->getNext()) {
        while (layer->isSameThread(layer->getNext())) {
            CStopLayer* joined = layer->getNext();
            CStitchCoord* last = layer->findLastPoint();
            if (last == nullptr) {
                layer->setFirstPoint(joined->getFirstPoint());
            } else {
                // The seam would otherwise run on as an ordinary stitch into the points of the
                // next layer, so it is marked as a trim.
                if (last->getKind() == kKindStitch) {
                    last->setKind(kKindTrim);
                }
                last->setNext(joined->getFirstPoint());
            }
            // The points now belong to `layer`, so the joined one gives them up before it is
            // deleted.
            joined->setFirstPoint(nullptr);
            layer->setNext(joined->getNext());
            delete joined;
        }
    }
}

}  // namespace UEPExp
