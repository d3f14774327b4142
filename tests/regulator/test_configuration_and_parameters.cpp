// The stitch regulator's configuration, its parameter handler and the foot's identity values.
#include "RegulatorFixture.h"

#include "support/CPersistenceStandIn.h"

#include "ASL/ASLEvents.h"
#include "ASL/CASLParameterHandler.h"
#include "ASL/CAslConfigurations.h"
#include "ASL/CZrgVersions.h"
#include "ASL/IRegulatorParameterUsers.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "oxf/OMReactive.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

using Lines = std::vector<std::string>;

std::string shippedConfiguration()
{
    return testsupport::readFile(std::string(VXK_SHIPPED_DATA) + "/config.zip/ASL_CAslConfigurations1.xml");
}

// Loads the configuration from one text (none: nothing is stored).
class COneTextPersistence : public testsupport::CPersistenceStandIn {
public:
    explicit COneTextPersistence(std::string text) : m_text(std::move(text)) {}
    using testsupport::CPersistenceStandIn::loadObject;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        // An empty text stands for nothing stored. Any other class name is refused too, so a load
        // that asks for the wrong object fails instead of being filled with this text.
        if (m_text.empty() || className != "ASL_CAslConfigurations") {
            return false;
        }
        SERI::CStringBufferReader reader(m_text.data(), static_cast<std::int32_t>(m_text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*object);
        // Success is known only from the state after the whole text has been read. The object may
        // already hold values from before a fault, so the caller must not rely on its contents
        // after false.
        return streamer.getState() == SERI::kStateGood;
    }

private:
    std::string m_text;
};

// Keeps the last retry count it was given. It starts at 0, so a target that was never reached
// differs from one that got the 3 of the shipped file.
class CRetryTarget : public ASL::IRetryCountTarget {
public:
    void setRetryMax(std::uint16_t count) override
    {
        m_value = count;
        ++m_calls;
    }
    std::uint16_t m_value{0};
    int m_calls{0};
};

class ConfigurationTest : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        // The targets are attached before any load, because the tests expect the retry count in
        // them as soon as load() or a write has returned.
        m_configuration.setResolutionCommands(&m_x, &m_y);
    }

    ASL::CAslConfigurations m_configuration;
    CRetryTarget m_x;
    CRetryTarget m_y;
};

TEST_F(ConfigurationTest, TheShippedConfigurationReadsWholeAndGivesBothResolutionCommandsN)
{
    COneTextPersistence persistence(shippedConfiguration());
    ASSERT_TRUE(m_configuration.load(&persistence));
    EXPECT_EQ(m_configuration.getResolutionRetryMax(), 3);
    EXPECT_EQ(m_configuration.getOnStreamErrorRetryCounterMax(), 2);
    EXPECT_EQ(m_configuration.getStitchLengthMin(), 1000U);
    EXPECT_EQ(m_configuration.getStitchLengthMax(), 4000U);
    // For the message texts only their presence is checked, so rewording them in the shipped file
    // does not break this test.
    EXPECT_FALSE(m_configuration.getMsgCheckZrgFoot().empty());
    EXPECT_FALSE(m_configuration.getMsgZrgFootUpdateFailed().empty());
    EXPECT_FALSE(m_configuration.getMsgRemoveFoot().empty());
    EXPECT_EQ(m_configuration.getSewWithZrg().switchOffTimeMs, 8000U);
    EXPECT_EQ(m_configuration.getSensorTest().getXyDataTimeMs, 50U);
    EXPECT_FLOAT_EQ(m_configuration.getSensorData().telegramValid, 1.0F);
    EXPECT_EQ(m_x.m_value, 3);
    EXPECT_EQ(m_y.m_value, 3);
    EXPECT_EQ(aslLines(TCSI::kError, ""), 0U);

    // Writing describes the object again, and gives N again.
    m_configuration.values().resolutionRetryMax = 5;
    std::string written;
    {
        SERI::CStringBufferWriter writer(written);
        SERI::CObj2XMLENVStreamer streamer(writer);
        streamer.streamComplexType(m_configuration);
    }
    // The writer leaves a blank behind a number, so the expected text has "5 " before the closing
    // tag. A nested object names its type in the attribute "v", as the next check shows.
    EXPECT_NE(written.find("<ZRG_RESOLUTION_RETRY_MAX>5 </ZRG_RESOLUTION_RETRY_MAX>"), std::string::npos) << written;
    EXPECT_NE(written.find("<ZRGSensorTest v=\"ASL_CTestZrgSensor\">"), std::string::npos) << written;
    EXPECT_EQ(m_x.m_value, 5);
    EXPECT_EQ(m_y.m_value, 5);
}

