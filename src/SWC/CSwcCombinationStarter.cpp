/*
 * Decides where sewing of a combination starts again and keeps the index of the pattern that
 * carries each length-control parameter. Immediate restarts go straight to restartAt, which resets
 * the worker, rewinds the processor and restores the command source. Starts at a found pattern go
 * through startAt instead, which queues an event whose handler in the machine calls restartAt
 * later. findLengthControlPatterns fills the four pattern indices that the start methods and
 * changeLengthControlMode use, so it has to run before them. Until then these indices are -1, and
 * changeLengthControlMode writes no active flag.
 */
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSWCHelper.h"
#include "SWC/SwcParamIds.h"

#include "SWC/SWCEvents.h"
#include "SWC/ISewingController.h"

#include "PARI/EParamLayer.h"
#include "PARI/CParameter.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "USPI/CElementAddress.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "OSSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"

#include <array>

namespace SWC {

namespace {

constexpr const char* kCSwcCombinationStarterSource = "CSwcCombinationStarter";

// Builds a parameter that has an id but no value. Publishing it tells the receivers that the
// parameter is currently not set, which differs from publishing false.
PARI::CParameterRef makeUnset(std::int32_t paramId)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId)));
}

// Fills in the pattern alone; segment and action keep the defaults of the address type, so the
// address means the pattern as a whole.
USPI::CElementAddress patternAddress(std::int32_t pattern)
{
    USPI::CElementAddress address;
    address.patternIndex = pattern;
    return address;
}

}  // namespace

// ROOT > working (history) > regularSewing; working takes the deferred rewind.
class CSwcCombinationStarter::CMachine : public OMReactive {
public:
    // m_working is declared before m_regularSewing because it is the parent handed to that state.
    // The defaults lead from the root through working to regularSewing.
    CMachine(CSwcCombinationStarter& owner, OMThread* thread)
        : OMReactive(thread),
          m_working(owner, getRootState()),
          m_regularSewing(static_cast<OMState&>(m_working), "regularSewing")
    {
        getRootState().setDefault(m_working);
        m_working.setDefault(m_regularSewing);
        m_working.setHistory(OMHistory::Shallow);
    }
    const char* getReactiveName() const override { return "CSwcCombinationStarter"; }

private:
    class CWorking : public OMOwnedState<CSwcCombinationStarter> {
    public:
        CWorking(CSwcCombinationStarter& owner, OMState& parent)
            : OMOwnedState(owner, parent, "working", OMStateKind::Or)
        {
        }
        bool handle(const OMEvent& event) override
        {
            // Events other than the rewind get the base state's handling.
            if (event.getId() != evSwcReleaseRewind::kId) {
                return OMOwnedState::handle(event);
            }
            const auto& rewind = static_cast<const evSwcReleaseRewind&>(event);
            const std::int32_t pattern = rewind.getPatternIndex();
            const std::int32_t segment = rewind.getSegmentIndex();
            const std::int32_t action = rewind.getActionIndex();
            // The state is its own target, and the restart runs as the action of that transition.
            // The three indices are captured by value, so the action does not depend on the event
            // object.
            return transitionTo(*this,
                                [this, pattern, segment, action] { m_owner.restartAt(pattern, segment, action, 0); });
        }
    };

    CWorking m_working;
    OMState m_regularSewing;
};

CSwcCombinationStarter::CSwcCombinationStarter(ISewingController* controller, OMThread* thread)
    : m_controller(controller), m_thread(thread), m_machine(std::make_unique<CMachine>(*this, thread))
{
    if (m_controller == nullptr) {
        ::assertionFailed(kCSwcCombinationStarterSource, 37);
    }
}

CSwcCombinationStarter::~CSwcCombinationStarter() = default;

OMReactive& CSwcCombinationStarter::getMachine()
{
    return *m_machine;
}

// Asks the controller afresh on each call and keeps no copy. The result is null without a
// controller, so callers test it before use.
USPI::IUniversalSewingProcessor* CSwcCombinationStarter::processor() const
{
    return m_controller == nullptr ? nullptr : m_controller->getItsIUniversalSewingProcessor();
}

bool CSwcCombinationStarter::startBehavior()
{
    if (!m_machine->startBehavior()) {
        TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                    " CSwcCombinationStarter::startBehavior() failed !!!");
        return false;
    }
    return true;
}

