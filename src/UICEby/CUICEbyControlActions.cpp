// What the embroidery controller's chart does in its states: the start choice, the recalculations and their progress,
// the checks of the design against the hoop, the hoop moves while editing and the loads of the design choice.
#include "UICEby/CUICEbyControl.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/CUICEbyShaper.h"
#include "UICEby/UICEbyEvents.h"

#include "CCVI/ConditionItems.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/ICombinedDesign.h"

#include <cstdint>
#include <string>

namespace UICEby {

namespace {

constexpr const char* kSource = "CUICEbyControl";
constexpr std::int32_t kDrawEdit = 0;

// A flag parameter that is set and true; `unset` when it has no value.
bool flagParameter(std::int32_t id, bool unset)
{
    const PARI::CParameterRef parameter = PARI::getParameter(id);
    if (!PARI::isParameterValueSet(parameter)) {
        return unset;
    }
    const PARI::CVariant* const value = parameter->getValue();
    // A value that is set but is neither a bool nor a number counts as unset too, so the caller's
    // default decides instead of a forced conversion.
    if (!value->isBool() && !value->isNumeric()) {
        return unset;
    }
    return value->getBool();
}

// Halves the sum and rounds toward negative infinity, so a box around zero is treated like one on
// the positive side. The sum is taken in 64 bits because two large 32-bit coordinates could
// overflow. Integer division truncates toward zero, hence the extra -1 for negative sums: 3 and 4
// give 7 / 2 = 3, while -101 and 100 give (-1 - 1) / 2 = -1, where plain division would give 0.
std::int32_t lowerMidpoint(std::int32_t low, std::int32_t high)
{
    const std::int64_t sum = static_cast<std::int64_t>(low) + high;
    return static_cast<std::int32_t>(sum >= 0 ? sum / 2 : (sum - 1) / 2);
}

}  // namespace

bool CUICEbyControl::s_variant = false;

bool CUICEbyControl::isActive(ERegion region) const
{
    switch (region) {
    case ERegion::editDesign:
        return m_chart->editDesign.isActive();
    case ERegion::readyToStitch:
        return m_chart->readyToStitch.isActive();
    case ERegion::stitchOut:
        return m_chart->stitchOut.isActive();
    case ERegion::checkDesignPositions:
        return m_chart->checkDesignPositions.isActive();
    case ERegion::stitchRunning:
        return m_chart->stitchRunning.isActive();
    case ERegion::skippingStitches:
        return m_chart->skippingStitches.isActive();
    }
    // Reached only with a value outside the listed regions; a new region needs its own case above
    // or it will always read as inactive.
    return false;
}

void CUICEbyControl::setDrawMode(std::int32_t mode)
{
    if (m_drawer != nullptr) {
        m_drawer->setDrawMode(mode);
    }
}

// A missing combined design counts as having no designs, so callers need no null check of their
// own.
bool CUICEbyControl::hasDesigns() const
{
    return m_combinedDesign != nullptr && m_combinedDesign->getDesignCount() > 0;
}

// Picks the substate that createDesign enters by default. Loaded designs lead straight to editing,
// and the resume index is not even looked at then. Without designs, a stored resume index decides
// between editing, with a stitch-out event on its way, and the design choice.
void CUICEbyControl::chooseStart()
{
    if (hasDesigns()) {
        m_chart->createDesign.setDefault(m_chart->editDesign);
        return;
    }
    if (!hasResumeStitchIndex()) {
        m_chart->createDesign.setDefault(m_chart->selectDesign);
        return;
    }
    // The stitch-out that was interrupted goes on once the chart is in editing.
    genStitchOut();
    m_chart->createDesign.setDefault(m_chart->editDesign);
}

// ---- recalculation

void CUICEbyControl::startRecalculation(bool record)
{
    // With no design, no progress model or nothing to recalculate, the state is left at once
    // through genOK, the same event that a successful recalculation sends. The handle is cleared
    // first so that a later letGo finds nothing to stop.
    if (m_combinedDesign == nullptr || m_progressModel == nullptr || !m_combinedDesign->needsRecalculation()) {
        if (m_progressModel != nullptr) {
            m_progressModel->clearHandle();
        }
        genOK();
        return;
    }
    setMode(kModeRecalculating);
    // This must come before recalculateStitches: the work may report finished before that call
    // returns. Then m_running is already false again and setHandle drops the returned handle
    // instead of keeping a stale one.
    m_progressModel->begin();
    m_progressModel->setHandle(m_combinedDesign->recalculateStitches(m_progressModel, record));
}

void CUICEbyControl::endRecalculation(bool postProcess)
{
    if (m_progressModel == nullptr) {
        return;
    }
    // Read before letGo, which resets the flag. It is still true after a normal finish, because
    // finished leaves m_started alone, so the design is told of the end both after completed and
    // after aborted work, but not when the recalculation was skipped.
    const bool started = m_progressModel->wasStarted();
    m_progressModel->letGo();
    if (started && m_combinedDesign != nullptr) {
        m_combinedDesign->endRecalculation(postProcess);
    }
}

// Undoes an endless fill: the saved design is put back first and only then dropped, since the drop
// gives up the copy that the restore needs.
void CUICEbyControl::restoreEndlessCopy()
{
    if (m_endlessEby != nullptr) {
        m_endlessEby->restoreSavedDesign();
        m_endlessEby->dropSavedDesign();
    }
}

// Keeps the endless fill: the hoop is filled and the link markers are added, then the saved copy
// is dropped because there is no way back to it from here.
void CUICEbyControl::completeEndlessFill()
{
    if (m_endlessEby != nullptr) {
        m_endlessEby->completeFillHoop();
        m_endlessEby->addLinkMarkers();
        m_endlessEby->dropSavedDesign();
    }
}

void CUICEbyControl::CModelRecalculateStitchesProgress::begin()
{
    m_running = true;
    m_started = true;
    m_percent = 0;
}

void CUICEbyControl::CModelRecalculateStitchesProgress::setHandle(UEPI::IUepStopWorkCB* handle)
{
    // A recalculation that ended at once (or did not start) has no handle left.
    m_handle = m_running ? handle : nullptr;
}

// Gives up the wait for the current work. The members are cleared before stopWork is called, so if
// stopping leads to a call of finished, that call finds m_running false and sends no event into a
// chart that has moved on. Work that has already ended is not stopped again.
void CUICEbyControl::CModelRecalculateStitchesProgress::letGo()
{
    UEPI::IUepStopWorkCB* const handle = m_handle;
    const bool running = m_running;
    m_handle = nullptr;
    m_running = false;
    m_started = false;
    if (running && handle != nullptr) {
        handle->stopWork();
    }
}

void CUICEbyControl::CModelRecalculateStitchesProgress::progress(std::int32_t percent)
{
    m_percent = percent;
    notifyObservers();
}

// Ends the wait and turns the result into a chart event: genOK on success, genEscape on failure.
// The former m_running is kept in a local because the flag is cleared before the observers are
// notified. Observers see percent 0 even when nobody waits any more, but the event is sent only
// for awaited work.
void CUICEbyControl::CModelRecalculateStitchesProgress::finished(bool success)
{
    const bool awaited = m_running;
    m_running = false;
    m_handle = nullptr;
    m_percent = 0;
    notifyObservers();
    if (!awaited) {
        return;
    }
    if (success) {
        m_owner.genOK();
    } else {
        m_owner.genEscape();
    }
}

// ---- editing and the checks against the hoop

void CUICEbyControl::moveHoopToCurrentStitch()
{
    if (m_combinedDesign == nullptr || m_hoopModel == nullptr) {
        return;
    }
    // Outside editing the hoop always follows the stitch and the parameter is not read. While
    // editing, the parameter decides, and an unset one means follow. If it is off, the target goes
    // to setPosInHoop instead of moveHoopTo.
    const bool follow = !isActive(ERegion::editDesign) || flagParameter(kParamMoveHoopWhileEditing, true);
    const CUICEbyCombinedDesign::SPosition target = m_combinedDesign->getHoopTargetPosition();
    if (follow) {
        m_hoopModel->moveHoopTo(target.x, target.y);
    } else {
        m_hoopModel->setPosInHoop(target.x, target.y);
    }
}

void CUICEbyControl::invertHoopPositionMode()
{
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->setHoopPositionMode(!m_combinedDesign->isHoopPositionMode());
    }
}

