/*
 * Turns the stitch data of a design into a look-ahead queue of drive items, and answers times and
 * positions of that design. Stitch data has to arrive by message first; loadBuffer then fills the
 * queue from the current stitch index, and processBuffer adds one item at the back for the one it
 * drops at the front. Both build items through createNextItem and share the cursor m_nextStitch,
 * which jumps can move by several records. New items pass through braking limits, thread tension
 * and peak clipping. After the end of the design a jump to the restart position is queued, so the
 * queue can run on into the next pass.
 */
#include "EMMCmd/CEbyDesign.h"

#include "EMMCmd/CDesignParameters.h"
#include "EMMCmd/CDriveSpeedUtility.h"
#include "EMMCmd/CEfSignalUtility.h"
#include "EMMCmd/CEstimateDriveSpeed.h"
#include "EMMCmd/IAdjustThreadTension.h"
#include "EMMCmd/ICalculateThreadTension.h"
#include "BTI/ITypedWriter.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/IEbyHoop.h"
#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IIOPoint.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPointCasts.h"
#include "MSGI/CMsgRef.h"
#include "OSSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace EMMCmd {

namespace {

using CStitches = EBYI::CEBYStitches;

constexpr const char* kMachinePositionPoint = "IO_MachinePosition";
constexpr const char* kDiagnosticStream = "EMM_EfEnableSpeed.xls";
constexpr const char* kNoDesignDataText = "No valid embroidery design data found.";
constexpr std::int32_t kNoDesignDataSeverity = 1;
constexpr std::int32_t kNoDesignDataValue = 4;
// Layer mode of a looping layer: its jumps are not followed.
constexpr std::int32_t kLoopingMode = 20;
// Increments of the machine position per revolution.
constexpr double kMachinePositionIncrements = 144.0;
// A stitch this short or shorter is traced (it stays in the queue).
constexpr std::int32_t kShortStitchLength = 1;

bool isTrimKind(std::int32_t kind)
{
    return kind == CDriveSpeedItem::kTrim || kind == CDriveSpeedItem::kAutoTrim;
}

// "%3.1f", "%1.1f" and "%1.3f" of the diagnostic line.
std::string formatDecimals(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

}  // namespace

CEbyDesign::CEbyDesign()
    : m_driveSpeedUtility(std::make_unique<CDriveSpeedUtility>()),
      m_signalUtility(std::make_unique<CEfSignalUtility>()),
      m_driveSpeedEstimate(std::make_unique<CEstimateDriveSpeed>()),
      m_times(*this)
{
    VXK_CHECK(m_driveSpeedUtility != nullptr, "CEbyDesign", 61);
    VXK_CHECK(m_signalUtility != nullptr, "CEbyDesign", 63);
    // Changes of these two parameters arrive in onMsgPARParameterChanged; the destructor ends the
    // listening for both.
    setListening(CDesignParameters::kEnableDraftModeId, true);
    setListening(CDesignParameters::kThreaderIsActivatedId, true);
}

CEbyDesign::~CEbyDesign()
{
    m_driveSpeedEstimate.reset();
    setListening(CDesignParameters::kEnableDraftModeId, false);
    setListening(CDesignParameters::kThreaderIsActivatedId, false);
    m_driveSpeedUtility.reset();
    m_signalUtility.reset();
    m_stitchData.reset();
    m_queue.clear();
}

// --- the interface -------------------------------------------------------

void CEbyDesign::updateBuffer()
{
    if (m_queue.empty()) {
        return;
    }
    // Speeds are set before the braking pass, which can only lower them. Tension and peak clipping
    // then work on the limited speeds.
    updateQueueSpeeds(m_queue);
    m_driveSpeedUtility->limitDeceleration(m_queue);
    processQueueTension();
    // Size minus 4 is the last index with three items behind it, as many as the clipping looks at:
    // with 10 items index 6 is checked against 7, 8 and 9. Below five items the call changes
    // nothing.
    CDriveSpeedUtility::clipSpeedPeak(m_queue, static_cast<std::int32_t>(m_queue.size()) - 4);
}

void CEbyDesign::initialize(SYMI::CTokenRef token)
{
    // The adjustment is optional; without one the token goes unused here.
    if (m_adjustThreadTension) {
        m_adjustThreadTension->start(token);
    }
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    IOPI::IMachinePosition* position = nullptr;
    // The point's existence is checked before it is fetched. When it is missing, m_machinePosition
    // stays unset and its reader has to test for that.
    if (points != nullptr && points->existsIOPoint(kMachinePositionPoint)) {
        position = IOPI::toMachinePosition(points->getIOPoint(kMachinePositionPoint));
    }
    if (position != nullptr) {
        m_machinePosition = position;
        m_machinePosition->isAvailable();
        m_machinePosition->open();
    } else {
        // A machine without its emulated points (a first start on an empty
        // data directory) runs on: the design then reads no shaft angle.
        TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault,
                    std::string("CEbyDesign: no machine position point ") + kMachinePositionPoint);
    }
}

