// What the embroidery controller does while a design is stitched out: preparing the module and ending it, the stop
// layer chosen while idle, the hoop moves to stitches in the hoop, the threading point, the end of the design and the
// reference points of a border.
#include "UICEby/CUICEbyControl.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/UICEbyEvents.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UIF/CUIFValueModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace UICEby {

namespace {

// Carries out what the controller does from the start of a stitch-out to its end.
// `prepareStitchOut` readies the combined design and picks the first stitch, then either allows
// running or goes back to editing; `endStitchOut` takes the stitch data back and clears the
// basting away. Between the two, the other methods choose stitches and stop layers, keep
// `m_currentStitchIndex` in step with the design's current stitch and send the hoop to its place.
// The combined design and the hoop model may both be absent, so they are tested for null before
// use.
constexpr const char* kSource = "CUICEbyControl";

constexpr std::int32_t kModeStitchStopped = 7;
constexpr std::int32_t kModeDesignFinished = 15;
constexpr std::int32_t kModeBorderRefStart = 26;

constexpr std::int32_t kDrawEdit = 0;
constexpr std::int32_t kDrawStitchOut = 1;
constexpr std::int32_t kDrawIdle = 5;

// The basting kinds of the combined design: around the designs, along the hoop.
constexpr std::int32_t kBastingAroundDesigns = 0;
constexpr std::int32_t kBastingAlongHoop = 1;
// A value of the basting parameter, not a basting kind: the two are numbered differently. The
// parameter's 2 becomes kind 1 (along the hoop), and other values above 0 become kind 0 (around
// the designs).
constexpr std::int32_t kBastingValueAlongHoop = 2;

// The effective value of a parameter as a whole number; `fallback` without one
// (or with a value that is no number).
std::int32_t numberParameter(std::int32_t id, std::int32_t fallback)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return fallback;
    }
    const PARI::CVariant* const value = parameter->getValue();
    // The type is checked before the conversion, so text or another kind of value ends in the
    // fallback and never reaches `getLong`.
    if (!value->isBool() && !value->isNumeric()) {
        return fallback;
    }
    // A flag reads as 1 or 0, so callers can compare switches and numbers in the same way.
    return value->isBool() ? (value->getBool() ? 1 : 0) : value->getLong();
}

std::int32_t nextIndex(std::int32_t index)
{
    // Stays at the largest value instead of overflowing, which is undefined for signed numbers. An
    // index of -1 (nothing current) gives 0, the first one.
    return index < std::numeric_limits<std::int32_t>::max() ? index + 1 : index;
}

void traceInfo(const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICEby, TCSI::kInfo)) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kInfo, TCSI::kDefault, std::string(kSource) + ": " + text);
    }
}

}  // namespace

std::int32_t CUICEbyControl::getBastingValue() const
{
    // An unset parameter reads as 0, which the callers take as no basting.
    return numberParameter(kParamInsertBasting, 0);
}

