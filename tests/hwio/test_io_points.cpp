// The point interfaces' checked casts and defaults, and the point registry.
#include "IOPI/IAnalogInput.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IDigitalOutput.h"
#include "IOPI/IGraphicScreen.h"
#include "IOPI/IInterruptCB.h"
#include "IOPI/IMachinePosition.h"
#include "IOPI/IOPointCasts.h"
#include "IOPI/ISpeedMeasuring.h"
#include "IOPI/IStepper.h"
#include "IOPI/IUartDevice.h"
#include "IOPMgr/CIOPointMGR.h"
#include "TCSI/ModuleChannels.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using testsupport::CConsoleTraceTest;

// Counts matches that don't overlap, because each search resumes behind the previous match: "aa"
// in "aaaa" gives 2. The part must not be empty, since an empty match has length 0 and the search
// would stay at the same position for good.
std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// A digital input that is also the machine position: one identity, two faces.
class CInputAndPosition : public IOPI::IDigitalInput, public IOPI::IMachinePosition {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool read(std::int32_t& value) override
    {
        value = 1;
        return true;
    }
    bool registerInterruptCB(IOPI::IInterruptCB* /*callback*/) override { return true; }
    bool isValid(bool& valid) override
    {
        valid = true;
        return true;
    }
    void watchPosition(std::int32_t /*position*/) override {}
    void setPositionCB(IOPI::IInterruptCB* /*callback*/) override {}
    bool reportPosition(IOPI::IInterruptCB* /*callback*/) override { return true; }
    void unwatchPosition(std::int32_t /*position*/) override {}
};

// The registry tests need this output for its address and its kind; none of them writes to it.
class COutput : public IOPI::IDigitalOutput {
public:
    std::int32_t getMaxRange() override { return 1; }
    std::int32_t getMinRange() override { return 0; }
    bool write(std::uint32_t /*value*/) override { return true; }
};

// Overrides just the two range methods, so every other call on it reaches the defaults of
// IStepper.
class CPlainStepper : public IOPI::IStepper {
public:
    std::int32_t getMaxRange() override { return 0; }
    std::int32_t getMinRange() override { return 0; }
};

// Overrides nothing, so it shows both that IGraphicScreen can be instantiated as it stands and
// what its defaults answer.
class CScreen : public IOPI::IGraphicScreen {};

class CMeasuring : public IOPI::ISpeedMeasuring {
public:
    // Null by default. toSpeedMeasuring() then answers the object itself, otherwise it answers the
    // delegate.
    ISpeedMeasuring* getDelegate() override { return m_delegate; }
    ISpeedMeasuring* m_delegate{nullptr};
};

class IOPointCastTest : public CConsoleTraceTest {};

TEST_F(IOPointCastTest, castsAnswerTheFaceOfTheSameObjectOrNull)
{
    // A null point is a permitted argument and gives null.
    EXPECT_EQ(IOPI::toDigitalInput(nullptr), nullptr);
    EXPECT_EQ(IOPI::toGraphicScreen(nullptr), nullptr);
    EXPECT_EQ(IOPI::toSpeedMeasuring(nullptr), nullptr);

    CInputAndPosition both;
    IOPI::IIOPoint* identity = static_cast<IOPI::IDigitalInput*>(&both);
    // Two separate IIOPoint bases in one object would have different addresses. The comparison
    // holds because both interfaces share a single base, so a point has one identity whichever
    // face it is reached through.
    EXPECT_EQ(identity, static_cast<IOPI::IIOPoint*>(static_cast<IOPI::IMachinePosition*>(&both)));
    EXPECT_EQ(IOPI::toDigitalInput(identity), &both);
    // The input's identity also leads to the position face, although the pointer was made from the
    // digital input side.
    EXPECT_EQ(IOPI::toMachinePosition(identity), &both);
    // A kind the object doesn't implement gives null and no error, so callers can probe a point
    // for its kind.
    EXPECT_EQ(IOPI::toDigitalOutput(identity), nullptr);
    EXPECT_EQ(IOPI::toAnalogInput(identity), nullptr);
    EXPECT_EQ(IOPI::toStepper(identity), nullptr);
    EXPECT_EQ(IOPI::toUartDevice(identity), nullptr);
    EXPECT_EQ(IOPI::toCommunicationChannel(identity), nullptr);

    CScreen screen;
    EXPECT_EQ(IOPI::toGraphicScreen(&screen), &screen);
    EXPECT_EQ(IOPI::toIicDevice(&screen), nullptr);

    CMeasuring measuring;
    CMeasuring delegate;
    EXPECT_EQ(IOPI::toSpeedMeasuring(&measuring), &measuring);
    // From here on the same argument gives another answer: the cast follows the delegate at the
    // time of the call.
    measuring.m_delegate = &delegate;
    EXPECT_EQ(IOPI::toSpeedMeasuring(&measuring), &delegate);
}

