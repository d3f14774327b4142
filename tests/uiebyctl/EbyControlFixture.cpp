/*
 * Runs the embroidery controller on a "UI" thread against a fake design, and turns what it does
 * into short text lines that a test can compare. Calls on the design become notes, while messages
 * are heard by taps and a parameter peer on a "Module" thread and collected in one list under one
 * lock. Tests reach the controller through `onControl` and read the messages with `takeSent`,
 * which first waits for the threads to settle. The controller holds plain pointers to the design,
 * the hoop and the endless object, so it is made after them and ended before them.
 */
#include "EbyControlFixture.h"

#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EBYI/CMsgEBYCalibrateModule.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYMoveModuleToParkPosition.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "support/ParameterChangeLine.h"

#include <algorithm>

namespace ebyctltest {

// `inHoop` must be sorted in ascending order, as both searches are binary. With {2, 5, 9} and
// start 6, forwards gives 9 and backwards gives 5. A start of 5 gives 5 either way, since the
// start itself counts. If nothing lies in that direction, the result is `kNoStitch`.
std::int32_t CFakeDesign::findStitchInHoop(std::int32_t start, bool forwards)
{
    if (forwards) {
        const auto found = std::lower_bound(inHoop.begin(), inHoop.end(), start);
        return found != inHoop.end() ? *found : kNoStitch;
    }
    const auto after = std::upper_bound(inHoop.begin(), inHoop.end(), start);
    return after != inHoop.begin() ? *(after - 1) : kNoStitch;
}

std::int32_t CFakeDesign::getStopLayerOfStitch(std::int32_t index)
{
    // Without layer starts the fake steps aside and the real design answers.
    if (layerStarts.empty()) {
        return CUICEbyCombinedDesign::getStopLayerOfStitch(index);
    }
    if (index < 0 || index >= stitchCount || index < layerStarts.front()) {
        return -1;
    }
    // Finds the first layer starting after the index and steps back one. With starts {0, 10, 25},
    // index 12 stops at 25, position 2, and gives layer 1. The check above keeps out an index
    // before the first start, so the step back never goes below layer 0.
    const auto after = std::upper_bound(layerStarts.begin(), layerStarts.end(), index);
    return static_cast<std::int32_t>(after - layerStarts.begin()) - 1;
}

std::int32_t CFakeDesign::getFirstStitchOfStopLayer(std::int32_t layerIndex)
{
    if (layerStarts.empty()) {
        return CUICEbyCombinedDesign::getFirstStitchOfStopLayer(layerIndex);
    }
    // A layer index out of range counts as starting at stitch 0. From the start, the search goes
    // forwards to the first stitch in the hoop, which may belong to a later layer. If there is
    // none, the layer's plain start is returned.
    const std::int32_t first =
        layerIndex >= 0 && layerIndex < static_cast<std::int32_t>(layerStarts.size()) ? layerStarts[layerIndex] : 0;
    const std::int32_t found = findStitchInHoop(first, true);
    return found != kNoStitch ? found : first;
}

void CFakeDesign::setCurrentStitch(std::int32_t index)
{
    CUICEbyCombinedDesign::setCurrentStitch(index);
    note("current " + std::to_string(index));
}

bool CFakeDesign::sendStitchData(std::int32_t start)
{
    // No data leaves the fake. The test decides the outcome beforehand through `sendResult`.
    note("send " + std::to_string(start));
    return sendResult;
}

UEPI::IUepStopWorkCB* CFakeDesign::recalculateStitches(UEPI::IUepProgressCB* callback, bool record)
{
    note(std::string("recalculate ") + (record ? "1" : "0"));
    // Nothing is calculated here: the callback is kept, so the work counts as running until the
    // test or `stopWork` finishes it. The handle returned is part of the design and lives no
    // longer than it.
    progress = callback;
    return &stopHandle;
}

void CFakeDesign::CStopHandle::stopWork()
{
    m_design.note("stopWork");
    // The callback is taken out before it is called, so a second `stopWork` reports nothing, and a
    // recalculation started from within `finished` keeps its new callback.
    if (UEPI::IUepProgressCB* const callback = std::exchange(m_design.progress, nullptr)) {
        callback->finished(false);
    }
}

std::int32_t CFakeDesign::restoreSnapshot()
{
    note("restore");
    return restoreResult;
}

void CTestControl::onDesignChangedEvent()
{
    ++designChangedEvents;
    CUICEbyControl::onDesignChangedEvent();
    // The flag is cleared before the change is raised, so the event that follows from it does not
    // raise yet another.
    if (changeDuringDispatch) {
        changeDuringDispatch = false;
        onDesignChanged(false, kReasonOrdinary);
    }
}

// Builds one line per message, such as "move 10 20 5" for x, y and stitch index. The lock is taken
// only for adding the line, not while the text is made.
void CTap::receive(const MSGI::IMessage& message)
{
    std::string line;
    if (const auto* move = dynamic_cast<const EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex*>(&message)) {
        line = "move " + std::to_string(move->getPositionX()) + " " + std::to_string(move->getPositionY()) + " " +
               std::to_string(move->getStitchIndex());
    } else if (const auto* defined = dynamic_cast<const EBYI::CMsgEBYMoveHoopToDefinedPosition*>(&message)) {
        line = "defined " + std::to_string(defined->getPositionId());
    } else if (const auto* box = dynamic_cast<const UICI::CMsgUICMessageBoxShow*>(&message)) {
        line = "box " + std::to_string(box->getBoxType()) + " " + box->getText();
    } else if (dynamic_cast<const EBYI::CMsgEBYDetectHoop*>(&message) != nullptr) {
        line = "detect";
    } else if (const auto* running = dynamic_cast<const EBYI::CMsgEBYRunningIsAllowed*>(&message)) {
        line = std::string("running ") + (running->getIsAllowed() ? "1" : "0");
    } else if (const auto* lock = dynamic_cast<const MACI::CMsgMACLockSystemMode*>(&message)) {
        line = std::string("lock ") + (lock->getLock() ? "1" : "0");
    } else if (const auto* data = dynamic_cast<const EBYI::CMsgEBYStitchData*>(&message)) {
        line = data->getStitchData().isNull() ? "data none"
                                              : "data " + std::to_string(data->getStitchData()->getStitchCount());
    } else if (const auto* violated = dynamic_cast<const CCVI::CMsgCCVConditionItemViolated*>(&message)) {
        line = "violated " + std::to_string(violated->getItemId());
    } else if (dynamic_cast<const EBYI::CMsgEBYCalibrateModule*>(&message) != nullptr) {
        line = "calibrate";
    } else if (dynamic_cast<const EBYI::CMsgEBYMoveModuleToParkPosition*>(&message) != nullptr) {
        line = "park";
    } else if (const auto* to = dynamic_cast<const EBYI::CMsgEBYMoveHoopToPosition*>(&message)) {
        line = "moveTo " + std::to_string(to->getPositionX()) + " " + std::to_string(to->getPositionY());
    } else {
        // Any other type of message leaves no line.
        return;
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.push_back(line);
}

// `served` lists the parameters this peer answers for, whose change requests become "change"
// lines. `heard` lists those whose reports become "changed" lines. Both kinds go into the same
// list as the taps' lines, so their order relative to each other is kept.
CParameterPeer::CParameterPeer(const std::vector<std::int32_t>& served, const std::vector<std::int32_t>& heard,
                               std::mutex& lock, Lines& lines)
    : m_lock(lock), m_lines(lines)
{
    for (const std::int32_t id : served) {
        setServing(id, true);
    }
    for (const std::int32_t id : heard) {
        setListening(id, true);
    }
}

void CParameterPeer::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.push_back("change " + testsupport::parameterChangeLine(message));
}

void CParameterPeer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    std::string text = "none";
    // A parameter without a value is written as "none", for example "changed 7=none", so the value
    // is not read when none is set.
    if (PARI::isParameterValueSet(parameter)) {
        text = std::to_string(parameter->getValue()->getLong());
    }
    std::lock_guard<std::mutex> guard(m_lock);
    m_lines.push_back("changed " + std::to_string(parameter->getId()) + "=" + text);
}

