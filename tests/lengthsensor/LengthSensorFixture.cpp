/*
 * Runs the length measurement with its configuration and adjuster on the "LMS" thread and sends it
 * messages from the "Listener" thread, where CLmsListener notes what is published. SetUp puts the
 * shipped texts into the shared persistence and the fake outputs into the shared point manager. A
 * test may then replace a text, but has to do so before makeLms, which loads and resolves the
 * parts. The sending helpers end in settle(), so a test can look at sent() or at the fake outputs
 * right after them. TearDown removes the parts first and the points they used after them.
 */
#include "LengthSensorFixture.h"

#include "support/CTextPersistence.h"
#include "support/FileBytes.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "LMSI/CMsgLMSActivate.h"
#include "LMSI/MessageCreators.h"
#include "PARI/CParameter.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <gtest/gtest.h>

namespace lengthsensor {

CLmsListener::CLmsListener()
{
    setListening(LMSFum::CLengthMeasurementSystem::kLmsRequiredId, true);
}

void CLmsListener::onMsgLMSValueChanged(const LMSI::CMsgLMSValueChanged& message)
{
    // Messages arrive on the listener's thread while take() is called from the test's thread, so
    // the lines are touched only under the mutex.
    std::lock_guard<std::mutex> guard(m_mutex);
    m_lines.push_back("delta " + std::to_string(message.getDelta()));
}

void CLmsListener::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    const PARI::CVariant* value = parameter != nullptr ? parameter->getValue() : nullptr;
    std::lock_guard<std::mutex> guard(m_mutex);
    // Only a bool leaves a line. A change without a parameter, without a value or with a value of
    // another type is dropped silently, so a missing line does not prove that nothing was sent.
    if (value != nullptr && value->isBool()) {
        m_lines.push_back(std::to_string(parameter->getId()) + (value->getBool() ? " true" : " false"));
    }
}

void CLmsListener::onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_lines.push_back((message.getAdd() ? "register " : "unregister ") + message.getWindowName());
}

// Swapping under the lock empties the notes, so a test compares only what came since its last
// look.
Lines CLmsListener::take()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Lines lines;
    lines.swap(m_lines);
    return lines;
}

std::string LengthSensorFixture::shippedFile(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

std::string LengthSensorFixture::replaced(std::string text, const std::string& from, const std::string& to)
{
    // Only the first occurrence is replaced. If the text is not there, the test is marked as
    // failed, as it would otherwise run on with the unchanged configuration and check something
    // else than it claims.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" to replace";
        return text;
    }
    return text.replace(at, from.size(), to);
}

void LengthSensorFixture::SetUp()
{
    MessageThreadsFixture::SetUp();
    LMSI::registerMessageCreators();
    testsupport::CTextPersistence::instance();
    // Installing the persistence manager asks for the system manager, which these tests do not have.
    clearAssertions();
    setConfiguration(shippedFile("config.zip/LMSFum_CLMSFumConfiguration1.xml"));
    setStoredSet(shippedFile("SRC_CALIBRATION_LMS1.xml"));
    // The manager is made once and stays installed for the following tests. The points registered
    // in it are members of this fixture, which is why TearDown has to unregister them before the
    // fixture goes.
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    }
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    points->registerIOPoint(LMSFum::CSensitivityAdjust::kChannelAName, &m_channelA);
    points->registerIOPoint(LMSFum::CSensitivityAdjust::kChannelBName, &m_channelB);
    points->registerIOPoint(LMSFum::CSensitivityAdjust::kFilterName, &m_filter);
    m_lmsThread = makeOwnerThread("LMS", 5);
    m_listenerThread = makeOwnerThread("Listener", 12);
    broadcast(LMSFum::CLengthMeasurementSystem::kLengthControlModeId, nullptr);
    m_listener = makeOn<CLmsListener>(m_listenerThread);
}

void LengthSensorFixture::TearDown()
{
    settle();
    // The parts go on the thread they were made on. The measurement is first because it was given
    // plain pointers to the other two; with the order turned round it would hold dangling pointers
    // while it is destroyed.
    runOn(m_lmsThread, [&] {
        m_lms.reset();
        m_configuration.reset();
        m_adjust.reset();
    });
    destroyOn(m_listenerThread, m_listener);
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    // The counter is registered only on request, and a test may use the fallback name instead, so
    // each name is looked up before it is removed.
    for (const char* name : {LMSFum::CSensitivityAdjust::kChannelAName, LMSFum::CSensitivityAdjust::kChannelBName,
                             LMSFum::CSensitivityAdjust::kFilterName, LMSFum::CLengthMeasurementSystem::kCounterName,
                             LMSFum::CLengthMeasurementSystem::kCounterFallbackName}) {
        if (points->existsIOPoint(name)) {
            points->unregisterIOPoint(name);
        }
    }
    MessageThreadsFixture::TearDown();
}