TEST_F(IOPointCastTest, defaultsOfStepperAndScreen)
{
    CPlainStepper stepper;
    // The default moves report failure by returning false, yet isMotionFailed() is false as well,
    // so that flag alone doesn't tell that nothing moved.
    EXPECT_FALSE(stepper.prepareMove(10, 1000));
    EXPECT_FALSE(stepper.executeMotion(nullptr));
    EXPECT_FALSE(stepper.executeMove(0, nullptr, nullptr));
    EXPECT_FALSE(stepper.isMotionFailed());
    // Setting no edge asks for nothing and passes silently. A real edge, below, raises an
    // assertion, because this stepper has no stop condition to offer.
    stepper.setStopCondition(IOPI::IStepper::kEdgeNone, nullptr);
    EXPECT_TRUE(assertions().empty());
    stepper.setStopCondition(IOPI::IStepper::kEdgeRising, nullptr);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "IStepper");
    // Without this the size check for the digital input further down would count two assertions.
    assertions().clear();

    CInputAndPosition input;
    // CInputAndPosition overrides registerInterruptCB() but not its counterpart, so this reaches
    // the default, which asserts and returns false.
    EXPECT_FALSE(input.unregisterInterruptCB(nullptr));
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "IDigitalInput");
    assertions().clear();
    EXPECT_FALSE(input.setSyncLostCallback(nullptr));

    CScreen screen;
    std::uint32_t* data = nullptr;
    std::int32_t width = 0;
    std::int32_t height = 0;
    EXPECT_FALSE(screen.getFrameBuffer(data, width, height));
    EXPECT_EQ(screen.createTempScreen(IOPI::SScreenRect{0, 0, 9, 9}), nullptr);
    EXPECT_EQ(screen.getDescription(), "");
}

class IOPointRegistryTest : public CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // The tests count lines and search for messages in the trace, so the level is fixed here
        // and doesn't depend on what was set before.
        TCSI::Channel::IOPMgr.setCurrentLevel(TCSI::kWarning);
    }

    // Each test gets a fresh registry, because gtest builds a new fixture object per test. The
    // points registered in it are locals of the test body, so the registry must not delete them.
    IOPMgr::CIOPointMGR m_registry;
};

TEST_F(IOPointRegistryTest, unknownNameWarnsOnceAndAnswersNull)
{
    EXPECT_EQ(m_registry.getIOPoint("x"), nullptr);
    const std::string trace = takeTrace();
    EXPECT_EQ(countOf(trace, "Unregistred IO-Point 'x' requested!"), 1U) << trace;
    // A single line break means that the warning is one line and that nothing else was traced.
    EXPECT_EQ(countOf(trace, "\n"), 1U) << trace;
    // Asking whether a name exists is silent, unlike fetching it. The empty trace below also
    // relies on takeTrace() having emptied the buffer above.
    EXPECT_FALSE(m_registry.existsIOPoint("x"));
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(IOPointRegistryTest, duplicateNameAssertsAndKeepsTheFirstPoint)
{
    COutput first;
    COutput second;
    m_registry.registerIOPoint("diSpeed2", &first);
    // The second registration is reported as an assertion and has no other effect: the look-up
    // below still finds the first point, so users of that point keep what they had.
    m_registry.registerIOPoint("diSpeed2", &second);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "CIOPointMGR");
    assertions().clear();
    EXPECT_EQ(m_registry.getIOPoint("diSpeed2"), &first);
}

