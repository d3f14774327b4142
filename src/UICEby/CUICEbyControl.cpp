/*
 * Takes what the embroidery screens, the hoop, the design, the catalog and the module report and
 * turns most of it into events for the state chart, which is created with this object. The
 * callbacks and gen operations hand their event to queue(), which drops it once the behaviour has
 * ended. Direct methods such as skipStitches() and onStitchingStatus() share the current stitch,
 * the skip count and the pending flag, and refresh the small models that supply widget texts.
 * isReady() has to run before initializeStep(), because it builds those models and the number
 * text; terminate() or the destructor takes them down again.
 */
#include "UICEby/CUICEbyControl.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUICEbyModelHoop.h"
#include "UICEby/UICEbyEvents.h"

#include "UICI/CUIConfirmationToken.h"
#include "UICI/CUIThingContainer.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "CCVI/ConditionItems.h"
#include "FSAI/IEepromDevice.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "OSSI/Assert.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SDDI/CSynchronousStorageDeviceCatalog.h"
#include "oxf/OMProtected.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace UICEby {

namespace {

constexpr const char* kSource = "CUICEbyControl";

// The stop reasons of the embroidery component.
enum EStopReason : std::int32_t {
    // Layer end and design end are handled alike in queueStopReason(); the position of the stop
    // layer selector decides which event follows.
    kStopLayerEnd = 0,
    kStopDesignEnd = 1,
    kStopBeginSecured = 2,
    kStopByUser = 3,
    kStopThreadBreakage = 4,
    kStopNextStitchOutOfHoop = 5,
    kStopAskUser = 6,
};

// The longest result, -2147483648, takes 11 characters and the terminator, so 16 are enough.
std::string decimalText(std::int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
    return text;
}

std::string minutesText(std::int32_t minutes)
{
    // The longest text, "-2147483648 min.", needs 17 characters with its terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%d min.", static_cast<int>(minutes));
    return text;
}

// Takes a reference and passes the pointer through, so that it can wrap a new expression in an
// initialiser. The pointer is used at once and must not be null.
template <typename Model> Model* held(Model* model)
{
    model->retain();
    return model;
}

// Sets the caller's pointer to null after the release. terminate() and the destructor both go
// through the same members, and the second pass then finds nothing to give back.
template <typename Model> void releaseHeld(Model*& model)
{
    if (model != nullptr) {
        model->release();
        model = nullptr;
    }
}

// A widget's value as a whole number; false for a value that is none (NaN).
// Values beyond the 32-bit range are cut to it.
bool wholeNumber(float value, std::int32_t& number)
{
    // Has to come before the cut: clamping leaves NaN as it is, and converting NaN to an integer
    // is undefined.
    if (std::isnan(value)) {
        return false;
    }
    // The limits are doubles because a float cannot hold 2147483647; it would round to 2147483648,
    // which no longer fits the cast. Fractions are dropped towards zero, so 2.9 gives 2 and -2.9
    // gives -2.
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    number = static_cast<std::int32_t>(std::clamp(static_cast<double>(value), kLowest, kHighest));
    return true;
}

// Callers add in 64 bits and cut the result here, so the addition itself cannot overflow:
// 2147483647 + 1 comes back as 2147483647.
std::int32_t clampedSum(std::int64_t sum)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// False when the device is not available or the read fails; the caller must then not rely on the
// value. The lock is taken first and covers both the availability test and the read.
bool CUICEbyControl::readResumeStitchWord(std::int32_t& value)
{
    const FSAI::IEepromDevice::CAcquire lock;
    return FSAI::IEepromDevice::isAvailable() &&
           FSAI::IEepromDevice::getInstance(lock)->readFixedData(kResumeStitchIndexWord, value);
}

CUICEbyControl::CUICEbyControl(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop, CUICEbyEndlessEby* endless,
                               OMThread* thread)
    : OMReactive(thread), m_chart(std::make_unique<CUICEbyControlChart>(*this, getRootState()))
{
    // held() uses its argument at once, so a null design or hoop is skipped below, and the other
    // methods test these members before use.
    VXK_CHECK(design != nullptr, kSource, kAssertNoDesign);
    VXK_CHECK(hoop != nullptr, kSource, kAssertNoHoop);
    VXK_CHECK(endless != nullptr, kSource, kAssertNoEndless);
    if (design != nullptr) {
        m_combinedDesign = held(design);
    }
    if (hoop != nullptr) {
        m_hoopModel = held(hoop);
    }
    // Stored without taking a reference, unlike the design and the hoop, so the destructor has
    // nothing to release for it.
    m_endlessEby = endless;
}

CUICEbyControl::~CUICEbyControl()
{
    // Comes first, so that no event is dispatched to an object whose models are already being
    // released.
    stopDispatching();
    // Deleted without its end step: the reference of the build goes (the
    // behaviour is over, so nothing is queued for it).
    if (m_selfRetained) {
        m_selfRetained = false;
        release();
    }
    // The base class is named on purpose: the override in this class only forgets the stored
    // handle.
    OMReactive::cancelTimeout(m_readyToStartTimeout);
    OMReactive::cancelTimeout(m_savingTimeout);
    // Must run before the hoop and the design are released, since it removes this object from
    // their observer lists through those pointers.
    observe(false);
    if (m_numberText != nullptr && m_numberCB != nullptr) {
        m_numberText->removeTextCB(m_numberCB.get());
    }
    releaseModels();
    releaseHeld(m_drawer);
    releaseHeld(m_hoopModel);
    releaseHeld(m_combinedDesign);
}

// Plain global allocation, matched by the block version of operator delete below.
void* CUICEbyControl::operator new(std::size_t size)
{
    return ::operator new(size);
}

// With a destroying delete, the delete expression does not run the destructor itself. It passes on
// the object still alive, and OMReactive::destroy() takes over from there.
void CUICEbyControl::operator delete(CUICEbyControl* object, std::destroying_delete_t)
{
    OMReactive::destroy(object);
}

void CUICEbyControl::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

void CUICEbyControl::setDrawer(CUICEbyDrawer* drawer)
{
    // The member holds a reference to the drawer, which terminate() or the destructor gives back.
    UIF::replaceHeld(m_drawer, drawer);
}

// Takes over the event: a caller must not touch it afterwards, whatever the result. True means
// that it was accepted for dispatch; onDesignChanged() relies on this to know whether an event is
// on its way.
bool CUICEbyControl::queue(OMEvent* event)
{
    // The message endpoints stay attached until the controller is deleted:
    // a message delivered after its end (the screens were left) has nobody
    // to act on it.
    if (isBehaviorEnded()) {
        // The trace reads the class name from the event, so it has to come before the release.
        TCSI::trace(TCSI::Channel::UICEby, TCSI::kInfo, TCSI::kDefault,
                    std::string(kSource) + ": " + event->getClassName() + " after the end, dropped");
        OMEvent::release(event);
        return false;
    }
    event->setDestination(this);
    if (!gen(event)) {
        assertionFailed(kSource, kAssertRefused);
        return false;
    }
    return true;
}

// The life cycle.

bool CUICEbyControl::isReady()
{
    // The number text marks whether the build has been done. The first call creates everything,
    // later calls only ask the container, and after terminate() has cleared the pointer a further
    // call would build anew.
    if (m_numberText == nullptr) {
        if (!m_selfRetained) {
            // The object holds a reference to itself from the build until terminate(), so it stays
            // alive while the models refer back to it.
            m_selfRetained = true;
            retain();
        }
        m_numberText = new UICUtil::CUIModelText;
        m_numberCB = std::make_unique<CSelectDesignByNumberCB>(*this);
        m_skipModel = held(new CModelSkipStitches(*this));
        m_totalTimeModel = held(new CModelTotalRemainingStitchingTime);
        m_layerTimeModel = held(new CModelLayerRemainingStitchingTime);
        m_totalStitchesModel = held(new CModelTotalRemainingStitches(*this));
        m_layerStitchesModel = held(new CModelLayerRemainingStitches(*this));
        m_tutorialModel = held(new CModelTutorialIsActive(*this));
        m_progressModel = held(new CModelRecalculateStitchesProgress(*this));
        m_addBastingModel = held(new CModelAddBastingStitches(*this));
        m_resequenceModel = held(new CModelResequenceColorLayers(*this));
        // The container ends this text model in its own terminate step, which is why it is not
        // among the models that releaseModels() gives back.
        container().add(m_numberText);
    }
    return container().isReady();
}

void CUICEbyControl::deinitialize(UICI::CUIConfirmationToken* token)
{
    // The event is made from the token before the caller's reference is given back. That reference
    // is used up here whether or not the event was accepted.
    queue(new evUICEbyDeInitialize(token));
    if (token != nullptr) {
        token->release();
    }
}

void CUICEbyControl::initialize(UICI::CUIConfirmationToken* token)
{
    // Treats the token as deinitialize() does: the caller's reference is gone after the call.
    queue(new evUICEbyInitialize(token));
    if (token != nullptr) {
        token->release();
    }
}

bool CUICEbyControl::prepare()
{
    return container().prepare();
}

bool CUICEbyControl::activate()
{
    return container().activate();
}

void CUICEbyControl::terminate()
{
    // Needs the design and hoop pointers to take this object off their lists, so it must precede
    // the releases, which set them to null.
    observe(false);
    releaseHeld(m_combinedDesign);
    releaseHeld(m_hoopModel);
    releaseHeld(m_drawer);
    releaseModels();
    if (m_numberText != nullptr && m_numberCB != nullptr) {
        m_numberText->removeTextCB(m_numberCB.get());
    }
    // Only after its removal from the text model, which would otherwise keep a pointer to a
    // destroyed callback.
    m_numberCB.reset();
    container().terminate();
    // Only the pointer is dropped; the container has dealt with the object in the line above.
    m_numberText = nullptr;
    if (m_selfRetained) {
        // Kept as the last step, because giving up this reference may delete the object. The flag
        // is cleared first, so that the destructor does not release a second time.
        m_selfRetained = false;
        release();
    }
}

bool CUICEbyControl::attachThread(OMThread* thread)
{
    // The behaviour gets its thread before it starts. If the start fails, the container is left
    // without a thread and the caller gets false.
    setThread(thread);
    if (!startBehavior()) {
        return false;
    }
    return container().attachThread(thread);
}

void CUICEbyControl::start()
{
    queue(new evUICEbyStart);
}

void CUICEbyControl::destroySelf()
{
    // Nothing to end before the behaviour ran or once it is over.
    if (m_terminateQueued || !isBehaviorStarted() || isBehaviorEnded()) {
        return;
    }
    // Set before queueing, so that repeated calls produce a single terminate event.
    m_terminateQueued = true;
    queue(new evUICEbyTerminate);
}

void CUICEbyControl::onTerminateEvent()
{
    endBehavior(false);
}

bool CUICEbyControl::cancelTimeout(OMTimeoutHandle timeout)
{
    // An unset member holds OMNoTimeout too, so without this test such a handle would match it and
    // be reported as found.
    if (timeout == OMNoTimeout) {
        return false;
    }
    if (timeout == m_readyToStartTimeout) {
        m_readyToStartTimeout = OMNoTimeout;
        return true;
    }
    if (timeout == m_savingTimeout) {
        m_savingTimeout = OMNoTimeout;
        return true;
    }
    return false;
}

// The value of this model is the screen mode. NaN is ignored, and observers hear only of a real
// change, so writing the same mode again causes no redraw.
void CUICEbyControl::setValue(float value)
{
    std::int32_t mode = kNoMode;
    if (!wholeNumber(value, mode)) {
        return;
    }
    if (mode != m_mode) {
        m_mode = mode;
        // A host follows the screens on the trace channel.
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::UICEby, TCSI::kInfo)) {
            // The level is tested first so that the text is built only when somebody receives it.
            TCSI::trace(TCSI::Channel::UICEby, TCSI::kInfo, TCSI::kDefault,
                        std::string(kSource) + ": mode " + std::to_string(mode));
        }
        notifyObservers();
    }
}

