/*
 * Holds designs and nested groups in one linked chain from `m_first` and lets them act as a single
 * design. Queries and edits walk the chain and pass the call on, so a group deals with its own
 * parts in turn. Loading first builds a loose chain, wraps it in a group if it has several parts,
 * and links it in through `insertDesignContainer`, which sets owner and kept flag; `letGo` takes
 * both back and may delete. Edits that regroup points normalise the stitches afterwards.
 */
#include "UEPExp/CCombinedDesign.h"

#include "UEPExp/CBoxPointCollection.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignOptimizer.h"
#include "UEPExp/CDesignIterator.h"
#include "UEPExp/CIDesignIterator.h"
#include "UEPExp/CExpRecordReader.h"
#include "UEPExp/CForeignDesignBuilder.h"
#include "UEPExp/CFreeMarkerPointCollection.h"
#include "UEPExp/CLetteringDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CStitchIterator.h"
#include "UEPExp/CStopLayer.h"
#include "UEPExp/CStopLayerIterator.h"
#include "UEPExp/CUepRecalculateStitchData.h"
#include "UEPExp/CSvgExport.h"
#include "UEPExp/CUepExpMGR.h"
#include "UEPExp/ForeignDesignReader.h"
#include "UEPExp/ExpStreamWriter.h"
#include "UEPExp/InfBlock.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "BTI/CByteArray.h"
#include "MSBI/CMsgEbyRecalculateStitchData.h"
#include "MSBI/IMsgBus.h"
#include "MSBI/IMsgBusMGR.h"
#include "PARI/CVariant.h"
#include "PARI/IParameterSet.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>

namespace UEPExp {

namespace {

// `getThreadDataParameter` hands the thread block out under this number and `finishLoad` looks for
// it under the same one, so the two stay in step.
constexpr std::uint16_t kParamColourInformation = 79;
constexpr std::uint16_t kParamFontCharacters = 145;
// Shared by the editing walk and the stream writer, so that both break steps down to the same
// length.
constexpr float kStepLimit = 127.0F;

// A design file's bytes as the storage devices' readers hand them out.
constexpr const char* kDesignFileClass = "CDesign";

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault, text);
}

// The combined design that holds `container`, or null.
CCombinedDesign* holderOf(CDesignContainer* container)
{
    CDesignContainer* owner = container->getOwner();
    return owner != nullptr ? dynamic_cast<CCombinedDesign*>(owner->asCombinedDesign()) : nullptr;
}

// Relays the progress of the designs' recalculations as one job.
class CRecalculateStitchDataProgressCB : public UEPI::IUepProgressCB {
public:
    CRecalculateStitchDataProgressCB(std::int32_t count, UEPI::IUepProgressCB* caller)
        : m_remaining(count), m_total(count), m_caller(caller)
    {
        // The count must be above 0: `progress` divides by it, and only the last expected
        // `finished` deletes this object.
        TCSI::check(count > 0, "CCombinedDesign", 2);
    }

    void progress(std::int32_t percent) override
    {
        if (m_caller == nullptr || m_total <= 0) {
            return;
        }
        const float share = 100.0F / static_cast<float>(m_total);
        // Finished designs count in full and the running one by its percentage. With 4 designs, 3
        // remaining and 50 percent reported, the share is 25 and the result 1 * 25 + 50 * 25 / 100
        // = 37.5, passed on as 37.
        const float done =
            static_cast<float>(m_total - m_remaining) * share + static_cast<float>(percent) * share / 100.0F;
        m_caller->progress(static_cast<std::int32_t>(done));
    }

    void finished(bool success) override
    {
        TCSI::check(m_remaining > 0, "CCombinedDesign", 3);
        --m_remaining;
        // One failed design makes the whole job a failure, but the caller hears of it only after
        // the last design has answered.
        m_success = m_success && success;
        if (m_remaining > 0) {
            return;
        }
        if (m_caller != nullptr) {
            m_caller->finished(m_success);
        }
        // `recalculate` creates the relay and keeps no pointer to it, so the last answer deletes
        // it. Nothing may touch a member after this.
        delete this;
    }

private:
    bool m_success{true};
    std::int32_t m_remaining;
    std::int32_t m_total;
    UEPI::IUepProgressCB* m_caller;
};

}  // namespace

CCombinedDesign::CCombinedDesign() : CCombinedDesign(takeId())
{
}

CCombinedDesign::CCombinedDesign(std::int32_t id) : CDesignContainer(id)
{
    m_boxPoints = &m_ownBoxPoints;
    m_freeMarkerPoints = &m_ownFreeMarkerPoints;
}

CCombinedDesign::~CCombinedDesign()
{
    clear();
    m_boxPoints = nullptr;
    m_freeMarkerPoints = nullptr;
}

void CCombinedDesign::clear()
{
    CDesignContainer* container = m_first;
    m_first = nullptr;
    while (container != nullptr) {
        // Read before `letGo`, which clears the link and may delete the container.
        CDesignContainer* next = container->getNext();
        letGo(container);
        container = next;
    }
}

void CCombinedDesign::letGo(CDesignContainer* container)
{
    // Link and owner are cleared while the object surely exists; the `unkeep` calls below may
    // delete it. The caller must therefore not use the container after this method.
    container->setNext(nullptr);
    container->setOwner(nullptr);
    if (CDesign* design = container->asDesign(); design != nullptr) {
        design->unkeep();
    } else if (auto* group = dynamic_cast<CCombinedDesign*>(container->asCombinedDesign()); group != nullptr) {
        group->unkeep();
    } else {
        container->setKept(false);
    }
}

void CCombinedDesign::unkeep()
{
    // A combined design lives as long as it is referenced or kept by a holder. This ends the
    // second hold, and `release` ends the first; whichever goes last deletes the object.
    setKept(false);
    if (getRefCount() <= 0) {
        delete this;
    }
}