void CEbyDesign::prepareTermination(SYMI::CTokenRef token)
{
    // Lets go of the token at once, with no work to wait for.
    token.reset();
}

bool CEbyDesign::doReadConfiguration()
{
    return registerGenerationConfiguration();
}

bool CEbyDesign::doResolveRelations()
{
    return resolveGenerationRelations();
}

void CEbyDesign::emptyBuffer()
{
    m_queue.clear();
}

// The queue keeps ownership. The pointer is good until the item is dropped by processBuffer or the
// queue is cleared.
CDriveSpeedItem* CEbyDesign::getBufferItem(std::uint32_t index)
{
    return index < m_queue.size() ? m_queue[index].get() : nullptr;
}

CDriveSpeedItem* CEbyDesign::getFirstBufferItem()
{
    return m_queue.empty() ? nullptr : m_queue.front().get();
}

// Answers 0 when there is no data, no readable index or an index out of range, which a caller
// cannot tell from the real first layer.
std::int32_t CEbyDesign::getCurrentLayerIndex()
{
    if (!hasDesignData()) {
        return 0;
    }
    std::int32_t index = 0;
    if (!CDesignParameters::readLong(CDesignParameters::kStitchIndexId, index)) {
        return 0;
    }
    // As unsigned, a negative index such as -1 turns into 4294967295 and fails the range check
    // below.
    const auto stitch = static_cast<std::uint32_t>(index);
    if (stitch >= m_stitchData->getStitchCount()) {
        traceIndexExceeds(stitch);
        return 0;
    }
    return static_cast<std::int32_t>(m_stitchData->getLayerIndexOfStitch(stitch));
}

std::int32_t CEbyDesign::getRemainingLayerTime()
{
    if (!hasDesignData()) {
        return 0;
    }
    const auto layer = static_cast<std::size_t>(getCurrentLayerIndex());
    // The stitch data can name a layer it does not describe, so the index is checked before the
    // layer is taken.
    if (layer >= m_stitchData->getLayerCount()) {
        return 0;
    }
    return m_times.getRemainingLayerTime(m_stitchData->getLayer(layer), getCurrentStitchIndex());
}

std::int32_t CEbyDesign::getStitchCount()
{
    return m_stitchData ? static_cast<std::int32_t>(m_stitchData->getStitchCount()) : 0;
}

std::int32_t CEbyDesign::getCurrentStitchIndex()
{
    if (!hasDesignData()) {
        return 0;
    }
    return CDesignParameters::longOr(CDesignParameters::kStitchIndexId, 0);
}

std::int32_t CEbyDesign::getStitchX(std::int32_t index)
{
    if (!hasDesignData()) {
        return 0;
    }
    // The cast lets one comparison refuse negative indexes and those past the end; both answer 0
    // after a trace.
    const auto stitch = static_cast<std::uint32_t>(index);
    if (stitch >= m_stitchData->getStitchCount()) {
        traceIndexExceeds(stitch);
        return 0;
    }
    return m_stitchData->getStitch(stitch).getX();
}