void CUICEbyControl::prepareStitchOut()
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    // Taken before any basting goes in, so the snapshot holds the design without it;
    // `endStitchOut` can fall back on it when the design turns out empty.
    design.saveSnapshot();
    if (m_resequenceModel != nullptr) {
        m_resequenceModel->notifyObservers();
    }
    // Monochrome stitching is offered only for designs of several colours; it
    // starts off unless the operator chose before.
    if (design.isTransformationAllowed(CUICEbyCombinedDesign::kKindSeveralLayers)) {
        if (!PARI::isParameterValueSet(PARI::getParameter(kParamMonochrome))) {
            sendMsgPARChangeParameter(kParamMonochrome, false);
        }
    } else {
        // This parameter is built from its id alone and carries no value, which is not the same as
        // sending false.
        sendMsgPARChangeParameter(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(kParamMonochrome))));
    }
    const std::int32_t basting = getBastingValue();
    if (basting > 0) {
        design.insertBastingStitches(basting == kBastingValueAlongHoop ? kBastingAlongHoop : kBastingAroundDesigns);
    }
    if (m_currentStitchIndex != 0) {
        m_currentStitchIndex = 0;
        refreshStitchTexts();
    }
    setTotalRemainingMinutes(0);
    setLayerRemainingMinutes(0);
    resetSkipCount();
    design.setCurrentStitch(0);

    // The stitch the module reached before the program stopped. The word is
    // the EEPROM's: one beyond the design's stitches (a stale word, another
    // design) starts at the beginning.
    std::int32_t start = 0;
    // Cleared before the read, so that a failed read leaves no resume stitch from an earlier
    // stitch-out.
    m_resumeStitchIndex = kNoResume;
    std::int32_t word = kNoResume;
    if (readResumeStitchWord(word)) {
        m_resumeStitchIndex = word;
        // With 500 stitches a word of 499 is resumed, while 500 is reported and stitching starts
        // at 0. A negative word starts at 0 without a warning. The count is taken after the
        // basting was inserted.
        if (word >= 0 && word < design.getStitchCount()) {
            start = word;
            setSkipCount(word);
            traceInfo("stitch-out resumed at stitch " + std::to_string(word));
        } else if (word >= 0) {
            TCSI::trace(TCSI::Channel::UICEby, TCSI::kWarning, TCSI::kDefault,
                        std::string(kSource) + ": resume stitch " + std::to_string(word) + " is beyond the design's " +
                            std::to_string(design.getStitchCount()) + " stitches, starting at stitch 0");
        }
    }
    // Only a start at the first stitch sends this parameter as false; a resumed stitch-out leaves
    // it as it stands. A resume word of 0 counts as a start from the beginning.
    if (start == 0) {
        sendMsgPARParameterChanged(PARI::CParameterRef(
            new PARI::CParameter(static_cast<std::uint16_t>(kParamTiedOn), new PARI::CVariant(false))));
    }
    if (m_endlessEby != nullptr) {
        m_endlessEby->selectReferenceLinkPoint(0);
    }
    design.selectDesign(CUICEbyCombinedDesign::kNoSelection);
    design.setCurrentStitch(start);
    design.setStopLayerMode(true);
    setDrawMode(kDrawStitchOut);
    // Running is allowed only once the stitches have been sent. If sending fails, the permission
    // is not given and the controller goes back to editing.
    if (design.sendStitchData(start)) {
        refreshStitchTexts();
        sendMsgEBYRunningIsAllowed(true);
    } else {
        genEditDesign();
    }
}

void CUICEbyControl::endStitchOut()
{
    // The permission to run is withdrawn before the stitch data is taken away, so the module is
    // not left allowed to run without stitches.
    sendMsgEBYRunningIsAllowed(false);
    sendMsgEBYStitchData(nullptr);
    m_resumeStitchIndex = m_currentStitchIndex;
    if (m_combinedDesign != nullptr) {
        CUICEbyCombinedDesign& design = *m_combinedDesign;
        // Read before the basting is removed and the selection changed, since both may alter which
        // stitch is current.
        const std::int32_t noted = design.getCurrentStitch();
        design.removeBastingStitches();
        design.restoreSnapshotIfEmpty();
        design.selectDesign(CUICEbyCombinedDesign::kNoSelection);
        design.setStopLayerMode(false);
        // Looks for a stitch in the hoop from the noted one on, then once more from stitch 0. If
        // both fail, the design is left without a current stitch.
        std::int32_t current = design.findStitchInHoop(std::max(noted, 0), true);
        if (current == CUICEbyCombinedDesign::kNoStitch) {
            current = design.findStitchInHoop(0, true);
        }
        design.setCurrentStitch(current);
    }
    setDrawMode(kDrawEdit);
}