// No box is built and `boxOut` is left untouched. The call returns the prepared answer at once,
// and a null text is noted as an empty one.
std::int32_t CBoxFactory::showMessageBox(std::int32_t boxType, const char* text, const PARI::CParameterRef& /*value*/,
                                         UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowedCharacters*/)
{
    shown.push_back(std::to_string(boxType) + " " + (text != nullptr ? text : ""));
    return answer;
}

void EbyControlFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    m_ui = makeOwnerThread("UI");
    m_module = makeOwnerThread("Module");
    m_design = new CFakeDesign;
    m_design->retain();
    // Its receivers deliver on the thread that makes it.
    runOn(m_ui, [this] {
        m_hoop = new CFakeHoop;
        m_hoop->retain();
    });
    // Takes the design and the hoop as plain pointers, so both must exist by now.
    m_endless = std::make_unique<UICEby::CUICEbyEndlessEby>(m_design, m_hoop);
    for (MSGI::IMsgChannel* channel :
         {&EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::getClassChannel(),
          &EBYI::CMsgEBYMoveHoopToDefinedPosition::getClassChannel(), &UICI::CMsgUICMessageBoxShow::getClassChannel(),
          &MACI::CMsgMACLockSystemMode::getClassChannel(), &EBYI::CMsgEBYDetectHoop::getClassChannel(),
          &EBYI::CMsgEBYRunningIsAllowed::getClassChannel(), &EBYI::CMsgEBYStitchData::getClassChannel(),
          &CCVI::CMsgCCVConditionItemViolated::getClassChannel(), &EBYI::CMsgEBYMoveHoopToPosition::getClassChannel(),
          &EBYI::CMsgEBYCalibrateModule::getClassChannel(),
          &EBYI::CMsgEBYMoveModuleToParkPosition::getClassChannel()}) {
        // All taps run on the module thread and share one list, so messages of different channels
        // stay in the order they were received.
        m_taps.push_back(makeOn<CTap>(m_module, *channel, m_sentLock, m_sent));
    }
    m_parameters =
        makeOn<CParameterPeer>(m_module, std::vector<std::int32_t>{UICEby::CUICEbyControl::kParamMonochrome},
                               std::vector<std::int32_t>{UICEby::CUICEbyControl::kParamTiedOn}, m_sentLock, m_sent);
}