std::int32_t CEbyDesign::getStitchY(std::int32_t index)
{
    if (!hasDesignData()) {
        return 0;
    }
    const auto stitch = static_cast<std::uint32_t>(index);
    if (stitch >= m_stitchData->getStitchCount()) {
        traceIndexExceeds(stitch);
        return 0;
    }
    return m_stitchData->getStitch(stitch).getY();
}

std::int32_t CEbyDesign::getRemainingDesignTime()
{
    if (!hasDesignData()) {
        return 0;
    }
    // The layer found here has to be the one that holds the current stitch, as the calculation
    // sets the stitch against the layer's first and last index.
    const auto layer = static_cast<std::size_t>(getCurrentLayerIndex());
    if (layer >= m_stitchData->getLayerCount()) {
        return 0;
    }
    return m_times.getRemainingDesignTime(m_stitchData->getLayer(layer), getCurrentStitchIndex());
}

// Adds to the queue as it stands; for a fresh start emptyBuffer has to be called before.
void CEbyDesign::loadBuffer()
{
    if (!hasDesignData()) {
        reportMissingDesignData();
        return;
    }
    m_nextStitch = 0;
    std::int32_t index = 0;
    // An unreadable index starts at stitch 0. An index behind the data is kept, and fillBuffer
    // then adds nothing.
    if (CDesignParameters::readLong(CDesignParameters::kStitchIndexId, index)) {
        m_nextStitch = static_cast<std::uint32_t>(index);
    }
    // -1 stands for no armed stop. An armed index is kept over later loads until the threader
    // parameter turns true.
    if (m_manualCutStopIndex == -1) {
        armManualCutStop();
    }
    fillBuffer();
    if (m_queue.size() > 3) {
        processQueueTension();
        // Clips the indexes that have three items behind them, starting at 3: with 10 items these
        // are 3 to 6. The sum on the left side avoids an unsigned underflow.
        for (std::size_t i = 3; i + 3 < m_queue.size(); ++i) {
            CDriveSpeedUtility::clipSpeedPeak(m_queue, static_cast<std::int32_t>(i));
        }
    }
}

void CEbyDesign::processBuffer()
{
    if (m_queue.empty() || !hasDesignData() || m_nextStitch >= m_stitchData->getStitchCount()) {
        return;
    }
    // The new item is added before the front is dropped, so it can take its offset from the item
    // ahead of it even when the queue held just one.
    m_queue.push_back(createNextItem());
    // The queue holds at least two items here, so dropping the front does not touch the item this
    // refers to.
    const CDriveSpeedItem& added = *m_queue.back();
    updateQueueSpeeds(m_queue);
    m_driveSpeedUtility->limitDeceleration(m_queue);
    m_queue.pop_front();
    // The restart jump sets the cursor to the restart stitch, so no advance follows. The jump is a
    // new last item, which makes a second braking pass necessary.
    if (added.getKind() == CDriveSpeedItem::kEndOfDesign) {
        appendRestartJump();
        m_driveSpeedUtility->limitDeceleration(m_queue);
    } else if (m_nextStitch + 1 < m_stitchData->getStitchCount()) {
        ++m_nextStitch;
    }
    processQueueTension();
    CDriveSpeedUtility::clipSpeedPeak(m_queue, static_cast<std::int32_t>(m_queue.size()) - 4);
}

// --- queue operations of the tie commands --------------------------------

bool CEbyDesign::insertBufferItem(std::uint32_t index, std::unique_ptr<CDriveSpeedItem> item)
{
    // The index has to name an existing item, so nothing can be appended this way. A refused item
    // is destroyed with the parameter. Speeds are not recomputed here; updateBuffer does that.
    if (index >= m_queue.size() || !item) {
        return false;
    }
    m_queue.insert(m_queue.begin() + index, std::move(item));
    return true;
}

void CEbyDesign::pushFrontBufferItem(std::unique_ptr<CDriveSpeedItem> item)
{
    if (item) {
        m_queue.push_front(std::move(item));
    }
}