void CCombinedDesign::release()
{
    // A kept design survives its last reference: the count drops from 1 to 0, nothing is deleted,
    // and the later `unkeep` does it.
    if (decrementRefCount() <= 0 && !isKept()) {
        delete this;
    }
}

void CCombinedDesign::getExtent(UEPI::CDesignExtent& extent, bool stitchesOnly)
{
    extent.clear();
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        UEPI::CDesignExtent part;
        container->asIDesign()->getExtent(part, stitchesOnly);
        // Empty parts are left out of the union. If no part has an extent, the result stays
        // cleared as set above.
        if (!part.isEmpty()) {
            extent.unite(part);
        }
    }
}

UEPI::CIteratorAccess<UEPI::IStitchIterator*> CCombinedDesign::getStitchIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStitchIterator*>(new CStitchIterator(static_cast<CDesignContainer*>(this)));
}

void CCombinedDesign::setRecalculationSettings(const UEPI::CRecalculationSettings& settings)
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        container->asIDesign()->setRecalculationSettings(settings);
    }
}

UEPI::IDesign* CCombinedDesign::clone(bool newId)
{
    const std::int32_t count = getCoordinateCount();
    const std::int32_t free = CStitchCoordPool::getInstance().getFreeStitchCount();
    // Checked up front, so that a copy is not started when the pool cannot supply all its points.
    // With 5000 needed and 4200 free, the warning names 800 missing.
    if (free < count) {
        TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault,
                    "Could not clone CombinedDesign " + std::to_string(getId()) + ". " + std::to_string(count - free) +
                        " stitches missing");
        return nullptr;
    }
    auto* copy = new CCombinedDesign();
    // The new object has already drawn a number of its own; a copy under the old number overwrites
    // it here, and the parts follow the same `newId`.
    if (!newId) {
        copy->setId(getId());
    }
    copy->m_context = m_context;
    copy->m_name = m_name;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        UEPI::IDesign* part = container->asIDesign()->clone(newId);
        auto* partContainer = dynamic_cast<CDesignContainer*>(part);
        if (partContainer == nullptr) {
            // Deleting the unfinished copy also lets go of the parts inserted so far, through
            // `clear` in the destructor.
            delete copy;
            return nullptr;
        }
        // Position 0 appends, so the parts keep their order in the copy.
        copy->insertDesignContainer(partContainer, 0);
    }
    return copy;
}

std::int32_t CCombinedDesign::getFirstStitchIndex()
{
    return m_first != nullptr ? m_first->asIDesign()->getFirstStitchIndex() : 0;
}

UEPI::IStitchCoord* CCombinedDesign::getCentrePoint()
{
    return m_boxPoints != nullptr ? m_boxPoints->getCentrePoint() : nullptr;
}

std::int32_t CCombinedDesign::getDesignCount()
{
    std::int32_t count = 0;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        count += container->asIDesign()->getDesignCount();
    }
    return count;
}

std::int32_t CCombinedDesign::getCoordinateCount()
{
    std::int32_t count = 0;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        count += container->asIDesign()->getCoordinateCount();
    }
    return count;
}

void CCombinedDesign::passToFirstDesign(std::int32_t first, std::int32_t second)
{
    // Only the first held design takes the values, and an empty combined design ignores the call.
    // `setStartPoint` works in the same way.
    if (m_first != nullptr) {
        m_first->asIDesign()->passToFirstDesign(first, second);
    }
}

UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> CCombinedDesign::getStopLayerIterator()
{
    return UEPI::CIteratorAccess<UEPI::IStopLayerIterator*>(
        new CStopLayerIterator(static_cast<CDesignContainer*>(this)));
}

bool CCombinedDesign::normaliseStitches()
{
    if (m_first == nullptr) {
        return true;
    }
    CStitchIterator walk(static_cast<CDesignContainer*>(this));
    const bool normalised = walk.normalise(kStepLimit, true);
    // The walk above changes points without the designs taking part, so the extents of every
    // design it reached, those inside groups included, have to be worked out again.
    for (CDesign* design = getFirstDesign(); design != nullptr; design = findNextDesign(design, getOwner())) {
        design->invalidateExtents();
    }
    return normalised;
}

bool CCombinedDesign::normaliseAndMarkTrims()
{
    const bool normalised = normaliseStitches();
    if (m_first != nullptr) {
        // Marked only after normalising, which may still change the points. The return value tells
        // of the normalising alone.
        CStitchIterator(static_cast<CDesignContainer*>(this)).markTrims(true);
    }
    return normalised;
}

std::int32_t CCombinedDesign::getSkippedRecordCount()
{
    std::int32_t count = 0;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        count += container->asIDesign()->getSkippedRecordCount();
    }
    return count;
}

bool CCombinedDesign::needsRecalculation()
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        if (container->asIDesign()->needsRecalculation()) {
            return true;
        }
    }
    return false;
}