void EbyControlFixture::TearDown()
{
    // The controller goes first, as it still points to the objects released below. The hoop is
    // released on "UI", the thread it was made on.
    endControl();
    m_taps.clear();
    m_parameters.reset();
    m_endless.reset();
    runOn(m_ui, [this] { m_hoop->release(); });
    m_design->release();
    MessageThreadsFixture::TearDown();
}

// With `started` false the controller is attached and initialized but not yet started, for tests
// that look at the time before the start.
CTestControl& EbyControlFixture::makeControl(bool started)
{
    runOn(m_ui, [this, started] {
        m_control = std::make_unique<CTestControl>(m_design, m_hoop, m_endless.get(), nullptr);
        m_control->isReady();
        m_control->attachThread(m_ui);
        m_control->initialize(nullptr);
        if (started) {
            m_control->start();
        }
    });
    m_states.watch(*m_control);
    // Empties the recorder, so the test's first look at it shows nothing from the set-up. Messages
    // sent meanwhile stay in `m_sent` until `takeSent`.
    takeDroppedEvents();
    return *m_control;
}

void EbyControlFixture::onControl(const std::function<void(CTestControl&)>& work)
{
    // The controller must exist, as the pointer is not checked. The work is captured by reference,
    // so this relies on `runOn` returning after the work is done.
    runOn(m_ui, [&] { work(*m_control); });
}

void EbyControlFixture::endControl()
{
    // Lets a test end the controller itself: the call from `TearDown` then finds nothing to do.
    if (m_control == nullptr) {
        return;
    }
    runOn(m_ui, [this] { m_control->terminate(); });
    // Destroyed in a job of its own on the same thread, after `terminate` has returned.
    runOn(m_ui, [this] { m_control.reset(); });
}

Lines EbyControlFixture::takeDroppedEvents()
{
    settle();
    Lines dropped;
    for (const std::string& line : m_states.take()) {
        // Keeps the name between "Drop " and the '#': "Drop evStop#3" becomes "evStop". Without a
        // '#' the rest of the line is kept. The other lines are lost, since `take` has emptied the
        // recorder.
        if (line.rfind("Drop ", 0) == 0) {
            dropped.push_back(line.substr(5, line.find('#') - 5));
        }
    }
    return dropped;
}

Lines EbyControlFixture::takeSent()
{
    // Settles before locking: the taps need the same lock to add their lines, so waiting for them
    // while holding it would block them.
    settle();
    std::lock_guard<std::mutex> guard(m_sentLock);
    return std::exchange(m_sent, {});
}

}  // namespace ebyctltest