void LengthSensorFixture::setConfiguration(const std::string& text)
{
    testsupport::CTextPersistence::instance().set(LMSFum::CLMSFumConfiguration::kClassName, text);
}

void LengthSensorFixture::setStoredSet(const std::string& text)
{
    testsupport::CTextPersistence::instance().set(LMSFum::CLMSFumConfiguration::kSetName, text);
}

bool LengthSensorFixture::makeLms(bool registerCounter)
{
    // Registered before the parts exist because resolveRelations looks for the points. With false
    // a test can see how the measurement gets on without its counter.
    if (registerCounter) {
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(LMSFum::CLengthMeasurementSystem::kCounterName, &m_counter);
    }
    bool ready = false;
    runOn(m_lmsThread, [&] {
        m_lms = std::make_unique<LMSFum::CLengthMeasurementSystem>(m_lmsThread);
        m_configuration = std::make_unique<LMSFum::CLMSFumConfiguration>();
        m_adjust = std::make_unique<LMSFum::CSensitivityAdjust>();
        // The links have to be set before anything is resolved or initialised. The adjuster takes
        // its stored values from the configuration, so load() comes before readStoredValues().
        m_lms->setAdjust(m_adjust.get());
        m_lms->setConfiguration(m_configuration.get());
        ready = m_configuration->load();
        m_adjust->readStoredValues(*m_configuration);
        // Both results are taken into variables before they are combined. Written as one && chain,
        // a configuration that fails to load would skip the resolving, and the later
        // initialisation would meet unresolved parts.
        const bool counter = m_lms->resolveRelations();
        const bool outputs = m_adjust->resolveRelations();
        ready = ready && counter && outputs;
        m_adjust->initialize(SYMI::CTokenRef());
        m_lms->doInitialize(SYMI::CTokenRef());
    });
    settle();
    return ready;
}

void LengthSensorFixture::onLms(const std::function<void(LMSFum::CLengthMeasurementSystem&)>& work)
{
    runOn(m_lmsThread, [&] { work(*m_lms); });
}

// The counter is read on the "LMS" thread, like all other work on the measurement, and the result
// comes back through the captured local. This relies on runOn returning only after the work is
// done.
std::int32_t LengthSensorFixture::readDelta()
{
    std::int32_t delta = 0;
    onLms([&](LMSFum::CLengthMeasurementSystem& lms) { delta = lms.readDelta(); });
    return delta;
}

void LengthSensorFixture::driveStarts()
{
    // Sent from the listener's thread, not from the "LMS" thread, so the message has to cross
    // threads to reach the measurement. settle() then gives it the time to be handled before the
    // test goes on.
    runOn(m_listenerThread, [] {
        UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartSender sender;
        sender.sendMsgUMSImmediatelyBeforeStart();
    });
    settle();
}

void LengthSensorFixture::driveState(std::int32_t state)
{
    runOn(m_listenerThread, [state] {
        UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender sender;
        sender.sendMsgUMSDriveState(state);
    });
    settle();
}

void LengthSensorFixture::windowEntered(bool inside)
{
    runOn(m_listenerThread, [inside] {
        UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender sender;
        sender.sendMsgUMSPositionWindowReached(LMSFum::CLengthMeasurementSystem::kWindowName, inside, 1, 20000);
    });
    settle();
}

// The id is narrowed to 16 bits, so it has to lie in 0..65535: 65537 would go out as 1. A null
// `value` makes a parameter without a value, as SetUp does for the length control mode.
void LengthSensorFixture::broadcast(std::int32_t id, PARI::CVariant* value)
{
    runOn(m_listenerThread, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    });
    settle();
}

void LengthSensorFixture::activate(bool active)
{
    runOn(m_listenerThread, [active] {
        LMSI::CMsgLMSActivate::CMsgLMSActivateSender sender;
        sender.sendMsgLMSActivate(active);
    });
    settle();
}

}  // namespace lengthsensor