TEST_F(IOPointRegistryTest, unregisterRemovesOnlyKnownNames)
{
    COutput output;
    m_registry.registerIOPoint("doLed", &output);
    // An unknown name is answered with false, and the registered point stays.
    EXPECT_FALSE(m_registry.unregisterIOPoint("doOther"));
    EXPECT_TRUE(m_registry.existsIOPoint("doLed"));
    EXPECT_TRUE(m_registry.unregisterIOPoint("doLed"));
    EXPECT_EQ(m_registry.getIOPoint("doLed"), nullptr);
    // The count of 1 covers the whole test: the failed removal and the existence check left no
    // such warning for "doLed", just the look-up did.
    EXPECT_EQ(countOf(takeTrace(), "Unregistred IO-Point 'doLed' requested!"), 1U);
}

TEST_F(IOPointRegistryTest, legacyPointIsServedWithAnErrorAndNeverEnumerated)
{
    COutput a;
    COutput b;
    COutput c;
    m_registry.registerIOPoint("b", &b);
    // The third argument marks the point as legacy. It can still be fetched by name, with a trace
    // entry, but the enumeration skips it.
    m_registry.registerIOPoint("c", &c, true);
    m_registry.registerIOPoint("a", &a);
    // Names come in sorted order and not in the order of registration, which was b, c, a.
    EXPECT_EQ(m_registry.getFirstIOPointName(), "a");
    EXPECT_EQ(m_registry.getNextIOPointName(), "b");
    // An empty name marks the end, and asking again past the end stays there and doesn't start
    // over.
    EXPECT_EQ(m_registry.getNextIOPointName(), "");
    EXPECT_EQ(m_registry.getNextIOPointName(), "");
    EXPECT_EQ(m_registry.getIOPoint("c"), &c);
    EXPECT_EQ(countOf(takeTrace(), "Use of Legacy IO-Point 'c'"), 1U);
}

TEST_F(IOPointRegistryTest, eachThreadEnumeratesWithItsOwnCursor)
{
    COutput point;
    for (const char* name : {"a", "b", "c"}) {
        m_registry.registerIOPoint(name, &point);
    }
    // This thread's cursor now stands on "a" while the other thread runs through the complete
    // list.
    EXPECT_EQ(m_registry.getFirstIOPointName(), "a");
    std::vector<std::string> other;
    // The temporary thread is joined in the same statement, so it has finished before the vector
    // is read and needs no lock.
    std::thread([&] {
        for (std::string name = m_registry.getFirstIOPointName(); !name.empty();
             name = m_registry.getNextIOPointName()) {
            other.push_back(name);
        }
    }).join();
    EXPECT_EQ(other, (std::vector<std::string>{"a", "b", "c"}));
    // The cursor goes on from "a". With one cursor for all threads, the other thread would have
    // left it at the end and this would be "".
    EXPECT_EQ(m_registry.getNextIOPointName(), "b");
    EXPECT_EQ(m_registry.getNextIOPointName(), "c");
    EXPECT_EQ(m_registry.getNextIOPointName(), "");
}

struct SIndexCase {
    // Selects the method to call and is also the method name expected in the trace, so it must be
    // spelled exactly like the method.
    const char* getter;
    std::int32_t index;
    const char* name;  // null: outside the table
};

class IOPointRegistryIndexTest : public IOPointRegistryTest, public ::testing::WithParamInterface<SIndexCase> {};

