// The editing operations of the combined design: loading, cloning, removing, grouping, layer moves,
// transformations, resequencing, recalculation, thread changes, undo and redo.
#include "UICEby/CUICEbyCombinedDesign.h"

#include "UICEby/CCmdAddDesign.h"
#include "UICEby/CCmdChangeColorDesign.h"
#include "UICEby/CCmdHoopDesign.h"
#include "UICEby/CCmdMoveLayerDesign.h"
#include "UICEby/CCmdRemoveDesign.h"
#include "UICEby/CCmdReplaceCombinedDesign.h"
#include "UICEby/CCmdTransformDesign.h"
#include "UICEby/CDesignFileBytes.h"
#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CThreadData.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUndoRedoControl.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IDesignIterator.h"
#include "UEPI/ILetteringData.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IThreadData.h"
#include "UEPI/IUepMGR.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "kit/L32Screen.h"
#include "kit/PegThing.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace UICEby {

namespace {

using EKind = CDesignTransformationShare::EKind;

// The channel and level are asked first, so the prefix is joined on only for a message that will
// be traced; the text from the caller is built either way.
void traceLine(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICEby, level)) {
        TCSI::trace(TCSI::Channel::UICEby, level, TCSI::kDefault, "CUICEbyCombinedDesign: " + text);
    }
}

// The value of a property of a catalog entry as a number (a truth value as 0 or 1); false without one.
bool numericProperty(const PARI::CReadParamSet& properties, std::int32_t id, std::int32_t& value)
{
    // The value is written only on the two paths that return true, so what the caller put in
    // beforehand survives a missing entry, a missing value or a value of another type.
    const PARI::CParameter* const parameter = properties.find(id);
    const PARI::CVariant* const variant = parameter != nullptr ? parameter->getValue() : nullptr;
    if (variant == nullptr) {
        return false;
    }
    // Truth values are dealt with before the numbers, so that they come out as exactly 0 or 1.
    if (variant->isBool()) {
        value = variant->getBool() ? 1 : 0;
        return true;
    }
    if (variant->isNumeric()) {
        value = variant->getLong();
        return true;
    }
    return false;
}

// A text property of a catalog entry. A missing entry, a missing value and a value that is no text
// all give the empty string, so the caller can't tell them apart from a text that is empty.
std::string textProperty(const PARI::CReadParamSet& properties, std::int32_t id)
{
    const PARI::CParameter* const parameter = properties.find(id);
    const PARI::CVariant* const variant = parameter != nullptr ? parameter->getValue() : nullptr;
    return variant != nullptr && variant->isString() ? variant->getString() : std::string();
}

UEPI::CDesignTransformation translation(std::int32_t dx, std::int32_t dy)
{
    UEPI::CDesignTransformation result;
    result.translate(dx, dy);
    return result;
}

// A box moved by (dx, dy).
UEPI::CDesignExtent moved(const UEPI::CDesignExtent& box, std::int64_t dx, std::int64_t dy)
{
    // The sum is made in 64 bits and then held within 32 bits, so a coordinate near the limit
    // stops there instead of wrapping round. If only one edge is stopped, the box changes its
    // size.
    const auto shift = [](std::int32_t value, std::int64_t by) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value + by, INT32_MIN, INT32_MAX));
    };
    UEPI::CDesignExtent result;
    // The order of the arguments is left, right, bottom, top, and not the usual left, top, right,
    // bottom.
    result.set(shift(box.getLeft(), dx), shift(box.getRight(), dx), shift(box.getBottom(), dy),
               shift(box.getTop(), dy));
    return result;
}

// The hoop reaches from (0, 0) at the lower left to (width, height), and its border belongs to it:
// a box from 0 to exactly the width still fits.
bool insideHoop(const UEPI::CDesignExtent& box, std::int32_t width, std::int32_t height)
{
    return box.getLeft() >= 0 && box.getRight() <= width && box.getBottom() >= 0 && box.getTop() <= height;
}

// The midpoint of two coordinates, rounded down.
std::int32_t midpoint(std::int32_t low, std::int32_t high)
{
    // The sum of two large coordinates needs 64 bits. Division cuts towards zero, so a negative
    // sum is lowered by one first: -3 becomes -4 / 2 = -2, while -4 becomes -5 / 2 = -2 and 3
    // gives 1.
    const std::int64_t sum = static_cast<std::int64_t>(low) + high;
    return static_cast<std::int32_t>(sum >= 0 ? sum / 2 : (sum - 1) / 2);
}

// Whether one layer of this type rules out the kind. Types 1 to 9 and 21 refuse the shaping kinds
// and the several-layers kind, type 20 refuses resequencing as well, and the other types refuse
// nothing.
bool forbidsKind(std::int32_t layerType, std::int32_t kind)
{
    // The two ranges depend on the order of the enumerators in EKind: a kind inserted between the
    // ends of a range is forbidden along with it.
    const bool shaping = (kind >= EKind::kRotateTo && kind <= EKind::kStretchY) || kind == EKind::kStitchSplit ||
                         (kind >= EKind::kStitchDensity && kind <= EKind::kLetteringTo);
    if ((layerType >= 1 && layerType <= 9) || layerType == 21) {
        return shaping || kind == CUICEbyCombinedDesign::kKindSeveralLayers;
    }
    if (layerType == 20) {
        return shaping || kind == CUICEbyCombinedDesign::kKindResequence ||
               kind == CUICEbyCombinedDesign::kKindSeveralLayers;
    }
    return false;
}

// Without a screen the height is 0, which lands on the small side of the comparison in
// deleteSelectedDesign.
std::int32_t screenHeight()
{
    const L32Screen* const screen = PegThing::screen();
    return screen != nullptr ? screen->getHeight() : 0;
}

}  // namespace

// Builds a command with make() and puts it on the undo list. Each time make() gives null, the
// oldest command is dropped to win memory and make() runs again, so it must be repeatable. False
// means that nothing was left to drop; the change itself then stands without an undo step.
template <typename TMake> bool CUICEbyCombinedDesign::recordRetrying(TMake make)
{
    for (;;) {
        if (CCmdBaseDesign* const command = make(); command != nullptr) {
            m_undoRedo->addCommand(command);
            return true;
        }
        if (!m_undoRedo->dropOldestCommand()) {
            return false;
        }
    }
}