void CSwcCombinationStarter::setControlLinkValue(const PARI::CParameterRef& parameter,
                                                 const USPI::CElementAddress* position, bool notifyObservers,
                                                 bool notifyElements, bool forced, std::int32_t layer)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr || parameter.isNull()) {
        return;
    }
    usp->setControlLinkValue(parameter, position, notifyObservers, notifyElements, forced, layer);
}

// The order matters: the worker is reset first, the rewind happens under command source 1, the
// saved source comes back, and tie-up stitches are inserted last. Without a controller nothing
// happens; without a processor just the rewind is left out.
void CSwcCombinationStarter::restartAt(std::int32_t pattern, std::int32_t segment, std::int32_t action,
                                       std::int32_t flag)
{
    if (m_controller == nullptr) {
        return;
    }
    bool tieUp = m_controller->resetSewingWorker(false);
    std::int32_t setting = 0;
    // The result of the worker reset is merely the default. If the parameter can be read it
    // decides alone: a reset that returned true together with a setting of 0 gives no tie-up
    // stitches.
    if (PARI::getLongParameterValue(Param::VXK_TIE_UP_STITCHES, setting)) {
        tieUp = setting != 0;
    }
    // Source 1 stays selected until switchToSavedCommandSource below, so the rewind and the new
    // start both run under it. An early return between the two would leave it selected.
    m_controller->selectCommandSource(1);
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->rewind(pattern, segment, action, flag);
    }
    // A negative action means the start of an element, so the combination is initialised at the
    // pattern; an exact action triggers processing instead. For example (2, -1, -1) calls
    // initCombination(2), while (2, 0, 5) calls forceProcessTrigger.
    if (action < 0) {
        m_controller->initCombination(pattern);
    } else {
        m_controller->forceProcessTrigger();
    }
    m_controller->switchToSavedCommandSource();
    if (tieUp) {
        m_controller->insertTieUpStitches(false);
    }
}

// Queues the rewind instead of running it, so the position has not changed yet when this returns.
// A refused event ends in the assertion.
void CSwcCombinationStarter::releaseRewind(std::int32_t pattern, std::int32_t segment, std::int32_t action)
{
    if (!m_machine->gen(new evSwcReleaseRewind(pattern, segment, action))) {
        ::assertionFailed(kCSwcCombinationStarterSource, 136);
    }
}

// Restarts at once, not through the machine. At position 2/1/7, kind 1 gives (2, -1, -1), kind 2
// gives (2, 1, -1) and kind 3 gives (2, 1, 7). Without a processor the indices stay -1, so kinds 1
// to 3 act like kind 0.
void CSwcCombinationStarter::restartCombination(std::int32_t kind)
{
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    if (USPI::IUniversalSewingProcessor* usp = processor()) {
        usp->getActualPosition(pattern, segment, action);
    }
    switch (kind) {
    case 0:
        restartAt(-1, -1, -1, 0);
        break;
    case 1:
        restartAt(pattern, -1, -1, 0);
        break;
    case 2:
        restartAt(pattern, segment, -1, 0);
        break;
    case 3:
        restartAt(pattern, segment, action, 0);
        break;
    default:
        break;
    }
}

// Restarts immediately, whereas startAt(0) would queue the same rewind.
void CSwcCombinationStarter::restartAtFirstPattern()
{
    restartAt(0, -1, -1, 0);
    m_startPattern = 0;
}

// A negative index means that no pattern carries the parameter: the rewind goes to pattern 0 and
// m_startPattern keeps its value. startAt(3) queues (3, -1, -1) and records 3 right away, before
// the rewind has run.
void CSwcCombinationStarter::startAt(std::int32_t index)
{
    if (index < 0) {
        releaseRewind(0, -1, -1);
        return;
    }
    releaseRewind(index, -1, -1);
    m_startPattern = index;
}

void CSwcCombinationStarter::startAtLmsPattern()
{
    startAt(m_lmsPattern);
}

void CSwcCombinationStarter::startAtManualPattern()
{
    startAt(m_manualPattern);
}

void CSwcCombinationStarter::startAtMmCounterPattern()
{
    startAt(m_mmCounterPattern);
}

