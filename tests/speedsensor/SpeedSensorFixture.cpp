/*
 * Runs the manual speed sensor on one thread and a recording peer on another, so that a test can
 * drive the sensor and read back what it says. SetUp() prepares the stored configuration, the key
 * map and the point manager; makeSensor() then registers the inputs and builds the sensor on them.
 * Messages reaching the peer become text lines, kept under a mutex until take() fetches them.
 * Apart from key(), the message helpers send from the peer's thread, while the input helpers set a
 * reading and let the polling find it. TearDown() clears the process-wide state the tests share.
 */
#include "SpeedSensorFixture.h"

#include "support/FileBytes.h"
#include "MSSOM2/CFootControlSensorObserver.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "VFM/CKeyCodeMap.h"
#include "VFM/CKeyCodeMapEntry.h"

#include <gtest/gtest.h>

#include <utility>

namespace speedsensortest {

namespace {

// makeSensor() registers the inputs under these names and TearDown() removes them by the same
// ones.
constexpr const char* kFootControlName = "aiFootControl";
constexpr const char* kSliderName = "aiSsuSlider";
constexpr const char* kConnectName = "diFootControlConnected";
constexpr std::uint32_t kPollingMs = 200;

std::string onOff(bool on)
{
    return on ? "on" : "off";
}

// The panel's keys of the shipped map: 8 the needle button, 4 start/stop, 10 back kick.
VFM::CKeyCodeMap::Entries makeEntries()
{
    VFM::CKeyCodeMap::Entries entries;
    // An entry takes a list of keys; here each list holds a single key.
    auto add = [&](std::uint16_t function, std::uint16_t key, bool onPress) {
        entries.push_back(std::make_unique<VFM::CKeyCodeMapEntry>(function, std::vector<std::uint16_t>{key}, onPress));
    };
    // Keys 8 and 4 have one function for the press and another for the release (30 and 31, 32 and
    // 33). Key 10 has an entry for the press alone.
    add(30, 8, true);
    add(31, 8, false);
    add(32, 4, true);
    add(33, 4, false);
    add(103, 10, true);
    return entries;
}

}  // namespace

CPeer::CPeer()
{
    // The peer turns on listening for these parameters, whose changes it logs as "param" lines.
    // 827 is served instead: it arrives as a change request and is logged as "change 827=3".
    for (std::int32_t id : {141, 156, 271, 272, 763, 765}) {
        CMsgPARParameterChangedReceiver::setListening(id, true);
    }
    setServing(827, true);
    subscribeKey(kKickBackKey, true);
}

void CPeer::onMsgMSSSet(const MSSI::CMsgMSSSet& message)
{
    // Kept so that a test can answer this very request by passing the number to result(). It is
    // atomic because the test thread reads it while the peer's thread writes.
    m_lastRequestId = static_cast<std::int32_t>(message.getSequenceNumber());
    add("set " + std::to_string(message.getState()) + "/" + std::to_string(message.getValue()));
}

void CPeer::onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& /*message*/)
{
    add("toggle");
}

void CPeer::onMsgKICKeyStateChanged(const KICI::CMsgKICKeyStateChanged& message)
{
    add("key " + std::to_string(message.getKeyCode()) + " " + onOff(message.getKeyPressed()));
}

void CPeer::onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message)
{
    add("box " + std::to_string(message.getBoxType()) + " " + message.getText());
}

void CPeer::onMsgUICMessageBoxClose(const UICI::CMsgUICMessageBoxClose& /*message*/)
{
    add("close");
}

void CPeer::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameterRef& parameter = message.getParameter();
    const PARI::CVariant* value = parameter->getValue();
    std::string text = "param " + std::to_string(parameter->getId()) + "=";
    // A parameter may come without a value, which is logged as "none" rather than dereferenced.
    if (value == nullptr) {
        // These two carry booleans and are read with getBool(); the other parameters are read as
        // whole numbers.
        text += "none";
    } else if (parameter->getId() == 763 || parameter->getId() == 765) {
        text += value->getBool() ? "true" : "false";
    } else {
        text += std::to_string(value->getLong());
    }
    add(text);
}

void CPeer::onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message)
{
    add("change " + std::to_string(message.getParameter()->getId()) + "=" +
        std::to_string(message.getParameter()->getValue()->getLong()));
}

void CPeer::add(const std::string& line)
{
    // The handlers add lines on the peer's thread while take() is called from the test's.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_lines.push_back(line);
}

// Swapping empties the log, so each call returns the lines since the call before, in order of
// arrival. A test can take and drop the lines of its preparation first.
Strings CPeer::take()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Strings taken;
    taken.swap(m_lines);
    return taken;
}

void SpeedSensorFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    testsupport::CTextPersistence::instance();
    // Installing the persistence manager asks for the system manager, which these tests do not have.
    clearAssertions();
    // The objects are stored under their class names before any sensor exists, because
    // readConfiguration() runs inside makeSensor(). A test that wants other settings has to call
    // storeText() between the two.
    storeShipped(MSSOM2::CManualSpeedSensor::kClassName, "config.zip/MSS_ManualSpeedSensor1.xml");
    storeShipped(MSSOM2::CManualSpeedSensor::CFootControlSensorObserver::kClassName,
                 "config.zip/MSS_FootControlSensorObserver1.xml");
    storeShipped(MSSOM2::CManualSpeedSensor::kParamSetName, "SRC_CALIBRATION_SSU1.xml");
    ASSERT_NE(VFM::CKeyCodeMap::createInstance(makeEntries()), nullptr);
    // The manager is made once and stays for later tests, which is why TearDown() unregisters the
    // points and leaves the manager in place.
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    }
    // The foot control counts as plugged in from the start; a test that wants it absent calls
    // plug(false).
    m_connected.set(1);
    m_mss = makeOwnerThread("MSS", 13);
    m_peerThread = makeOwnerThread("Peer", 14);
    m_peer = makeOn<CPeer>(m_peerThread);
    // Comes last because it sends through the peer.
    clock(true);
}