void CUICEbyCombinedDesign::raiseLowMemory(std::int32_t /*stitchCount*/)
{
    // Without an exception manager nothing is raised at all. The callers therefore return by
    // themselves afterwards and don't count on this call to end their work.
    if (EXMI::IExmMGR* const exceptions = EXMI::IExmMGR::findInstance(); exceptions != nullptr) {
        exceptions->throwException(new EXMI::CVXK_LowMemory());
    }
}

void CUICEbyCombinedDesign::reselectDesign(std::int32_t index)
{
    // Whatever is stored, the selection is made again (the designs at the index changed).
    m_selectedDesign = kAllRemoved;
    selectDesign(index);
}

// ---- loading

UEPI::IDesign* CUICEbyCombinedDesign::loadFromBytes(const CDesignFileBytes& bytes, const PCC::CCatalogEntry& entry,
                                                    std::int32_t place, bool lettering)
{
    // A new reader over the same bytes is made for each call, so a second attempt starts at the
    // beginning of the file again.
    const SDDI::CDeviceCatalogReaderRef reader(new CDesignFileBytes::CReader(bytes));
    return lettering ? m_combined->loadAndAddLetteringDesign(*reader, entry, place)
                     : m_combined->loadDesignFile(*reader, entry, place);
}

// Loads a file and makes it the selected design, either beside the others or in their place. The
// steps are: ask for a lettering text, read the bytes, load, try once more after making room, drop
// or keep the old designs, place, select, announce. Null means that no design was added.
UEPI::IDesign* CUICEbyCombinedDesign::loadAndAddDesign(SDDI::CDeviceCatalogReader& reader,
                                                       const PCC::CCatalogEntry& entry, std::int32_t place,
                                                       bool replaceFlag)
{
    const std::string& name = entry.getNodeName();
    if (m_combined == nullptr) {
        traceLine(TCSI::kError, name + " not loaded: there is no combined design");
        return nullptr;
    }
    // An empty combined design counts as a replacement whatever the flag says, so the first load
    // leaves no undo step and also chooses a hoop.
    const bool replace = getDesignCount() == 0 || replaceFlag;
    // Each load starts its placing afresh; placeLoadedDesigns hands this value to the shares and
    // then sets it.
    m_placedOnce = false;
    m_letteringLoad = false;
    std::int32_t autoCentre = 0;
    m_autoCentre = PARI::getLongParameterValue(kParamAutoCentre, autoCentre) && autoCentre != 0;
    // The lock lasts until the method returns by whichever path, so it also covers the time in
    // which the text box is open.
    const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;

    const PARI::CReadParamSet properties = entry.getProperties();
    std::int32_t fontKind = 0;
    // A font kind above 0 makes the file a lettering; of these, kind 2 gets the Cyrillic box and
    // the others the ordinary one.
    const bool lettering = numericProperty(properties, kParamIsFontFile, fontKind) && fontKind > 0;
    std::int32_t readOnly = 0;
    m_readOnlyLoad = numericProperty(properties, kParamReadOnly, readOnly) && readOnly != 0;

    std::string letteringText;
    if (lettering) {
        const std::int32_t boxKind = fontKind == 2 ? kLetteringCyrillicBoxKind : kLetteringBoxKind;
        const std::string characters = textProperty(properties, kParamFontCharacters);
        // The box gets this parameter to hold the text, and the entered text is read back from it
        // after the confirmation.
        const PARI::CParameterRef text(new PARI::CParameter(kParamFeatureString, new PARI::CVariant("")));
        if (UICUtil::IUIWinMsgBox::show(boxKind, "", text, nullptr, characters.c_str()) ==
            UICUtil::IUIWinMsgBox::kConfirmed) {
            const PARI::CVariant* const entered = text->getValue();
            if (entered != nullptr && entered->isString()) {
                letteringText = entered->getString();
            }
        }
        // A cancelled box and an empty text end here alike, before the file is read or a design is
        // touched.
        if (letteringText.empty()) {
            return nullptr;
        }
    }

    // The whole content is taken into memory once, so the second attempt further down doesn't need
    // the caller's reader again.
    CDesignFileBytes bytes;
    if (!reader.read(bytes)) {
        traceLine(TCSI::kError, name + " could not be read");
        return nullptr;
    }
    // In a replacement the wanted place means nothing: the design goes to the end, and the others
    // are removed around it later.
    const std::int32_t loadPlace = replace ? kPlaceEnd : place;
    UEPI::IDesign* design = loadFromBytes(bytes, entry, loadPlace, lettering);
    if (design == nullptr) {
        // The design model has said why; only a file too large for the free stitch memory may be tried again.
        const std::int32_t demand = m_combined->getLastLoadStitchDemand();
        // No demand means that the load failed for a reason other than stitch memory, and more
        // room wouldn't help.
        if (demand <= 0) {
            return nullptr;
        }
        if (replace) {
            // What is replaced makes room first.
            removeAllDesigns();
            // The undo list is emptied along with the designs, as its steps belong to the designs
            // just removed. From here on the old designs are gone, even if the second attempt
            // fails too.
            m_undoRedo->clear();
        }
        // makeRoomForStitches is asked only when the demand is within the free capacity; a larger
        // demand ends the load at once.
        if (demand > getFreeStitchCapacity() || !makeRoomForStitches(demand)) {
            traceLine(TCSI::kError, name + " does not fit into the stitch memory");
            raiseLowMemory(demand);
            return nullptr;
        }
        design = loadFromBytes(bytes, entry, loadPlace, lettering);
        if (design == nullptr) {
            // Only a failure that again names a stitch demand is raised as low memory; another one
            // has been explained by the design model.
            if (m_combined->getLastLoadStitchDemand() > 0) {
                traceLine(TCSI::kError, name + " does not fit into the stitch memory");
                raiseLowMemory(demand);
            }
            return nullptr;
        }
    }
    if (lettering && design->getLetteringData() != nullptr) {
        design->getLetteringData()->setText(letteringText.c_str());
    }
    // A design without stitches is taken out again before anything is recorded or replaced. If the
    // first attempt had loaded it, the earlier designs are all still there.
    if (getStitchCount(design) == 0) {
        m_combined->removeDesign(design->getId());
        traceLine(TCSI::kError, name + " holds no stitches");
        return nullptr;
    }

    if (replace) {
        // Everything else goes, and nothing before the load can be undone.
        std::vector<std::int32_t> others;
        // The ids are collected first and the designs removed in a second loop, because a removal
        // changes the list that the iterator is walking through.
        const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
        if (!designs.isNull()) {
            for (UEPI::IDesign* held = designs->next(); held != nullptr; held = designs->next()) {
                if (held != design) {
                    others.push_back(held->getId());
                }
            }
        }
        for (const std::int32_t id : others) {
            m_combined->removeDesign(id);
        }
        releaseShares();
        // Selection, layer, stitch and reference points all refer to the designs just removed, so
        // none of them may be carried over to the new one.
        m_selectedDesign = kAllRemoved;
        m_selectedStopLayer = kNoSelection;
        m_currentStitch = kNoStitch;
        m_reference1X = m_reference1Y = m_reference2X = m_reference2Y = 0;
        m_undoRedo->clear();
    }
    if (!replace) {
        m_undoRedo->addCommand(new CCmdAddDesign(this, design, loadPlace));
    }

    // Every design without a share yet is new: it is placed.
    std::vector<UEPI::IDesign*> fresh;
    {
        const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
        if (!designs.isNull()) {
            for (UEPI::IDesign* held = designs->next(); held != nullptr; held = designs->next()) {
                if (getTransformationShare(held) == nullptr) {
                    fresh.push_back(held);
                }
            }
        }
    }
    // The list of fresh designs has to be complete before this call: it supplies the shares, and
    // the missing share is the only mark of a new design. placeLoadedDesigns in turn needs the
    // shares to exist.
    syncTransformationShares();
    placeLoadedDesigns(fresh);
    if (CDesignTransformationShare* const whole = getCombinedDesignShare(); whole != nullptr) {
        // The share of the whole takes its state only now, after the placing has moved designs
        // within it.
        whole->adoptDesignState(true, true);
    }
    setStopLayerMode(false);
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
    UEPI::IStopLayer* const first = layers.isNull() ? nullptr : layers->next();
    if (first != nullptr && first->isStoneLayer()) {
        design->makeFirstPointStitch();
    }

    if (replace) {
        // While this flag is set, hoopChanged records no undo step, so the hoop that comes with a
        // replacing load isn't a change the user can undo.
        m_choosingHoop = true;
        chooseHoop();
        m_choosingHoop = false;
        reselectDesign(kNoSelection);
        m_currentStitch = kAllRemoved;
        setCurrentStitch(getFirstStitchOfStopLayer(0));
    } else {
        selectDesign(getDesignCount() - 1);
    }
    refreshSelectionModels();
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    return design;
}