double CEbyDesign::getTimeAtSetSpeed(double seconds)
{
    return CDesignTimes::getTimeAtSetSpeed(seconds);
}

// --- messages ------------------------------------------------------------

void CEbyDesign::onMsgEBYStitchData(const EBYI::CMsgEBYStitchData& message)
{
    m_stitchData = message.getStitchData();
    // New data makes the old restart position meaningless, and its times are estimated before
    // anyone can ask for them. Items already queued are left as they are.
    if (hasDesignData()) {
        m_restartPosition.reset();
        m_times.estimateLayerTimes(*m_stitchData);
        return;
    }
    // Forgetting the announced data lets the next hoop move announce its layer again, even if the
    // same data returns.
    m_announcedStitches.reset();
    m_announcer.announceSet(CLayerSetAnnouncer::kClearSettingsSet);
}

void CEbyDesign::onMsgEBYMoveHoopToPositionAndSetStitchIndex(
    const EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex& message)
{
    // The first hoop move after new stitch data sets the restart position; later ones leave it
    // alone until other stitch data arrives.
    if (!m_restartPosition) {
        m_restartPosition = SRestartPosition{message.getStitchIndex(), message.getPositionX(), message.getPositionY()};
    }
    if (!hasDesignData()) {
        return;
    }
    const std::size_t layerIndex = m_stitchData->getLayerIndexOfStitch(message.getStitchIndex());
    if (layerIndex >= m_stitchData->getLayerCount()) {
        // The index came with the message: a stitch no layer holds is refused here.
        TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault,
                    "CEbyDesign: stitch " + std::to_string(message.getStitchIndex()) + " is in no layer");
        return;
    }
    // Repeated moves within one layer of the same data announce it once.
    if (m_announcedStitches.get() == m_stitchData.get() && m_announcedLayerIndex == layerIndex) {
        return;
    }
    m_announcedStitches = m_stitchData;
    m_announcedLayerIndex = layerIndex;
    m_announcer.announceLayer(m_stitchData->getLayer(layerIndex));
}

void CEbyDesign::onMsgEBYTriggerThreadTensionStrategy(const EBYI::CMsgEBYTriggerThreadTensionStrategy& /*message*/)
{
    if (!m_calculateThreadTension || !m_calculateThreadTension->isStrategyEnabled() || !m_adjustThreadTension ||
        m_queue.empty()) {
        return;
    }
    double tension = m_queue.front()->getThreadTension();
    // A queue shorter than the look-ahead counts as a stop nearby. Otherwise one item in that
    // range that is no plain stitch is enough, and the front item's tension is then raised.
    bool stopNear = m_queue.size() < kStopLookAhead;
    for (std::size_t i = 0; i < kStopLookAhead && i < m_queue.size(); ++i) {
        stopNear = stopNear || m_queue[i]->getKind() != CDriveSpeedItem::kStitch;
    }
    if (stopNear) {
        tension += kTensionRaise;
    }
    m_adjustThreadTension->setTension(tension);
}

void CEbyDesign::onMsgEBYTraceBufferElement(const EBYI::CMsgEBYTraceBufferElement& /*message*/)
{
    if (m_queue.empty() || !m_driveSpeedEstimate || !TCSI::isLogToFileEnabled()) {
        return;
    }
    writeDiagnosticLine(*m_queue.front());
}

void CEbyDesign::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // The value is read as a bool below, so unset and non-scalar values are dropped first.
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        return;
    }
    const bool value = parameter->getValue()->getBool();
    switch (parameter->getId()) {
    case CDesignParameters::kEnableDraftModeId:
        if (hasDesignData()) {
            // Rescales the stored times in place, so the result depends on the messages reporting
            // real changes of the parameter.
            m_times.applyDraftMode(*m_stitchData, value);
        }
        break;
    case CDesignParameters::kThreaderIsActivatedId:
        if (value) {
            // Disarms the stop; the next loadBuffer may arm it anew from its own start stitch.
            m_manualCutStopIndex = -1;
        }
        break;
    default:
        break;
    }
}