void CUICEbyControl::releaseModels()
{
    // A recalculation still under way must not report to a model that goes.
    if (m_progressModel != nullptr) {
        // Has to happen while the pointer is still set, as the release further down clears it.
        m_progressModel->letGo();
    }
    releaseHeld(m_skipModel);
    releaseHeld(m_totalTimeModel);
    releaseHeld(m_layerTimeModel);
    releaseHeld(m_totalStitchesModel);
    releaseHeld(m_layerStitchesModel);
    releaseHeld(m_tutorialModel);
    releaseHeld(m_progressModel);
    releaseHeld(m_addBastingModel);
    releaseHeld(m_resequenceModel);
}

void CUICEbyControl::observe(bool on)
{
    // Asking twice for the same state does nothing, so each callback is added once and removed
    // once even though several paths switch observing off.
    if (on == m_observing) {
        return;
    }
    m_observing = on;
    if (m_hoopModel != nullptr) {
        if (on) {
            m_hoopModel->addHoopCB(this);
        } else {
            m_hoopModel->removeHoopCB(this);
        }
    }
    if (m_combinedDesign != nullptr) {
        if (on) {
            m_combinedDesign->addDesignObserver(this);
        } else {
            m_combinedDesign->removeDesignObserver(this);
        }
    }
}