UEPI::IUepStopWorkCB* CCombinedDesign::recalculate(UEPI::IUepProgressCB* progress)
{
    normaliseStitches();
    // The due designs are collected before any is started, because the relay must know how many
    // answers to wait for.
    std::vector<CDesign*> due;
    for (CDesign* design = getFirstDesign(); design != nullptr; design = findNextDesign(design, getOwner())) {
        if (design->needsRecalculation()) {
            due.push_back(design);
        }
    }
    if (due.empty()) {
        if (progress != nullptr) {
            // With nothing to do the answer comes from inside this call and the handle is null, so
            // the caller must be ready for `finished` before it calls.
            progress->finished(true);
        }
        return nullptr;
    }
    m_running.clear();
    auto* relay = new CRecalculateStitchDataProgressCB(static_cast<std::int32_t>(due.size()), progress);
    // One request carries the entries of all designs: each design's service
    // adds its own to the collecting request, which goes out once they all have.
    TCSI::check(CUepRecalculateStitchData::getCollectingRequest() == nullptr, "CCombinedDesign", 4);
    auto* batch = new MSBI::CMsgEbyRecalculateStitchData();
    // Our own reference keeps the request alive while the designs add to it and it is sent; the
    // `release` at the end gives it back.
    batch->addRef();
    CUepRecalculateStitchData::setCollectingRequest(batch);
    for (CDesign* design : due) {
        if (UEPI::IUepStopWorkCB* handle = design->recalculate(relay); handle != nullptr) {
            m_running.push_back(handle);
        }
    }
    // Taken away before sending, so that no later recalculation adds entries to a request already
    // on its way. The check above relies on this too.
    CUepRecalculateStitchData::setCollectingRequest(nullptr);
    if (!batch->getItems().empty()) {
        if (MSBI::IMsgBusMGR* manager = MSBI::IMsgBusMGR::getInstance();
            manager != nullptr && manager->getMsgBus() != nullptr) {
            manager->getMsgBus()->send(batch);
        } else {
            TCSI::trace(TCSI::Channel::UEPExp, TCSI::kError, TCSI::kDefault,
                        "CCombinedDesign: no message bus, the recalculation request is not sent");
        }
    }
    batch->release();
    // The combined design is itself the stop handle: its `stopWork` passes the stop on to the
    // handles collected in `m_running`.
    return this;
}

void CCombinedDesign::stopWork()
{
    for (UEPI::IUepStopWorkCB* handle : m_running) {
        handle->stopWork();
    }
    m_running.clear();
}

void CCombinedDesign::refreshStitches()
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        container->refreshStitches();
    }
}

bool CCombinedDesign::reorderStopLayers(bool keepOverlapOrder)
{
    // Layers can only be reordered within one design, so all held designs are merged first. They
    // stay merged even when the reordering then returns false.
    UEPI::IDesign* merged = mergeIntoOneDesign();
    return merged != nullptr && merged->reorderStopLayers(keepOverlapOrder);
}

void CCombinedDesign::setName(const char* name)
{
    m_name = name != nullptr ? name : "";
}

void CCombinedDesign::setStartPoint(float x, float y)
{
    if (m_first != nullptr) {
        m_first->asIDesign()->setStartPoint(x, y);
    }
}

void CCombinedDesign::setRecalculationContext(OMThread* context)
{
    // An unchanged context ends the call without walking the chain; a new one goes down into
    // groups as well, since a held group runs this same method.
    if (context == m_context) {
        return;
    }
    m_context = context;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        container->asIDesign()->setRecalculationContext(context);
    }
}

void CCombinedDesign::transform(const UEPI::CDesignTransformation& transformation)
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        container->asIDesign()->transformDesign(transformation);
    }
}

CDesign* CCombinedDesign::getFirstDesign()
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        // A group without any design returns null and is passed over, so the search goes on with
        // the next container.
        if (CDesign* first = container->getFirstDesign(); first != nullptr) {
            return first;
        }
    }
    return nullptr;
}

void CCombinedDesign::trimDesign()
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        container->trimDesign();
    }
}

void CCombinedDesign::mergeStitchlessLayers()
{
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        container->mergeStitchlessLayers();
    }
}

// `position` is the id of a held container, not an index. With 3, 5, 8 held, position 5 gives 3,
// 5, new, 8; position 0 or an unknown id appends; a negative one puts the chain in front. The
// position makes no difference when nothing is held yet.
void CCombinedDesign::insertDesignContainer(CDesignContainer* chain, std::int32_t position)
{
    TCSI::check(chain != nullptr, "CCombinedDesign", 1);
    if (chain == nullptr) {
        return;
    }
    CDesignContainer* last = chain;
    // The whole chain is taken over, not just its head: every container gets owner and kept flag,
    // and the last one is remembered for linking. A caller that wants to insert a single container
    // must cut its link first.
    for (CDesignContainer* container = chain; container != nullptr; container = container->getNext()) {
        container->setKept(true);
        container->setOwner(this);
        last = container;
    }
    if (position >= 0 && m_first != nullptr) {
        CDesignContainer* after = nullptr;
        CDesignContainer* tail = m_first;
        for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
            if (position > 0 && container->getId() == position) {
                after = container;
            }
            tail = container;
        }
        if (after == nullptr) {
            after = tail;
        }
        // The tail of the new chain takes over the old successor before the link in front is
        // overwritten; the other way round the rest of the list would be lost.
        last->setNext(after->getNext());
        after->setNext(chain);
        return;
    }
    last->setNext(m_first);
    m_first = chain;
}

// Searches this chain only, not the inside of groups. The own id stands for the whole and yields
// the first container. `before` is null both for the first container and when nothing was found,
// so the result has to be tested as well.
CDesignContainer* CCombinedDesign::findHeld(std::int32_t id, CDesignContainer** before) const
{
    if (before != nullptr) {
        *before = nullptr;
    }
    if (id == CDesignContainer::getId()) {
        return m_first;
    }
    CDesignContainer* previous = nullptr;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        if (container->getId() == id) {
            if (before != nullptr) {
                *before = previous;
            }
            return container;
        }
        previous = container;
    }
    return nullptr;
}

// Takes the container out of the chain but leaves owner and kept flag as they are; the caller then
// either lets it go or inserts it again.
void CCombinedDesign::unlink(CDesignContainer* container)
{
    if (m_first == container) {
        m_first = container->getNext();
    } else {
        for (CDesignContainer* walk = m_first; walk != nullptr; walk = walk->getNext()) {
            if (walk->getNext() == container) {
                walk->setNext(container->getNext());
                break;
            }
        }
    }
    container->setNext(nullptr);
}

UEPI::IDesign* CCombinedDesign::addDesign(UEPI::IDesign* design, std::int32_t position)
{
    auto* container = dynamic_cast<CDesignContainer*>(design);
    // Only designs of this model that no combined design holds yet.
    TCSI::check(container != nullptr && container->getOwner() == nullptr, "CCombinedDesign", 4);
    if (container == nullptr || container->getOwner() != nullptr) {
        return nullptr;
    }
    // Cuts off whatever followed the design, since `insertDesignContainer` would take over the
    // whole chain.
    container->setNext(nullptr);
    insertDesignContainer(container, position);
    return design;
}

