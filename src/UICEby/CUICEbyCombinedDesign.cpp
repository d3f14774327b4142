/*
 * Keeps the combined embroidery design, the selection of design, stop layer and stitch in it, and
 * the models and actions the window shows. isReady makes those models and terminate drops them,
 * while activate fetches the combined design from the manager. Selection indices count from 0, and
 * a negative design index means the whole. Changes end in designChanged, which drops cached
 * drawings, refreshes the text models and calls the observers. One transformation share per held
 * design, plus one for the whole, is matched to the design by syncTransformationShares. The view
 * settings are static, so all instances share them.
 */
#include "UICEby/CUICEbyCombinedDesign.h"

#include "UICEby/CCmdReplaceCombinedDesign.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CDesignPositioningActions.h"
#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CWidgetBitmapPool.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUndoRedoControl.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IThreadData.h"
#include "PARI/CCurrentValueTable.h"
#include "UEPI/IUepMGR.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>

namespace UICEby {

namespace {

// The stitches a walk over `element` yields.
std::int32_t countStitches(UEPI::IDesignElement& element)
{
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = element.getStitchIterator();
    return stitches.isNull() ? 0 : stitches->getCount();
}

std::int32_t countStopLayers(UEPI::IDesign& design)
{
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design.getStopLayerIterator();
    return layers.isNull() ? 0 : layers->getCount();
}

// Rhinestone layers only: their box is asked of every point, not only of the stitches.
bool hasOnlyStoneLayers(UEPI::IDesign& design)
{
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design.getStopLayerIterator();
    if (layers.isNull()) {
        return false;
    }
    // Without this flag a design with no layers at all would pass the loop and count as
    // rhinestones only; it answers false instead.
    bool any = false;
    for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
        if (!layer->isStoneLayer()) {
            return false;
        }
        any = true;
    }
    return any;
}

// The item at `index` (from 0) of a walk; null past the end or without a walk.
template <typename TIterator>
auto nthItem(const UEPI::CIteratorAccess<TIterator>& items, std::int32_t index) -> decltype(items->next())
{
    if (items.isNull()) {
        return nullptr;
    }
    // Walks from the start on each call, so fetching items 0 to n one by one costs a quadratic
    // number of steps. A negative index never matches and ends in null after a full walk.
    std::int32_t position = 0;
    for (auto* item = items->next(); item != nullptr; item = items->next()) {
        if (position == index) {
            return item;
        }
        ++position;
    }
    return nullptr;
}

}  // namespace

// These starting values are repeated in resetSettings; change both places together, or a reset
// will no longer bring back the state of a fresh start.
std::int16_t CUICEbyCombinedDesign::s_previewWidth = kDefaultPreviewSize;
std::int16_t CUICEbyCombinedDesign::s_previewHeight = kDefaultPreviewSize;
bool CUICEbyCombinedDesign::s_artisticView = true;
bool CUICEbyCombinedDesign::s_extendedView = false;
bool CUICEbyCombinedDesign::s_chooseHoopBySize = false;

void CUICEbyCombinedDesign::CArtisticViewRedrawTimer::restart()
{
    // Stopping first makes a run of quick changes push the redraw back again and again, so the
    // artistic view returns once, kRedrawDelayMs after the last of them.
    stopTimer();
    startTimerOnce(kRedrawDelayMs);
}

void CUICEbyCombinedDesign::CArtisticViewRedrawTimer::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // The view may have been switched on by setArtisticView while the timer ran; then it is
    // already drawn and observers need no second notice.
    if (!s_artisticView) {
        s_artisticView = true;
        m_owner.designChanged(false, IUIEbyDesignCB::kReasonArtisticViewOn);
    }
}

CUICEbyCombinedDesign::CUICEbyCombinedDesign() : m_sizeObservable(kSizeObservableName, TCSI::Channel::UICEby, 0)
{
    // Made with the design, so that the controller and the window can hold it
    // before the window's models come.
    m_stopLayerSelector = new CModelStopLayerSelector(this);
    m_stopLayerSelector->retain();
    m_undoRedo = new CUndoRedoControl;
    m_undoRedo->retain();
}

CUICEbyCombinedDesign::~CUICEbyCombinedDesign()
{
    // The timer holds a reference to this object and the undo counters were built over m_undoRedo,
    // so both go before the things they use. The shares are likewise released before the combined
    // design whose parts they point to.
    delete m_redrawTimer;
    m_redrawTimer = nullptr;
    m_cachedDrawings.clear();
    releaseModels();
    UIF::replaceHeld(m_hoop, static_cast<CUICEbyModelHoop*>(nullptr));
    m_undoRedo->release();
    // Others may still hold the selector after this release, so it has to lose its pointer to this
    // design first.
    m_stopLayerSelector->forgetOwner();
    m_stopLayerSelector->release();
    releaseShares();
    if (m_combined != nullptr) {
        m_combined->release();
        m_combined = nullptr;
    }
}

void CUICEbyCombinedDesign::setDefaultPreviewSize(std::int16_t width, std::int16_t height)
{
    s_previewWidth = width;
    s_previewHeight = height;
}

void CUICEbyCombinedDesign::resetSettings()
{
    s_previewWidth = kDefaultPreviewSize;
    s_previewHeight = kDefaultPreviewSize;
    s_artisticView = true;
    s_extendedView = false;
    s_chooseHoopBySize = false;
}

CWidgetBitmapPool& CUICEbyCombinedDesign::bitmapPool()
{
    // Made on the first call and then shared by all combined designs until the process ends.
    static CWidgetBitmapPool pool;
    return pool;
}