// Moves newly loaded designs into the hoop. All of them get the same offset, so several designs
// from one file keep their positions relative to each other. Without designs or a hoop centre they
// stay where they were loaded.
void CUICEbyCombinedDesign::placeLoadedDesigns(const std::vector<UEPI::IDesign*>& designs)
{
    SPosition centre;
    if (designs.empty() || !getHoopCentre(centre)) {
        return;
    }
    UEPI::CDesignExtent box;
    for (UEPI::IDesign* design : designs) {
        box.unite(getBoundingBox(design));
    }
    SPosition offset;
    // Adding the centre alone puts the design's point (0, 0) on it, even if the stitches lie to
    // one side. A lettering, a read-only load or a rhinestone design is centred by its box
    // instead.
    if (m_autoCentre && !m_letteringLoad && !m_readOnlyLoad && !isRhinestoneOnly()) {
        // The design keeps its own origin at the hoop centre.
        offset = centre;
    } else {
        // The middle of the common box is brought to the centre: a box from -10 to 30 has its
        // middle at 10, so a centre at 500 gives the offset 490 and the box ends up from 480 to
        // 520.
        offset = {centre.x - midpoint(box.getLeft(), box.getRight()),
                  centre.y - midpoint(box.getBottom(), box.getTop())};
        // Both flags count for one placing only. In the other branch they are false already, since
        // its condition demands it.
        m_letteringLoad = false;
        m_readOnlyLoad = false;
    }
    // Kept even if nothing has to move, because centreInHoop measures the next hoop change from
    // this point.
    m_lastHoopCentre = centre;
    if (offset.x == 0 && offset.y == 0) {
        return;
    }
    for (UEPI::IDesign* design : designs) {
        // The design is moved directly and not through its share, so the share has to take over
        // the new state right after.
        design->transformDesign(translation(offset.x, offset.y));
        if (CDesignTransformationShare* const share = getTransformationShare(design); share != nullptr) {
            share->adoptDesignState(true, m_placedOnce);
        }
    }
    // Set only after the loop, so that all designs of one load hand the same value to their
    // shares.
    m_placedOnce = true;
}

// ---- cloning and adding