// --- collaborators -------------------------------------------------------

void CEbyDesign::setAdjustThreadTension(std::unique_ptr<IAdjustThreadTension> adjustment)
{
    m_adjustThreadTension = std::move(adjustment);
}

void CEbyDesign::setCalculateThreadTension(std::unique_ptr<ICalculateThreadTension> calculation)
{
    m_calculateThreadTension = std::move(calculation);
}

std::unique_ptr<ICalculateThreadTension> CEbyDesign::takeCalculateThreadTension()
{
    // Leaves the member empty. Building items and processing the queue then skip their tension
    // steps.
    return std::move(m_calculateThreadTension);
}

void CEbyDesign::setSignalUtility(std::unique_ptr<CEfSignalUtility> utility)
{
    // An empty utility is ignored, so the one made in the constructor stays in place.
    if (utility) {
        m_signalUtility = std::move(utility);
    }
}

bool CEbyDesign::hasDesignData() const
{
    // Data without stitches counts as no data, so callers may rely on at least one record after
    // this check.
    return m_stitchData && m_stitchData->getStitchCount() > 0;
}

// --- building items ------------------------------------------------------

std::int32_t CEbyDesign::getItemKindOf(std::uint32_t index) const
{
    if (!hasDesignData() || index >= m_stitchData->getStitchCount()) {
        // A record past the end is traced and taken for a plain stitch.
        traceIndexExceeds(index);
        return CDriveSpeedItem::kStitch;
    }
    switch (m_stitchData->getStitch(index).getKind()) {
    case CStitches::kStitch:
        // The manual stop replaces just a plain stitch: if the armed index holds a trim or a jump,
        // that kind stays.
        return static_cast<std::int32_t>(index) == m_manualCutStopIndex ? CDriveSpeedItem::kManualCutStop
                                                                        : CDriveSpeedItem::kStitch;
    case CStitches::kJump:
        return CDriveSpeedItem::kJump;
    case CStitches::kEndOfLayer:
        return CDriveSpeedItem::kEndOfLayer;
    case CStitches::kEndOfDesign:
        return CDriveSpeedItem::kEndOfDesign;
    case CStitches::kTrim:
        return CDriveSpeedItem::kTrim;
    case CStitches::kAutoTrim:
        return CDriveSpeedItem::kAutoTrim;
    case CStitches::kLooping:
        return CDriveSpeedItem::kLooping;
    case CStitches::kTacking:
        return CDriveSpeedItem::kTacking;
    case CStitches::kLongStitch:
        return CDriveSpeedItem::kLongStitch;
    default:
        return CDriveSpeedItem::kStitch;
    }
}