// The check kind has to be chosen before this state is entered.
void CUICEbyControl::beginDesignCheck()
{
    VXK_CHECK(m_checkKind != kNoCheckKind, kSource, kAssertNoCheckKind);
}

// A design that fits moves the chart on with genOK. One that is too large sends no event: the mode
// changes to kModeDesignTooLarge, and selection, stop-layer mode and drawing are set back. Without
// a combined design neither happens.
void CUICEbyControl::checkDesignFits()
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    if (m_combinedDesign->fitsInHoop()) {
        genOK();
        return;
    }
    setMode(kModeDesignTooLarge);
    m_combinedDesign->selectDesign(-1);
    m_combinedDesign->setStopLayerMode(false);
    setDrawMode(kDrawEdit);
}

void CUICEbyControl::beginDesignPositions()
{
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->setStopLayerMode(false);
    }
    moveHoopToBoxPoint(ECorner::topLeft);
}

// Moves the hoop to a corner or the centre of the selected design's bounding box. For the centre,
// an odd sum of edges is rounded down: left 0 and right 5 give 2.
void CUICEbyControl::moveHoopToBoxPoint(ECorner corner)
{
    if (m_combinedDesign == nullptr || m_hoopModel == nullptr) {
        return;
    }
    const UEPI::CDesignExtent box = m_combinedDesign->getBoundingBox(m_combinedDesign->getSelectedDesign());
    switch (corner) {
    case ECorner::topLeft:
        m_hoopModel->moveHoopTo(box.getLeft(), box.getTop());
        return;
    case ECorner::topRight:
        m_hoopModel->moveHoopTo(box.getRight(), box.getTop());
        return;
    case ECorner::bottomLeft:
        m_hoopModel->moveHoopTo(box.getLeft(), box.getBottom());
        return;
    case ECorner::bottomRight:
        m_hoopModel->moveHoopTo(box.getRight(), box.getBottom());
        return;
    case ECorner::centre:
        m_hoopModel->moveHoopTo(lowerMidpoint(box.getLeft(), box.getRight()),
                                lowerMidpoint(box.getBottom(), box.getTop()));
        return;
    }
}