void CUICEbyCombinedDesign::cloneSelectedDesign()
{
    // Clones the selection, places the clone beside what is there and selects it. Room for the
    // stitches is made before cloning, and the clone is recorded before it is moved.
    if (m_combined == nullptr || getDesignCount() == 0) {
        return;
    }
    UEPI::IDesign* const source = getSelectedDesign();
    const std::int32_t needed = getStitchCount(source);
    if (!makeRoomForStitches(needed)) {
        raiseLowMemory(needed);
        return;
    }
    // Taken before the clone exists, because placeClone lines the clone up against the designs
    // that were there without it.
    const UEPI::CDesignExtent before = getBoundingBox(nullptr);
    UEPI::IDesign* const clone = m_combined->cloneDesign(source->getId(), kPlaceEnd);
    if (clone == nullptr) {
        raiseLowMemory(needed);
        return;
    }
    // Appended at the end: a redo puts it there again.
    m_undoRedo->addCommand(new CCmdAddDesign(this, clone, kPlaceEnd));
    setStopLayerMode(false);
    syncTransformationShares();
    selectDesign(getDesignCount() - 1);
    refreshSelectionModels();
    placeClone(source, clone, before);
    // placeClone has moved the clone behind the back of its share, so the share and then the share
    // of the whole take over the new state.
    if (CDesignTransformationShare* const share = getTransformationShare(clone); share != nullptr) {
        share->adoptDesignState(true, false);
    }
    if (CDesignTransformationShare* const whole = getCombinedDesignShare(); whole != nullptr) {
        whole->adoptDesignState(true, true);
    }
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

// Finds a free-looking spot for a clone that still lies on its source. A first step is chosen from
// the neighbouring designs, then corrected at each side of the hoop that it crosses, and the hoop
// centre is the last resort. Overlap with other designs isn't tested.
void CUICEbyCombinedDesign::placeClone(UEPI::IDesign* source, UEPI::IDesign* clone, const UEPI::CDesignExtent& before)
{
    SPosition hoop;
    // Without a hoop size there is nothing to fit into, and the clone stays exactly on its source.
    if (!getHoopSize(hoop)) {
        return;
    }
    const std::int32_t width = hoop.x;
    const std::int32_t height = hoop.y;
    const UEPI::CDesignExtent& b = before;
    const UEPI::CDesignExtent c = getBoundingBox(clone);
    std::int64_t dx = 0;
    // The plain step goes down by the clone's own height, so its top touches the bottom of the
    // source. It holds for the first design and for the whole combined design, which have no
    // design before them.
    std::int64_t dy = -static_cast<std::int64_t>(c.getHeight());
    const std::int32_t sourceIndex = source == m_combined ? -1 : getDesignIndex(source);
    if (sourceIndex >= 1) {
        // The clone goes on with the step from the design before the source to the source.
        const UEPI::CDesignExtent f = getBoundingBox(getDesign(sourceIndex - 1));
        const UEPI::CDesignExtent d = getBoundingBox(source);
        // With the left edge of the design before at 100 and of the source at 150, dx is 50 and
        // the clone starts at 200, so repeated cloning goes on in an even row.
        dx = static_cast<std::int64_t>(d.getLeft()) - f.getLeft();
        dy = static_cast<std::int64_t>(d.getTop()) - f.getTop();
        const UEPI::CDesignExtent stepped = moved(c, dx, dy);
        // The step must stay inside the hoop, and it may not climb above the top or sink below the
        // bottom of the existing designs. A row or column thus ends where the earlier ones ended.
        const bool kept = insideHoop(stepped, width, height) && (dy <= 0 || stepped.getTop() <= b.getTop()) &&
                          (dy >= 0 || stepped.getBottom() >= b.getBottom());
        // At the end of such a run the step before it, from the design two places back to the one
        // before the source, is used instead. It isn't checked here; the corrections below deal
        // with it. With only one design before the source, the unkept step goes on to them as it
        // is.
        if (!kept && sourceIndex >= 2) {
            const UEPI::CDesignExtent e = getBoundingBox(getDesign(sourceIndex - 2));
            dx = static_cast<std::int64_t>(f.getLeft()) - e.getLeft();
            dy = static_cast<std::int64_t>(f.getTop()) - e.getTop();
        }
    }
    UEPI::CDesignExtent q = moved(c, dx, dy);
    // Sets the upper left corner of the candidate box and keeps its size. The clone itself moves
    // only at the very end.
    const auto moveTo = [&q](std::int64_t left, std::int64_t top) {
        q = moved(q, left - q.getLeft(), top - q.getTop());
    };
    // Each of these four tests sees the result of the one before, so their order matters. Past the
    // right side, the clone starts a new row directly below the existing designs, at their left
    // edge.
    if (q.getRight() > width) {
        moveTo(b.getLeft(), b.getBottom());
    }
    // Past the left side, it also goes below the existing designs, but with its right edge on
    // theirs.
    if (q.getLeft() < 0) {
        moveTo(static_cast<std::int64_t>(b.getRight()) - (static_cast<std::int64_t>(q.getRight()) - q.getLeft()),
               b.getBottom());
    }
    // Past the top, it goes to the right of the existing designs with its bottom level with
    // theirs, hence the height of the box added to their bottom.
    if (q.getTop() > height) {
        moveTo(b.getRight(),
               static_cast<std::int64_t>(b.getBottom()) + (static_cast<std::int64_t>(q.getTop()) - q.getBottom()));
    }
    // Past the bottom, also when a correction above has put it there, it goes to the right of the
    // existing designs with its top level with theirs.
    if (q.getBottom() < 0) {
        moveTo(b.getRight(), b.getTop());
    }
    // In a hoop of 1000 by 1000 filled from 100 to 900 across and 50 to 950 up, a clone at 100 to
    // 300 and 50 to 250 first drops below 0, then goes right to 900 to 1100, which is too wide. It
    // is centred with dx = 500 - 200 = 300 and dy = 500 - 150 = 350.
    if (!insideHoop(q, width, height)) {
        dx = width / 2 - midpoint(c.getLeft(), c.getRight());
        dy = height / 2 - midpoint(c.getBottom(), c.getTop());
    } else {
        dx = static_cast<std::int64_t>(q.getLeft()) - c.getLeft();
        dy = static_cast<std::int64_t>(q.getTop()) - c.getTop();
    }
    // A clone that doesn't move would cover its source exactly and couldn't be seen, so it goes
    // down a little.
    if (dx == 0 && dy == 0) {
        dy = -kCloneFallbackStep;
    }
    clone->transformDesign(translation(static_cast<std::int32_t>(std::clamp<std::int64_t>(dx, INT32_MIN, INT32_MAX)),
                                       static_cast<std::int32_t>(std::clamp<std::int64_t>(dy, INT32_MIN, INT32_MAX))));
}

// The plain clone for other callers: unlike cloneSelectedDesign it makes no room, raises nothing,
// leaves the clone on its source, and neither selects nor announces it. Null means that no clone
// was made.
UEPI::IDesign* CUICEbyCombinedDesign::cloneDesign(UEPI::IDesign* design, bool record)
{
    if (m_combined == nullptr || design == nullptr) {
        return nullptr;
    }
    UEPI::IDesign* const clone = m_combined->cloneDesign(design->getId(), kPlaceEnd);
    if (clone == nullptr) {
        return nullptr;
    }
    if (record) {
        recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdAddDesign(this, clone, kPlaceEnd); });
    }
    syncTransformationShares();
    if (CDesignTransformationShare* const share = getTransformationShare(clone); share != nullptr) {
        share->adoptDesignState(true, false);
    }
    if (CDesignTransformationShare* const whole = getCombinedDesignShare(); whole != nullptr) {
        whole->adoptDesignState(true, true);
    }
    refreshSelectionModels();
    return clone;
}

// The new design stays where its stitches are. Placing, selecting and announcing it are left to
// the caller.
UEPI::IDesign* CUICEbyCombinedDesign::addDesignFromStitches(UEPI::CIteratorAccess<UEPI::IStitchIterator*>& stitches,
                                                            std::int32_t place, bool record)
{
    if (m_combined == nullptr) {
        return nullptr;
    }
    UEPI::IDesign* const design = m_combined->addDesignFromStitches(stitches, place);
    if (design == nullptr) {
        return nullptr;
    }
    if (record) {
        recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdAddDesign(this, design, place); });
    }
    syncTransformationShares();
    return design;
}

// ---- removing