void CSwcCombinationStarter::startAtStitchCounterPattern()
{
    startAt(m_stitchCounterPattern);
}

// Keeps the last mode when there is no processor or the parameter has no value. The member starts
// at -1, which matches no case in applyLengthControlMode.
void CSwcCombinationStarter::readLengthControlMode()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const PARI::CParameterRef mode = usp->getControlLinkParameter(Param::SEW_LENGTH_CONTROL_MODE, -1, -1, -1);
    if (PARI::isParameterValueSet(mode)) {
        m_lengthControlMode = mode->getValue()->getLong();
    }
}

// Writes the stored mode to the temporary layer with both notifications on, then queues the start
// at the pattern belonging to it. Mode 5 with the LMS pattern at 2 queues a rewind to pattern 2.
// Modes without a case, such as 4, write the value but leave the position alone.
void CSwcCombinationStarter::applyLengthControlMode()
{
    const PARI::CParameterRef mode(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_LENGTH_CONTROL_MODE),
                                                        new PARI::CVariant(m_lengthControlMode)));
    setControlLinkValue(mode, nullptr, true, true, false, PARI::kLayerTemp);
    switch (m_lengthControlMode) {
    case 1:
    case 5:
        startAtLmsPattern();
        break;
    case 2:
    case 3:
        startAtStitchCounterPattern();
        break;
    case 6:
    case 7:
        startAtMmCounterPattern();
        break;
    default:
        break;
    }
}

void CSwcCombinationStarter::publish(const PARI::CParameterRef& parameter)
{
    if (m_controller != nullptr) {
        m_controller->queueParameterChanged(parameter);
    }
}

// Returns a reference so that the search can write the index through it. Any id without a case of
// its own gets the mm counter index, so pass one of the four active flags.
std::int32_t& CSwcCombinationStarter::indexOf(std::int32_t paramId)
{
    switch (paramId) {
    case Param::SEW_LMS_IS_ACTIVE:
        return m_lmsPattern;
    case Param::SEW_MANUAL_IS_ACTIVE:
        return m_manualPattern;
    case Param::SEW_STITCH_COUNTER_IS_ACTIVE:
        return m_stitchCounterPattern;
    default:
        return m_mmCounterPattern;
    }
}

// Clears the old indices before anything can return, so no index of an earlier combination
// survives. If several patterns carry the same parameter, the last one is kept, because each hit
// overwrites the index.
void CSwcCombinationStarter::findLengthControlPatterns()
{
    m_lmsPattern = -1;
    m_manualPattern = -1;
    m_mmCounterPattern = -1;
    m_stitchCounterPattern = -1;
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    // With an empty combination or no length control mode, the four flags are published as unset
    // and the start pattern is forgotten.
    if (usp->isCombinationEmpty() ||
        usp->getControlLinkParameter(Param::SEW_LENGTH_CONTROL_MODE, -1, -1, -1).isNull()) {
        for (const std::int32_t id : {Param::SEW_LMS_IS_ACTIVE, Param::SEW_STITCH_COUNTER_IS_ACTIVE,
                                      Param::SEW_MM_COUNTER_IS_ACTIVE, Param::SEW_MANUAL_IS_ACTIVE}) {
            publish(makeUnset(id));
        }
        m_startPattern = -1;
        return;
    }
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    // The first value serves as the number of patterns and bounds the loop; the other two are not
    // used here.
    usp->getActualPositionValidated(patterns, segments, actions);
    for (std::int32_t i = 0; i < patterns; ++i) {
        for (const std::int32_t id : {Param::SEW_LMS_IS_ACTIVE, Param::SEW_MANUAL_IS_ACTIVE,
                                      Param::SEW_STITCH_COUNTER_IS_ACTIVE, Param::SEW_MM_COUNTER_IS_ACTIVE}) {
            std::int32_t& index = indexOf(id);
            // A carrying pattern has its flag set to false in the temporary layer. The notify
            // flags are off for that write; the change is announced by publish.
            if (!usp->getControlLinkParameter(id, i, -1, -1).isNull()) {
                index = i;
                const PARI::CParameterRef cleared = CSWCHelper::makeBoolParameter(id, false);
                const USPI::CElementAddress address = patternAddress(i);
                setControlLinkValue(cleared, &address, false, false, false, PARI::kLayerTemp);
                publish(cleared);
            } else if (index == -1) {
                // Runs for each pattern ahead of the first carrier. With three patterns and LMS in
                // pattern 1, unset is published for pattern 0, false for pattern 1 and nothing for
                // pattern 2.
                publish(makeUnset(id));
            }
        }
    }
}