UEPI::IDesign* CCombinedDesign::addDesignFromStitches(UEPI::CIteratorAccess<UEPI::IStitchIterator*>& stitches,
                                                      std::int32_t position)
{
    auto* design = new CDesign(m_context);
    design->setOwner(this);
    auto* layer = new CStopLayer();
    design->appendStopLayer(layer);
    CStopLayer::CAppender appender(*layer);
    bool complete = true;
    if (!stitches.isNull()) {
        for (UEPI::IStitchCoord* point = stitches->next(); point != nullptr; point = stitches->next()) {
            float x = 0.0F;
            float y = 0.0F;
            point->getPosition(x, y);
            // Position and kind are copied into new coordinates; the points behind the iterator
            // stay with their own design.
            auto* coord = new CStitchCoord(x, y, point->getKind());
            if (coord == nullptr) {
                complete = false;
                break;
            }
            appender.append(coord);
        }
    }
    // The caller's iterator is given up in both outcomes, success and failure, so it cannot be
    // used after the call.
    stitches.set(nullptr);
    if (!complete) {
        // The design was not inserted yet and nobody keeps it, so it is deleted directly instead
        // of through `letGo`.
        delete design;
        return nullptr;
    }
    insertDesignContainer(design, position);
    normaliseAndMarkTrims();
    return design;
}

UEPI::IDesign* CCombinedDesign::cloneDesign(std::int32_t id, std::int32_t position)
{
    UEPI::IDesign* copy = nullptr;
    if (id < 1 || id == CDesignContainer::getId()) {
        // An id below 1 or the own id copies everything held. The copy is complete before it is
        // inserted below, so it does not contain itself.
        copy = clone(true);
    } else {
        CDesignContainer* held = findHeld(id);
        // A container held directly is preferred and may be a whole group; only when there is none
        // does `findDesign` look for the id.
        UEPI::IDesign* source = held != nullptr ? held->asIDesign() : findDesign(id);
        copy = source != nullptr ? source->clone(true) : nullptr;
    }
    auto* container = dynamic_cast<CDesignContainer*>(copy);
    if (container == nullptr) {
        return nullptr;
    }
    insertDesignContainer(container, position);
    return copy;
}

void CCombinedDesign::removeDesign(std::int32_t id)
{
    CDesignContainer* held = nullptr;
    // `findHeld` is not used because it answers the own id with the first container, which would
    // then be removed; here the own id matches nothing.
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        if (container->getId() == id) {
            held = container;
            break;
        }
    }
    if (held == nullptr) {
        return;
    }
    unlink(held);
    letGo(held);
    // The remaining stitches are tidied only if something is left. `held` must not be used any
    // more at this point, since `letGo` may have deleted it.
    if (m_first != nullptr) {
        CStitchIterator(static_cast<CDesignContainer*>(this)).removeHiddenPoints();
        normaliseStitches();
    }
}

PARI::CParameterRef CCombinedDesign::getThreadDataParameter()
{
    CStopLayerIterator layers(static_cast<CDesignContainer*>(this));
    const std::vector<std::uint8_t> block = buildInfBlock(layers);
    return PARI::CParameterRef(new PARI::CParameter(
        kParamColourInformation,
        new PARI::CVariant(BTI::CByteArray(block.data(), static_cast<std::uint32_t>(block.size())))));
}

UEPI::CIteratorAccess<UEPI::IDesignIterator*> CCombinedDesign::getDesignIterator()
{
    if (m_first == nullptr) {
        // An empty combined design yields an empty access, so callers have to test `isNull` before
        // using it.
        return {};
    }
    return UEPI::CIteratorAccess<UEPI::IDesignIterator*>(new CDesignIterator(m_first));
}

UEPI::CIteratorAccess<UEPI::IDesignIterator*> CCombinedDesign::getHeldDesignIterator()
{
    if (m_first == nullptr) {
        return {};
    }
    return UEPI::CIteratorAccess<UEPI::IDesignIterator*>(new CIDesignIterator(m_first));
}

UEPI::IDesignOptimizer* CCombinedDesign::createOptimizer(std::int32_t mode, double minLengthMm)
{
    return new CDesignOptimizer(mode, minLengthMm);
}

UEPI::ICombinedDesign* CCombinedDesign::groupDesigns(std::int32_t id, std::int32_t count)
{
    CDesignContainer* before = nullptr;
    CDesignContainer* found = findHeld(id, &before);
    // A group needs at least two members: a count of 1, or a start at the last container, makes
    // none and leaves the chain as it was.
    if (found == nullptr || count == 1 || found->getNext() == nullptr) {
        return nullptr;
    }
    CDesignContainer* last = found;
    // A count below 1 takes everything up to the end. With 3, 5, 8, 9 held, id 5 and count 2 stop
    // at 8, and the chain becomes 3, group, 9, with 5 and 8 in the group.
    for (std::int32_t taken = 1; last->getNext() != nullptr && (count < 1 || taken < count); ++taken) {
        last = last->getNext();
    }
    CDesignContainer* after = last->getNext();
    // Must come before the insertion, which walks to the end of the chain and would otherwise take
    // the containers behind the group as well.
    last->setNext(nullptr);
    auto* group = new CCombinedDesign();
    group->m_context = m_context;
    group->insertDesignContainer(found, 0);
    group->setOwner(this);
    group->setKept(true);
    group->setNext(after);
    if (before == nullptr) {
        m_first = group;
    } else {
        before->setNext(group);
    }
    return group;
}

bool CCombinedDesign::canGroup(std::int32_t id, std::int32_t count)
{
    const CDesignContainer* found = findHeld(id);
    return found != nullptr && count > 1 && found->getNext() != nullptr;
}