void CUICEbyCombinedDesign::deleteSelectedDesign()
{
    if (!canDeleteSelectedDesign()) {
        return;
    }
    UEPI::IDesign* const design = getSelectedDesign();
    if (design == nullptr) {
        return;
    }
    {
        // The inner block ends the lock and lets the preview image go before the design is
        // removed.
        const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
        const std::int32_t size = screenHeight() <= kSmallScreenHeight ? kDeletePreviewSmall : kDeletePreviewLarge;
        PARI::CParameter* const made = createPreviewImage(size, size, design, true);
        const PARI::CParameterRef preview(made);
        // The preview reference holds the image from here on, so the one that came with
        // createPreviewImage is given up.
        if (made != nullptr) {
            made->release();
        }
        if (UICUtil::IUIWinMsgBox::show(kDeleteBoxKind, "", preview, nullptr, "") !=
            UICUtil::IUIWinMsgBox::kConfirmed) {
            return;
        }
    }
    removeDesign(design, true);
    // If that was the last design, the rest is put back the same way as when everything is removed
    // at once.
    if (getDesignCount() == 0) {
        removeAllDesigns();
    }
}

void CUICEbyCombinedDesign::removeDesign(UEPI::IDesign* design, bool record)
{
    if (m_combined == nullptr || design == nullptr) {
        return;
    }
    // The combined design itself stands for everything; this way out records no undo step,
    // whatever the caller asked for.
    if (design == m_combined) {
        removeAllDesigns();
        return;
    }
    // Index and place must be found while the design is still in the list. With the ids 7, 9 and
    // 4, removing 9 records the place 7, and removing 7 records kFirst.
    const std::int32_t index = getDesignIndex(design);
    if (index < 0) {
        return;
    }
    // Put back after the design it followed.
    const std::int32_t place = index == 0 ? CCmdRemoveDesign::kFirst : getDesign(index - 1)->getId();
    // The combined design gives up the design in the next line, and the command is built from it
    // only afterwards. This reference keeps it alive in between.
    design->addRef();
    m_combined->removeDesign(design->getId());
    syncTransformationShares();
    if (record) {
        recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdRemoveDesign(this, design, place); });
    }
    design->release();
    // The selection goes to the design before, or stays at the first: index 3 becomes 2, 0 stays
    // 0, and a negative index for no selection becomes 0 as well.
    const std::int32_t selection = std::max(0, m_selectedDesign - 1);
    setStopLayerMode(false);
    reselectDesign(selection);
    refreshSelectionModels();
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::removeDesignsByName(const char* name, bool record)
{
    if (name == nullptr || m_combined == nullptr) {
        return;
    }
    // A design matches by its own name or, if it consists of exactly one stop layer, by the first
    // text of that layer's thread.
    const auto matches = [name](UEPI::IDesign* design) {
        const char* const own = design->getName();
        if (own != nullptr && std::strcmp(own, name) == 0) {
            return true;
        }
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        if (layers.isNull() || layers->getCount() != 1) {
            return false;
        }
        UEPI::IStopLayer* const layer = layers->next();
        const UEPI::IThreadData* const thread = layer != nullptr ? layer->getThreadData() : nullptr;
        return thread != nullptr && thread->getText1() != nullptr && std::strcmp(thread->getText1(), name) == 0;
    };
    // A removal changes the list under the iterator, so the search starts afresh after each one
    // and ends with a pass that finds no match. With recording on, each removed design gets its
    // own undo step.
    for (bool removed = true; removed;) {
        removed = false;
        const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
        if (designs.isNull()) {
            return;
        }
        for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
            if (matches(design)) {
                removeDesign(design, record);
                removed = true;
                break;
            }
        }
    }
}

// ---- groups and layers

void CUICEbyCombinedDesign::groupDesigns(UEPI::IDesign* first, std::int32_t count, bool record)
{
    if (m_combined == nullptr || first == nullptr) {
        return;
    }
    // The id is noted now because cloneCombinedDesign below swaps the combined design for a copy.
    // The pointer then belongs to the original, while the id also finds the design in the copy. A
    // count below 1 means all designs, which takes at least two.
    const std::int32_t id = first->getId();
    // Nothing to group: no copy is made.
    const bool possible = count < 1 ? getDesignCount() > 1 : m_combined->canGroup(id, count);
    if (!possible) {
        return;
    }
    // The grouping is done on the copy; the untouched original comes back here and becomes the
    // undo step.
    UEPI::ICombinedDesign* const previous = record ? cloneCombinedDesign() : nullptr;
    // Without the original the grouping still goes ahead, but the older undo steps can't be
    // carried across a change that isn't recorded, so they are dropped.
    if (record && previous == nullptr) {
        m_undoRedo->clear();
    }
    UEPI::ICombinedDesign* const group = m_combined->groupDesigns(id, count);
    if (group != nullptr) {
        if (previous != nullptr) {
            recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdReplaceCombinedDesign(this, previous); });
        }
        syncTransformationShares();
        if (CDesignTransformationShare* const share = getTransformationShare(group); share != nullptr) {
            share->adoptDesignState(true, false);
        }
        designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
        setStopLayerMode(false);
        // If everything was grouped, one design is left and index 0 is selected; otherwise the
        // index stays as it was.
        reselectDesign(count < 1 ? 0 : m_selectedDesign);
        refreshSelectionModels();
    }
    // Gives up the reference that came with cloneCombinedDesign; the command keeps the original by
    // its own.
    if (previous != nullptr) {
        previous->release();
    }
}

void CUICEbyCombinedDesign::ungroupSelectedDesign(bool record)
{
    if (m_combined == nullptr || m_selectedDesign < 0) {
        return;
    }
    UEPI::IDesign* const design = getSelectedDesign();
    if (design == nullptr || !m_combined->canSplit(design->getId())) {
        return;
    }
    // As in groupDesigns, the id must be read before the copy takes the place of the original,
    // because the design pointer stays with the original.
    const std::int32_t id = design->getId();
    UEPI::ICombinedDesign* const previous = record ? cloneCombinedDesign() : nullptr;
    if (record && previous == nullptr) {
        m_undoRedo->clear();
    }
    std::int32_t before = id;
    const std::int32_t count = m_combined->splitDesign(before);
    if (count > 0) {
        if (previous != nullptr) {
            recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdReplaceCombinedDesign(this, previous); });
        }
        syncTransformationShares();
        if (CDesignTransformationShare* const whole = getCombinedDesignShare(); whole != nullptr) {
            whole->adoptDesignState(true, true);
        }
        const std::int32_t index = m_selectedDesign;
        setStopLayerMode(false);
        reselectDesign(index);
        designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
        refreshSelectionModels();
    }
    if (previous != nullptr) {
        previous->release();
    }
}