TEST_F(ConfigurationTest, AMissingOrDamagedConfigurationIsAnErrorLineAndLeavesTheDefaults)
{
    std::string damaged = shippedConfiguration();
    damaged.replace(damaged.find("<ON_STREAM_ERROR_RETRY_COUNTER_MAX>2"), 38, "<ON_STREAM_ERROR_RETRY_COUNTER_MAX>9");
    // erase() without a length cuts from this element to the end, closing tags included, so the
    // text breaks off in mid-document. If the element were not found, erase() would throw on npos.
    damaged.erase(damaged.find("<ZRGSensorTest>"));
    const std::string texts[] = {"", damaged, "<root><ASL_CAslConfigurations ID=\"1\" VERSION=\"1\">"};
    for (const std::string& text : texts) {
        // A fresh object for each text, so that the values checked below are its own defaults and
        // not left from the round before.
        ASL::CAslConfigurations configuration;
        COneTextPersistence persistence(text);
        EXPECT_FALSE(configuration.load(&persistence));
        EXPECT_EQ(configuration.getOnStreamErrorRetryCounterMax(), 2);
        // The shipped file gives 4000 here, so 0 shows that a failed load leaves no part of the
        // file behind.
        EXPECT_EQ(configuration.getStitchLengthMax(), 0U);
        EXPECT_TRUE(configuration.getMsgRemoveFoot().empty());
        EXPECT_EQ(aslLines(TCSI::kError, "ASL_CAslConfigurations not loaded"), 1U);
        // The count above covers all lines recorded so far; without clearing, the second text
        // would find 2 instead of 1.
        m_trace.clearLines();
    }
    // A null persistence is an ordinary failure here: load() returns false and raises no
    // assertion.
    EXPECT_FALSE(m_configuration.load(nullptr));
    EXPECT_TRUE(assertions().empty());
}

// -- parameter handler ------------------------------------------------------

// What reaches regulated sewing and the regulation.
class CParameterUsers : public ASL::IRegulatedSewingParameters, public ASL::ISensorDataParameters {
public:
    void setShotModeEnabled(bool enabled) override
    {
        m_shotMode = enabled;
        m_calls.push_back(std::string("shot ") + (enabled ? "1" : "0"));
    }
    // publishShotMode() is expected to report this state: with m_shotMode set to true, the
    // broadcast is "102=1".
    bool isShotModeEnabled() const override { return m_shotMode; }
    void setInsertSecuringStitches(bool insert) override
    {
        m_calls.push_back(std::string("securing ") + (insert ? "1" : "0"));
    }
    bool m_shotMode{false};
    Lines m_calls;
};

// A second receiver of the shot mode, kept apart from CParameterUsers, so a test can see that one
// request for 102 reaches both: "shot 1" there and "data 1" here.
class CRegulatorUser : public ASL::ISensorDataParameters {
public:
    void setShotModeEnabled(bool enabled) override { m_calls.push_back(std::string("data ") + (enabled ? "1" : "0")); }
    Lines m_calls;
};

// Collects the published parameters ("102=1", "102=null", "441=''").
class CPublished : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    CPublished()
    {
        for (std::int32_t id : {102, 441, 442, 443, 444, 445, 446, 447, 448}) {
            setListening(id, true);
        }
    }
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        std::string line = std::to_string(parameter->getId()) + "=";
        // This check has to come first, because the branches below use getValue() without testing
        // it. A parameter without a value does occur: leaveMode() broadcasts 102 that way.
        if (!PARI::isParameterValueSet(parameter)) {
            line += "null";
        } else if (parameter->getId() == 102) {
            line += parameter->getValue()->getBool() ? "1" : "0";
        } else if (parameter->getId() == 446 || parameter->getId() == 447) {
            // std::to_string prints six decimals, so 0.5F becomes "446=0.500000".
            line += std::to_string(parameter->getValue()->getFloat());
        } else {
            line += "'" + parameter->getValue()->getString() + "'";
        }
        m_lines.push_back(line);
    }
    // Empties the list as it hands it over, so each expectation sees only what was published since
    // the last call.
    Lines take() { return std::exchange(m_lines, {}); }