// Finds a stitch in the hoop for the stop layer now selected in the design and sends the hoop
// there. The second argument is not used: the layer comes from the design, and `oldLayer` only
// tells in which direction to look further.
void CUICEbyControl::selectStopLayerForStitching(std::int32_t oldLayer, std::int32_t /*newLayer*/)
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    std::int32_t stitch = design.findStitchInHoop(std::max(design.getCurrentStitch(), 0), true);
    std::int32_t layer = design.getSelectedStopLayerIndex();
    const bool up = layer >= oldLayer;
    UIF::CUIFValueModel* const selector = design.getModelStopLayerSelector();
    // The selector's limits are floats, hence the float comparisons below. Without a selector the
    // range runs from 0 to the layer count less one, so 0 to 3 for four layers.
    const float highest =
        selector != nullptr ? selector->maximum() : static_cast<float>(design.getStopLayerCount() - 1);
    const float lowest = selector != nullptr ? selector->minimum() : 0.0F;
    // The search may land in another layer when the wanted one has no stitch in the hoop. Going
    // from layer 1 to 2 with the next stitch found in layer 3, `layer` becomes 3, the search
    // restarts at that layer's first stitch and the loop ends there. Each round moves one layer in
    // the same direction, so the loop ends at the latest when the range is left.
    while (design.getStopLayerOfStitch(stitch) != layer) {
        layer += up ? 1 : -1;
        // No layer in this direction has a stitch in the hoop, so the first such stitch of the
        // whole design is taken.
        if (static_cast<float>(layer) > highest || static_cast<float>(layer) < lowest) {
            stitch = design.findStitchInHoop(0, true);
            break;
        }
        stitch = design.findStitchInHoop(std::max(design.getFirstStitchOfStopLayer(layer), 0), true);
    }
    if (stitch < 0) {
        stitch = design.findStitchInHoop(0, true);
    }
    // With no stitch in the hoop at all, nothing is moved and only the skip count is reset.
    if (stitch >= 0) {
        // Set before the target is asked for, because `getHoopTargetPosition` takes no stitch and
        // answers from the design's own state.
        design.setCurrentStitch(stitch);
        if (stitch != m_currentStitchIndex) {
            m_currentStitchIndex = stitch;
            refreshStitchTexts();
        }
        const CUICEbyCombinedDesign::SPosition target = design.getHoopTargetPosition();
        sendMsgEBYMoveHoopToPositionAndSetStitchIndex(target.x, target.y, stitch);
    }
    resetSkipCount();
}

void CUICEbyControl::moveHoopToStitchInHoop()
{
    if (m_combinedDesign == nullptr || m_hoopModel == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    const CUICEbyCombinedDesign::SPosition target = design.getHoopTargetPosition();
    // A target already in the hoop is used as it is. Otherwise a stitch in the hoop is searched
    // from the current one on and then from 0; it goes out in the message only, and the design's
    // current stitch is not changed here.
    if (m_hoopModel->isInHoop(target.x, target.y)) {
        sendMsgEBYMoveHoopToPositionAndSetStitchIndex(target.x, target.y, design.getCurrentStitch());
        return;
    }
    std::int32_t stitch = design.findStitchInHoop(std::max(design.getCurrentStitch(), 0), true);
    if (stitch == CUICEbyCombinedDesign::kNoStitch) {
        stitch = design.findStitchInHoop(0, true);
    }
    if (stitch != CUICEbyCombinedDesign::kNoStitch) {
        const CUICEbyCombinedDesign::SPosition at = design.getStitchPosition(stitch);
        sendMsgEBYMoveHoopToPositionAndSetStitchIndex(at.x, at.y, stitch);
    }
}

void CUICEbyControl::continueWithNextStitchInHoop()
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    // Starts one past the current stitch: 41 searches from 42, and no current stitch (-1) searches
    // from 0. Unlike the other searches this one does not begin again at 0, so having no further
    // stitch in the hoop leads back to editing.
    const std::int32_t stitch = design.findStitchInHoop(nextIndex(std::max(design.getCurrentStitch(), -1)), true);
    if (stitch == CUICEbyCombinedDesign::kNoStitch) {
        genEditDesign();
        return;
    }
    design.setCurrentStitch(stitch);
    if (stitch != m_currentStitchIndex) {
        m_currentStitchIndex = stitch;
        refreshStitchTexts();
    }
    const CUICEbyCombinedDesign::SPosition target = design.getHoopTargetPosition();
    sendMsgEBYMoveHoopToPositionAndSetStitchIndex(target.x, target.y, stitch);
    // Given last, after the module has been told the position and the stitch to go on from.
    sendMsgEBYRunningIsAllowed(true);
}