void CUICEbyCombinedDesign::moveSelectedDesignLayer(bool towardsStart)
{
    if (m_combined == nullptr || m_selectedDesign < 0) {
        return;
    }
    UEPI::IDesign* const design = getSelectedDesign();
    // If the design can't be moved that way, nothing is recorded and the selection stays.
    if (design == nullptr || !m_combined->moveDesign(design->getId(), towardsStart)) {
        return;
    }
    const std::int32_t id = design->getId();
    // The id and the direction are enough to reverse a move, so no copy of the designs is needed.
    // It is recorded after the move has succeeded.
    recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdMoveLayerDesign(this, id, towardsStart); });
    // The selection follows the moved design: from index 2 it goes to 1 towards the start and to 3
    // the other way.
    const std::int32_t index = m_selectedDesign + (towardsStart ? -1 : 1);
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    setStopLayerMode(false);
    reselectDesign(index);
    refreshSelectionModels();
}

// ---- transformations

bool CUICEbyCombinedDesign::isTransformationAllowed(std::int32_t kind)
{
    if (m_combined == nullptr) {
        return false;
    }
    // Resequencing and the several-layers kind concern all designs, so they are judged on the
    // whole even while one design is selected.
    const bool whole = kind == kKindResequence || kind == kKindSeveralLayers || m_selectedDesign < 0;
    UEPI::IDesign* const design = whole ? m_combined : getSelectedDesign();
    if (design != nullptr) {
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        if (!layers.isNull()) {
            // A single layer that forbids the kind is enough to refuse it for the whole design.
            for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
                if (forbidsKind(layer->getLayerType(), kind)) {
                    return false;
                }
            }
        }
    }
    if (kind == kKindSeveralLayers) {
        return getStopLayerCount() > 1;
    }
    return true;
}

void CUICEbyCombinedDesign::transformDesign(std::int32_t kind, float value1, float value2, bool record)
{
    if (!isTransformationAllowed(kind)) {
        return;
    }
    // Some kinds pass the permission check but are no transformations of a share; they end here
    // with a warning.
    if (kind < 0 || kind > CDesignTransformationShare::kLastKind) {
        traceLine(TCSI::kWarning, "transformation kind " + std::to_string(kind) + " changes nothing");
        return;
    }
    // Stitch split, length and density are applied without an undo step here, even when recording
    // is asked for.
    const bool recorded =
        record && kind != EKind::kStitchSplit && kind != EKind::kStitchLength && kind != EKind::kStitchDensity;
    std::vector<CDesignTransformationShare*> shares;
    std::int32_t basting = 0;
    // This matters only if no single design is selected, as only then would the basting move along
    // with the rest.
    const bool bastingStays = m_selectedDesign < 0 && PARI::getLongParameterValue(kParamInsertBasting, basting) &&
                              basting == kBastingStaysInPlace;
    bool hasBasting = false;
    if (bastingStays) {
        for (CDesignTransformationShare* share : m_shares) {
            UEPI::IDesign* const design = share->getDesign();
            const char* const name = design != nullptr && design != m_combined ? design->getName() : nullptr;
            hasBasting = hasBasting || (name != nullptr && std::strcmp(name, kBastingDesignName) == 0);
        }
    }
    // The share of the whole would take the basting with it, so every other design is transformed
    // through its own share. Each then gets an undo command of its own.
    if (hasBasting) {
        for (CDesignTransformationShare* share : m_shares) {
            UEPI::IDesign* const design = share->getDesign();
            const char* const name = design != nullptr ? design->getName() : nullptr;
            if (design != m_combined && (name == nullptr || std::strcmp(name, kBastingDesignName) != 0)) {
                shares.push_back(share);
            }
        }
    } else {
        CDesignTransformationShare* const share =
            m_selectedDesign >= 0 ? getTransformationShare(getSelectedDesign()) : getCombinedDesignShare();
        if (share != nullptr) {
            shares.push_back(share);
        }
    }
    for (CDesignTransformationShare* share : shares) {
        // The list holds bare pointers, so each share is kept alive while it is recorded and
        // applied.
        share->addRef();
        if (recorded) {
            // The command is created before the transformation is applied, so it finds the share
            // in its earlier state.
            recordRetrying(
                [&]() -> CCmdBaseDesign* { return CCmdTransformDesign::create(this, share, kind, value1, value2); });
        }
        share->applyTransformation(kind, value1, value2);
        share->release();
    }
    // The artistic view is turned off for now, and every further change starts the waiting time
    // over again.
    if (m_redrawTimer != nullptr) {
        setArtisticView(false);
        m_redrawTimer->restart();
    }
}