void CUICEbyControl::initializeStep(UICI::CUIConfirmationToken* token)
{
    // onMsgPARParameterChanged() acts on this parameter while a design is being edited.
    setListening(kParamMoveHoopWhileEditing, true);
    // Listened to for the stitch-out; a change alone changes nothing here.
    setListening(kParamMinTrimDistance, true);
    observe(true);
    // The number text and its callback exist only after isReady() has built them.
    if (m_numberText != nullptr && m_numberCB != nullptr) {
        m_numberText->addTextCB(m_numberCB.get());
    }
    if (m_tutorialActive) {
        setTutorialActive(false);
    }
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->setNotificationThread(getThread());
    }
    // The container gets the token last, once listening, observing and the notification thread are
    // in place.
    container().initialize(token);
}

void CUICEbyControl::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    // Undoes the observing but keeps the models and their references, so a later initializeStep()
    // can switch it on again.
    observe(false);
    if (m_numberText != nullptr && m_numberCB != nullptr) {
        m_numberText->removeTextCB(m_numberCB.get());
    }
    setTutorialActive(false);
    container().deinitialize(token);
}

void CUICEbyControl::startThings()
{
    container().start();
}

// Event operations.

void CUICEbyControl::genAddBastingStitches(std::int32_t kind)
{
    // Like the other gen operations, this only queues and ignores the result, so a call after the
    // end has no effect. The basting model passes 0 or 1 as the kind.
    queue(new evUICEbyAddBastingStitches(kind));
}

void CUICEbyControl::genAddDesign()
{
    queue(new evUICEbyAddDesign);
}

void CUICEbyControl::genAdjustThreadTension()
{
    queue(new evUICEbyAdjustThreadTension);
}

void CUICEbyControl::genChangeStitchSettings()
{
    queue(new evUICEbyChangeStitchSettings);
}

void CUICEbyControl::genChangeThreadBrand()
{
    queue(new evUICEbyChangeThreadBrand);
}

void CUICEbyControl::genCheckDesignBottomLeft()
{
    queue(new evUICEbyCheckDesignBottomLeft);
}

void CUICEbyControl::genCheckDesignBottomRight()
{
    queue(new evUICEbyCheckDesignBottomRight);
}

void CUICEbyControl::genCheckDesignCenter()
{
    queue(new evUICEbyCheckDesignCenter);
}

void CUICEbyControl::genCheckDesignOutline()
{
    // Stored before the event is queued, so the kind is known when the event is handled.
    // genPositionDesign() writes the same member, and the later call wins.
    m_checkKind = kCheckKindOutline;
    queue(new evUICEbyCheckDesignOutline);
}

void CUICEbyControl::genCheckDesignTopLeft()
{
    queue(new evUICEbyCheckDesignTopLeft);
}

void CUICEbyControl::genCheckDesignTopRight()
{
    queue(new evUICEbyCheckDesignTopRight);
}

void CUICEbyControl::genDeleteDesign()
{
    queue(new evUICEbyDeleteDesign);
}

void CUICEbyControl::genEditDesign()
{
    queue(new evUICEbyEditDesign);
}

void CUICEbyControl::genEndlessEbyFillHoop()
{
    queue(new evUICEbyEndlessEbyFillHoop);
}

void CUICEbyControl::genEscape()
{
    queue(new evUICEbyEscape);
}

void CUICEbyControl::genMoveHoop()
{
    queue(new evUICEbyMoveHoop);
}

void CUICEbyControl::genMoveHoopToThreadingPosition()
{
    queue(new evUICEbyMoveHoopToThreadingPosition);
}

void CUICEbyControl::genNewDesign()
{
    queue(new evUICEbyNewDesign);
}

void CUICEbyControl::genOK()
{
    queue(new evUICEbyOK);
}

void CUICEbyControl::genPositionDesign()
{
    m_checkKind = kCheckKindBoundingBox;
    queue(new evUICEbyPositionDesign);
}

void CUICEbyControl::genRemoveBastingStitches()
{
    queue(new evUICEbyRemoveBastingStitches);
}

void CUICEbyControl::genSaveDesign()
{
    queue(new evUICEbySaveDesign);
}

void CUICEbyControl::genSelectDesignByNumber()
{
    queue(new evUICEbySelectDesignByNumber);
}

void CUICEbyControl::genSelectTestDesign()
{
    queue(new evUICEbySelectTestDesign);
}

void CUICEbyControl::genSkipStitches(std::int32_t count)
{
    // A negative count skips backwards.
    queue(new evUICEbySkipStitches(count));
}

void CUICEbyControl::genStartShaper()
{
    queue(new evUICEbyStartShaper);
}