std::unique_ptr<CDriveSpeedItem> CEbyDesign::createNextItem()
{
    for (;;) {
        auto item = std::make_unique<CDriveSpeedItem>();
        // The kind comes first because placeItem chooses by it. placeItem may then change it,
        // along with the last queued item and the cursor, so the steps below read all of these
        // afresh.
        item->setKind(getItemKindOf(m_nextStitch));
        placeItem(*item);
        std::int32_t previousX = 0;
        std::int32_t previousY = 0;
        // The offset starts from the last queued item. For an empty queue it starts from the last
        // reported hoop position, and without such a report from the origin. From (100, 50) to
        // (130, 90) it is (30, 40), a length of 50.
        if (!m_queue.empty()) {
            previousX = m_queue.back()->getPositionX();
            previousY = m_queue.back()->getPositionY();
        } else {
            const MSGI::CMsgRef last = EBYI::CMsgEBYHoopStatus::getLastMessage();
            if (const auto* status = dynamic_cast<const EBYI::CMsgEBYHoopStatus*>(last.get())) {
                previousX = status->getPosInHoopX();
                previousY = status->getPosInHoopY();
            }
        }
        item->setOffset(item->getPositionX() - previousX, item->getPositionY() - previousY);
        const bool moreFollow = m_nextStitch + 1 < m_stitchData->getStitchCount();
        // A stitch without movement is skipped and the next record tried. The last record is kept
        // even then, so the loop ends with an item. A manual stop has a kind of its own and is
        // kept too.
        if (item->getKind() == CDriveSpeedItem::kStitch && item->getStitchLength() == 0 && moreFollow) {
            TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kInfo, TCSI::kDefault, "Stitch with stitchlen=0 removed");
            ++m_nextStitch;
            continue;
        }
        if (!m_queue.empty() && item->getKind() == CDriveSpeedItem::kStitch &&
            item->getStitchLength() <= kShortStitchLength && moreFollow) {
            TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kInfo, TCSI::kDefault, "Stitch with stitchlen<=1");
        }
        if (m_calculateThreadTension) {
            item->setThreadUsage(m_calculateThreadTension->getThreadUsage(item->getStitchLength()));
            item->setReleaseAngle(m_calculateThreadTension->getReleaseAngle(item->getStitchLength()));
        }
        item->setThreadTension(CDesignParameters::getThreadTensionSum());
        // Reached when followJump turned a queued trim into the end of the design: the jump in
        // hand then leads to the restart position in place of the record it was built from.
        if (item->getKind() == CDriveSpeedItem::kJump && !m_queue.empty() &&
            m_queue.back()->getKind() == CDriveSpeedItem::kEndOfDesign) {
            const SRestartPosition target = getRestartTarget();
            m_nextStitch = target.stitchIndex;
            item->setPosition(target.x, target.y);
            item->setStitchIndex(m_nextStitch);
            item->setKind(CDriveSpeedItem::kJump);
            computeMoveParameters(*item);
            return item;
        }
        item->setStitchIndex(m_nextStitch);
        EBYI::IEbyHoop* hoop = EBYI::IEbyHoop::getInstance();
        // Replaces the kind found so far. Without a hoop instance the position goes unchecked, and
        // a restart jump has already returned above.
        if (hoop != nullptr && !hoop->isPositionInEffectiveHoop(item->getPositionX(), item->getPositionY())) {
            item->setKind(CDriveSpeedItem::kOutsideHoop);
        }
        computeMoveParameters(*item);
        return item;
    }
}

void CEbyDesign::placeItem(CDriveSpeedItem& item)
{
    // Leaves the item at its default position when the cursor names no record.
    if (!hasDesignData() || m_nextStitch >= m_stitchData->getStitchCount()) {
        traceIndexExceeds(m_nextStitch);
        return;
    }
    const CStitches::CStitch& stitch = m_stitchData->getStitch(m_nextStitch);
    switch (item.getKind()) {
    case CDriveSpeedItem::kEndOfLayer:
    case CDriveSpeedItem::kEndOfDesign:
        item.setPosition(stitch.getX(), stitch.getY());
        // A trim right before a colour change or the end is no stop of its own.
        if (!m_queue.empty() && isTrimKind(m_queue.back()->getKind())) {
            m_queue.back()->setKind(CDriveSpeedItem::kStitch);
        }
        break;
    case CDriveSpeedItem::kJump:
    case CDriveSpeedItem::kLongStitch: {
        std::int32_t mode = 0;
        // In mode 20 a jump goes to its own record. In other modes, or when the mode cannot be
        // read, the whole run of records is joined into one move.
        if (CDesignParameters::readLong(CDesignParameters::kLayerModeId, mode) && mode == kLoopingMode) {
            item.setPosition(stitch.getX(), stitch.getY());
        } else {
            followJump(item);
        }
        break;
    }
    default:
        item.setPosition(stitch.getX(), stitch.getY());
        break;
    }
}