bool CCombinedDesign::canSplit(std::int32_t id)
{
    if (id == CDesignContainer::getId()) {
        return true;
    }
    CDesignContainer* found = findHeld(id);
    if (found == nullptr) {
        return false;
    }
    const CDesign* design = found->asDesign();
    if (design == nullptr) {
        return found->asCombinedDesign() != nullptr;
    }
    const CStopLayer* layer = design->getFirstStopLayer();
    if (layer == nullptr) {
        return false;
    }
    // A second layer is enough, because `splitDesign` then makes one piece of each layer.
    if (layer->getNext() != nullptr) {
        return true;
    }
    for (const CStitchCoord* point = layer->getFirstPoint(); point != nullptr; point = point->getNext()) {
        if (point->getKind() == kKindTrim || (point->getKind() == kKindStop && point->getNext() != nullptr)) {
            return true;
        }
    }
    return false;
}

UEPI::IDesign* CCombinedDesign::loadDesign(SDDI::CDeviceCatalogReader& reader, const PARI::IParameterSet* properties,
                                           std::int32_t position)
{
    SDDI::CRawBytes content(kDesignFileClass);
    if (!reader.read(content)) {
        traceError("CCombinedDesign: the design stream could not be read");
        return nullptr;
    }
    // Only a reference: the bytes belong to `content`, which has to live until `load` returns.
    const std::string& bytes = content.rawBytes();
    return load(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), nullptr, properties, position, true,
                false);
}

UEPI::IDesign* CCombinedDesign::loadDesignFile(SDDI::CDeviceCatalogReader& reader, const PCC::CCatalogEntry& entry,
                                               std::int32_t position)
{
    const std::string& name = entry.getNodeName();
    // The name is checked before the device is read, so a file of an unknown format costs no
    // transfer.
    if (CUepExpMGR::formatOf(name) == EDesignFormat::kNone) {
        traceError("CCombinedDesign: " + name + " is no design file");
        return nullptr;
    }
    SDDI::CRawBytes content(kDesignFileClass);
    if (!reader.read(content)) {
        traceError("CCombinedDesign: " + name + " could not be read");
        return nullptr;
    }
    const PARI::CReadParamSet properties = entry.getProperties();
    const std::string& bytes = content.rawBytes();
    return load(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), name.c_str(), &properties, position,
                true, true);
}

UEPI::IDesign* CCombinedDesign::loadDesignBytes(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                                const PARI::IParameterSet* properties, std::int32_t position)
{
    // The file name decides two things: with one, the format follows from it and the recalculation
    // context is passed to the loaded designs; without one, the bytes are read as
    // `EDesignFormat::kExp`.
    return load(bytes, size, fileName, properties, position, true, fileName != nullptr);
}

UEPI::IDesign* CCombinedDesign::loadAndAddLetteringDesign(SDDI::CDeviceCatalogReader& reader,
                                                          const PARI::IParameterSet* properties, std::int32_t position)
{
    SDDI::CRawBytes content(kDesignFileClass);
    if (!reader.read(content)) {
        traceError("CCombinedDesign: the font stream could not be read");
        return nullptr;
    }
    const std::string& bytes = content.rawBytes();
    return loadLetteringBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), nullptr, properties,
                              position);
}

UEPI::IDesign* CCombinedDesign::loadAndAddLetteringDesign(SDDI::CDeviceCatalogReader& reader,
                                                          const PCC::CCatalogEntry& entry, std::int32_t position)
{
    const std::string& name = entry.getNodeName();
    SDDI::CRawBytes content(kDesignFileClass);
    if (!reader.read(content)) {
        traceError("CCombinedDesign: " + name + " could not be read");
        return nullptr;
    }
    const PARI::CReadParamSet properties = entry.getProperties();
    const std::string& bytes = content.rawBytes();
    return loadLetteringBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), name.c_str(),
                              &properties, position);
}

// Used when a font's properties name no characters. The glyphs are matched to the list in order,
// so a character added or removed in the middle shifts the meaning of every glyph after it.
const char* CCombinedDesign::defaultFontCharacters()
{
    // 158 single-byte characters; the euro sign as its character reference.
    static const char* const kCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
        "abcdefghijklmnopqrstuvwxyz"
        "1234567890"
        ",./?!@#$%&*()-'\";:"
        "\xA1\xBF"
        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
        "\xD0\xD1\xD2\xD3\xD4\xD5\xD6"
        "\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"
        "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"
        "\xF0\xF1\xF2\xF3\xF4\xF5\xF6"
        "\xF8\xF9\xFA\xFB\xFC\xFD\xFE"
        "+="
        "\xA3\xA5\xFF"
        "&#8364;"
        "\xA2"
        "\\_";
    return kCharacters;
}

UEPI::IDesign* CCombinedDesign::loadLetteringBytes(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                                   const PARI::IParameterSet* properties, std::int32_t position)
{
    const std::string name = fileName != nullptr ? fileName : "the font stream";
    m_lastLoadDemand = 0;
    auto* lettering = new CLetteringDesign(m_context);
    // Without a property set the error is only logged, and the font is still read, with no
    // character list given. A set that lacks the parameter, or holds something other than a string
    // there, gets the default list.
    if (properties == nullptr) {
        traceError(
            "CCombinedDesign::loadAndAddLetteringDesign: property EBY_FONT_FILE_SUPPORTED_CHARACTERS is not "
            "available!");
    } else {
        const PARI::CParameter* characters = properties->find(kParamFontCharacters);
        const PARI::CVariant* value = characters != nullptr ? characters->getValue() : nullptr;
        lettering->setCharacterList(value != nullptr && value->isString() ? value->getString().c_str()
                                                                          : defaultFontCharacters());
    }
    lettering->readFont(bytes, size, name.c_str());
    if (lettering->getSkippedRecordCount() > 0 || lettering->isShortOfCoordinates()) {
        if (lettering->isShortOfCoordinates()) {
            // Two bytes a record, at most one point each.
            m_lastLoadDemand = static_cast<std::int32_t>(std::min<std::size_t>((size + 1) / 2, INT32_MAX));
        }
        // Nothing of a damaged or incomplete font is kept.
        traceError("CCombinedDesign: " + name + " not loaded as a font, " +
                   (lettering->isShortOfCoordinates()
                        ? std::string("short of coordinates")
                        : std::to_string(lettering->getSkippedRecordCount()) + " records skipped"));
        // Nobody keeps the font yet, so it can be deleted directly. The designs already held are
        // untouched by the failure.
        delete lettering;
        return nullptr;
    }
    lettering->setOwner(this);
    insertDesignContainer(lettering, position);
    return lettering;
}