// Moves one design, or all of them without one, into the hoop. With followHoop and automatic
// centring the designs are shifted by as much as the hoop centre moved; otherwise the middle of
// their box goes to the centre.
void CUICEbyCombinedDesign::centreInHoop(bool followHoop, UEPI::IDesign* design, bool record)
{
    SPosition centre;
    if (m_combined == nullptr || !getHoopCentre(centre)) {
        return;
    }
    UEPI::IDesign* const target = design != nullptr ? design : m_combined;
    const UEPI::CDesignExtent box = getBoundingBox(target);
    SPosition offset{centre.x - midpoint(box.getLeft(), box.getRight()),
                     centre.y - midpoint(box.getBottom(), box.getTop())};
    // If the centre goes from (500, 500) to (650, 400), everything shifts by (150, -100), and a
    // design placed off centre stays off centre by the same amount.
    if (followHoop && m_autoCentre && !isRhinestoneOnly() && !m_letteringLoad && !m_readOnlyLoad) {
        // The designs keep their place relative to the hoop centre.
        offset = {centre.x - m_lastHoopCentre.x, centre.y - m_lastHoopCentre.y};
    } else {
        m_letteringLoad = false;
        m_readOnlyLoad = false;
    }
    // Noted before the early return, so that the next hoop change is measured from this hoop even
    // if nothing moves now.
    m_lastHoopCentre = centre;
    if ((offset.x == 0 && offset.y == 0) || getDesignCount() == 0) {
        return;
    }
    CDesignTransformationShare* const share = getTransformationShare(target);
    if (share != nullptr) {
        if (record) {
            // The offsets travel as floats, which hold whole numbers exactly up to 16777216.
            recordRetrying([&]() -> CCmdBaseDesign* {
                return CCmdTransformDesign::create(this, share, EKind::kMoveBy, static_cast<float>(offset.x),
                                                   static_cast<float>(offset.y));
            });
        }
        share->applyTransformation(EKind::kMoveBy, static_cast<float>(offset.x), static_cast<float>(offset.y));
    } else {
        target->transformDesign(translation(offset.x, offset.y));
    }
    // Moving the whole has moved every design in it, so all shares take over the new state; for a
    // single design its own share is enough.
    if (target == m_combined) {
        for (CDesignTransformationShare* each : m_shares) {
            each->adoptDesignState(true, m_placedOnce);
        }
    } else if (share != nullptr) {
        share->adoptDesignState(true, m_placedOnce);
    }
    m_placedOnce = true;
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::hoopChanged()
{
    if (m_hoop == nullptr) {
        return;
    }
    const std::int32_t index = m_hoop->getSelectedHoopIndex();
    // The old index is still needed here, so it is overwritten only afterwards. There is no step
    // for the first hoop, where the old index is -1, nor for one picked by chooseHoop during a
    // load.
    if (index != m_hoopIndex && m_hoopIndex != -1 && !m_choosingHoop) {
        m_undoRedo->addCommand(new CCmdHoopDesign(this, m_hoopIndex, index));
    }
    m_hoopIndex = index;
    // The designs follow the hoop without an undo step of their own.
    centreInHoop(true, nullptr, false);
}

void CUICEbyCombinedDesign::resetTransformations()
{
    // The recorded steps build on the state that the reset discards, so they go first, and the
    // reset can't be undone.
    m_undoRedo->clear();
    UEPI::IDesign* const design = m_selectedDesign >= 0 ? getSelectedDesign() : m_combined;
    if (CDesignTransformationShare* const share = getTransformationShare(design); share != nullptr) {
        share->resetShare();
    }
    // The box is brought to the hoop centre here, not shifted with the hoop, because the reset
    // design no longer has a position to keep.
    centreInHoop(false, design, false);
}

// ---- colour layers, recalculation, threads

bool CUICEbyCombinedDesign::resequenceColourLayers(bool record)
{
    // The flag comes from updateResequencePossible; as long as it is false, the call changes
    // nothing.
    if (!m_resequencePossible || m_combined == nullptr) {
        return false;
    }
    UEPI::ICombinedDesign* const previous = record ? cloneCombinedDesign() : nullptr;
    if (record && previous == nullptr) {
        m_undoRedo->clear();
    }
    // Works on the copy that cloneCombinedDesign has put in place, so the original keeps the old
    // order for undo.
    m_combined->reorderStopLayers(true);
    m_combined->refreshStitches();
    if (previous != nullptr) {
        recordRetrying([&]() -> CCmdBaseDesign* {
            auto* const command = new CCmdReplaceCombinedDesign(this, previous);
            // Sets this step apart from the other replacements of the combined design, such as
            // grouping or recalculation.
            command->markResequence();
            return command;
        });
        previous->release();
    }
    syncTransformationShares();
    // The reordering makes the old layer and stitch numbers meaningless, so they are all cleared
    // before the selection is made again.
    m_selectedDesign = kNoSelection;
    m_currentStitch = kNoStitch;
    m_selectedStopLayer = kNoSelection;
    m_fitsInHoop = kFitsUnknown;
    setStopLayerMode(true);
    selectDesign(kNoSelection);
    refreshSelectionModels();
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
    return true;
}

void CUICEbyCombinedDesign::undoResequence()
{
    // If the latest step is something else, nothing happens, so an unrelated change isn't undone
    // by mistake.
    if (isResequenceOnTop()) {
        undo();
    }
}

void CUICEbyCombinedDesign::updateResequencePossible()
{
    // The answer starts as false, so each early return below leaves resequencing disabled.
    m_resequencePossible = false;
    if (m_combined == nullptr) {
        return;
    }
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> all = m_combined->getStopLayerIterator();
    if (!all.isNull()) {
        for (UEPI::IStopLayer* layer = all->next(); layer != nullptr; layer = all->next()) {
            // One layer of type 20 in any design blocks resequencing, in line with forbidsKind.
            if (layer->getLayerType() == 20) {
                return;
            }
        }
    }
    // Right after a resequence it stays enabled without asking for a new order.
    if (isResequenceOnTop()) {
        m_resequencePossible = true;
        return;
    }
    UEPI::IDesign* const design = getSelectedDesign();
    const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers =
        design != nullptr ? design->getStopLayerIterator() : UEPI::CIteratorAccess<UEPI::IStopLayerIterator*>();
    std::vector<std::int32_t> order;
    // Only the answer counts here; the computed order is thrown away.
    m_resequencePossible = !layers.isNull() && layers->computeOrder(order, true);
}

UEPI::IUepStopWorkCB* CUICEbyCombinedDesign::recalculateStitches(UEPI::IUepProgressCB* progress, bool record)
{
    m_fitsInHoop = kFitsUnknown;
    if (m_combined == nullptr) {
        return nullptr;
    }
    // The costly copy is made only if stitches really have to be computed and the step is to be
    // recorded.
    if (m_combined->needsRecalculation() && record) {
        UEPI::ICombinedDesign* const previous = cloneCombinedDesign();
        if (previous == nullptr) {
            m_undoRedo->clear();
        }
        UEPI::IUepStopWorkCB* const handle = m_combined->recalculate(progress);
        // Without a handle no undo step is made. The copy stays in place, and the original is
        // released below.
        if (handle != nullptr && previous != nullptr) {
            recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdReplaceCombinedDesign(this, previous); });
        }
        if (previous != nullptr) {
            previous->release();
        }
        return handle;
    }
    return m_combined->recalculate(progress);
}

// Without postProcess the stitches aren't refreshed, but the change is announced all the same.
void CUICEbyCombinedDesign::endRecalculation(bool postProcess)
{
    if (postProcess && m_combined != nullptr) {
        m_combined->refreshStitches();
    }
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::finishRecalculation()
{
    if (m_combined != nullptr) {
        m_combined->refreshStitches();
    }
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::changeStopLayerThread(UEPI::IStopLayer* layer, const UEPI::IThreadData& thread, bool record)
{
    UEPI::IThreadData* const target = layer != nullptr ? layer->getThreadData() : nullptr;
    if (target == nullptr) {
        return;
    }
    // When recording, nothing is written to the thread here: the layer and the new thread go to
    // the command. Only the other branch sets the values directly.
    if (record) {
        recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdChangeColorDesign(this, layer, thread); });
    } else {
        // Both texts are copied before the first setter runs, because the given thread may be the
        // layer's own data, whose texts the setters replace. A missing text becomes an empty one.
        const std::string number = thread.getText2() != nullptr ? thread.getText2() : "";
        const std::string chart = thread.getText1() != nullptr ? thread.getText1() : "";
        target->setBlue(thread.getBlue());
        target->setGreen(thread.getGreen());
        target->setRed(thread.getRed());
        target->setText2(number.c_str());
        target->setText1(chart.c_str());
    }
    refreshStopLayerModels();
    designChanged(false, IUIEbyDesignCB::kReasonStopLayerColour);
}

