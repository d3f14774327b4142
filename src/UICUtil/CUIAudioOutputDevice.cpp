/*
 * Turns key presses, parameter requests and fabric warnings into requests to play a numbered
 * sound, which leave through send. Static entry points such as playSound and playKeyFeedback reach
 * the registered device through g_instance and read the user's choices from its parameter set. Key
 * presses arrive by two routes: a click listener on the widgets and a feedback object given to the
 * key code handler. isReady makes these helpers, and must do so before attachThread and
 * initializeStep use them; deinitializeStep disconnects them and terminateThings drops them.
 */
#include "UICUtil/CUIAudioOutputDevice.h"

#include "UICUtil/UICUtilEvents.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "TCSI/COutsideDoor.h"
#include "UICI/CUIConfirmationToken.h"
#include "UIF/CUIFWidget.h"
#include "VFM/CKeyCodeHandler.h"

#include <array>
#include <string>

namespace UICUtil {

namespace {

constexpr const char* kCUIAudioOutputDeviceSource = "CUIAudioOutputDevice";
constexpr std::int32_t kLineKeyStrokeNoPlayer = 72;
constexpr std::int32_t kLinePlaySoundNoPlayer = 108;
constexpr std::int32_t kLineFeedbackNoPlayer = 131;
constexpr std::int32_t kLineSecondInstance = 160;
constexpr std::int32_t kLineNotTheInstance = 171;

// The beep-type parameter of each feedback kind.
constexpr std::array<std::int32_t, CUIAudioOutputDevice::kFeedbackKinds> kFeedbackParameters = {
    86, 85, 94, 110, 88, 93, 96, 87, 95, CUIAudioOutputDevice::kFabricTooFastBeepTypeId};

// Set by the constructor and cleared by the destructor of the same device; playSound and
// playKeyFeedback do nothing while it is null.
CUIAudioOutputDevice* g_instance = nullptr;

}  // namespace

CUIAudioOutputDevice::CUIAudioOutputDevice(OMThread* thread)
    : IUIReactiveAndMsgHandler(thread, "CUIAudioOutputDevice"),
      m_idle(*this, m_started),
      m_playTestSound(*this, m_started),
      m_set(std::make_unique<PARI::CPublicParamSetPacker>(kSetName))
{
    m_started.setDefault(m_idle);
    // A further device fails this check and leaves the pointer on the first one.
    if (VXK_CHECK(g_instance == nullptr, kCUIAudioOutputDeviceSource, kLineSecondInstance)) {
        g_instance = this;
    }
    m_set->setEnabled(true);
    m_set->addCallback(this);
}

CUIAudioOutputDevice::~CUIAudioOutputDevice()
{
    // Dispatching stops first, so that no event is handled while the members below are taken
    // apart.
    stopDispatching();
    if (m_clickListening && m_keyStroke != nullptr) {
        UIF::CUIFWidget::removeClickListener(m_keyStroke);
    }
    // The handler was given a plain pointer to m_feedback, so it must let go of it before that
    // object is destroyed.
    if (m_handler != nullptr) {
        m_handler->clearAudioFeedback();
    }
    UIF::replaceHeld(m_keyStroke, static_cast<CKeyStrokeAction*>(nullptr));
    m_handler.reset();
    m_feedback.reset();
    m_set->removeCallback(this);
    m_set.reset();
    if (VXK_CHECK(g_instance == this, kCUIAudioOutputDeviceSource, kLineNotTheInstance)) {
        g_instance = nullptr;
    }
}

CUIAudioOutputDevice* CUIAudioOutputDevice::instance()
{
    return g_instance;
}

UICI::IUIAction* CUIAudioOutputDevice::createActionPlaySound(std::int32_t sound)
{
    // The caller gets null while no device exists and has to allow for that.
    return g_instance != nullptr ? new CActionPlaySound(sound, g_instance) : nullptr;
}

void CUIAudioOutputDevice::playSound(std::int32_t sound)
{
    if (g_instance == nullptr || sound < kFirstSound || sound > kLastSound) {
        return;
    }
    // One sound skips the output switch, the two test sounds become events for the device, and the
    // rest are sent only while audio output is on.
    switch (sound) {
    case kAlwaysSound:
        g_instance->send(sound);
        break;
    case kTestSoundOn:
        g_instance->queueTestSound(true);
        break;
    case kTestSoundOff:
        g_instance->queueTestSound(false);
        break;
    default:
        if (isAudioOutputOn()) {
            g_instance->send(sound);
        }
        break;
    }
}

void CUIAudioOutputDevice::playKeyFeedback(std::int32_t kind)
{
    if (g_instance == nullptr || !isAudioOutputOn() || kind < 0 || kind >= kFeedbackKinds) {
        return;
    }
    std::int32_t number = 0;
    // The kind selects a parameter, and that parameter's value is the sound to play: kind 1 reads
    // parameter 85, kind 2 reads parameter 94. The fabric kind differs, as its value only decides
    // whether the warning sounds.
    if (!g_instance->readNumber(feedbackParameterId(kind), number)) {
        return;
    }
    if (kind == kFabricTooFastKind) {
        g_instance->warnFabricTooFast(number);
    } else {
        playSound(number);
    }
}

// Sound counts as on unless a boolean parameter says otherwise: without a device, a set, the
// parameter or a boolean value the answer is true.
bool CUIAudioOutputDevice::isAudioOutputOn()
{
    if (g_instance == nullptr || g_instance->m_set == nullptr) {
        return true;
    }
    const PARI::CParameterRef parameter = g_instance->m_set->getParameter(kAudioOutputIsOnId);
    if (!parameter) {
        return true;
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value == nullptr || !value->isBool()) {
        return true;
    }
    return value->getBool();
}

std::int32_t CUIAudioOutputDevice::feedbackParameterId(std::int32_t kind)
{
    // 0 stands for no parameter and keeps the table from being indexed out of range.
    if (kind < 0 || kind >= kFeedbackKinds) {
        return 0;
    }
    return kFeedbackParameters[static_cast<std::size_t>(kind)];
}

bool CUIAudioOutputDevice::isReady()
{
    // Each helper is made only if it is missing, so repeated polls keep the existing objects.
    if (m_keyStroke == nullptr) {
        UIF::replaceHeld(m_keyStroke, new CKeyStrokeAction(this));
    }
    if (m_handler == nullptr) {
        m_handler = std::make_unique<VFM::CKeyCodeHandler>(getThread());
    }
    if (m_feedback == nullptr) {
        m_feedback = std::make_unique<CVFMAudioFeedBack>(this);
    }
    return m_keyStroke != nullptr && m_handler != nullptr && m_feedback != nullptr;
}

bool CUIAudioOutputDevice::prepare()
{
    // Without stored settings the defaults apply; the machine goes on.
    if (!m_set->loadAndPublish()) {
        TCSI::trace(TCSI::Channel::UICUtil, TCSI::kError, TCSI::kDefault,
                    std::string("CUIAudioOutputDevice: the set ") + kSetName + " was not loaded");
    }
    return IUIReactiveAndMsgHandler::prepare();
}

bool CUIAudioOutputDevice::attachThread(OMThread* thread)
{
    if (!IUIReactiveAndMsgHandler::attachThread(thread)) {
        return false;
    }
    // The handler comes from isReady; attaching a thread before that fails here.
    if (m_handler == nullptr) {
        return false;
    }
    m_handler->bindToThread(thread);
    return m_handler->startBehavior();
}

void CUIAudioOutputDevice::initializeStep(UICI::CUIConfirmationToken* token)
{
    // The flag keeps a repeated call from adding the listener twice, and tells the later steps
    // whether there is one to remove.
    if (m_keyStroke != nullptr && !m_clickListening) {
        UIF::CUIFWidget::addClickListener(m_keyStroke);
        m_clickListening = true;
    }
    if (m_handler != nullptr && m_feedback != nullptr) {
        m_handler->setAudioFeedback(m_feedback.get());
    }
    // Nothing here waits for an answer, so the token is given back at once, even if a helper was
    // missing.
    if (token != nullptr) {
        token->release();
    }
}

// Undoes initializeStep but keeps the helpers, so the device can be connected again later.
void CUIAudioOutputDevice::deinitializeStep(UICI::CUIConfirmationToken* token)
{
    if (m_clickListening && m_keyStroke != nullptr) {
        UIF::CUIFWidget::removeClickListener(m_keyStroke);
        m_clickListening = false;
    }
    if (m_handler != nullptr) {
        m_handler->clearAudioFeedback();
    }
    if (token != nullptr) {
        token->release();
    }
}

void CUIAudioOutputDevice::terminateThings()
{
    // Does nothing if deinitializeStep already removed the listener; otherwise it must happen
    // before the reference to the listener is dropped.
    if (m_clickListening && m_keyStroke != nullptr) {
        UIF::CUIFWidget::removeClickListener(m_keyStroke);
        m_clickListening = false;
    }
    UIF::replaceHeld(m_keyStroke, static_cast<CKeyStrokeAction*>(nullptr));
    // The handler goes before the feedback object, because it may still hold the pointer to it.
    m_handler.reset();
    m_feedback.reset();
    IUIReactiveAndMsgHandler::terminateThings();
}

// The request is returned unchanged on every path; it is only looked at to let the user hear the
// requested beep. An empty request or a value that is not numeric plays nothing.
PARI::CParameterRef CUIAudioOutputDevice::filterRequest(const PARI::CParameterRef& requested)
{
    if (!requested) {
        return requested;
    }
    const PARI::CVariant* value = requested->getValue();
    if (value == nullptr || !value->isNumeric()) {
        return requested;
    }
    // A float loses its fraction: 3.9 becomes sound 3.
    const std::int32_t number = value->isLong() ? value->getLong() : static_cast<std::int32_t>(value->getFloat());
    if (requested->getId() == kFabricTooFastBeepTypeId) {
        warnFabricTooFast(number);
    } else {
        playSound(number);
    }
    return requested;
}

void CUIAudioOutputDevice::onMsgASLFabricMovedTooFast(const ASLI::CMsgASLFabricMovedTooFast& /*message*/)
{
    std::int32_t beepType = 0;
    if (readNumber(kFabricTooFastBeepTypeId, beepType)) {
        warnFabricTooFast(beepType);
    }
}

// Goes straight to send, so the audio output switch is not consulted.
void CUIAudioOutputDevice::sendTestSound()
{
    send(kTestSound);
}

void CUIAudioOutputDevice::send(std::int32_t sound)
{
    // Hosts can cause sounds at will (beep requests, fabric warnings): the
    // last messages of the pool stay with the rest of the program.
    static TCSI::COutsideDoor door(TCSI::Channel::UICUtil, "Sound request");
    // Asked before the message is made; a refused sound is dropped, not kept for later.
    if (!door.admit(AODI::CMsgAODStartPlayingWaveFile::getClassPool())) {
        return;
    }
    sendMsgAODStartPlayingWaveFile(sound, 1);
}

// On false, number is left as it was, so callers must test the result before using it.
bool CUIAudioOutputDevice::readNumber(std::int32_t id, std::int32_t& number) const
{
    if (m_set == nullptr) {
        return false;
    }
    const PARI::CParameterRef parameter = m_set->getParameter(id);
    if (!parameter) {
        return false;
    }
    const PARI::CVariant* value = parameter->getValue();
    if (value == nullptr || !value->isNumeric()) {
        return false;
    }
    number = value->isLong() ? value->getLong() : static_cast<std::int32_t>(value->getFloat());
    return true;
}

void CUIAudioOutputDevice::queueTestSound(bool on)
{
    // A host can ask for the test sound as often as it likes (a beep-type
    // preview of 10 or 11): a full queue refuses rather than asserts.
    static TCSI::COutsideDoor door(TCSI::Channel::UICUtil, "Test sound request");
    OMEvent* const event =
        on ? static_cast<OMEvent*>(new evUICUtilTestSoundOn) : static_cast<OMEvent*>(new evUICUtilTestSoundOff);
    door.tryPost(*this, event);
}

void CUIAudioOutputDevice::warnFabricTooFast(std::int32_t beepType)
{
    // The beep type works as a switch here: 0 keeps the warning silent, while 1 or 5 play the same
    // kFabricTooFastSound.
    if (beepType != 0 && isAudioOutputOn()) {
        send(kFabricTooFastSound);
    }
}

CUIAudioOutputDevice::CActionPlaySound::CActionPlaySound(std::int32_t sound, CUIAudioOutputDevice* player)
    : m_sound(sound), m_player(player)
{
    VXK_CHECK(player != nullptr, kCUIAudioOutputDeviceSource, kLinePlaySoundNoPlayer);
}

void CUIAudioOutputDevice::CActionPlaySound::run(float /*context*/)
{
    // The pointer only guards the call; the sound itself goes through the static playSound and so
    // to the registered device.
    if (m_player != nullptr) {
        CUIAudioOutputDevice::playSound(m_sound);
    }
}

CUIAudioOutputDevice::CKeyStrokeAction::CKeyStrokeAction(CUIAudioOutputDevice* player) : m_player(player)
{
    VXK_CHECK(player != nullptr, kCUIAudioOutputDeviceSource, kLineKeyStrokeNoPlayer);
}

void CUIAudioOutputDevice::CKeyStrokeAction::execute(UIF::CUIFWidget* widget)
{
    if (m_player == nullptr) {
        return;
    }
    // The widget's user value is the feedback kind: 2 leads to parameter 94. A missing widget
    // counts as kind 0, parameter 86, and values outside the table are refused by playKeyFeedback.
    const std::int32_t kind = widget != nullptr ? static_cast<std::int32_t>(widget->userValue()) : 0;
    CUIAudioOutputDevice::playKeyFeedback(kind);
}

void CUIAudioOutputDevice::CKeyStrokeAction::run(float /*context*/)
{
    if (m_player != nullptr) {
        CUIAudioOutputDevice::playKeyFeedback(0);
    }
}

CUIAudioOutputDevice::CVFMAudioFeedBack::CVFMAudioFeedBack(CUIAudioOutputDevice* player) : m_player(player)
{
    VXK_CHECK(player != nullptr, kCUIAudioOutputDeviceSource, kLineFeedbackNoPlayer);
}

void CUIAudioOutputDevice::CVFMAudioFeedBack::playKeyFeedback(bool pressed)
{
    // Only the press sounds, so a press and its release give one beep.
    if (pressed && m_player != nullptr) {
        CUIAudioOutputDevice::playKeyFeedback(0);
    }
}

}  // namespace UICUtil