namespace {

template <typename T> void makeHeld(T*& slot, T* made)
{
    UIF::replaceHeld(slot, made);
}

// Drops a model that points back to this design. The model may outlive the call when a widget
// still holds it, so forgetOwner comes first; without it the survivor would call into a design
// that is gone. An empty slot is fine, which lets releaseModels run more than once, as it does
// when terminate is followed by the destructor.
template <typename T> void letGo(T*& slot)
{
    if (slot != nullptr) {
        slot->forgetOwner();
    }
    UIF::replaceHeld(slot, static_cast<T*>(nullptr));
}

}  // namespace

// Makes the window's models and actions, or just refreshes them when they exist already. One slot
// of each group is tested for the entire group, so a new model must be made inside a group and
// also be dropped in releaseModels; otherwise it would be missing, or be left pointing here after
// terminate. After terminate the slots are null again and the next call builds everything anew.
bool CUICEbyCombinedDesign::isReady()
{
    // This self-reference keeps the object alive while the window uses it; terminate gives it back
    // as its final step.
    m_reference.take(*this);
    if (m_drawer == nullptr) {
        makeHeld(m_drawer, new CDrawer(this));
        makeHeld(m_width, new CModelDesignWidth(this));
        makeHeld(m_height, new CModelDesignHeight(this));
        makeHeld(m_extent, new CModelDesignExtent(this));
        makeHeld(m_extentInch, new CModelDesignExtentInch(this));
        makeHeld(m_stitchingTime, new CModelStitchingTime(this));
        makeHeld(m_designSelector, new CModelDesignSelector(this));
        makeHeld(m_threadColor, new CModelCurrentStopLayerThreadColor(this));
        makeHeld(m_threadCode, new CModelCurrentStopLayerThreadCode(this));
        makeHeld(m_threadBrand, new CModelCurrentStopLayerThreadBrand(this));
        makeHeld(m_stopLayerModeModel, new CModelStopLayerMode(this));
        makeHeld(m_hoopPosModeModel, new CModelHoopPosMode(this));
        makeHeld(m_canDelete, new CModelCanDeleteSelectedDesign(this));
        makeHeld(m_deleteAction, new CActionDeleteSelectedDesign(this));
        makeHeld(m_canClone, new CModelCanCloneSelectedDesign(this));
        makeHeld(m_cloneAction, new CActionCloneSelectedDesign(this));
        makeHeld(m_groupAction, new CActionGroupSelectedDesign(this));
        makeHeld(m_ungroupAction, new CActionUngroupSelectedDesign(this));
        makeHeld(m_moveUpAction, new CActionMoveUpSelectedDesign(this));
        makeHeld(m_moveDownAction, new CActionMoveDownSelectedDesign(this));
        makeHeld(m_undoAction, new CActionUndo(this));
        makeHeld(m_multipleStopLayers, new CModelHasMultipleStopLayers(this));
        makeHeld(m_hasDesign, new CModelHasDesign(this));
        makeHeld(m_selectedChanged, new CModelSelectedDesignChanged(this));
        makeHeld(m_positioningTransformation, new CModelDesignPositioningTransformation(this));
        makeHeld(m_positioningChanged, new CModelDesignPositioningSelectedDesignChanged(this));
    }
    // The redraw timer is made here, on the window thread, where it then fires.
    if (m_redrawTimer == nullptr) {
        m_redrawTimer = new CArtisticViewRedrawTimer(*this);
    }
    if (m_resetPositioning == nullptr) {
        makeHeld(m_resetPositioning, new CUIActionResetDesignPositioning(this));
        makeHeld(m_setBullet, new CUIActionSetBoundingBoxBullet(this));
        makeHeld(m_bulletSelector, new CUIActionBoundingBoxBulletSelector(this));
        makeHeld(m_resetBullets, new CUIActionResetBulletAndMarkerCollections(this));
        makeHeld(m_popPositioning, new CUIActionDesignPositioningPopTransformations(this));
        makeHeld(m_pushPositioning, new CUIActionDesignPositioningPushTransformations(this));
    }
    if (m_undoCounter == nullptr) {
        makeHeld(m_undoCounter, new CModelUndoCounter(m_undoRedo));
        makeHeld(m_redoCounter, new CModelRedoCounter(m_undoRedo));
        makeHeld(m_group, new CModelGroup(this));
        makeHeld(m_ungroup, new CModelUngroup(this));
    }
    // Runs on each call, also when nothing was made, so that models kept from an earlier call show
    // the present design and selection.
    refreshDesignModels();
    refreshSelectionModels();
    return true;
}

void CUICEbyCombinedDesign::releaseModels()
{
    letGo(m_drawer);
    letGo(m_width);
    letGo(m_height);
    letGo(m_extent);
    letGo(m_extentInch);
    letGo(m_stitchingTime);
    letGo(m_designSelector);
    if (m_threadColor != nullptr) {
        UIF::replaceHeld(m_threadColor, static_cast<CModelCurrentStopLayerThreadColor*>(nullptr));
    }
    letGo(m_threadCode);
    letGo(m_threadBrand);
    letGo(m_stopLayerModeModel);
    letGo(m_hoopPosModeModel);
    letGo(m_canDelete);
    letGo(m_deleteAction);
    letGo(m_canClone);
    letGo(m_cloneAction);
    letGo(m_groupAction);
    letGo(m_ungroupAction);
    letGo(m_moveUpAction);
    letGo(m_moveDownAction);
    letGo(m_undoAction);
    letGo(m_multipleStopLayers);
    letGo(m_hasDesign);
    letGo(m_selectedChanged);
    letGo(m_positioningTransformation);
    letGo(m_positioningChanged);
    letGo(m_resetPositioning);
    letGo(m_setBullet);
    letGo(m_bulletSelector);
    letGo(m_resetBullets);
    letGo(m_popPositioning);
    letGo(m_pushPositioning);
    // The two counters were built over the undo control, not over this design, so they have no
    // owner to forget.
    UIF::replaceHeld(m_undoCounter, static_cast<CModelUndoCounter*>(nullptr));
    UIF::replaceHeld(m_redoCounter, static_cast<CModelRedoCounter*>(nullptr));
    letGo(m_group);
    letGo(m_ungroup);
}