void CUICEbyControl::toggleHoopPositionMode()
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    const std::int32_t current = design.getCurrentStitch();
    // Without a current stitch the module is sent to the design's origin and its first stitch.
    const CUICEbyCombinedDesign::SPosition at =
        current >= 0 ? design.getStitchPosition(current) : CUICEbyCombinedDesign::SPosition{};
    // Sent on switching the mode on as well as off, and before the mode is flipped.
    sendMsgEBYMoveHoopToPositionAndSetStitchIndex(at.x, at.y, std::max(current, 0));
    design.setHoopPositionMode(!design.isHoopPositionMode());
}

void CUICEbyControl::finishDesign()
{
    sendMsgEBYRunningIsAllowed(false);
    setMode(kModeDesignFinished);
    setDrawMode(kDrawEdit);
    if (m_currentStitchIndex != 0) {
        m_currentStitchIndex = 0;
        refreshStitchTexts();
    }
    setTotalRemainingMinutes(0);
    setLayerRemainingMinutes(0);
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->selectDesign(CUICEbyCombinedDesign::kNoSelection);
        m_combinedDesign->setStopLayerMode(false);
        m_combinedDesign->setCurrentStitch(0);
    }
    // The hoop is parked in every layer mode but the one that keeps it in place; an unset
    // parameter counts as mode 0.
    if (numberParameter(kParamLayerMode, 0) != kLayerModeKeepHoop) {
        parkHoop();
    }
}

void CUICEbyControl::leaveFinishedDesign()
{
    queue(new evUICEbyStopLayerSelected(0, 0));
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->setStopLayerMode(true);
    }
    sendMsgEBYRunningIsAllowed(true);
}

void CUICEbyControl::alignEndlessReference()
{
    setMode(kModeBorderRefStart);
    if (m_combinedDesign == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    const CUICEbyCombinedDesign::SPosition end = design.getReferencePoint2();
    const CUICEbyCombinedDesign::SPosition begin = design.getReferencePoint1();
    // The sum is the first reference point's y after the move, and the move is made only if that
    // stays above 0. With y at 300 and 100 the design moves by 200: the first point comes to 500
    // and the second to 300, where the first one was. With 100 and 300 the result would be -100,
    // so nothing moves. The doubling is done in 64 bits so that it cannot overflow.
    if (2 * static_cast<std::int64_t>(begin.y) - end.y > 0) {
        design.transformDesign(CDesignTransformationShare::kMoveYBy, static_cast<float>(begin.y - end.y), 0.0F, true);
    } else if (!m_designChangedPending) {
        // Without a move the change event is queued here instead. The flag takes the result of
        // `queue` and keeps a second such event from being queued while one is pending.
        m_designChangedPending = queue(new evUICEbyDesignChanged);
    }
    design.selectDesign(CUICEbyCombinedDesign::kNoSelection);
    design.setStopLayerMode(false);
}

void CUICEbyControl::restartAtFirstStitch()
{
    if (m_currentStitchIndex != 0) {
        m_currentStitchIndex = 0;
        refreshStitchTexts();
    }
    setTotalRemainingMinutes(0);
    setLayerRemainingMinutes(0);
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->selectDesign(CUICEbyCombinedDesign::kNoSelection);
        m_combinedDesign->setStopLayerMode(true);
        // Selecting a stop layer makes its first stitch the current one, so stitch 0 is set after
        // it and has the last word.
        m_combinedDesign->selectStopLayer(0);
        m_combinedDesign->setCurrentStitch(0);
    }
    queue(new evUICEbyStopLayerSelected(0, 0));
}

