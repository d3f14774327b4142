/*
 * Runs the needle-swing and fabric-feed handlers on threads of their own against fake steppers and
 * records what they publish as short text lines. SetUp registers the types, stored objects,
 * steppers and threads first; a test then creates the handler it needs with makeNpx or makeFfy.
 * Work on a handler is passed to its thread with runOn, while messages go out from the listener
 * thread. Since the steppers and the clock move only when told to, finishMoves drives both until
 * the handlers rest. The listener collects its lines under a mutex, and each take call hands them
 * over and empties the list.
 */
#include "StepperAxesFixture.h"

#include "support/CTextPersistence.h"
#include "support/FileBytes.h"

#include "FFYI/Creators.h"
#include "FFYOM2/CFFYStepperAdjustment.h"
#include "NPXI/Creators.h"
#include "NPXOM2/CStepperCmdTriggerThickness.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/RampStrategyTypes.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PDU/CStepTable.h"
#include "SERI/CGlobalFactory.h"
#include "UHD/CStepperCmdRunner.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <gtest/gtest.h>

#include <sstream>

namespace stepperaxes {

namespace {

// The parameters the handlers read, without a value before each test.
constexpr std::int32_t kResetIds[] = {161, 313, 325, 336, 350};

// The caller has already built `value` when this runs, even for a null one, so the text of a null
// value is simply dropped.
std::string nullable(bool isNull, const std::string& value)
{
    return isNull ? std::string("null") : value;
}

// Stream formatting leaves out trailing zeros: 2.0 becomes "2" and 1.5 becomes "1.5", where
// std::to_string would give "2.000000" and "1.500000".
std::string number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void setStoredObject(const std::string& className, const std::string& text)
{
    testsupport::CTextPersistence::instance().set(className, text);
}

// Changes the first match and leaves later ones alone. A missing `from` fails the test without
// ending it and returns the text unchanged, so an edit that no longer fits a shipped file is
// noticed.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" to replace";
        return text;
    }
    return text.replace(at, from.size(), to);
}

void CPublishedListener::onMsgNPXStateChanged(const NPXI::CMsgNPXStateChanged& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto& position = message.getPositionSteps();
    m_states.push_back("npx " + nullable(position.isNull(), std::to_string(position.m_value)));
}

void CPublishedListener::onMsgFFYWorkFeedStateChanged(const FFYI::CMsgFFYWorkFeedStateChanged& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto& steps = message.getWorkFeedSteps();
    const auto& mm = message.getWorkFeedMm();
    // With 40 steps, 1.5 mm and an origin of 3 the line reads "ffy 40 1.5 org 3"; steps and
    // millimetres turn to "null" independently of each other.
    m_states.push_back("ffy " + nullable(steps.isNull(), std::to_string(steps.m_value)) + " " +
                       nullable(mm.isNull(), number(mm.m_value)) + " org " +
                       std::to_string(message.getWorkFeedMappingStepOrg()));
}

void CPublishedListener::onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_windows.push_back(message.getWindowName() + " min " + std::to_string(message.getMinTimeUs()));
}

void CPublishedListener::onMsgUMSPositionSetMaxSpeed(const UMSI::CMsgUMSPositionSetMaxSpeed& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_windows.push_back(message.getWindowName() + " max " + std::to_string(message.getSpeedRpm()));
}

// Swapping under the lock returns the lines and empties the list in one step, so a line arriving
// meanwhile is kept for the next call.
Lines CPublishedListener::takeStates()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Lines lines;
    lines.swap(m_states);
    return lines;
}

Lines CPublishedListener::takeWindows()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Lines lines;
    lines.swap(m_windows);
    return lines;
}