UEPI::IDesign* CCombinedDesign::load(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                     const PARI::IParameterSet* properties, std::int32_t position, bool topLevel,
                                     bool passContext)
{
    // Reset for every load, so that a demand above 0 belongs to the latest load and tells that it
    // ran short of coordinates.
    m_lastLoadDemand = 0;
    // A combined design at the top, or one that holds designs already, takes
    // a stream of several designs as a group of its own; a stream of one
    // design is held as it is.
    const bool asGroup = m_first != nullptr || getOwner() == nullptr;
    // The containers are numbered in the order of the procedure that makes
    // the group first and lets it go again when it holds one design: the
    // group's number comes before its designs', and goes unused then.
    const std::int32_t groupId = asGroup ? takeId() : 0;
    CDesignContainer* const chain =
        readDesignChain(bytes, size, fileName, !asGroup || passContext ? m_context : nullptr);
    if (chain == nullptr) {
        return nullptr;
    }
    CDesignContainer* loaded = chain;
    // Only a chain of several is wrapped: a stream of three designs becomes one group with three
    // parts, while a single design is inserted as it is. The caller gets back the container that
    // was inserted.
    if (asGroup && chain->getNext() != nullptr) {
        auto* group = new CCombinedDesign(groupId);
        if (passContext) {
            group->setRecalculationContext(m_context);
        }
        group->insertDesignContainer(chain, 0);
        loaded = group;
    }
    // Reached only with a complete chain, so a failed load leaves the held designs unchanged.
    insertDesignContainer(loaded, position);
    return finishLoad(loaded, properties, topLevel);
}

CDesignContainer* CCombinedDesign::readDesignChain(const std::uint8_t* bytes, std::size_t size, const char* fileName,
                                                   OMThread* context)
{
    const char* const name = fileName != nullptr ? fileName : "the design stream";
    // The format comes from the name alone. Bytes without a name are taken as
    // `EDesignFormat::kExp`, so a caller holding another format has to pass a name.
    const EDesignFormat format = fileName != nullptr ? CUepExpMGR::formatOf(name) : EDesignFormat::kExp;
    if (format == EDesignFormat::kNone) {
        traceError(std::string("CCombinedDesign: ") + name + " is of a format that cannot be read here");
        return nullptr;
    }
    if (format != EDesignFormat::kExp) {
        std::string refusal;
        CDesign* foreign = readForeignDesign(format, context, bytes, size, refusal);
        if (foreign == nullptr) {
            // The refusal text doubles as a signal: only this constant sets the demand, and every
            // other refusal leaves it at 0.
            if (refusal == CForeignDesignBuilder::kShortOfCoordinates) {
                // No format takes less than two bytes a point.
                m_lastLoadDemand = static_cast<std::int32_t>(std::min<std::size_t>((size + 1) / 2, INT32_MAX));
            }
            // Nothing of a damaged, cut or incomplete file is kept.
            traceError(std::string("CCombinedDesign: ") + name + " not loaded, " + refusal);
            return nullptr;
        }
        return foreign;
    }
    auto* design = new CDesign(context);
    design->setOwner(this);
    CExpRecordReader stream(bytes, size);
    design->readDesigns(stream, name);
    std::int32_t skipped = 0;
    bool shortOfCoordinates = false;
    // One stream can hold several designs, chained by `readDesigns`. Skipped records and shortage
    // are gathered over all of them, because one damaged design refuses the whole stream.
    for (CDesignContainer* part = design; part != nullptr; part = part->getNext()) {
        skipped += part->asIDesign()->getSkippedRecordCount();
        shortOfCoordinates = shortOfCoordinates || part->asDesign()->isShortOfCoordinates();
    }
    if (shortOfCoordinates) {
        std::int64_t made = 0;
        for (CDesignContainer* part = design; part != nullptr; part = part->getNext()) {
            made += part->asIDesign()->getCoordinateCount();
        }
        // The points made so far and the records skipped together estimate the need: 900 made and
        // 50 skipped ask for 950. The sum is built in 64 bits and capped before the cast.
        m_lastLoadDemand = static_cast<std::int32_t>(std::min<std::int64_t>(made + skipped, INT32_MAX));
    }
    if (skipped > 0 || shortOfCoordinates) {
        // Nothing of a damaged or incomplete stream is kept.
        traceError(
            std::string("CCombinedDesign: ") + name + " not loaded, " +
            (shortOfCoordinates ? std::string("short of coordinates") : std::to_string(skipped) + " records skipped"));
        // The parts are not held by anyone yet, so each is deleted directly, after its successor
        // has been read.
        for (CDesignContainer* part = design; part != nullptr;) {
            CDesignContainer* next = part->getNext();
            delete part;
            part = next;
        }
        return nullptr;
    }
    return design;
}