// Works out the four active flags for the new mode and writes them to the patterns found by
// findLengthControlPatterns. It neither stores the mode in m_lengthControlMode nor moves the
// sewing position.
void CSwcCombinationStarter::changeLengthControlMode(const PARI::CParameterRef& parameter)
{
    if (parameter.isNull()) {
        ::assertionFailed(kCSwcCombinationStarterSource, 455);
        return;
    }
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    // The order of the four below: LMS, stitch counter, mm counter, manual.
    constexpr std::array<std::int32_t, 4> kIds{Param::SEW_LMS_IS_ACTIVE, Param::SEW_STITCH_COUNTER_IS_ACTIVE,
                                               Param::SEW_MM_COUNTER_IS_ACTIVE, Param::SEW_MANUAL_IS_ACTIVE};
    std::array<PARI::CParameterRef, 4> kept;
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    usp->getActualPositionValidated(patterns, segments, actions);
    // Runs backwards so that the lowest carrying pattern is copied last and its value stays: with
    // carriers 0 and 2, the copy from 0 remains. These copies are what a mode without a case
    // writes back.
    for (std::int32_t i = patterns - 1; i >= 0; --i) {
        for (std::size_t k = 0; k < kIds.size(); ++k) {
            const PARI::CParameterRef found = usp->getControlLinkParameter(kIds[k], i, -1, -1);
            if (!found.isNull()) {
                kept[k] = PARI::CParameterRef(found->clone());
            }
        }
    }
    PARI::CParameterRef tapering = usp->getControlLinkParameter(Param::SEW_PATTERN_TAPERING_LENGTH, -1, -1, -1);
    // A parameter without a value counts as 0, which has no case below and therefore leaves the
    // copies as they are.
    const std::int32_t v = PARI::isParameterValueSet(parameter) ? parameter->getValue()->getLong() : 0;
    // LMS, stitch counter, mm counter, manual per mode value.
    auto set = [&](bool lms, bool stitch, bool mm, bool manual) {
        kept[0] = CSWCHelper::makeBoolParameter(kIds[0], lms);
        kept[1] = CSWCHelper::makeBoolParameter(kIds[1], stitch);
        kept[2] = CSWCHelper::makeBoolParameter(kIds[2], mm);
        kept[3] = CSWCHelper::makeBoolParameter(kIds[3], manual);
    };
    switch (v) {
    case 1:
    case 3:
    case 7:
        set(false, false, false, false);
        break;
    case 2:
        set(false, true, false, false);
        break;
    case 5:
        set(true, false, false, false);
        break;
    case 6:
        set(false, false, true, false);
        break;
    // Manual mode also publishes the tapering length as unset. Models 2 and 3 get the first three
    // flags unset, other models get them as false. If the model cannot be read, all four copies
    // stay unchanged.
    case 4: {
        tapering = makeUnset(Param::SEW_PATTERN_TAPERING_LENGTH);
        std::int32_t model = 0;
        if (PARI::getLongParameterValue(Param::VXK_MODEL, model)) {
            for (std::size_t k = 0; k < 3; ++k) {
                kept[k] =
                    (model == 2 || model == 3) ? makeUnset(kIds[k]) : CSWCHelper::makeBoolParameter(kIds[k], false);
            }
            kept[3] = CSWCHelper::makeBoolParameter(kIds[3], true);
        }
        break;
    }
    default:
        break;
    }
    if (!tapering.isNull()) {
        publish(tapering);
    }
    for (std::size_t k = 0; k < kIds.size(); ++k) {
        const std::int32_t index = indexOf(kIds[k]);
        // Flags without a carrying pattern are skipped. In mode 5 with LMS at pattern 1 and the
        // other indices at -1, a single true is written, at pattern 1.
        if (index >= 0 && !kept[k].isNull()) {
            const USPI::CElementAddress address = patternAddress(index);
            setControlLinkValue(kept[k], &address, false, false, false, PARI::kLayerTemp);
            publish(kept[k]);
        }
    }
}

}  // namespace SWC