void SpeedSensorFixture::TearDown()
{
    // The sensor goes first: it uses the points and sends to the peer, so both have to outlast it.
    destroySensor();
    destroyOn(m_peerThread, m_peer);
    // Releases the panel's keys in case a test left one pressed. settle() lets the messages
    // through while the key map still exists.
    for (std::int32_t code : {4, 8, 10}) {
        m_keys.sendMsgKICKeyStateChanged(code, false);
    }
    settle();
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    for (const char* name : {kFootControlName, kSliderName, kConnectName}) {
        // A test may have left out the slider or made no sensor at all, so not every point is
        // there.
        if (points->existsIOPoint(name)) {
            points->unregisterIOPoint(name);
        }
    }
    VFM::CKeyCodeMap::destroyInstance();
    MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    PARI::CCurrentValueTable::getInstance().releaseAll();
    // The base comes last, since the steps above still need its threads.
    MessageThreadsFixture::TearDown();
}

void SpeedSensorFixture::storeShipped(const std::string& className, const std::string& relativePath)
{
    storeText(className, testsupport::readFile(std::string(VXK_DATA_DIR) + "/" + relativePath));
}

void SpeedSensorFixture::storeText(const std::string& className, const std::string& text)
{
    testsupport::CTextPersistence::instance().set(className, text);
}

std::string SpeedSensorFixture::shippedSensorWith(const std::string& from, const std::string& to)
{
    std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/MSS_ManualSpeedSensor1.xml");
    const std::size_t at = text.find(from);
    // A text that is not found fails the test but does not stop it, and the configuration comes
    // back unchanged. Without this check a misspelt `from` would quietly test the shipped
    // settings. Only the first occurrence is replaced.
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" in the shipped configuration";
        return text;
    }
    return text.replace(at, from.size(), to);
}

bool SpeedSensorFixture::makeSensor()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    points->registerIOPoint(kFootControlName, &m_footControl);
    points->registerIOPoint(kConnectName, &m_connected);
    // Turned off by a test that wants a sensor whose slider point does not exist.
    if (m_registerSlider) {
        points->registerIOPoint(kSliderName, &m_slider);
    }
    bool configured = false;
    runOn(m_mss, [&] {
        m_sensor = std::make_unique<MSSOM2::CManualSpeedSensor>(m_mss);
        m_sensor->createParts();
        // The result is only noted: initialise() follows even after a failed read, so a test can
        // look at a sensor with a refused configuration.
        configured = m_sensor->readConfiguration();
        m_sensor->initialise(SYMI::CTokenRef());
    });
    return configured;
}

void SpeedSensorFixture::destroySensor()
{
    // TearDown() calls this for every test, also for those that made no sensor.
    if (m_sensor != nullptr) {
        destroyOn(m_mss, m_sensor);
    }
}

void SpeedSensorFixture::result(std::int32_t id, std::int32_t state)
{
    runOn(m_peerThread, [&] { m_peer->sendMsgMSSResult(id, state); });
}

void SpeedSensorFixture::clock(bool active)
{
    runOn(m_peerThread, [&] { m_peer->sendMsgUSSState(active); });
}

void SpeedSensorFixture::broadcast(std::int32_t id, std::int32_t value)
{
    runOn(m_peerThread, [&] {
        m_peer->sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
    });
}

// Apart from broadcast() so that the variant is built from a bool; an integer 1 would make a
// variant of another kind.
void SpeedSensorFixture::broadcastBool(std::int32_t id, bool value)
{
    runOn(m_peerThread, [&] {
        m_peer->sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value))));
    });
}

// Asks for a change, where broadcastBool() reports one that has happened.
void SpeedSensorFixture::requestBool(std::int32_t id, bool value)
{
    runOn(m_peerThread, [&] { m_peer->sendMsgPARChangeParameter(id, value); });
}

void SpeedSensorFixture::runMode(std::int32_t mode)
{
    runOn(m_peerThread, [&] { m_peer->sendMsgMACSystemModeChanged(mode, 0); });
}

void SpeedSensorFixture::key(std::int32_t code, bool pressed)
{
    // Sent from the test's own thread rather than through runOn(), hence the explicit settle().
    m_keys.sendMsgKICKeyStateChanged(code, pressed);
    settle();
}

void SpeedSensorFixture::pedal(std::int32_t reading)
{
    // Setting the reading sends nothing; the sensor sees it at its next poll, so the clock has to
    // move by a full period.
    m_footControl.set(reading);
    advance(kPollingMs);
}

void SpeedSensorFixture::slider(std::int32_t reading)
{
    m_slider.set(reading);
    advance(kPollingMs);
}

void SpeedSensorFixture::plug(bool connected)
{
    m_connected.set(connected ? 1 : 0);
    advance(kPollingMs);
}

bool SpeedSensorFixture::inState(MSSOM2::CMSSState::EId state)
{
    bool in = false;
    // The state is asked on the sensor's own thread, so it cannot change in the middle of the
    // question.
    runOn(m_mss, [&] { in = m_sensor->isInState(state); });
    return in;
}

}  // namespace speedsensortest