// Measures from the hoop's present position to the four corners and the centre of the selected
// design's box, then moves to the closest. The order of the candidates matters on a tie: with left
// 0, right 100, top 100, bottom 0 and the hoop at (50, 100), both top corners and the centre have
// 2500, and top left wins.
void CUICEbyControl::moveHoopToNearestBoxPoint()
{
    if (m_combinedDesign == nullptr || m_hoopModel == nullptr) {
        return;
    }
    const UEPI::CDesignExtent box = m_combinedDesign->getBoundingBox(m_combinedDesign->getSelectedDesign());
    const CUICEbyModelHoop::SPoint at = m_hoopModel->getPosInHoop();
    const CUICEbyModelHoop::SPoint candidates[] = {
        {box.getLeft(), box.getTop()},
        {box.getRight(), box.getTop()},
        {box.getLeft(), box.getBottom()},
        {box.getRight(), box.getBottom()},
        {lowerMidpoint(box.getLeft(), box.getRight()), lowerMidpoint(box.getBottom(), box.getTop())},
    };
    // Squared distances in 64 bits, without a cap: the nearest point wins, the first one on a tie.
    const auto squared = [&at](const CUICEbyModelHoop::SPoint& point) {
        // Widened before the subtraction, as the difference of two 32-bit coordinates may not fit
        // in 32 bits.
        const std::int64_t dx = static_cast<std::int64_t>(point.x) - at.x;
        const std::int64_t dy = static_cast<std::int64_t>(point.y) - at.y;
        return dx * dx + dy * dy;
    };
    const CUICEbyModelHoop::SPoint* best = &candidates[0];
    std::int64_t bestDistance = squared(*best);
    for (const CUICEbyModelHoop::SPoint& candidate : candidates) {
        const std::int64_t distance = squared(candidate);
        // The strict comparison keeps the earlier candidate on a tie; it also makes the repeated
        // look at the first one harmless.
        if (distance < bestDistance) {
            best = &candidate;
            bestDistance = distance;
        }
    }
    m_hoopModel->moveHoopTo(best->x, best->y);
}

void CUICEbyControl::followPositioningHandles()
{
    // The positioning drawer has no handles or selection points yet: with the
    // parameters on there is nothing to follow.
    if (flagParameter(kParamDesignBoundingBox, false) || flagParameter(kParamSelectionPoints, false)) {
        return;
    }
}

void CUICEbyControl::detectAttachedHoop()
{
    if (m_hoopModel != nullptr) {
        m_hoopModel->detectHoop();
    }
}

// Asks the condition item each time rather than keeping a flag here that could go stale.
bool CUICEbyControl::isModuleAttached() const
{
    return CCVI::CMsgCCVConditionItemStateChanged::isItemFulfilled(CCVI::kAttachEmbroideryModule);
}

void CUICEbyControl::parkHoop()
{
    if (m_hoopModel != nullptr) {
        m_hoopModel->moveHoopToPosition3();
    }
}

void CUICEbyControl::lockSystemMode(bool lock)
{
    sendMsgMACLockSystemMode(lock);
}

// ---- saving

void CUICEbyControl::onSaveTimeout()
{
    // Does nothing beyond the trace, and that only when the error level is enabled for this
    // channel.
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICEby, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kError, TCSI::kDefault, "Saving an Ebmroidery-Design timed out!");
    }
}

// ---- the stitch-out

void CUICEbyControl::takeStitchDataStartFromDesign()
{
    // Without a combined design the former start value stays as it is.
    if (m_combinedDesign != nullptr) {
        m_stitchDataStart = m_combinedDesign->getCurrentStitch();
    }
}

// The pending flag is always cleared, but the count is shown again only if it was not zero
// already, which spares a needless update.
void CUICEbyControl::resetSkipCount()
{
    m_skipPending = false;
    if (m_skipCount != 0) {
        showSkipCount(0);
    }
}

// ---- the shaper

void CUICEbyControl::startShaping()
{
    // The shaper is looked up on each call, as there may be no instance; then nothing is started.
    if (CUICEbyShaper* const shaper = CUICEbyShaper::getInstance(); shaper != nullptr) {
        shaper->start();
    }
}

void CUICEbyControl::stopShaper()
{
    if (CUICEbyShaper* const shaper = CUICEbyShaper::getInstance(); shaper != nullptr) {
        shaper->outcome(CUICEbyShaper::kOutcomeLeave);
    }
}

}  // namespace UICEby