void CUICEbyControl::genStitchOut()
{
    queue(new evUICEbyStitchOut);
}

void CUICEbyControl::genUndoSkipStitches()
{
    queue(new evUICEbyUndoSkipStitches);
}

void CUICEbyControl::genWait()
{
    queue(new evUICEbyWait);
}

void CUICEbyControl::genInitStitchData()
{
    queue(new evUICEbyInitStitchData);
}

void CUICEbyControl::genMode(std::int32_t mode)
{
    // Takes the new mode through the event queue, whereas setValue() changes it at once.
    queue(new evUICEbyMode(mode));
}

CUICEbyControl::CActionSetMode* CUICEbyControl::createActionSetMode(std::int32_t mode)
{
    // No pointer to the new action is kept here. The action refers back to this object, which
    // therefore has to outlive it.
    return new CActionSetMode(*this, mode);
}

CUICEbyControl::CActionSetPendingMode* CUICEbyControl::createActionSetPendingMode(std::int32_t mode)
{
    return new CActionSetPendingMode(*this, mode);
}

// Further operations.

void CUICEbyControl::resumeStitchOut()
{
    // Any recalculation is finished before the stitch-out is prepared, and the preparation is done
    // only while that region is active.
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->finishRecalculation();
    }
    if (isActive(ERegion::stitchOut)) {
        prepareStitchOut();
    }
}

void CUICEbyControl::writeSnapshotPosition()
{
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->writeSnapshotPosition();
    }
}

// More than a query: it sets the resume index afresh from the EEPROM word and tries to restore the
// snapshot. True needs both a word of zero or more and a successful restore.
bool CUICEbyControl::hasResumeStitchIndex()
{
    m_resumeStitchIndex = kNoResume;
    std::int32_t word = kNoResume;
    if (!readResumeStitchWord(word) || word < 0) {
        return false;
    }
    // Already in place while the snapshot is restored, and taken back below if that fails. A
    // stored 1200 without a usable snapshot thus leaves no resume index in memory, while the
    // EEPROM word stays as it was.
    m_resumeStitchIndex = word;
    if (m_combinedDesign != nullptr && m_combinedDesign->restoreSnapshot() >= 0) {
        return true;
    }
    m_resumeStitchIndex = kNoResume;
    return false;
}

void CUICEbyControl::clearResumeStitchIndex()
{
    // Without an index in memory the EEPROM is not touched at all.
    if (m_resumeStitchIndex < 0) {
        return;
    }
    // Cleared in memory first, so the index is gone even when the device is not available.
    m_resumeStitchIndex = kNoResume;
    const FSAI::IEepromDevice::CAcquire lock;
    if (!FSAI::IEepromDevice::isAvailable()) {
        return;
    }
    FSAI::IEepromDevice* const device = FSAI::IEepromDevice::getInstance(lock);
    std::int32_t word = kNoResume;
    // Written only when the word still holds an index, which spares the EEPROM needless writes.
    if (device->readFixedData(kResumeStitchIndexWord, word) && word >= 0) {
        device->writeFixedData(kResumeStitchIndexWord, kNoResume);
    }
}

void CUICEbyControl::setLayerRemainingMinutes(std::int32_t minutes)
{
    // The text is renewed only when the number changes. Zero is a valid value here and is shown as
    // less than a minute.
    if (minutes == m_layerRemainingMinutes) {
        return;
    }
    m_layerRemainingMinutes = minutes;
    if (m_layerTimeModel != nullptr) {
        m_layerTimeModel->showMinutes(minutes);
    }
}

void CUICEbyControl::setTotalRemainingMinutes(std::int32_t minutes)
{
    if (minutes == m_totalRemainingMinutes) {
        return;
    }
    m_totalRemainingMinutes = minutes;
    if (m_totalTimeModel != nullptr) {
        m_totalTimeModel->showMinutes(minutes);
    }
}

// Stores and shows the count without touching the pending flag; setSkipCount() is the one that
// also ends a pending skip.
void CUICEbyControl::showSkipCount(std::int32_t count)
{
    m_skipCount = count;
    if (m_skipModel != nullptr) {
        m_skipModel->refreshText();
    }
}

void CUICEbyControl::setSkipCount(std::int32_t count)
{
    // Ends a pending skip even when the count stays the same.
    m_skipPending = false;
    if (count != m_skipCount) {
        showSkipCount(count);
    }
}

void CUICEbyControl::skipStitches(std::int32_t count)
{
    // One skip at a time: until a status message reports the new stitch, further requests are
    // ignored, because the distance is worked out from that answer.
    if (m_skipPending || count == 0 || m_combinedDesign == nullptr) {
        return;
    }
    // The start is kept at the first stitch or later: at stitch 10 a skip of -25 gives -15 and
    // becomes 0. The sign of the count sets the direction of the search.
    const std::int32_t start = std::max(clampedSum(static_cast<std::int64_t>(m_currentStitchIndex) + count), 0);
    const std::int32_t target = m_combinedDesign->findStitchInHoop(start, count >= 0);
    // No stitch lies within the hoop that way. Nothing is sent, and the flag stays clear so that
    // the next skip is accepted.
    if (target < 0) {
        return;
    }
    // The skip count is left alone here. onStitchingStatus() adds the distance really covered,
    // which can differ from the request when stitches outside the hoop were passed over.
    m_skipPending = true;
    const CUICEbyCombinedDesign::SPosition position = m_combinedDesign->getStitchPosition(target);
    sendMsgEBYMoveHoopToPositionAndSetStitchIndex(position.x, position.y, target);
}

void CUICEbyControl::undoSkipStitches()
{
    if (m_skipPending || m_skipCount == 0 || m_combinedDesign == nullptr) {
        return;
    }
    // Copied first, because setSkipCount(0) overwrites the member.
    const std::int32_t skipped = m_skipCount;
    setSkipCount(0);
    // Goes back from the present stitch, not from where the skip began: after a skip of 50 and
    // stitching on to 170, the search starts at 120.
    const std::int32_t target =
        m_combinedDesign->findStitchInHoop(clampedSum(static_cast<std::int64_t>(m_currentStitchIndex) - skipped), true);
    // The pending flag stays clear for this move, so the status that follows sets the new index
    // without counting as a skip.
    if (target >= 0) {
        const CUICEbyCombinedDesign::SPosition position = m_combinedDesign->getStitchPosition(target);
        sendMsgEBYMoveHoopToPositionAndSetStitchIndex(position.x, position.y, target);
    }
}