void CUICEbyControl::moveHoopToSecondReferencePoint()
{
    if (m_combinedDesign == nullptr || m_hoopModel == nullptr) {
        return;
    }
    const CUICEbyCombinedDesign::SPosition point = m_combinedDesign->getReferencePoint2();
    m_hoopModel->moveHoopTo(point.x, point.y);
}

void CUICEbyControl::moveHoopToThreadingPosition()
{
    if (m_hoopModel == nullptr) {
        return;
    }
    // Stored before the move; afterwards the position in the hoop would be that of the threading
    // point.
    m_hoopModel->storePosInHoop();
    const CUICEbyModelHoop::SSize size = m_hoopModel->getAttachedHoopSize();
    // Only x changes, to the middle of the hoop: a width of 260 gives x 130, and y stays where it
    // was.
    m_hoopModel->moveHoopTo(size.width / 2, m_hoopModel->getPosInHoop().y);
}

void CUICEbyControl::moveHoopBackFromThreadingPosition()
{
    if (m_hoopModel != nullptr) {
        m_hoopModel->confirmPosInHoop(true);
    }
}

void CUICEbyControl::insertBastingForNewHoop()
{
    // Basting is added only while the first stop layer is selected; in a later layer a new hoop
    // gets none.
    if (m_combinedDesign == nullptr || getBastingValue() <= 0 || m_combinedDesign->getSelectedStopLayerIndex() != 0) {
        return;
    }
    addBastingStitches(getBastingValue() == kBastingValueAlongHoop ? kBastingAlongHoop : kBastingAroundDesigns);
}

void CUICEbyControl::showStitchStopped()
{
    setMode(kModeStitchStopped);
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->setStopLayerMode(true);
    }
    setDrawMode(kDrawIdle);
}

void CUICEbyControl::selectNextStopLayer()
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    CUICEbyCombinedDesign& design = *m_combinedDesign;
    // Set only for the duration of the selection, so that code running during it can tell this
    // change from one the operator makes. It has to be cleared straight afterwards, or later
    // selections would look the same.
    m_stopLayerFollowsModule = true;
    design.selectStopLayer(nextIndex(design.getSelectedStopLayerIndex()));
    m_stopLayerFollowsModule = false;
    // The selection made the layer's first stitch the current one; the
    // module's stitch is taken instead when it lies in that layer (the loop
    // passes over records where the hoop already stands).
    const std::int32_t first = design.getCurrentStitch();
    const std::int32_t reached = numberParameter(kParamStitchIndex, -1);
    // The bounds are tested before the layer lookup, and the fallback of -1 fails them. If the
    // layer begins at stitch 200 and the module stands at 203 in that layer, 203 is taken; a
    // module still at 150 in the layer before leaves 200.
    if (first >= 0 && reached >= 0 && reached < design.getStitchCount() &&
        design.getStopLayerOfStitch(reached) == design.getStopLayerOfStitch(first)) {
        design.setCurrentStitch(reached);
    }
    const std::int32_t stitch = design.getCurrentStitch();
    if (stitch >= 0 && stitch != m_currentStitchIndex) {
        m_currentStitchIndex = stitch;
        refreshStitchTexts();
    }
    resetSkipCount();
}

void CUICEbyControl::sendStitchDataFromStart()
{
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->sendStitchData(m_stitchDataStart);
    }
}

void CUICEbyControl::confirmStitchPosition()
{
    sendMsgCCVConditionItemViolated(kItemValidStitchPos);
}

void CUICEbyControl::leaveDesignSelection(bool stopLayerMode)
{
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->selectDesign(CUICEbyCombinedDesign::kNoSelection);
        m_combinedDesign->setStopLayerMode(stopLayerMode);
    }
}

}  // namespace UICEby