UEPI::IDesign* CCombinedDesign::finishLoad(CDesignContainer* loaded, const PARI::IParameterSet* properties,
                                           bool topLevel)
{
    if (!topLevel) {
        return loaded->asIDesign();
    }
    if (properties != nullptr) {
        const PARI::CParameter* threads = properties->find(kParamColourInformation);
        const PARI::CVariant* value = threads != nullptr ? threads->getValue() : nullptr;
        if (value != nullptr && value->isByteArray()) {
            const BTI::CByteArray& block = value->getByteArray();
            // The iterator covers just the loaded container, so the thread block does not recolour
            // designs that were held before.
            CStopLayerIterator layers(loaded);
            // Applied before the merging of stitchless layers below, while the layers are still
            // those of the file. An invalid block costs only a warning; the design stays loaded.
            if (!applyInfBlock(block.getData(), block.getSize(), layers)) {
                TCSI::trace(TCSI::Channel::UEPExp, TCSI::kWarning, TCSI::kDefault,
                            "CDesign::setupThreadDataFromINFData: invalid inf-data format!");
            }
        }
    }
    // Unlike the thread data, this and the merging run over everything held, not just over the new
    // design.
    CStitchIterator(static_cast<CDesignContainer*>(this)).markTrims(true);
    mergeStitchlessLayers();
    return loaded->asIDesign();
}

bool CCombinedDesign::exportSvg(FSAI::IWriter* output, UEPI::CIteratorAccess<UEPI::IStitchIterator*> outline)
{
    return CSvgExport::write(*this, output, outline);
}

bool CCombinedDesign::joinDesigns(std::int32_t first, std::int32_t second, bool append)
{
    if (first == second) {
        return false;
    }
    CDesignContainer* heldA = findHeld(first);
    CDesignContainer* heldB = findHeld(second);
    // The own id is ruled out by name because `findHeld` would answer it with the first container.
    // Groups are refused too: both ids must belong to single designs held directly.
    if (first == CDesignContainer::getId() || second == CDesignContainer::getId() || heldA == nullptr ||
        heldB == nullptr || heldA->asDesign() == nullptr || heldB->asDesign() == nullptr) {
        return false;
    }
    CDesign* a = heldA->asDesign();
    CDesign* b = heldB->asDesign();
    if (append) {
        if (a->getFirstStopLayer() == nullptr) {
            a->setFirstStopLayer(b->getFirstStopLayer());
        } else {
            CStopLayer* last = a->getFirstStopLayer();
            while (last->getNext() != nullptr) {
                last = last->getNext();
            }
            last->setNext(b->getFirstStopLayer());
        }
        // The layers now belong to the first design. The second must forget them, or they would go
        // with it when it is removed below.
        b->setFirstStopLayer(nullptr);
    } else {
        CStopLayer* layerB = b->getFirstStopLayer();
        // Joins the layers in pairs. If one layer has points p1, p2 and its partner q1, q2, the
        // result is p1, p2, a jump to the position of q1, then q1, q2. A pair with an empty side
        // is left as it is.
        for (CStopLayer* layerA = a->getFirstStopLayer(); layerA != nullptr && layerB != nullptr;
             layerA = layerA->getNext(), layerB = layerB->getNext()) {
            CStitchCoord* pointsB = layerB->getFirstPoint();
            if (layerA->getFirstPoint() == nullptr || pointsB == nullptr) {
                continue;
            }
            auto* jump = new CStitchCoord(pointsB->getX(), pointsB->getY(), kKindJump);
            if (jump == nullptr) {
                return false;
            }
            CStopLayer::CAppender appender(*layerA);
            appender.append(jump);
            appender.getLast()->setNext(pointsB);
            // The points now hang behind the jump in the other layer, so this layer lets go of
            // them before its design is removed.
            layerB->setFirstPoint(nullptr);
        }
    }
    // Deletes the second design only after its points have moved. Normalising follows, because the
    // join can leave a step that is too long.
    removeDesign(second);
    normaliseAndMarkTrims();
    a->invalidateExtents();
    return true;
}

// Swaps a container with its neighbour. With 3, 5, 8 held, moving 5 toward the front gives 5, 3,
// 8, and the other way 3, 8, 5. At the end of the chain there is no neighbour, and the result is
// false with nothing changed.
bool CCombinedDesign::moveDesign(std::int32_t id, bool towardFront)
{
    CDesignContainer* before = nullptr;
    CDesignContainer* found = nullptr;
    for (CDesignContainer* container = m_first; container != nullptr; container = container->getNext()) {
        if (container->getId() == id) {
            found = container;
            break;
        }
        before = container;
    }
    if (found == nullptr) {
        return false;
    }
    // Swapping with the successor is swapping the successor toward the front.
    CDesignContainer* front = towardFront ? before : found;
    CDesignContainer* back = towardFront ? found : found->getNext();
    if (front == nullptr || back == nullptr) {
        return false;
    }
    CDesignContainer* beforeFront = nullptr;
    for (CDesignContainer* container = m_first; container != front; container = container->getNext()) {
        beforeFront = container;
    }
    // The front one takes over the successor of the back one first; once `back` points to `front`,
    // that successor could no longer be reached.
    front->setNext(back->getNext());
    back->setNext(front);
    if (beforeFront == nullptr) {
        m_first = back;
    } else {
        beforeFront->setNext(back);
    }
    return true;
}

bool CCombinedDesign::writeExpStream(std::vector<std::uint8_t>& out)
{
    return writeStream(out, false);
}

bool CCombinedDesign::writeExpStreamKeepingPoints(std::vector<std::uint8_t>& out)
{
    return writeStream(out, true);
}

bool CCombinedDesign::writeStream(std::vector<std::uint8_t>& out, bool keepEveryPoint)
{
    // Each design on its own and without joining points: the records between
    // designs carry the moves from one to the next. A step that stays too
    // long (no coordinates left) fails the writer.
    for (CDesign* design = getFirstDesign(); design != nullptr; design = findNextDesign(design, getOwner())) {
        CStitchIterator(design->getFirstStopLayer()).normalise(kStepLimit, false);
        design->invalidateExtents();
    }
    if (m_first == nullptr) {
        // With nothing held, these two bytes are the whole output. As they are appended, anything
        // already in `out` stays.
        out.push_back(0x80);
        out.push_back(0x81);
        return true;
    }
    return UEPExp::writeExpStream(m_first, out, keepEveryPoint);
}