void CUICEbyControl::addBastingStitches(std::int32_t kind)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    // No basting is inserted in the setup run mode. removeBastingStitches() has no such condition.
    if (runMode == kRunModeSetup || m_combinedDesign == nullptr) {
        return;
    }
    // Inserting stitches renumbers the sequence, so position and times start from zero before the
    // design is changed.
    if (m_currentStitchIndex != 0) {
        m_currentStitchIndex = 0;
        refreshStitchTexts();
    }
    setTotalRemainingMinutes(0);
    setLayerRemainingMinutes(0);
    m_combinedDesign->insertBastingStitches(kind);
    restartAfterBasting();
}

void CUICEbyControl::removeBastingStitches()
{
    if (m_combinedDesign == nullptr) {
        return;
    }
    if (m_currentStitchIndex != 0) {
        m_currentStitchIndex = 0;
        refreshStitchTexts();
    }
    setTotalRemainingMinutes(0);
    setLayerRemainingMinutes(0);
    m_combinedDesign->removeBastingStitches();
    restartAfterBasting();
}

// Common end of adding and removing basting stitches. It uses the design without a test, so
// callers must have checked it for null.
void CUICEbyControl::restartAfterBasting()
{
    m_combinedDesign->selectDesign(-1);
    m_combinedDesign->setCurrentStitch(0);
    m_combinedDesign->setStopLayerMode(true);
    // A stored index counts stitches of the sequence before the change and would now point to a
    // different stitch.
    clearResumeStitchIndex();
    // Otherwise the next status would be taken for the answer to a skip made in the old sequence.
    m_skipPending = false;
    if (m_skipCount != 0) {
        showSkipCount(0);
    }
    // The texts are renewed only if the data was really sent.
    if (m_combinedDesign->sendStitchData(0)) {
        refreshStitchTexts();
    }
}

void CUICEbyControl::refreshStitchTexts()
{
    if (m_totalStitchesModel != nullptr) {
        m_totalStitchesModel->refresh();
    }
    if (m_layerStitchesModel != nullptr) {
        m_layerStitchesModel->refresh();
    }
}

void CUICEbyControl::onStitchingStatus(const evUICEbyStitchingStatus& status)
{
    // An index beyond the 32-bit range (a host's message) is cut to it.
    const std::int32_t stitch = clampedSum(status.getStitchIndex());
    // The first status after a skip completes it. With a count of 5, a current stitch of 100 and a
    // reported 130, the count becomes 35. This must happen before the current index is overwritten
    // below, or the distance would be zero.
    if (m_skipPending) {
        m_skipPending = false;
        if (stitch != m_currentStitchIndex) {
            showSkipCount(clampedSum(static_cast<std::int64_t>(m_skipCount) + stitch - m_currentStitchIndex));
        }
    }
    if (stitch != m_currentStitchIndex) {
        m_currentStitchIndex = stitch;
        refreshStitchTexts();
    }
    if (m_combinedDesign != nullptr) {
        // The design is told on each status, even when the index is unchanged, so both stay on the
        // same stitch.
        m_combinedDesign->setCurrentStitch(m_currentStitchIndex);
    }
    setTotalRemainingMinutes(status.getTotalTime());
    setLayerRemainingMinutes(status.getLayerTime());
}

void CUICEbyControl::setTutorialActive(bool active)
{
    if (active == m_tutorialActive) {
        return;
    }
    // Set before the observers are told, so that they read the new state.
    m_tutorialActive = active;
    if (m_tutorialModel != nullptr) {
        m_tutorialModel->notifyObservers();
    }
}

// Message endpoints.

void CUICEbyControl::onMsgEBYStitchingStarted(const EBYI::CMsgEBYStitchingStarted& /*message*/)
{
    queue(new evUICEbyStitchingStarted);
}

void CUICEbyControl::onMsgEBYStitchingStatus(const EBYI::CMsgEBYStitchingStatus& message)
{
    // The four values are read from the message here, in the order stitch, layer, layer time,
    // total time; the last two must not be swapped.
    queue(new evUICEbyStitchingStatus(message.getStitchIndex(), message.getLayerIndex(), message.getLayerTime(),
                                      message.getTotalTime()));
}

void CUICEbyControl::onMsgEBYStitchingStopped(const EBYI::CMsgEBYStitchingStopped& message)
{
    queueStopReason(message.getStopReason());
}