std::string StepperAxesFixture::shippedFile(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

void StepperAxesFixture::SetUp()
{
    CommandsFixture::SetUp();
    NPXI::registerMessageCreators();
    NPXI::registerCommandCreators();
    FFYI::registerMessageCreators();
    FFYI::registerCommandCreators();
    SERI::CGlobalFactory& factory = SERI::CGlobalFactory::instance();
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        // The factory is shared by the whole process and SetUp runs before each test, so a type is
        // registered only if an earlier test has not done so.
        if (!factory.hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
    if (!factory.hasCreator(NPXOM2::CStepperCmdTriggerThickness::kClassName)) {
        SERI::CGlobalFactory::registerType(NPXOM2::CStepperCmdTriggerThickness::kClassName,
                                           &SERI::createInstance<NPXOM2::CStepperCmdTriggerThickness>);
    }
    if (!factory.hasCreator("CStepTableRow")) {
        SERI::CGlobalFactory::registerType("CStepTableRow", &SERI::createInstance<PDU::CStepTableRow>);
    }
    testsupport::CTextPersistence::instance();
    // Installing the persistence manager asks for the system manager, which these tests do not have.
    clearAssertions();
    setStoredObject("FFY", shippedFile("FFY1.xml"));
    setStoredObject(FFYOM2::CFFYStepperAdjustment::kClassName, shippedFile("config.zip/CFFYStepperAdjustment1.xml"));
    setStoredObject(FFYOM2::CFFYStepperAdjustmentUFY::kClassName,
                    shippedFile("config.zip/CFFYStepperAdjustmentUFY1.xml"));
    // An existing manager is reused. The two steppers, however, are members of this fixture and
    // are registered anew for each test.
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    }
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(NPXOM2::CNPXHandler::kStepperName, &m_npxStepper);
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(FFYOM2::CFFYHandler::kStepperName, &m_ffyStepper);
    m_npxThread = makeOwnerThread("NPX", 1);
    m_ffyThread = makeOwnerThread("FFY", 1);
    m_listenerThread = makeOwnerThread("Listener", 12);
    for (const std::int32_t id : kResetIds) {
        // Goes out through the listener thread, which must therefore exist by now. No handler
        // exists yet, so each one starts from parameters without a value.
        broadcast(id, nullptr);
    }
    m_listener = makeOn<CPublishedListener>(m_listenerThread);
}

void StepperAxesFixture::TearDown()
{
    finish();
    settle();
    // Each object is destroyed on the thread it worked on. The steppers are unregistered after the
    // handlers are gone, and the base class comes last.
    destroyOn(m_npxThread, m_npx);
    destroyOn(m_ffyThread, m_ffy);
    destroyOn(m_listenerThread, m_listener);
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(NPXOM2::CNPXHandler::kStepperName);
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(FFYOM2::CFFYHandler::kStepperName);
    CommandsFixture::TearDown();
}

bool StepperAxesFixture::makeNpx(const std::string& configuration)
{
    // The configuration has to be stored before readConfiguration() runs, because the handler is
    // created and reads it within this function.
    setStoredObject(NPXOM2::CNPXHandler::kClassName,
                    configuration.empty() ? shippedFile("config.zip/NPXOM2_CNPXHandler1.xml") : configuration);
    m_npx = makeOn<NPXOM2::CNPXHandler>(m_npxThread, m_npxThread);
    bool read = false;
    // The result is written on the handler's thread into a local of this function, which relies on
    // runOn returning after the work is done.
    runOn(m_npxThread, [&] { read = m_npx->readConfiguration(); });
    settle();
    return read;
}

bool StepperAxesFixture::makeFfy(const std::string& configuration)
{
    setStoredObject(FFYOM2::CFFYHandler::kClassName,
                    configuration.empty() ? shippedFile("config.zip/FFYOM2_CFFYHandler1.xml") : configuration);
    m_ffy = makeOn<FFYOM2::CFFYHandler>(m_ffyThread, m_ffyThread);
    bool read = false;
    runOn(m_ffyThread, [&] { read = m_ffy->readConfiguration(); });
    settle();
    return read;
}

void StepperAxesFixture::calibrateNpx()
{
    // The shaft is put into the calibration window first, so the calibration finds it open when it
    // starts.
    window(NPXOM2::CNPXHandler::kCalibrationWindow, true);
    runOn(m_npxThread, [this] { m_npx->doCalibrate(SYMI::CTokenRef()); });
    finishMoves();
}

void StepperAxesFixture::calibrateFfy()
{
    window(FFYOM2::CFFYHandler::kCalibrationWindow, true);
    runOn(m_ffyThread, [this] { m_ffy->doCalibrate(SYMI::CTokenRef()); });
    finishMoves();
}

void StepperAxesFixture::finishMoves()
{
    // A calibration settles 10 ms after its run; the handlers wait 5 or 10 ms
    // after each finished command, blocking their threads until the clock
    // passes.
    for (int round = 0; round < 50; ++round) {
        settle();
        // Both steppers must be asked in every round. The first answer is stored and the second
        // call stands on the left of the ||, since the other order would skip it whenever the
        // first motion had ended.
        const bool ended = m_npxStepper.endMotion();
        if (m_ffyStepper.endMotion() || ended) {
            continue;
        }
        // Reached when neither stepper had a motion to end. What remains is waiting time, so the
        // clock is moved on by 10 ms before the runners are asked.
        advance(10);
        settle();
        bool busy = false;
        // A test may have created just one of the handlers. The busy state is read on the
        // handler's own thread.
        if (m_npx != nullptr) {
            runOn(m_npxThread, [&] { busy = m_npx->getRunner().isBusy(); });
        }
        if (m_ffy != nullptr) {
            runOn(m_ffyThread, [&] { busy = busy || m_ffy->getRunner().isBusy(); });
        }
        if (!busy) {
            return;
        }
    }
}

void StepperAxesFixture::window(const std::string& name, bool inside, std::int32_t timeUs)
{
    runOn(m_listenerThread, [&] {
        UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender sender;
        sender.sendMsgUMSPositionWindowReached(name, inside, 1, timeUs);
    });
    settle();
}

void StepperAxesFixture::broadcast(std::int32_t id, PARI::CVariant* value)
{
    runOn(m_listenerThread, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        // The id is narrowed to 16 bits here, so it must lie between 0 and 65535.
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    });
    settle();
}

void StepperAxesFixture::onNpx(const std::function<void(NPXOM2::CNPXHandler&)>& work)
{
    // The handler must have been made before, since it is dereferenced here. Motions started by
    // `work` are left running; finishMoves ends them.
    runOn(m_npxThread, [&] { work(*m_npx); });
    settle();
}

void StepperAxesFixture::onFfy(const std::function<void(FFYOM2::CFFYHandler&)>& work)
{
    runOn(m_ffyThread, [&] { work(*m_ffy); });
    settle();
}

}  // namespace stepperaxes
