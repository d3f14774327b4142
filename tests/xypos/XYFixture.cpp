/*
 * Runs the XY handler on its own thread against two fake axis steppers whose motions end only when
 * a test says so. A test stores a configuration, builds the handler from it, and sends requests
 * from a listener thread; the handler starts motions on the fakes and publishes positions, which
 * the listener collects as text. `finishMoves` drives this cycle until both axes rest, so the
 * helpers that move the axes return with the motions and reports complete. Motions and reports are
 * handed out once and then forgotten, so a test reads them to check a step or to discard what came
 * before it.
 */
#include "XYFixture.h"

#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYSetReleaseAngle.h"
#include "EXYI/CMsgEXYStepperCalibrate.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "EXYI/CXYPositionMm.h"
#include "EXYI/MessageCreators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/RampStrategyTypes.h"
#include "IOPMgr/CIOPointMGR.h"
#include "SERI/CGlobalFactory.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SYMI/CTokenRef.h"
#include "UHD/CStepperCmdRunner.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace xytest {

namespace {

std::string format(const PARI::CNullableValue<double>& value)
{
    if (value.isNull()) {
        return "null";
    }
    std::ostringstream text;
    text << value.m_value;
    return text.str();
}

}  // namespace

// The callback is taken and cleared under the lock but called after it is released. It may lead to
// the next `executeMotion`, which locks the same non-recursive mutex and would otherwise deadlock.
// Clearing it first also keeps a newly started motion's callback from being wiped, and makes a
// second call answer false.
bool CFakeAxisStepper::endMotion()
{
    IOPI::IInterruptCB* callback = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        callback = m_motionDone;
        m_motionDone = nullptr;
    }
    if (callback == nullptr) {
        return false;
    }
    callback->onInterrupt();
    return true;
}

std::vector<std::int32_t> CFakeAxisStepper::takeMotions()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    std::vector<std::int32_t> motions;
    motions.swap(m_motions);
    return motions;
}

void CPositionListener::onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_reports.push_back(format(message.getPositionX()) + " " + format(message.getPositionY()));
}

Lines CPositionListener::take()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Lines lines;
    lines.swap(m_reports);
    return lines;
}

void setStoredObject(const std::string& className, std::uint16_t objectId, const std::string& text)
{
    testsupport::CObjectTextPersistence::instance().set(className, objectId, text);
}

void clearStoredObjects()
{
    testsupport::CObjectTextPersistence::instance().clear();
}

std::string shippedFile(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

// Replacements are applied in order, the two calibration scripts first, and each changes only the
// first occurrence in the text as it then stands. A text that does not occur fails the test, but
// the remaining pairs are still applied.
std::string shippedConfiguration(const std::vector<std::pair<std::string, std::string>>& replacements)
{
    std::string text = shippedFile("config.zip/CEXYHandler1.xml");
    std::vector<std::pair<std::string, std::string>> all = {{"embroideryscripts.zip|_calibrate_x.xml", "cal_x.xml"},
                                                            {"embroideryscripts.zip|_calibrate_y.xml", "cal_y.xml"}};
    all.insert(all.end(), replacements.begin(), replacements.end());
    for (const auto& [from, to] : all) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) {
            text.replace(at, from.size(), to);
        }
    }
    return text;
}

void XYFixture::SetUp()
{
    ScriptFilesFixture::SetUp();
    enterDataDirectory("/tmp/vxk_xypos_XXXXXX");
    // These stand in the data directory under the names that `shippedConfiguration` puts into the
    // configuration. Each only waits 10 ms, which `finishMoves` passes by advancing the clock.
    writeFile("cal_x.xml", cmdtest::makeScript({cmdtest::element("CCmdWait", "<TimeoutMs>10</TimeoutMs>")}));
    writeFile("cal_y.xml", cmdtest::makeScript({cmdtest::element("CCmdWait", "<TimeoutMs>10</TimeoutMs>")}));
    EXYI::registerMessageCreators();
    EXYI::registerCommandCreators();
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        // The factory is a singleton that outlives a single test, so a type registered by an
        // earlier test is left as it is.
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
    if (!SERI::CGlobalFactory::instance().hasCreator(EXYI::CXYPositionMm::kClassName)) {
        SERI::CGlobalFactory::registerType(EXYI::CXYPositionMm::kClassName, &SERI::createInstance<EXYI::CXYPositionMm>);
    }
    testsupport::CObjectTextPersistence::instance();
    clearStoredObjects();
    // Installing the persistence manager asks for the system manager, which these tests do not have.
    clearAssertions();
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    }
    // The point manager stays installed after the test, while the steppers are members of this
    // fixture. `TearDown` therefore has to unregister them before they are destroyed.
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("stEbyX", &m_stepperX);
    IOPI::IIOPointMGR::getInstance()->registerIOPoint("stEbyY", &m_stepperY);
    m_exyThread = makeOwnerThread("EXY", 1);
    m_listenerThread = makeOwnerThread("Listener", 12);
    m_listener = makeOn<CPositionListener>(m_listenerThread);
}