// Joins a run of records into one item that ends at the next plain stitch. With jumps at 10 to 12
// and a stitch at 13, the item takes the position of 13 and the cursor moves to 13; the caller
// then goes on with 14.
void CEbyDesign::followJump(CDriveSpeedItem& item)
{
    const std::uint32_t start = m_nextStitch;
    const std::uint32_t count = static_cast<std::uint32_t>(m_stitchData->getStitchCount());
    std::uint32_t finalIndex = start;
    std::int32_t lastX = 0;
    std::int32_t lastY = 0;
    bool ended = false;
    for (std::uint32_t i = start; i < count && !ended; ++i) {
        const CStitches::CStitch& stitch = m_stitchData->getStitch(i);
        lastX = stitch.getX();
        lastY = stitch.getY();
        switch (stitch.getKind()) {
        case CStitches::kStitch:
            finalIndex = i;
            ended = true;
            break;
        case CStitches::kEndOfLayer:
            // The layer end is given to the item before the jump, and the run goes on. If there is
            // none, or it is a jump itself, the item in hand becomes the layer end and the cursor
            // steps back. The next call starts at the same jump again, now with a layer end in
            // front of it.
            if (!m_queue.empty() && m_queue.back()->getKind() != CDriveSpeedItem::kJump) {
                m_queue.back()->setKind(CDriveSpeedItem::kEndOfLayer);
                m_queue.back()->setStitchIndex(i);
            } else {
                item.setKind(CDriveSpeedItem::kEndOfLayer);
                item.setStitchIndex(i);
                // Wraps for a jump at stitch 0: the caller's advance by one brings it back.
                finalIndex = start - 1;
                ended = true;
            }
            break;
        case CStitches::kEndOfDesign:
            if (m_queue.empty()) {
                item.setKind(CDriveSpeedItem::kEndOfDesign);
                finalIndex = start - 1;
            } else if (isTrimKind(m_queue.back()->getKind())) {
                m_queue.back()->setKind(CDriveSpeedItem::kEndOfDesign);
                finalIndex = i;
            } else {
                item.setKind(CDriveSpeedItem::kEndOfDesign);
                finalIndex = start;
            }
            ended = true;
            break;
        default:
            break;
        }
    }
    if (!ended) {
        // The design file ends inside a jump: the run ends as the design's end at its last record.
        TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault,
                    "CEbyDesign: the jump from stitch " + std::to_string(start) +
                        " runs past the end of the stitch data; taken as the end of the design");
        item.setKind(CDriveSpeedItem::kEndOfDesign);
        finalIndex = count - 1;
    }
    // The cursor is a second result of this method: createNextItem takes the item's stitch index
    // from it, and the callers advance from it.
    m_nextStitch = finalIndex;
    item.setPosition(lastX, lastY);
}

void CEbyDesign::fillBuffer()
{
    // After the end of the design the cursor is back at the restart stitch, so a short design is
    // queued again until the queue is full. The restart jump is added without a size check and can
    // exceed the maximum by one.
    while (m_nextStitch < m_stitchData->getStitchCount() && m_queue.size() < kMaxQueuedItems) {
        m_queue.push_back(createNextItem());
        m_driveSpeedUtility->limitDeceleration(m_queue);
        if (m_queue.back()->getKind() == CDriveSpeedItem::kEndOfDesign) {
            appendRestartJump();
            m_driveSpeedUtility->limitDeceleration(m_queue);
        } else {
            ++m_nextStitch;
        }
    }
}

void CEbyDesign::appendRestartJump()
{
    const SRestartPosition target = getRestartTarget();
    auto item = std::make_unique<CDriveSpeedItem>();
    item->setPosition(target.x, target.y);
    // The cursor names the restart stitch itself, which is therefore built next. If it is a plain
    // stitch at the jump's target, its length is 0 and createNextItem skips it.
    m_nextStitch = target.stitchIndex;
    item->setStitchIndex(m_nextStitch);
    computeMoveParameters(*item);
    item->setKind(CDriveSpeedItem::kJump);
    m_queue.push_back(std::move(item));
}