// ---- undo, redo and whole combined designs

void CUICEbyCombinedDesign::undo()
{
    if (m_undoRedo->getUndoCount() == 0) {
        return;
    }
    m_undoRedo->undo();
    // A step can add, remove or swap designs, so the shares are matched again and the selection is
    // cleared before anyone is told.
    syncTransformationShares();
    reselectDesign(kNoSelection);
    refreshSelectionModels();
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

void CUICEbyCombinedDesign::redo()
{
    // Mirrors undo(), with the same clean-up in the same order.
    if (m_undoRedo->getRedoCount() == 0) {
        return;
    }
    m_undoRedo->redo();
    syncTransformationShares();
    reselectDesign(kNoSelection);
    refreshSelectionModels();
    designChanged(true, IUIEbyDesignCB::kReasonOrdinary);
}

// Puts a copy in the place of the combined design and returns the original, which the caller must
// release. Design and layer pointers taken earlier belong to the original afterwards, so callers
// keep ids. Null means that there is no copy and the combined design is unchanged.
UEPI::ICombinedDesign* CUICEbyCombinedDesign::cloneCombinedDesign()
{
    if (UEPI::IUepMGR::getInstance() == nullptr || m_combined == nullptr) {
        return nullptr;
    }
    const std::int32_t needed = getStitchCount();
    // The copy needs as many stitches again as all designs hold together: with 40000 in use,
    // another 40000 must be free.
    if (getFreeStitchCapacity() < needed || !makeRoomForStitches(needed)) {
        return nullptr;
    }
    UEPI::IDesign* const copy = m_combined->clone(false);
    auto* const combined = dynamic_cast<UEPI::ICombinedDesign*>(copy);
    if (combined == nullptr) {
        traceLine(TCSI::kWarning, "Could not clone Design " + std::to_string(m_combined->getId()));
        // A new object starts without a reference, as the addRef below shows; taking one and
        // giving it back destroys the unusable copy.
        if (copy != nullptr) {
            copy->addRef();
            copy->release();
        }
        return nullptr;
    }
    combined->addRef();
    if (m_notificationThread != nullptr) {
        combined->setRecalculationContext(m_notificationThread);
    }
    // No count changes here: the reference that the member held passes to the caller, and the
    // member takes the one just added to the copy.
    UEPI::ICombinedDesign* const previous = m_combined;
    m_combined = combined;
    syncTransformationShares();
    return previous;
}

void CUICEbyCombinedDesign::replaceCombinedDesignRecorded(UEPI::ICombinedDesign* previous)
{
    // Null stands for a copy that couldn't be made. The change can't be undone then, and the steps
    // before it go too. Otherwise the caller's reference is used up here.
    if (previous == nullptr) {
        m_undoRedo->clear();
        return;
    }
    recordRetrying([&]() -> CCmdBaseDesign* { return new CCmdReplaceCombinedDesign(this, previous); });
    previous->release();
}

void CUICEbyCombinedDesign::replaceCombinedDesign(UEPI::ICombinedDesign* design)
{
    if (design == nullptr || design == m_combined) {
        return;
    }
    // The new design is held before the old one goes. The old one is released only at the end,
    // when the shares have been matched to the new designs and no selection refers to it any more.
    design->addRef();
    if (m_notificationThread != nullptr) {
        design->setRecalculationContext(m_notificationThread);
    }
    UEPI::ICombinedDesign* const old = m_combined;
    m_combined = design;
    syncTransformationShares();
    m_selectedDesign = kNoSelection;
    m_selectedStopLayer = kNoSelection;
    m_currentStitch = kNoStitch;
    m_fitsInHoop = kFitsUnknown;
    if (old != nullptr) {
        old->release();
    }
}

void CUICEbyCombinedDesign::restoreSnapshotIfEmpty()
{
    // Only an empty combined design is filled from the snapshot, so designs that are present are
    // never overwritten.
    if (getDesignCount() == 0) {
        restoreSnapshot();
    }
}

// Turns a layer pointer into the id of its design and its index there, counted from 0. This pair
// still fits after the combined design is swapped for a copy, which the pointer doesn't. Both
// outputs stay untouched if the result is false.
bool CUICEbyCombinedDesign::locateStopLayer(UEPI::IStopLayer* layer, std::int32_t& designId, std::int32_t& layerIndex)
{
    if (layer == nullptr) {
        return false;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return false;
    }
    for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        if (layers.isNull()) {
            continue;
        }
        std::int32_t index = 0;
        for (UEPI::IStopLayer* each = layers->next(); each != nullptr; each = layers->next(), ++index) {
            if (each == layer) {
                designId = design->getId();
                layerIndex = index;
                return true;
            }
        }
    }
    return false;
}

// The reverse of locateStopLayer: finds the layer again from the pair. A negative index, an
// unknown id and an index past the last layer all give null.
UEPI::IStopLayer* CUICEbyCombinedDesign::findStopLayer(std::int32_t designId, std::int32_t layerIndex)
{
    if (layerIndex < 0) {
        return nullptr;
    }
    const UEPI::CIteratorAccess<UEPI::IDesignIterator*> designs = heldDesigns();
    if (designs.isNull()) {
        return nullptr;
    }
    for (UEPI::IDesign* design = designs->next(); design != nullptr; design = designs->next()) {
        if (design->getId() != designId) {
            continue;
        }
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = design->getStopLayerIterator();
        std::int32_t index = 0;
        // Without an iterator the first layer is null, so the loop ends before the iterator is
        // used again.
        for (UEPI::IStopLayer* each = layers.isNull() ? nullptr : layers->next(); each != nullptr;
             each = layers->next(), ++index) {
            if (index == layerIndex) {
                return each;
            }
        }
        // The design was found but has too few layers, so the remaining designs needn't be
        // searched.
        return nullptr;
    }
    return nullptr;
}

}  // namespace UICEby
