/*
 * Builds the surroundings a thread-tension handler needs and drives it step by step from the test.
 * The handler lives on one owner thread and a state listener on another, while a fake stepper
 * registered as an IO point takes the motions. Configuration text goes into the persistence store
 * first, and the handler then reads it on its own thread. broadcast and onHandler only settle the
 * queues before they return; finishMoves goes further and alternates between ending motions and
 * advancing time until the runner is idle.
 */
#include "TensionFixture.h"

#include "support/CTextPersistence.h"
#include "support/FileBytes.h"
#include "TTAI/Creators.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/RampStrategyTypes.h"
#include "IOPMgr/CIOPointMGR.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "SERI/CGlobalFactory.h"
#include "UHD/CStepperCmdRunner.h"

#include <gtest/gtest.h>

namespace tensiontest {

namespace {

using testsupport::CTextPersistence;

// The parameters the handler reads, without a value before each test.
constexpr std::int32_t kResetIds[] = {81,  158, 257, 300, 375, 376, 377, 427, 428, 429, 502, 511,
                                      575, 627, 628, 629, 630, 631, 632, 670, 672, 690, 691, 694};

}  // namespace

void setStoredObject(const std::string& className, const std::string& text)
{
    CTextPersistence::instance().set(className, text);
}

void CStateListener::onMsgTTAStepperStateChanged(const TTAI::CMsgTTAStepperStateChanged& message)
{
    // Messages arrive on the listener thread while the test thread calls take, so both hold the
    // mutex.
    std::lock_guard<std::mutex> guard(m_mutex);
    const auto& position = message.getPositionSteps();
    m_states.push_back((position.isNull() ? std::string("null") : std::to_string(position.m_value)) + " " +
                       std::to_string(message.getMinSteps()) + ".." + std::to_string(message.getMaxSteps()) + " " +
                       std::to_string(message.getTensionState()));
}

Lines CStateListener::take()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    Lines lines;
    lines.swap(m_states);
    return lines;
}

std::string TensionFixture::shippedFile(const std::string& relativePath)
{
    return testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/" + relativePath);
}

void TensionFixture::SetUp()
{
    CommandsFixture::SetUp();
    TTAI::registerMessageCreators();
    TTAI::registerCommandCreators();
    for (const SERI::CGlobalFactory::CRegistration& type : IOPI::getRampStrategyTypes()) {
        // The factory is one for the whole process and keeps the types an earlier test registered,
        // so only missing ones are added.
        if (!SERI::CGlobalFactory::instance().hasCreator(type.className)) {
            SERI::CGlobalFactory::registerType(type.className, type.creator);
        }
    }
    CTextPersistence::instance();
    // Installing the persistence manager asks for the system manager, which these tests do not have.
    clearAssertions();
    setStoredObject("TTA", shippedFile("TTA1.xml"));
    if (IOPI::IIOPointMGR::getInstance() == nullptr) {
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    }
    // The manager outlives the test but m_stepper is a member of the fixture, so TearDown has to
    // unregister it.
    IOPI::IIOPointMGR::getInstance()->registerIOPoint(TTANG1::CTTAHandler::kStepperName, &m_stepper);
    m_ttaThread = makeOwnerThread("TTA", 1);
    m_listenerThread = makeOwnerThread("Listener", 12);
    // Needs the listener thread, from which broadcast sends.
    for (const std::int32_t id : kResetIds) {
        broadcast(id, nullptr);
    }
    m_listener = makeOn<CStateListener>(m_listenerThread);
}

void TensionFixture::TearDown()
{
    finish();
    settle();
    // The handler goes first, on the thread it was made on, and the stepper's IO point only after
    // it.
    destroyOn(m_ttaThread, m_handler);
    destroyOn(m_listenerThread, m_listener);
    IOPI::IIOPointMGR::getInstance()->unregisterIOPoint(TTANG1::CTTAHandler::kStepperName);
    CommandsFixture::TearDown();
}

bool TensionFixture::makeHandler(const std::string& configuration)
{
    setStoredObject(TTANG1::CTTAHandler::kClassName,
                    configuration.empty() ? shippedFile("config.zip/TTANG1_CTTAHandler1.xml") : configuration);
    m_handler = makeOn<TTANG1::CTTAHandler>(m_ttaThread, m_ttaThread);
    bool read = false;
    runOn(m_ttaThread, [&] { read = m_handler->readConfiguration(); });
    settle();
    return read;
}

void TensionFixture::calibrate()
{
    runOn(m_ttaThread, [this] { m_handler->doCalibrate(SYMI::CTokenRef()); });
    finishMoves();
}

void TensionFixture::finishMoves()
{
    // A calibration settles 10 ms after its motion; a move ends at once.
    for (int round = 0; round < 50; ++round) {
        settle();
        // An ended motion may make the handler start the next one, so the loop settles again
        // before it asks whether the runner is busy.
        if (m_stepper.endMotion()) {
            continue;
        }
        bool busy = false;
        runOn(m_ttaThread, [&] { busy = m_handler->getRunner().isBusy(); });
        if (!busy) {
            return;
        }
        // Busy without a motion means the runner is waiting for time to pass.
        advance(10);
    }
    ADD_FAILURE() << "the stepper does not come to rest";
}

void TensionFixture::broadcast(std::int32_t id, PARI::CVariant* value)
{
    runOn(m_listenerThread, [&] {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender sender;
        sender.sendMsgPARParameterChanged(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    });
    settle();
}

void TensionFixture::onHandler(const std::function<void(TTANG1::CTTAHandler&)>& work)
{
    runOn(m_ttaThread, [&] { work(*m_handler); });
    settle();
}

}  // namespace tensiontest