void XYFixture::TearDown()
{
    finish();
    settle();
    // Handler and listener are destroyed on the threads they were made on, and the handler goes
    // while its steppers are still registered.
    destroyOn(m_exyThread, m_handler);
    destroyOn(m_listenerThread, m_listener);
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("stEbyX");
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint("stEbyY");
    clearStoredObjects();
    ScriptFilesFixture::TearDown();
    leaveDataDirectory();
}

bool XYFixture::makeHandler(const std::string& configuration)
{
    // The configuration has to be stored before `readConfiguration` looks it up. An empty argument
    // selects the shipped one, so this method cannot be used to test a missing object.
    setStoredObject(EXYCorvel::CEXYHandler::kClassName, 1,
                    configuration.empty() ? shippedConfiguration() : configuration);
    m_handler = makeOn<EXYCorvel::CEXYHandler>(m_exyThread, m_exyThread);
    bool read = false;
    runOn(m_exyThread, [&] { read = m_handler->readConfiguration(); });
    settle();
    return read;
}

bool XYFixture::makeInitializedHandler(const std::string& configuration)
{
    const bool read = makeHandler(configuration);
    // Initialises even when the configuration could not be read; the caller learns of that from
    // the returned value.
    runOn(m_exyThread, [this] { m_handler->initialize(SYMI::CTokenRef()); });
    finishMoves();
    return read;
}

void XYFixture::finishMoves()
{
    // A calibration's script waits 10 ms after its motion; a move ends at once.
    for (int round = 0; round < 100; ++round) {
        settle();
        // At most one motion ends per round, because Y is not asked once X has ended one. The
        // handler settles in between, so a move of both axes is reported in a fixed order: "10
        // null" first, then "10 -5".
        if (m_stepperX.endMotion() || m_stepperY.endMotion()) {
            continue;
        }
        bool busy = false;
        runOn(m_exyThread, [&] {
            for (EXYCorvel::CEXYStepper* axis : {&m_handler->getStepperX(), &m_handler->getStepperY()}) {
                // An axis without a runner counts as resting, which lets the tests of unusable
                // configurations pass through here.
                busy = busy || (axis->getRunner() != nullptr && axis->getRunner()->isBusy());
            }
        });
        if (!busy) {
            return;
        }
        advance(10);
    }
    ADD_FAILURE() << "the axes do not come to rest";
}

void XYFixture::onHandler(const std::function<void(EXYCorvel::CEXYHandler&)>& work)
{
    runOn(m_exyThread, [&] { work(*m_handler); });
    settle();
}

void XYFixture::moveTo(const PARI::CNullableValue<double>& x, const PARI::CNullableValue<double>& y,
                       std::int32_t behavior)
{
    runOn(m_listenerThread, [&] {
        EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender sender;
        sender.sendMsgEXYMoveToPositionMm(x, y, behavior);
    });
    finishMoves();
}

void XYFixture::setReleaseAngle(std::int32_t angle)
{
    runOn(m_listenerThread, [&] {
        EXYI::CMsgEXYSetReleaseAngle::CMsgEXYSetReleaseAngleSender sender;
        sender.sendMsgEXYSetReleaseAngle(angle);
    });
}

void XYFixture::selectStrategy(std::int32_t index)
{
    runOn(m_listenerThread, [&] {
        EXYI::CMsgEXYStepperStrategy::CMsgEXYStepperStrategySender sender;
        sender.sendMsgEXYStepperStrategy(index);
    });
}

void XYFixture::calibrate()
{
    runOn(m_listenerThread, [&] {
        EXYI::CMsgEXYStepperCalibrate::CMsgEXYStepperCalibrateSender sender;
        sender.sendMsgEXYStepperCalibrate();
    });
    finishMoves();
}

void XYFixture::windowReached(const std::string& name, bool inWindow)
{
    runOn(m_listenerThread, [&] {
        UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender sender;
        sender.sendMsgUMSPositionWindowReached(name, inWindow, 1, -1);
    });
}

std::string XYFixture::windows()
{
    std::string text;
    runOn(m_exyThread,
          [&] { text = m_handler->getStepperX().getWindow() + " " + m_handler->getStepperY().getWindow(); });
    return text;
}

}  // namespace xytest