void CUICEbyCombinedDesign::deinitialize(UICI::CUIConfirmationToken* token)
{
    // The thread models exist only between isReady and terminate, hence the null check here and in
    // initialize.
    if (m_threadBrand != nullptr) {
        m_threadBrand->resetCuttingTool();
    }
    IUIThing::deinitialize(token);
}

void CUICEbyCombinedDesign::initialize(UICI::CUIConfirmationToken* token)
{
    if (m_threadBrand != nullptr) {
        m_threadBrand->refreshThreadBrand();
    }
    IUIThing::initialize(token);
}

// Replaces the combined design with a new one from the manager. When there is no manager or it
// makes none, an error is traced and false returned, with the old design and its shares left as
// they were.
bool CUICEbyCombinedDesign::activate()
{
    UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
    UEPI::ICombinedDesign* const combined = manager != nullptr ? manager->createCombinedDesign() : nullptr;
    if (combined == nullptr) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICEby, TCSI::kError)) {
            TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault, kNoManagerText);
        }
        return false;
    }
    // The new design is referenced before the old one is released, so the swap would hold even if
    // both were the same object.
    combined->addRef();
    UEPI::ICombinedDesign* const old = m_combined;
    m_combined = combined;
    // Runs while the old design is still held: shares of designs that are not in the new one are
    // dropped before the release below can end those designs.
    syncTransformationShares();
    if (old != nullptr) {
        old->release();
    }
    return IUIThing::activate();
}

void CUICEbyCombinedDesign::terminate()
{
    // The models go before the base class terminates, and the self-reference after it, because no
    // member may be touched once that reference is given back.
    UIF::replaceHeld(m_hoop, static_cast<CUICEbyModelHoop*>(nullptr));
    delete m_redrawTimer;
    m_redrawTimer = nullptr;
    m_cachedDrawings.clear();
    releaseModels();
    IUIThing::terminate();
    // Last: this may be the end of the object.
    m_reference.give(*this);
}

void CUICEbyCombinedDesign::addDesignObserver(IUIEbyDesignCB* observer)
{
    // Null and repeated observers are ignored, so one removeDesignObserver is enough however often
    // the observer was added. The list holds plain pointers: an observer must take itself out
    // before it is destroyed.
    if (observer != nullptr && !hasDesignObserver(observer)) {
        m_observers.push_back(observer);
    }
}

void CUICEbyCombinedDesign::removeDesignObserver(IUIEbyDesignCB* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

bool CUICEbyCombinedDesign::hasDesignObserver(const IUIEbyDesignCB* observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}

UEPI::IDesign* CUICEbyCombinedDesign::getSelectedDesign()
{
    // With no design selected the index is negative, so this answers the combined design rather
    // than null. Callers that need a single design have to check the index themselves, as
    // canUngroupSelectedDesign does.
    return getDesign(m_selectedDesign);
}

UEPI::IDesign* CUICEbyCombinedDesign::getDesign(std::int32_t index)
{
    // The combined design stands for all negative indices, and is itself null before activate has
    // succeeded.
    if (index < 0) {
        return m_combined;
    }
    return m_combined == nullptr ? nullptr : nthItem(heldDesigns(), index);
}

std::int32_t CUICEbyCombinedDesign::getDesignCount()
{
    if (m_combined == nullptr) {
        return 0;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    return designs.isNull() ? 0 : designs->getCount();
}

// Position of a held design by pointer identity, or -1. The combined design is not one of its own
// held designs, so asking for it also gives -1; syncTransformationShares has to treat it apart for
// that reason.
std::int32_t CUICEbyCombinedDesign::getDesignIndex(UEPI::IDesign* design)
{
    if (m_combined == nullptr || design == nullptr) {
        return -1;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return -1;
    }
    std::int32_t position = 0;
    for (UEPI::IDesign* held = designs->next(); held != nullptr; held = designs->next()) {
        if (held == design) {
            return position;
        }
        ++position;
    }
    return -1;
}

UEPI::IStopLayer* CUICEbyCombinedDesign::getSelectedStopLayer()
{
    return getStopLayer(m_selectedStopLayer);
}

UEPI::IStopLayer* CUICEbyCombinedDesign::getStopLayer(std::int32_t index)
{
    if (index < 0 || m_combined == nullptr) {
        return nullptr;
    }
    return nthItem(m_combined->getStopLayerIterator(), index);
}

std::int32_t CUICEbyCombinedDesign::getStopLayerCount()
{
    return m_combined == nullptr ? 0 : countStopLayers(*m_combined);
}

// Stop layers are numbered through all designs in order, so the first one of a design is the sum
// of the layers before it. With designs of 3, 2 and 4 layers, index 2 gives 3 + 2 = 5. An index
// past the last design gives the total, 9, which is no valid layer.
std::int32_t CUICEbyCombinedDesign::getFirstStopLayerOfDesign(std::int32_t designIndex)
{
    if (designIndex <= 0 || m_combined == nullptr) {
        return 0;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return 0;
    }
    std::int32_t first = 0;
    std::int32_t position = 0;
    for (UEPI::IDesign* design = designs->next(); design != nullptr && position < designIndex;
         design = designs->next()) {
        first += countStopLayers(*design);
        ++position;
    }
    return first;
}

// The reverse of getFirstStopLayerOfDesign. With designs of 3 and 2 layers, layer 3 is not below
// the first end (3) but is below the second (5), so the answer is 1; layer 5 is past both and
// gives -1.
std::int32_t CUICEbyCombinedDesign::getDesignOfStopLayer(std::int32_t layerIndex)
{
    if (layerIndex < 0 || m_combined == nullptr) {
        return -1;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return -1;
    }
    std::int32_t position = 0;
    std::int32_t end = 0;
    for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        end += countStopLayers(*design);
        if (layerIndex < end) {
            return position;
        }
        ++position;
    }
    return -1;
}

std::int32_t CUICEbyCombinedDesign::getStitchCount()
{
    return getStitchCount(nullptr);
}

std::int32_t CUICEbyCombinedDesign::getStitchCount(UEPI::IDesign* design)
{
    if (design != nullptr) {
        return countStitches(*design);
    }
    // Only the count of the whole design is cached; a count asked for a single design leaves the
    // cache alone.
    m_cachedStitchCount = m_combined == nullptr ? 0 : countStitches(*m_combined);
    return m_cachedStitchCount;
}

UEPI::CDesignExtent CUICEbyCombinedDesign::getBoundingBox(UEPI::IDesign* design)
{
    // Null asks for the box of the whole design; if that is missing too, the box is returned as
    // constructed.
    UEPI::IDesign* const of = design != nullptr ? design : m_combined;
    UEPI::CDesignExtent box;
    if (of != nullptr) {
        of->getExtent(box, !hasOnlyStoneLayers(*of));
    }
    return box;
}

void CUICEbyCombinedDesign::resetBoundingBoxPoints()
{
    for (CDesignTransformationShare* share : m_shares) {
        // A share with a positioning change still open keeps its box points, and so does one
        // without a design.
        if (!share->hasPositioningChange() && share->getDesign() != nullptr) {
            share->getDesign()->updateBoxPoints();
        }
    }
}

// Unites the boxes of the held designs but leaves out the one named kBastingDesignName. The
// reference points are stored relative to this box, so adding or removing that design does not
// move them.
UEPI::CDesignExtent CUICEbyCombinedDesign::getDesignsBoundingBox()
{
    UEPI::CDesignExtent box;
    if (m_combined == nullptr) {
        return box;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return box;
    }
    for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        const char* const name = design->getName();
        if (name != nullptr && std::strcmp(name, kBastingDesignName) == 0) {
            continue;
        }
        box.unite(getBoundingBox(design));
    }
    return box;
}