void CUICEbyControl::queueStopReason(std::int32_t reason)
{
    switch (reason) {
    case kStopLayerEnd:
    case kStopDesignEnd: {
        UIF::CUIFValueModel* const selector =
            m_combinedDesign != nullptr ? m_combinedDesign->getModelStopLayerSelector() : nullptr;
        // Below its maximum the selector still has layers to come: 2 of 4 means the layer is
        // finished, 4 of 4 the design. Without a design or selector the design counts as finished.
        if (selector != nullptr && selector->value() != selector->maximum()) {
            queue(new evUICEbyStitchingStoppedLayerFinished);
        } else {
            queue(new evUICEbyStitchingStoppedDesignFinished);
        }
        return;
    }
    case kStopBeginSecured:
        queue(new evUICEbyStitchingStoppedBeginSecured);
        return;
    case kStopByUser:
        queue(new evUICEbyStitchingStoppedByUser);
        return;
    case kStopThreadBreakage:
        queue(new evUICEbyThreadBreakage);
        return;
    case kStopNextStitchOutOfHoop:
        // Looks from the stitch after the current one, so at 499 the search starts at 500. If no
        // later stitch lies within the hoop, nothing is left to sew there and the design counts as
        // finished.
        if (m_combinedDesign == nullptr ||
            m_combinedDesign->findStitchInHoop(
                clampedSum(static_cast<std::int64_t>(m_combinedDesign->getCurrentStitch()) + 1), true) < 0) {
            queue(new evUICEbyStitchingStoppedDesignFinished);
        } else {
            queue(new evUICEbyStitchingStoppedNextStitchOutOfHoop);
        }
        return;
    case kStopAskUser: {
        std::int32_t answer = UICUtil::IUIWinMsgBox::kNotConfirmed;
        {
            // The system mode is locked only while the box is open; the inner braces end the lock
            // before the hoop is moved.
            const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
            answer = UICUtil::IUIWinMsgBox::show(kAskBoxKind, kAskHelpPage, PARI::CParameterRef(), nullptr, nullptr);
        }
        // A confirmed box parks the hoop and continues like a stop by the user. Any other answer
        // is handled as a thread breakage.
        if (answer == UICUtil::IUIWinMsgBox::kConfirmed) {
            sendMsgEBYMoveHoopToDefinedPosition(kParkPosition);
            queue(new evUICEbyStitchingStoppedByUser);
        } else {
            queue(new evUICEbyThreadBreakage);
        }
        return;
    }
    default:
        // A reason the screens do not know (from a host or a newer module): nothing to show.
        return;
    }
}

void CUICEbyControl::onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message)
{
    if (message.getItemId() == CCVI::kAttachEmbroideryModule) {
        queue(new evUICEbyModuleAttachmentChanged);
    }
}

void CUICEbyControl::onMsgEBYLoadStitchData(const EBYI::CMsgEBYLoadStitchData& message)
{
    // Raises the same event as onReaderReceived(), so a design sent by message and one chosen in
    // the catalog take the same path.
    queue(new evUICEbyLoadDesign(message.getReader(), PCC::CCatalogNodeRef(message.getEntry().get())));
}

void CUICEbyControl::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    // Checked on arrival rather than through the queue: the box appears only while design
    // positions are being checked, and not for hoop type 0.
    if (!isActive(ERegion::checkDesignPositions)) {
        return;
    }
    if (message.getMovingStatus() == kMovingNotAllowed && message.getHoopType() != 0) {
        sendMsgUICMessageBoxShow(kHoopBoxKind, kHoopHelpPage);
    }
}

void CUICEbyControl::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    // The order matters: the reference is tested before it is used, and the value is known to be
    // set before it is read below.
    if (parameter.isNull() || parameter->getId() != kParamMoveHoopWhileEditing ||
        !PARI::isParameterValueSet(parameter) || !isActive(ERegion::editDesign)) {
        return;
    }
    // A value that is no flag (a host's broadcast of another type) moves nothing.
    const PARI::CVariant* const value = parameter->getValue();
    if (!value->isBool() && !value->isNumeric()) {
        return;
    }
    // Switching the parameter on brings the hoop to the current stitch at once; switching it off
    // sends it to position 3.
    if (value->getBool()) {
        moveHoopToCurrentStitch();
    } else if (m_hoopModel != nullptr) {
        m_hoopModel->moveHoopToPosition3();
    }
}

// Catalog callback.

void CUICEbyControl::visitEntry(const CEntryRef& entry)
{
    // The event wants a node reference to a non-const entry, hence the cast.
    queue(new evUICEbySelectCatalogEntry(PCC::CCatalogNodeRef(const_cast<PCC::CCatalogEntry*>(entry.get()))));
}

void CUICEbyControl::visitFolder(const CFolderRef& folder)
{
    // Folders are opened directly in the browser, without an event; if there is no browser, the
    // visit has no effect.
    if (UICUtil::CUIStorageDeviceCatalog* const catalog = getBrowser()) {
        catalog->openFolder(PCC::CCatalogNodeRef(const_cast<PCC::CCatalogFolder*>(folder.get())));
    }
}

void CUICEbyControl::onCatalogError()
{
    queue(new evUICEbyError);
}

void CUICEbyControl::onReaderReceived(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node)
{
    queue(new evUICEbyLoadDesign(reader, node));
}

void CUICEbyControl::onWriterReceived(const SDDI::CDeviceCatalogWriterRef& writer, const PCC::CCatalogNodeRef& node)
{
    queue(new evUICEbyWriteDesign(writer, node));
}

void CUICEbyControl::onUniqueEntryName(const std::string& name)
{
    queue(new evUICEbyUniqueEntryName(name));
}

// Hoop callback.

void CUICEbyControl::onHoopAttached()
{
    queue(new evUICEbyHoopAttached);
}

void CUICEbyControl::onHoopDataChanged()
{
    queue(new evUICEbyHoopDataChanged);
}

void CUICEbyControl::onHoopMovingNotAllowed()
{
    queue(new evUICEbyHoopMovingNotAllowed);
}

void CUICEbyControl::onNoHoopAttached()
{
    queue(new evUICEbyNoHoopAttached);
}

void CUICEbyControl::onHoopPosChanged()
{
    queue(new evUICEbyHoopPosChanged);
}

void CUICEbyControl::onSelectedHoopChanged()
{
    // Passed straight to the design, not queued like the other hoop callbacks.
    if (m_combinedDesign != nullptr) {
        m_combinedDesign->hoopChanged();
    }
}

// Design callback.

void CUICEbyControl::onDesignChanged(bool full, std::int32_t /*reason*/)
{
    // Stands before the pending test on purpose: a full change makes the stored resume index
    // meaningless even when an event is already waiting.
    if (full && isActive(ERegion::editDesign)) {
        clearResumeStitchIndex();
    }
    // Several changes in a row are covered by one event. Whoever handles it has to clear the flag,
    // or later changes would go unnoticed.
    if (m_designChangedPending) {
        return;
    }
    // Takes the result of queue(), so a refused event does not block the next change.
    m_designChangedPending = queue(new evUICEbyDesignChanged);
}

void CUICEbyControl::onCurrentStitchMoved(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t count)
{
    queue(new evUICEbyNearestStitchSelected(oldIndex, newIndex, count));
}