private:
    Lines m_lines;
};

class CRequests : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                  public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender {};

// Stands for the main state machine: counts the sensor-test starts.
class CMainMachine : public OMReactive {
public:
    explicit CMainMachine(OMThread* thread) : OMReactive(thread), m_state(getRootState(), "main", *this)
    {
        // m_state must be the root's default state, as startBehavior() needs one to enter before
        // events can be handled.
        getRootState().setDefault(m_state);
    }
    // Dispatching stops before the members are destroyed; an event delivered later would reach a
    // state that no longer exists.
    ~CMainMachine() override { stopDispatching(); }
    std::atomic<int> m_starts{0};

private:
    class CState : public OMState {
    public:
        CState(OMState& parent, const char* name, CMainMachine& owner) : OMState(parent, name), m_owner(owner) {}
        bool handle(const OMEvent& event) override
        {
            if (event.getId() == ASLI::evASLStartZRGTestId) {
                ++m_owner.m_starts;
                return true;
            }
            return false;
        }

    private:
        CMainMachine& m_owner;
    };
    CState m_state;
};

class ParameterHandlerTest : public RegulatorFixture {
protected:
    void SetUp() override
    {
        RegulatorFixture::SetUp();
        m_other = makeOwnerThread("UI", 20);
        m_handler = makeOn<ASL::CASLParameterHandler>(m_thread);
        m_published = makeOn<CPublished>(m_other);
        m_requests = makeOn<CRequests>(m_other);
        m_main = std::make_unique<CMainMachine>(m_thread);
        // The machine is started on the thread that dispatches its events, not on the test's
        // thread.
        runOn(m_thread, [&] { m_main->startBehavior(); });
        m_handler->setRegulatedSewing(&m_users);
        m_handler->setSensorData(&m_regulation);
        m_handler->setMainStateMachine(m_main.get());
    }

    void TearDown() override
    {
        m_main.reset();
        // Objects made on a thread are destroyed on that same thread, and before the base class
        // takes the threads down.
        destroyOn(m_thread, m_handler);
        destroyOn(m_other, m_published);
        destroyOn(m_other, m_requests);
        RegulatorFixture::TearDown();
    }

    // Answers whether a serving receiver took the request.
    bool request(std::int32_t id, bool value)
    {
        bool taken = false;
        // `taken` is captured by reference and read right after, which relies on runOn() returning
        // only when the lambda has finished.
        runOn(m_other, [&] { taken = m_requests->sendMsgPARChangeParameter(id, value); });
        return taken;
    }

    void testCommand()
    {
        runOn(m_other, [&] { m_requests->sendMsgSRCTestCommand(1); });
    }

    OMThread* m_other{nullptr};
    CParameterUsers m_users;
    CRegulatorUser m_regulation;
    std::unique_ptr<ASL::CASLParameterHandler> m_handler;
    std::unique_ptr<CPublished> m_published;
    std::unique_ptr<CRequests> m_requests;
    std::unique_ptr<CMainMachine> m_main;
};

TEST_F(ParameterHandlerTest, InRegulatorModeRequestsOf102And292ReachTheirUsers)
{
    runOn(m_thread, [&] { m_handler->enterRegulatorMode(m_waiter.make()); });
    EXPECT_EQ(m_waiter.done(), 1);

    EXPECT_TRUE(request(102, true));
    EXPECT_TRUE(request(292, true));
    EXPECT_EQ(m_users.m_calls, (Lines{"shot 1", "securing 1"}));
    EXPECT_EQ(m_regulation.m_calls, Lines{"data 1"});
    // Only 102 is broadcast here.
    EXPECT_EQ(m_published->take(), Lines{"102=1"});

    // A request without a value changes nothing and is not broadcast.
    runOn(m_other, [&] { m_requests->sendMsgPARChangeParameter(PARI::CParameterRef(new PARI::CParameter(102))); });
    EXPECT_EQ(m_users.m_calls.size(), 2U);
    EXPECT_EQ(m_published->take(), Lines{});
}