CEbyDesign::SRestartPosition CEbyDesign::getRestartTarget() const
{
    const std::size_t count = m_stitchData ? m_stitchData->getStitchCount() : 0;
    if (m_restartPosition) {
        SRestartPosition target = *m_restartPosition;
        // An index the present data does not hold falls back to 0, while the position of the hoop
        // move is kept.
        if (target.stitchIndex >= count) {
            target.stitchIndex = 0;
        }
        return target;
    }
    // No hoop move since the stitch data arrived: back to the first stitch.
    SRestartPosition target;
    if (count > 0) {
        target.x = m_stitchData->getStitch(0).getX();
        target.y = m_stitchData->getStitch(0).getY();
    }
    return target;
}

void CEbyDesign::armManualCutStop()
{
    // Arms nothing unless the stop is switched on and the design is stitched with thread.
    if (!CDesignParameters::boolOr(CDesignParameters::kStopForManualCutId, false) ||
        CDesignParameters::boolOr(CDesignParameters::kThreadlessStitchingId, false)) {
        return;
    }
    // The stop needs an unbroken run of plain stitches from the cursor on. It is then set on the
    // record right behind that run, and getItemKindOf reports it there.
    for (std::uint32_t i = 0; i < kManualCutStitches; ++i) {
        if (getItemKindOf(m_nextStitch + i) != CDriveSpeedItem::kStitch) {
            return;
        }
    }
    m_manualCutStopIndex = static_cast<std::int32_t>(m_nextStitch + kManualCutStitches);
}

void CEbyDesign::reportMissingDesignData() const
{
    TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault, kNoDesignDataText);
    // Without an exception manager the trace above is the only report.
    if (EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance()) {
        exceptions->throwException(
            new EXMI::CVXK_DataNotFound(kNoDesignDataText, kNoDesignDataSeverity, kNoDesignDataValue));
    }
}

void CEbyDesign::traceIndexExceeds(std::uint32_t index) const
{
    TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault,
                "index " + std::to_string(index) + " exceeds stitch-count!!");
}

void CEbyDesign::processQueueTension()
{
    // Without a calculation the tensions set when the items were built remain.
    if (m_calculateThreadTension) {
        m_calculateThreadTension->processQueue(m_queue);
    }
}

void CEbyDesign::writeDiagnosticLine(const CDriveSpeedItem& item)
{
    std::string line = std::to_string(item.getStitchIndex()) + " " + std::to_string(item.getOffsetX()) + " " +
                       std::to_string(item.getOffsetY());
    // A jump's line ends after the index and the two offsets.
    if (item.getKind() != CDriveSpeedItem::kJump) {
        const std::int32_t speed = m_driveSpeedEstimate->getMeasuredSpeed();
        // The degrees the shaft turns during the move, plus the release angle, taken to the next
        // higher multiple of 2.5. At 600 revolutions per minute a move of 20 ms covers 72 degrees;
        // with a release of 100 that makes 172, written as 172.5. An exact multiple goes one step
        // further: 170 also gives 172.5.
        const double enableAngle =
            std::trunc((item.getMoveTime() / 1000.0 * speed * 360.0 / 60.0 + item.getRelease()) / 2.5 + 1.0) * 2.5;
        double shaftDegrees = 0.0;
        std::int32_t position = 0;
        // Stays at 0 without a machine position or when the read fails. A position of 36 out of
        // 144 stands for 90 degrees.
        if (m_machinePosition != nullptr && m_machinePosition->read(position)) {
            shaftDegrees = position * 360.0 / kMachinePositionIncrements;
        }
        line += " " + formatDecimals(item.getReleaseAngle(), 1) + " " + formatDecimals(item.getThreadUsage(), 1) + " " +
                std::to_string(speed) + " " + formatDecimals(item.getRelease(), 1) + " " +
                formatDecimals(enableAngle, 1) + " " + formatDecimals(shaftDegrees, 1) + " " +
                std::to_string(item.getAuxValue2()) + " " + formatDecimals(item.getThreadTension(), 3) + " " +
                item.getText();
    }
    MMU::CRcPtr<BTI::ITypedWriter> writer = TCSI::openLogToFileLine(kDiagnosticStream);
    // When no writer can be had, the line is dropped.
    if (!writer.isNull()) {
        writer->writeText(line.c_str());
    }
}

}  // namespace EMMCmd