void CUICEbyControl::onStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer)
{
    // Outside the ready-to-stitch region, or while the layer is following the module, a change is
    // not treated as a selection and raises no event.
    if (isActive(ERegion::readyToStitch) && !m_stopLayerFollowsModule) {
        queue(new evUICEbyStopLayerSelected(oldLayer, newLayer));
    }
}

// The models.

CUICEbyControl::CModelSkipStitches::CModelSkipStitches(CUICEbyControl& owner)
    : m_owner(owner), m_text(held(new CControlText))
{
    // Reads the owner's skip count, so the model must be built after the owner's members have
    // their values, as isReady() does.
    refreshText();
}

CUICEbyControl::CModelSkipStitches::~CModelSkipStitches()
{
    m_text->release();
}

void CUICEbyControl::CModelSkipStitches::setValue(float value)
{
    std::int32_t count = 0;
    if (wholeNumber(value, count)) {
        // Only asks for the skip. The text changes later, when the status reports the stitch
        // reached.
        m_owner.genSkipStitches(count);
    }
}

void CUICEbyControl::CModelSkipStitches::refreshText()
{
    // The text is set before the observers are told, so a redraw picks up the new one.
    m_text->set(decimalText(m_owner.getSkipCount()));
    notifyObservers();
}

CRemainingTimeModel::CRemainingTimeModel() : m_text(held(new CControlText))
{
    m_text->set(CUICEbyControl::kUnderOneMinute);
}

CRemainingTimeModel::~CRemainingTimeModel()
{
    m_text->release();
}

void CRemainingTimeModel::showMinutes(std::int32_t minutes)
{
    // Zero and negative minutes give the fixed text for less than a minute; 12 gives "12 min.".
    m_text->set(minutes > 0 ? minutesText(minutes) : CUICEbyControl::kUnderOneMinute);
    notifyObservers();
}

CRemainingStitchesModel::CRemainingStitchesModel() : m_text(held(new CControlText))
{
}

CRemainingStitchesModel::~CRemainingStitchesModel()
{
    m_text->release();
}

void CRemainingStitchesModel::showCounts(std::int32_t reached, std::int32_t count)
{
    // Two numbers of up to 11 characters, the separator and the terminator need 26.
    char text[40];
    std::snprintf(text, sizeof text, "%d / %d", static_cast<int>(reached), static_cast<int>(count));
    m_text->set(text);
    notifyObservers();
}

namespace {

// The stop layer holding the current stitch when it is a rhinestone layer
// (its stitches are counted as real stitches); -1 otherwise.
std::int32_t rhinestoneLayerOf(CUICEbyCombinedDesign& design, std::int32_t stitch)
{
    const std::int32_t layer = design.getStopLayerOfStitch(stitch);
    // The index is tested first, so a stitch outside the layers never leads to a layer lookup.
    if (layer < 0 ||
        !CUICEbyCombinedDesign::isRhinestoneType(CUICEbyCombinedDesign::getStopLayerType(design.getStopLayer(layer)))) {
        return -1;
    }
    return layer;
}

// The stitches of the layers before `layer`.
std::int32_t stitchesBefore(CUICEbyCombinedDesign& design, std::int32_t layer)
{
    // Added up in 64 bits and cut at the end. With layers of 100 and 250 stitches, layer 2 starts
    // after 350.
    std::int64_t before = 0;
    for (std::int32_t index = 0; index < layer; ++index) {
        before += design.getStopLayerStitchCount(index);
    }
    return clampedSum(before);
}

}  // namespace

float CUICEbyControl::CModelTotalRemainingStitches::maximum()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    return design != nullptr ? static_cast<float>(design->getStitchCount()) : 0.0f;
}

void CUICEbyControl::CModelTotalRemainingStitches::refresh()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    const std::int32_t stitch = m_owner.getCurrentStitchIndex();
    // The count passes through a float here, which holds whole numbers exactly up to 16777216.
    const auto count = static_cast<std::int32_t>(maximum());
    // In a rhinestone layer both numbers are counted as real stitches over the whole design, so
    // they stay comparable.
    if (design != nullptr && rhinestoneLayerOf(*design, stitch) >= 0) {
        showCounts(design->countRealStitches(0, stitch), design->countRealStitches(0, count));
        return;
    }
    // Indices start at zero while the display starts at one: stitch 0 of 500 reads "1 / 500".
    showCounts(clampedSum(static_cast<std::int64_t>(stitch) + 1), count);
}

float CUICEbyControl::CModelLayerRemainingStitches::value()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    const std::int32_t stitch = m_owner.getCurrentStitchIndex();
    const std::int32_t layer = design != nullptr ? design->getStopLayerOfStitch(stitch) : -1;
    // Without a layer the position in the whole design is used, and maximum() then falls back to
    // the full stitch count to match.
    if (layer < 0) {
        return static_cast<float>(stitch);
    }
    // Zero-based position within the layer: stitch 130 in a layer that begins at 100 gives 30.
    return static_cast<float>(static_cast<std::int64_t>(stitch) - design->getFirstStitchOfStopLayer(layer));
}

float CUICEbyControl::CModelLayerRemainingStitches::maximum()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    if (design == nullptr) {
        return 0.0f;
    }
    const std::int32_t layer = design->getStopLayerOfStitch(m_owner.getCurrentStitchIndex());
    return static_cast<float>(layer >= 0 ? design->getStopLayerStitchCount(layer) : design->getStitchCount());
}