UEPI::IDesign* CCombinedDesign::mergeIntoOneDesign()
{
    CDesign* first = getFirstDesign();
    if (first == nullptr) {
        return nullptr;
    }
    CStopLayer* lastLayer = first->getFirstStopLayer();
    while (lastLayer != nullptr && lastLayer->getNext() != nullptr) {
        lastLayer = lastLayer->getNext();
    }
    for (CDesign* design = findNextDesign(first, getOwner()); design != nullptr;
         design = findNextDesign(design, getOwner())) {
        // Moves the layers over design by design. The emptied designs stay linked during the loop,
        // because `findNextDesign` needs the chain to go on, and are dropped later by `clear`.
        CStopLayer* layers = design->getFirstStopLayer();
        design->setFirstStopLayer(nullptr);
        design->invalidateExtents();
        if (layers == nullptr) {
            continue;
        }
        if (lastLayer == nullptr) {
            first->setFirstStopLayer(layers);
        } else {
            lastLayer->setNext(layers);
        }
        // The end of the merged list is carried along, so each round walks only the layers it has
        // just added.
        lastLayer = layers;
        while (lastLayer->getNext() != nullptr) {
            lastLayer = lastLayer->getNext();
        }
    }
    // The first design leaves its place (maybe in a group); everything else goes.
    if (CCombinedDesign* holder = holderOf(first); holder != nullptr) {
        // Has to happen before `clear`, which would let go of the first design, now the owner of
        // all layers, and might delete it.
        holder->unlink(first);
    }
    clear();
    first->setNext(nullptr);
    // Sets the owner to this combined design again, which matters when the first design came out
    // of a group.
    insertDesignContainer(first, 0);
    // Neighbouring layers of the same thread are joined once all layers lie in one list; the
    // stitches are normalised after that, over the final order.
    first->joinSameThreadNeighbours();
    normaliseAndMarkTrims();
    first->invalidateExtents();
    return first;
}

std::int32_t CCombinedDesign::splitDesign(std::int32_t& id)
{
    CDesignContainer* before = nullptr;
    CDesignContainer* found = findHeld(id, &before);
    // `id` is also a result: it returns the id of the container in front of the split one, or 0 if
    // there is none or nothing was found.
    id = before != nullptr ? before->getId() : 0;
    if (found == nullptr) {
        return 0;
    }
    std::vector<CDesignContainer*> pieces;
    if (auto* group = dynamic_cast<CCombinedDesign*>(found->asCombinedDesign()); group != nullptr) {
        for (CDesignContainer* container = group->m_first; container != nullptr; container = container->getNext()) {
            pieces.push_back(container);
        }
        // The group gives up its parts before it is let go of below; otherwise its destructor
        // would let go of them too.
        group->m_first = nullptr;
    } else if (CDesign* design = found->asDesign(); design != nullptr) {
        CStopLayer* layer = design->getFirstStopLayer();
        if (layer == nullptr) {
            return 0;
        }
        if (layer->getNext() != nullptr) {
            design->setFirstStopLayer(nullptr);
            while (layer != nullptr) {
                CStopLayer* next = layer->getNext();
                // Each layer is cut loose before it goes into a piece of its own, so that the
                // piece does not take the layers behind it along.
                layer->setNext(nullptr);
                CDesign* piece = design->cloneEmpty();
                piece->appendStopLayer(layer);
                pieces.push_back(piece);
                layer = next;
            }
        } else {
            // Cut after every stop point that is not the first point and has a successor.
            CStitchCoord* start = layer->getFirstPoint();
            // Starts at the second point, so a stop on the very first point makes no cut. Example:
            // with stops on points 3 and 5 of 7, the pieces are 1 to 3 and 4 to 5, and 6 to 7
            // remain as the rest.
            CStitchCoord* point = start != nullptr ? start->getNext() : nullptr;
            while (point != nullptr && point->getNext() != nullptr) {
                CStitchCoord* next = point->getNext();
                if (point->isStopKind()) {
                    CStopLayer* pieceLayer = layer->copyThread();
                    CDesign* piece = design->cloneEmpty();
                    point->setNext(nullptr);
                    // The cut takes the place of the stop, so the point ends its piece as an
                    // ordinary stitch.
                    point->setKind(kKindStitch);
                    pieceLayer->setFirstPoint(start);
                    piece->appendStopLayer(pieceLayer);
                    pieces.push_back(piece);
                    start = next;
                }
                point = next;
            }
            if (pieces.empty()) {
                // No cut was made and no point was moved, so the design is still whole and stays
                // in its place.
                return 0;
            }
            std::int32_t rest = 0;
            for (const CStitchCoord* walk = start; walk != nullptr; walk = walk->getNext()) {
                ++rest;
            }
            layer->setFirstPoint(nullptr);
            // A rest of three points or more becomes the last piece; one or two points are
            // deleted. In the example above the rest of two goes, and two pieces result.
            if (rest >= 3) {
                CStopLayer* pieceLayer = layer->copyThread();
                CDesign* piece = design->cloneEmpty();
                pieceLayer->setFirstPoint(start);
                piece->appendStopLayer(pieceLayer);
                pieces.push_back(piece);
            } else {
                while (start != nullptr) {
                    CStitchCoord* next = start->getNext();
                    delete start;
                    start = next;
                }
            }
            design->clear();
        }
    }
    if (pieces.empty()) {
        return 0;
    }
    CDesignContainer* after = found->getNext();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->setOwner(this);
        pieces[i]->setKept(true);
        // Links each piece to the next and the last one to the old successor, so the pieces take
        // exactly the place of the split container.
        pieces[i]->setNext(i + 1 < pieces.size() ? pieces[i + 1] : after);
    }
    if (before == nullptr) {
        m_first = pieces.front();
    } else {
        before->setNext(pieces.front());
    }
    // Comes last: `after` has been read from the container by now, and nothing in the chain points
    // to it any more, so it may be deleted here.
    letGo(found);
    return static_cast<std::int32_t>(pieces.size());
}

}  // namespace UEPExp