TEST_F(ParameterHandlerTest, AfterLeaveModeNeitherParametersNorTestCommandsArrive)
{
    const std::function<void(SYMI::CTokenRef)> modes[] = {
        [&](SYMI::CTokenRef token) { m_handler->enterRegulatorMode(std::move(token)); },
        [&](SYMI::CTokenRef token) { m_handler->enterTestMode(std::move(token)); },
    };
    for (const auto& enter : modes) {
        runOn(m_thread, [&] { enter(m_waiter.make()); });
        runOn(m_thread, [&] { m_handler->leaveMode(m_waiter.make()); });
        EXPECT_FALSE(request(102, true));
        EXPECT_FALSE(request(292, true));
        testCommand();
        // The recorders are not cleared between the two rounds, since nothing may arrive in either
        // of them.
        EXPECT_TRUE(m_users.m_calls.empty());
        EXPECT_EQ(m_main->m_starts, 0);
        EXPECT_FALSE(m_handler->isActive());
    }
    // Two modes, each with one token for entering and one for leaving, make four confirmations.
    EXPECT_EQ(m_waiter.done(), 4);
}

TEST_F(ParameterHandlerTest, TestCommandsStartTheSensorTestOnlyInTestMode)
{
    // Before any mode has been entered, a test command must have no effect.
    testCommand();
    EXPECT_EQ(m_main->m_starts, 0);
    runOn(m_thread, [&] { m_handler->enterTestMode(m_waiter.make()); });
    testCommand();
    testCommand();
    EXPECT_EQ(m_main->m_starts, 2);
    // The test mode does not serve the parameters.
    EXPECT_FALSE(request(102, true));
}

TEST_F(ParameterHandlerTest, LeaveModeAfterPublishingTheShotModePublishes102WithoutValueOnce)
{
    m_users.m_shotMode = true;
    runOn(m_thread, [&] {
        m_handler->enterRegulatorMode(m_waiter.make());
        m_handler->publishShotMode();
    });
    EXPECT_EQ(m_published->take(), Lines{"102=1"});
    EXPECT_EQ(m_regulation.m_calls, Lines{"data 1"});

    runOn(m_thread, [&] { m_handler->leaveMode(m_waiter.make()); });
    // This round publishes nothing, so its leaveMode() has nothing to withdraw. The single
    // "102=null" below comes from the first leaveMode().
    runOn(m_thread, [&] {
        m_handler->enterRegulatorMode(m_waiter.make());
        m_handler->leaveMode(m_waiter.make());
    });
    EXPECT_EQ(m_published->take(), Lines{"102=null"});
}

TEST_F(ParameterHandlerTest, ClearingTheVersionsPublishesEightParametersHardwareRevisionLast)
{
    auto versions = makeOn<ASL::CZrgVersions>(m_thread);
    runOn(m_thread, [&] {
        versions->setApplicationVersion("A0102");
        versions->setSensorResolutionX(0.5F);
    });
    // Each setter publishes its own parameter at once, in the order of the calls.
    EXPECT_EQ(m_published->take(), (Lines{"445='A0102'", "446=0.500000"}));
    EXPECT_EQ(versions->getApplicationVersion(), "A0102");

    runOn(m_thread, [&] { versions->clear(); });
    // clear() publishes all eight ids in ascending order, also those that were never set, such as
    // 441. Texts become empty and resolutions 0.
    EXPECT_EQ(m_published->take(),
              (Lines{"441=''", "442=''", "443=''", "444=''", "445=''", "446=0.000000", "447=0.000000", "448=''"}));
    EXPECT_EQ(versions->getApplicationVersion(), "");
    EXPECT_EQ(versions->getSensorResolutionX(), 0.0F);
    destroyOn(m_thread, versions);
}

}  // namespace

}  // namespace regulatortest