bool CUICEbyCombinedDesign::makeRoomForStitches(std::int32_t count)
{
    return m_undoRedo->makeRoomForStitches(count);
}

std::int32_t CUICEbyCombinedDesign::getFreeStitchCapacity()
{
    // The free stitches and those only old commands hold: what dropping every
    // command could make free at most.
    UEPI::IUepMGR* const manager = UEPI::IUepMGR::getInstance();
    // Worked in 64 bits so that the sum cannot overflow before it is clamped. With 1000 free, 500
    // used and 300 held by the design, commands hold 200 and the capacity is 1200. If the design
    // counts more than is used, the difference is taken as 0 instead of lowering the free count.
    const std::int64_t free = manager != nullptr ? manager->getFreeStitchCount() : 0;
    const std::int64_t used = manager != nullptr ? manager->getUsedStitchCount() : 0;
    const std::int64_t held = m_combined != nullptr ? m_combined->getCoordinateCount() : 0;
    const std::int64_t capacity = free + std::max<std::int64_t>(0, used - held);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void CUICEbyCombinedDesign::executeCommand(CCmdBaseDesign* command)
{
    m_undoRedo->addCommand(command);
}

bool CUICEbyCombinedDesign::isResequenceOnTop() const
{
    // The cast gives null both for an empty undo list and for a command of another type, so one
    // test covers the two cases.
    const auto* const last = dynamic_cast<const CCmdReplaceCombinedDesign*>(m_undoRedo->getLastCommand());
    return last != nullptr && last->isResequence();
}

// Selects a design and brings the shares, the stop layer and the observers in line with it. The
// index is fitted to what exists: with 3 designs, 7 becomes 2; with none, 0 becomes -1. Asking for
// no selection when there is exactly one design selects that design.
void CUICEbyCombinedDesign::selectDesign(std::int32_t index)
{
    if (index == m_selectedDesign) {
        return;
    }
    const std::int32_t count = getDesignCount();
    if (index >= count) {
        index = count - 1;
    } else if (index == kNoSelection && count == 1) {
        index = 0;
    } else if (index < kNoSelection) {
        // Only the removal of every design leaves a value below -1.
        index = kNoSelection;
    }
    // Set before selectStopLayer runs, because that method compares the layer's owner with the
    // selected design and would otherwise switch the selection itself.
    m_selectedDesign = index;
    notifySelectionOfDesign();
    // getDesign would answer the combined design for -1, and its share would then be marked as
    // selected; null leaves all shares unselected.
    UEPI::IDesign* const selected = index >= 0 ? getDesign(index) : nullptr;
    for (CDesignTransformationShare* share : m_shares) {
        share->setSelected(false);
    }
    if (CDesignTransformationShare* const share = getTransformationShare(selected); share != nullptr) {
        share->setSelected(true);
    }
    selectStopLayer(index > 0 ? getFirstStopLayerOfDesign(index) : 0);
    // selectStopLayer returns without a notice when the layer stays the same, for example on going
    // from no selection to design 0 with layer 0 current, so the change is announced here in any
    // case.
    designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
}

// Selects a stop layer, moves the current stitch to its start and lets the design selection
// follow. With 5 layers, index 9 becomes 4; with none, any index becomes -1.
void CUICEbyCombinedDesign::selectStopLayer(std::int32_t index)
{
    if (index == m_selectedStopLayer) {
        return;
    }
    const std::int32_t old = m_selectedStopLayer;
    m_selectedStopLayer = std::max(kNoSelection, std::min(index, getStopLayerCount() - 1));
    refreshStopLayerModels();
    const std::int32_t owner = getDesignOfStopLayer(m_selectedStopLayer);
    // The design follows the layer only when a single design was selected; while the whole design
    // is selected it stays so, whichever layer is chosen.
    if (m_selectedDesign >= 0 && owner >= 0 && owner != m_selectedDesign) {
        m_selectedDesign = owner;
        notifySelectionOfDesign();
    }
    if (m_selectedStopLayer >= 0) {
        m_currentStitch = getFirstStitchOfStopLayer(m_selectedStopLayer);
    }
    designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
    notifyStopLayerChanged(old, m_selectedStopLayer);
}

// Makes a stitch current and selects the stop layer it lies in. With layers of 10 and 20 stitches,
// stitch 9 is in layer 0, while stitch 10 is not below the first end (10) and falls into layer 1.
// When the layer stays the same, no observer is called.
void CUICEbyCombinedDesign::setCurrentStitch(std::int32_t index)
{
    if (index == m_currentStitch) {
        return;
    }
    m_currentStitch = index;
    if (m_combined == nullptr) {
        return;
    }
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = m_combined->getStopLayerIterator();
    std::int32_t layer = 0;
    std::int32_t end = 0;
    if (!layers.isNull()) {
        for (UEPI::IStopLayer* each = layers->next(); each != nullptr; each = layers->next()) {
            end += countStitches(*each);
            if (end > index) {
                break;
            }
            ++layer;
        }
    }
    if (layer == m_selectedStopLayer) {
        return;
    }
    const std::int32_t old = m_selectedStopLayer;
    // Assigned directly and not through selectStopLayer, which would set the current stitch back
    // to the start of the layer and lose the index just given.
    m_selectedStopLayer = layer;
    refreshStopLayerModels();
    const std::int32_t owner = getDesignOfStopLayer(layer);
    if (m_selectedDesign >= 0 && owner >= 0 && owner != m_selectedDesign) {
        m_selectedDesign = owner;
        notifySelectionOfDesign();
    }
    dropCachedDrawings();
    notifyObservers();
    notifyStopLayerChanged(old, layer);
}

void CUICEbyCombinedDesign::setStopLayerMode(bool on)
{
    if (on == m_stopLayerMode) {
        return;
    }
    m_stopLayerMode = on;
    refreshStopLayerModeText();
    // Stop layer mode and hoop position mode exclude each other, so switching one on clears the
    // other. Leaving stop layer mode also gives up the single design, which selectDesign turns
    // into design 0 if it is the only one.
    if (on) {
        m_hoopPosMode = false;
    } else {
        selectDesign(kNoSelection);
    }
    designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::setHoopPositionMode(bool on)
{
    if (on == m_hoopPosMode) {
        return;
    }
    m_hoopPosMode = on;
    if (m_hoopPosModeModel != nullptr) {
        m_hoopPosModeModel->notifyObservers();
    }
    if (on) {
        m_stopLayerMode = false;
    }
    designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
}

// The common end of changes to the design or the selection. A full change makes the hoop fit
// unknown and switches the artistic view off until the redraw timer brings it back, so that view
// is not redrawn for each of many quick changes. Observers then get two calls: first the one for
// the view, then the one with the caller's reason.
void CUICEbyCombinedDesign::designChanged(bool full, std::int32_t reason)
{
    if (full) {
        m_fitsInHoop = kFitsUnknown;
        if (s_artisticView) {
            s_artisticView = false;
            // The nested call cannot go deeper, since it is not full; the flag is cleared before
            // it so that observers already see the view as off.
            designChanged(false, IUIEbyDesignCB::kReasonArtisticViewOff);
        }
        if (m_redrawTimer != nullptr) {
            m_redrawTimer->restart();
        }
    }
    dropCachedDrawings();
    notifyObservers();
    refreshDesignModels();
    // An observer may leave while it is called.
    const std::vector<IUIEbyDesignCB*> observers = m_observers;
    for (IUIEbyDesignCB* observer : observers) {
        // The copy may still list an observer that an earlier one has just removed; the check
        // compares pointers and so never touches an object that may be gone.
        if (hasDesignObserver(observer)) {
            observer->onDesignChanged(full, reason);
        }
    }
}

void CUICEbyCombinedDesign::setArtisticView(bool on)
{
    if (on == s_artisticView) {
        return;
    }
    s_artisticView = on;
    designChanged(false, on ? IUIEbyDesignCB::kReasonArtisticViewOn : IUIEbyDesignCB::kReasonArtisticViewOff);
}

void CUICEbyCombinedDesign::dropCachedDrawings()
{
    m_cachedDrawings.clear();
}

// Empties the combined design but keeps the object. Afterwards there are no shares, not even the
// one of the whole, until syncTransformationShares runs again.
void CUICEbyCombinedDesign::removeAllDesigns()
{
    // The shares point to the designs, so they go before clear removes those designs.
    releaseShares();
    if (m_combined != nullptr) {
        m_combined->clear();
    }
    // Differs from kNoSelection on purpose of the equality test in selectDesign: a following
    // selectDesign(kNoSelection) is then seen as a change and carried out.
    m_selectedDesign = kAllRemoved;
    m_selectedStopLayer = kNoSelection;
    m_currentStitch = kNoStitch;
    m_fitsInHoop = kFitsUnknown;
    m_reference1X = 0;
    m_reference1Y = 0;
    m_reference2X = 0;
    m_reference2Y = 0;
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

// Matches the shares to the designs now held: drops those whose design has gone, adds the missing
// ones, and updates the share of the whole if anything changed. Shares that still fit are kept
// together with their state.
void CUICEbyCombinedDesign::syncTransformationShares()
{
    bool changed = false;
    // Goes backwards because removeShare erases from the vector; the indices still to be visited
    // do not shift.
    for (std::size_t index = m_shares.size(); index-- > 0;) {
        UEPI::IDesign* const design = m_shares[index]->getDesign();
        // The null check matters when there is no combined design: a share without a design would
        // otherwise equal it and be kept.
        const bool whole = design != nullptr && design == static_cast<UEPI::IDesign*>(m_combined);
        if (!whole && getDesignIndex(design) < 0) {
            removeShare(index);
            changed = true;
        }
    }
    if (m_combined == nullptr) {
        return;
    }
    const auto add = [this, &changed](UEPI::IDesign* design) {
        auto* const share = new CDesignTransformationShare(this, design);
        share->addRef();
        m_shares.push_back(share);
        share->adoptDesignState(true, false);
        changed = true;
    };
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (!designs.isNull()) {
        for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
            if (getTransformationShare(design) == nullptr) {
                add(design);
            }
        }
    }
    CDesignTransformationShare* const whole = getCombinedDesignShare();
    if (whole == nullptr) {
        add(m_combined);
    } else if (changed) {
        // The whole turns and scales about its centre, which moved with the designs it gained or lost.
        whole->adoptDesignState(true, true);
    }
}

CDesignTransformationShare* CUICEbyCombinedDesign::getTransformationShare(UEPI::IDesign* design) const
{
    if (design == nullptr) {
        return nullptr;
    }
    const auto found =
        std::find_if(m_shares.begin(), m_shares.end(),
                     [design](const CDesignTransformationShare* share) { return share->getDesign() == design; });
    return found != m_shares.end() ? *found : nullptr;
}

CDesignTransformationShare* CUICEbyCombinedDesign::getCombinedDesignShare() const
{
    return getTransformationShare(m_combined);
}

CUICEbyCombinedDesign::SPosition CUICEbyCombinedDesign::getReferencePoint1()
{
    // The points are stored as offsets from the designs' box, point 1 from its left bottom corner
    // and point 2 from its left top, so they travel with the designs. Stored x 130 with the left
    // edge at -100 gives 30; once the edge moves to -50 it gives 80.
    const UEPI::CDesignExtent box = getDesignsBoundingBox();
    return {m_reference1X + box.getLeft(), m_reference1Y + box.getBottom()};
}

CUICEbyCombinedDesign::SPosition CUICEbyCombinedDesign::getReferencePoint2()
{
    const UEPI::CDesignExtent box = getDesignsBoundingBox();
    return {m_reference2X + box.getLeft(), m_reference2Y + box.getTop()};
}

void CUICEbyCombinedDesign::setReferencePoint1(std::int32_t x, std::int32_t y, bool absolute)
{
    const UEPI::CDesignExtent box = getDesignsBoundingBox();
    // An absolute position is turned into an offset from the box: x 30 with the left edge at -100
    // is stored as 130. A relative one is stored as given.
    m_reference1X = absolute ? x - box.getLeft() : x;
    m_reference1Y = absolute ? y - box.getBottom() : y;
    designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::setReferencePoint2(std::int32_t x, std::int32_t y, bool absolute)
{
    const UEPI::CDesignExtent box = getDesignsBoundingBox();
    m_reference2X = absolute ? x - box.getLeft() : x;
    m_reference2Y = absolute ? y - box.getTop() : y;
    designChanged(false, IUIEbyDesignCB::kReasonOrdinary);
}

// Takes the x of the needle point whose y is nearest to the box's bottom and uses it for both
// reference points. Point 1 is put on the bottom edge and point 2 keeps its y offset. Without any
// needle point nothing changes, and observers are not called in either case.
void CUICEbyCombinedDesign::setReferencePointsFromTopStitch()
{
    if (m_combined == nullptr) {
        return;
    }
    const UEPI::CDesignExtent box = getDesignsBoundingBox();
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = m_combined->getStitchIterator();
    if (stitches.isNull()) {
        return;
    }
    bool found = false;
    float nearest = 0.0F;
    float foundX = 0.0F;
    for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
        if (!stitch->isNeedlePointKind()) {
            continue;
        }
        float x = 0.0F;
        float y = 0.0F;
        stitch->getPosition(x, y);
        const float distance = std::abs(y - static_cast<float>(box.getBottom()));
        // With equal distances the later stitch wins, because of the less-or-equal.
        if (!found || distance <= nearest) {
            found = true;
            nearest = distance;
            foundX = x;
        }
    }
    if (!found) {
        return;
    }
    // The cast cuts the fraction off before the left edge is taken away: x 50.7 with the left edge
    // at -200 gives 250.
    const std::int32_t x = static_cast<std::int32_t>(foundX) - box.getLeft();
    m_reference1X = x;
    m_reference1Y = 0;
    m_reference2X = x;
}

void CUICEbyCombinedDesign::setHoopModel(CUICEbyModelHoop* hoop)
{
    UIF::replaceHeld(m_hoop, hoop);
}

bool CUICEbyCombinedDesign::setHoopPosition(std::int32_t index)
{
    if (index == m_hoopIndex) {
        return true;
    }
    if (m_hoop == nullptr) {
        assertionFailed(kSource, kAssertNoHoop);
        return false;
    }
    m_hoopIndex = index;
    return m_hoop->selectHoop(index);
}

UEPI::CIteratorAccess<UEPI::IDesignIterator*> CUICEbyCombinedDesign::heldDesigns() const
{
    return m_combined != nullptr ? m_combined->getHeldDesignIterator()
                                 : UEPI::CIteratorAccess<UEPI::IDesignIterator*>();
}

bool CUICEbyCombinedDesign::getHoopSize(SPosition& size) const
{
    if (m_hoop == nullptr) {
        return false;
    }
    // The caller's size is written only on success, so it keeps its old value when no hoop or no
    // valid size is there.
    const CUICEbyModelHoop::SSize hoop = m_hoop->getCurrentHoopSize();
    if (!hoop.ok) {
        return false;
    }
    size = {hoop.width, hoop.height};
    return true;
}

bool CUICEbyCombinedDesign::getHoopCentre(SPosition& centre) const
{
    // No hoop chosen: no centre to place designs at.
    if (m_hoop == nullptr || (m_hoop->getCurrentHoop() == nullptr && !m_hoop->getCurrentHoopSize().ok)) {
        return false;
    }
    const auto point = m_hoop->getHoopCentre();
    centre = {point.x, point.y};
    return true;
}

void CUICEbyCombinedDesign::refreshStopLayerModels()
{
    // The selector needs no null check, since it lives from the constructor to the destructor; the
    // thread models below exist only after isReady.
    m_stopLayerSelector->clearText();
    m_stopLayerSelector->notifyAll();
    if (m_threadColor != nullptr) {
        m_threadColor->rebuild();
        m_threadColor->notifyObservers();
    }
    if (m_threadCode != nullptr) {
        m_threadCode->refresh();
        m_threadCode->notifyObservers();
    }
    if (m_threadBrand != nullptr) {
        m_threadBrand->refreshThreadBrand();
    }
}

void CUICEbyCombinedDesign::notifySelectionOfDesign()
{
    if (m_designSelector != nullptr) {
        m_designSelector->refreshText();
        m_designSelector->notifyObservers();
        m_designSelector->getModelIsLetteringDesign()->notifyObservers();
    }
    if (m_canDelete != nullptr) {
        m_canDelete->notifyObservers();
    }
    if (m_canClone != nullptr) {
        m_canClone->notifyObservers();
    }
}

void CUICEbyCombinedDesign::refreshSelectionModels()
{
    notifySelectionOfDesign();
    refreshStopLayerModels();
    refreshStopLayerModeText();
    if (m_multipleStopLayers != nullptr) {
        m_multipleStopLayers->notifyObservers();
    }
    if (m_hasDesign != nullptr) {
        m_hasDesign->notifyObservers();
    }
}

void CUICEbyCombinedDesign::refreshDesignModels()
{
    // The slots may be null, because designChanged can be called before isReady has made the
    // models or after terminate has dropped them.
    for (CTextModel* text :
         std::initializer_list<CTextModel*>{m_width, m_height, m_extent, m_extentInch, m_stitchingTime}) {
        if (text != nullptr) {
            text->refresh();
            text->notifyObservers();
        }
    }
    for (UIF::CUIFModel* counter :
         std::initializer_list<UIF::CUIFModel*>{m_undoCounter, m_redoCounter, m_group, m_ungroup}) {
        if (counter != nullptr) {
            counter->notifyObservers();
        }
    }
}

void CUICEbyCombinedDesign::refreshStopLayerModeText()
{
    if (m_stopLayerModeModel != nullptr) {
        m_stopLayerModeModel->setCount(getStopLayerCount());
        m_stopLayerModeModel->notifyObservers();
    }
}

UIF::CUIFValueModel* CUICEbyCombinedDesign::getModelStopLayerSelector()
{
    return m_stopLayerSelector;
}

UIF::CUIFPresentationModel* CUICEbyCombinedDesign::getModelIsLetteringDesign() const
{
    return m_designSelector != nullptr ? m_designSelector->getModelIsLetteringDesign() : nullptr;
}

CUICEbyCombinedDesign::CActionUndo* CUICEbyCombinedDesign::createActionUndo()
{
    // This and the create methods below make a new action on each call and keep no pointer to it,
    // so releaseModels cannot tell it to forget this design.
    return new CActionUndo(this);
}

CUICEbyCombinedDesign::CActionRedo* CUICEbyCombinedDesign::createActionRedo()
{
    return new CActionRedo(this);
}

CUICEbyCombinedDesign::CActionMoveUpSelectedDesign* CUICEbyCombinedDesign::createActionMoveUpSelectedDesign()
{
    return new CActionMoveUpSelectedDesign(this);
}

CUICEbyCombinedDesign::CActionMoveDownSelectedDesign* CUICEbyCombinedDesign::createActionMoveDownSelectedDesign()
{
    return new CActionMoveDownSelectedDesign(this);
}

CUICEbyCombinedDesign::CActionResetTransformations* CUICEbyCombinedDesign::createActionResetTransformations()
{
    return new CActionResetTransformations(this);
}

bool CUICEbyCombinedDesign::canDeleteSelectedDesign()
{
    const std::int32_t count = getDesignCount();
    // The extended view needs no selection and lets even the last design go; otherwise a single
    // design must be selected and another one must remain.
    if (s_extendedView) {
        return count >= 1;
    }
    return m_selectedDesign >= 0 && count >= 2;
}

bool CUICEbyCombinedDesign::canGroupSelectedDesign()
{
    if (m_combined == nullptr) {
        return false;
    }
    if (m_selectedDesign >= 0) {
        UEPI::IDesign* const design = getDesign(m_selectedDesign);
        return design != nullptr && m_combined->canGroup(design->getId(), 2);
    }
    return getDesignCount() > 1;
}

bool CUICEbyCombinedDesign::canUngroupSelectedDesign()
{
    UEPI::IDesign* const design = m_selectedDesign >= 0 ? getDesign(m_selectedDesign) : nullptr;
    if (design == nullptr || m_combined == nullptr || !m_combined->canSplit(design->getId())) {
        return false;
    }
    // A tool layer (cutting, rhinestones and the like) alone is not taken apart.
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
    if (layers.isNull() || layers->getCount() >= 2) {
        return true;
    }
    // Reached with at most one layer. Types 1 to 9 and 20 to 22 refuse the ungrouping; type 0,
    // which a missing layer gives, and type 12, for example, allow it.
    const std::int32_t type = getStopLayerType(layers->next());
    return !((type >= 1 && type <= 9) || (type >= 20 && type <= 22));
}

std::int32_t CUICEbyCombinedDesign::getStopLayerType(UEPI::IStopLayer* layer)
{
    return layer != nullptr ? layer->getLayerType() : 0;
}

UIF::CUIFColor CUICEbyCombinedDesign::getStopLayerColour(UEPI::IStopLayer* layer)
{
    UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
    if (thread == nullptr) {
        return UIF::CUIFColor();
    }
    return UIF::CUIFColor(thread->getRed(), thread->getGreen(), thread->getBlue(), 0);
}

// The smallest whole-number box around the layer's stitches. Lower edges are rounded down and
// upper ones up so that no stitch sticks out: x from -1.5 to 2.2 becomes -2 to 3. A layer without
// stitches leaves the box as constructed.
UEPI::CDesignExtent CUICEbyCombinedDesign::getStopLayerBoundingBox(UEPI::IStopLayer* layer)
{
    UEPI::CDesignExtent box;
    if (layer == nullptr) {
        return box;
    }
    const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = layer->getStitchIterator();
    if (stitches.isNull()) {
        return box;
    }
    bool any = false;
    float left = 0.0F;
    float right = 0.0F;
    float bottom = 0.0F;
    float top = 0.0F;
    for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
        float x = 0.0F;
        float y = 0.0F;
        stitch->getPosition(x, y);
        // The first stitch sets all four edges; starting from the zeros above would pull the
        // origin into the box.
        if (!any) {
            left = right = x;
            bottom = top = y;
            any = true;
        } else {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    if (any) {
        const auto whole = [](float value) {
            // The clamp keeps the value inside the 32-bit range, beyond which the conversion from
            // float is undefined.
            return static_cast<std::int32_t>(std::clamp(std::floor(value), -2.0e9F, 2.0e9F));
        };
        box.set(whole(left), whole(std::ceil(right)), whole(bottom), whole(std::ceil(top)));
    }
    return box;
}

bool CUICEbyCombinedDesign::isRhinestoneOnly()
{
    return isRhinestoneOnly(m_combined);
}

bool CUICEbyCombinedDesign::isRhinestoneOnly(UEPI::IDesign* design)
{
    return design != nullptr && hasOnlyStoneLayers(*design);
}

std::int32_t CUICEbyCombinedDesign::stitchesPerMinute(std::int32_t percent, std::int32_t fallback)
{
    std::int32_t limit = 0;
    if (!PARI::getLongParameterValue(kParamSpeedLimit, limit)) {
        return fallback;
    }
    // A limit too small (or negative) would divide by zero: at least one stitch a minute.
    const std::int64_t perMinute = static_cast<std::int64_t>(limit) * percent / 100;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(perMinute, 1, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CUICEbyCombinedDesign::getStitchingMinutes(UEPI::IDesign* design)
{
    const std::int32_t stitches = getStitchCount(design);
    // Whole minutes, with the rest dropped: at the fallback of 580 a minute, 1450 stitches give 2
    // and 579 give 0. Null as design asks for the whole one, which also renews the cached stitch
    // count.
    return stitches / stitchesPerMinute(kDesignTimePercent, 580);
}

// Sums the stitches of the layers before this one, counted through the whole design: with layers
// of 10, 20 and 5, layer 2 starts at stitch 30. Index 0 or below gives 0, and an index past the
// end gives the total.
std::int32_t CUICEbyCombinedDesign::getStopLayerStartStitch(std::int32_t layerIndex)
{
    if (m_combined == nullptr) {
        return 0;
    }
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = m_combined->getStopLayerIterator();
    if (layers.isNull()) {
        return 0;
    }
    std::int32_t first = 0;
    std::int32_t position = 0;
    for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr && position < layerIndex; layer = layers->next()) {
        first += countStitches(*layer);
        ++position;
    }
    return first;
}

void CUICEbyCombinedDesign::notifyStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer)
{
    // Copied and checked again for the same reason as in designChanged: an observer may remove
    // itself or others during the call.
    const std::vector<IUIEbyDesignCB*> observers = m_observers;
    for (IUIEbyDesignCB* observer : observers) {
        if (hasDesignObserver(observer)) {
            observer->onStopLayerChanged(oldLayer, newLayer);
        }
    }
}

void CUICEbyCombinedDesign::removeShare(std::size_t index)
{
    CDesignTransformationShare* const share = m_shares[index];
    // Erased before the release, so that a lookup made while the share goes away cannot find it in
    // the list.
    m_shares.erase(m_shares.begin() + static_cast<std::ptrdiff_t>(index));
    share->release();
}

void CUICEbyCombinedDesign::releaseShares()
{
    std::vector<CDesignTransformationShare*> shares;
    // The member list is already empty when the releases begin, so getTransformationShare answers
    // null during them and not a share that is being dropped.
    shares.swap(m_shares);
    for (CDesignTransformationShare* share : shares) {
        share->release();
    }
}

}  // namespace UICEby