// With index 27 of getDigitalOutput, for example, the output is registered as
// "eDO_EFControlFEPosition", the getter must find it through its own table, and the trace must
// hold "Deprecated Method getDigitalOutput: eDO_EFControlFEPosition".
TEST_P(IOPointRegistryIndexTest, indexSelectsTheTableNameOrAsserts)
{
    const SIndexCase& param = GetParam();
    COutput output;
    CInputAndPosition input;
    const std::string getter = param.getter;
    if (param.name != nullptr) {
        if (getter == "getDigitalOutput") {
            m_registry.registerIOPoint(param.name, &output);
        } else {
            // The digital input also stands in for the analog input case, where the name is then
            // known but the kind is wrong.
            m_registry.registerIOPoint(param.name, &input);
        }
    }
    IOPI::IIOPoint* answer = nullptr;
    if (getter == "getDigitalOutput") {
        answer = m_registry.getDigitalOutput(param.index);
    } else if (getter == "getDigitalInput") {
        answer = m_registry.getDigitalInput(param.index);
    } else if (getter == "getStepper") {
        answer = m_registry.getStepper(param.index);
    } else if (getter == "getAnalogInput") {
        answer = m_registry.getAnalogInput(param.index);
    }
    const std::string trace = takeTrace();
    // An index outside the table gives null and one assertion, and no deprecation line, since
    // there is no name to put into it.
    if (param.name == nullptr) {
        EXPECT_EQ(answer, nullptr);
        ASSERT_EQ(assertions().size(), 1U);
        EXPECT_EQ(assertions()[0].first, "CIOPointMGR");
        assertions().clear();
        EXPECT_EQ(trace, "");
    } else {
        EXPECT_EQ(countOf(trace, "Deprecated Method " + getter + ": " + param.name), 1U) << trace;
        if (getter == "getAnalogInput") {
            EXPECT_EQ(answer, nullptr);  // registered, but of another kind
        } else {
            EXPECT_NE(answer, nullptr);
        }
    }
}

// Index 27 is accepted and 28 is not, so the output table ends at 27; -1 checks the lower end. The
// names must match the registry's tables letter by letter, odd spellings included, because the
// point is registered under the name given here and looked up under the table's.
INSTANTIATE_TEST_SUITE_P(Tables, IOPointRegistryIndexTest,
                         ::testing::Values(SIndexCase{"getDigitalOutput", 27, "eDO_EFControlFEPosition"},
                                           SIndexCase{"getDigitalOutput", 28, nullptr},
                                           SIndexCase{"getDigitalOutput", -1, nullptr},
                                           SIndexCase{"getDigitalInput", 0, "eDI_AbsoluteMaschinePosition"},
                                           SIndexCase{"getDigitalInput", 9, "eDI_StartStopBotton"},
                                           SIndexCase{"getDigitalInput", 40, nullptr},
                                           SIndexCase{"getStepper", 3, nullptr},
                                           SIndexCase{"getAnalogInput", 5, "eAI_PresserFootPressureSensor"}));

TEST_F(IOPointRegistryTest, fixedNameGettersTraceBeforeOrAfterTheirLookUp)
{
    EXPECT_EQ(m_registry.getMachinePosition(), nullptr);
    std::string trace = takeTrace();
    // This getter looks the point up first and traces the deprecation afterwards;
    // getGraphicScreen() below does it the other way round.
    EXPECT_LT(trace.find("Unregistred IO-Point 'IO_MachinePosition'"),
              trace.find("Deprecated Method getMachinePosition: IO_MachinePosition"))
        << trace;
    EXPECT_EQ(m_registry.getGraphicScreen(), nullptr);
    trace = takeTrace();
    EXPECT_GT(trace.find("Unregistred IO-Point 'ioGraphicScreen'"),
              trace.find("Deprecated Method getGraphicScreen: ioGraphicScreen"))
        << trace;
    // A missing warning would give npos, the largest value, and pass the comparison above, so its
    // presence is checked separately.
    EXPECT_NE(trace.find("Unregistred IO-Point 'ioGraphicScreen'"), std::string::npos);

    // The getter finds the screen under the name the window registers it.
    CScreen other;
    m_registry.registerIOPoint("IO_GraphicScreen", &other);
    // The similar name doesn't help: the look-up goes by the exact name "ioGraphicScreen".
    EXPECT_EQ(m_registry.getGraphicScreen(), nullptr);
    CScreen screen;
    m_registry.registerIOPoint("ioGraphicScreen", &screen);
    EXPECT_EQ(m_registry.getGraphicScreen(), &screen);
}

}  // namespace