void CUICEbyControl::CModelLayerRemainingStitches::refresh()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    const std::int32_t stitch = m_owner.getCurrentStitchIndex();
    const std::int32_t layer = design != nullptr ? design->getStopLayerOfStitch(stitch) : -1;
    if (layer < 0) {
        showCounts(clampedSum(static_cast<std::int64_t>(stitch) + 1), static_cast<std::int32_t>(maximum()));
        return;
    }
    const std::int32_t count = design->getStopLayerStitchCount(layer);
    const std::int32_t start = stitchesBefore(*design, layer);
    if (rhinestoneLayerOf(*design, stitch) >= 0) {
        const std::int32_t first = design->getFirstStitchOfStopLayer(layer);
        // Index of the layer's last stitch: 100 stitches before it and 250 in it give 349.
        const std::int32_t last = clampedSum(static_cast<std::int64_t>(start) + count - 1);
        showCounts(design->countRealStitches(first, stitch), design->countRealStitches(first, last));
        return;
    }
    // The same example in the normal case: stitch 130 with 100 stitches before the layer shows "31
    // / 250".
    showCounts(clampedSum(static_cast<std::int64_t>(stitch) - start + 1), count);
}

void CUICEbyControl::CModelLayerRemainingStitches::setAuxiliaryState(UIF::CUIFWidget* widget)
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    if (widget == nullptr || design == nullptr) {
        return;
    }
    // The layer lookup may get a negative index when the stitch belongs to no layer; the null test
    // below covers the result.
    UEPI::IStopLayer* const layer = design->getStopLayer(design->getStopLayerOfStitch(m_owner.getCurrentStitchIndex()));
    UIF::CUIFVisualAspect* const pressed = widget->visualAspect(2);
    UIF::CUIFVisualAspect* const normal = widget->visualAspect(0);
    if (layer == nullptr || pressed == nullptr || normal == nullptr) {
        return;
    }
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    CUICEbyCombinedDesign::getStopLayerColour(layer).getRgb(red, green, blue);
    bool coloured = false;
    for (UIF::CUIFVisualAspect* const aspect : {pressed, normal}) {
        // Only aspects that already use a fill colour are repainted. If neither does, the text
        // colour is left alone too.
        if (aspect->fillColor().isUsed()) {
            aspect->fillColor().setRgb(red, green, blue);
            coloured = true;
        }
    }
    if (!coloured) {
        return;
    }
    // The three bytes are added as int, so 200 + 200 + 200 gives 600 and does not wrap. Dark
    // threads get white text, the others black.
    const bool dark = red + green + blue <= kDarkThreadSum;
    const UIF::CUIFColor textColour = dark ? UIF::CUIFColor(255, 255, 255, 0) : UIF::CUIFColor(0, 0, 0, 0);
    for (UIF::CUIFVisualAspect* const aspect : {pressed, normal}) {
        if (UIF::CUIFTextDescriptor* const text = aspect->findPrimaryText()) {
            // Sets the text again with its own provider, placement and font, so that only the
            // colour changes.
            text->set(text->textProvider(), text->placement(), textColour, text->font());
        }
    }
}

CUICEbyControl::CModelAddBastingStitches::CModelAddBastingStitches(CUICEbyControl& owner) : m_owner(owner)
{
    setListening(kParamInsertBasting, true);
}

void CUICEbyControl::CModelAddBastingStitches::setValue(float value)
{
    std::int32_t basting = 0;
    if (!wholeNumber(value, basting)) {
        return;
    }
    // Only the parameter is changed and saved here. The basting itself follows when the change is
    // reported back, so a change made elsewhere has the same effect.
    sendMsgPARChangeParameter(kParamInsertBasting, basting);
    sendMsgPARSaveParameterSettings();
}

void CUICEbyControl::CModelAddBastingStitches::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    if (parameter.isNull() || parameter->getId() != kParamInsertBasting) {
        return;
    }
    // The setting is one higher than the kind: 1 asks for kind 0 and 2 for kind 1. Every other
    // value removes the basting.
    switch (m_owner.getBastingValue()) {
    case 1:
        m_owner.genAddBastingStitches(0);
        break;
    case 2:
        m_owner.genAddBastingStitches(1);
        break;
    default:
        m_owner.genRemoveBastingStitches();
        break;
    }
    notifyObservers();
}

float CUICEbyControl::CModelResequenceColorLayers::value()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    return design != nullptr && design->isResequenceOnTop() ? 1.0f : 0.0f;
}

bool CUICEbyControl::CModelResequenceColorLayers::isEnabled()
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    return design != nullptr && design->isResequencePossible();
}

void CUICEbyControl::CModelResequenceColorLayers::setValue(float value)
{
    CUICEbyCombinedDesign* const design = m_owner.getCombinedDesign();
    // NaN has to be caught here, since it compares as not greater than zero and would otherwise
    // undo the resequencing.
    if (design == nullptr || std::isnan(value)) {
        return;
    }
    if (value > 0.0f) {
        design->resequenceColourLayers(true);
    } else {
        design->undoResequence();
    }
    // The data is sent again only during the stitch-out, and the texts are renewed only if that
    // succeeds.
    if (m_owner.isActive(ERegion::stitchOut) && design->sendStitchData(0)) {
        m_owner.refreshStitchTexts();
    }
    refresh();
}

void CUICEbyControl::CModelTutorialIsActive::setValue(float value)
{
    // A positive value toggles, so pressing again while the tutorial is active ends it. Zero,
    // negative values and NaN switch it off.
    m_owner.setTutorialActive(value > 0.0f ? !m_owner.isTutorialActive() : false);
}

void CUICEbyControl::CActionSetMode::execute(UIF::CUIFWidget* /*widget*/)
{
    m_owner.genMode(m_mode);
}

void CUICEbyControl::CActionSetPendingMode::execute(UIF::CUIFWidget* /*widget*/)
{
    // Sets the pending mode directly, whereas CActionSetMode goes through an event.
    m_owner.setPendingMode(m_mode);
}

void CUICEbyControl::CSelectDesignByNumberCB::onTextNotification4(float value)
{
    std::int32_t number = 0;
    if (wholeNumber(value, number)) {
        // Differs from the other text notification only in the flag, which is false here and true
        // there. NaN selects nothing in either case.
        m_owner.selectDesignByNumber(number, false);
    }
}

void CUICEbyControl::CSelectDesignByNumberCB::onTextNotification5(float value)
{
    std::int32_t number = 0;
    if (wholeNumber(value, number)) {
        m_owner.selectDesignByNumber(number, true);
    }
}

}  // namespace UICEby
