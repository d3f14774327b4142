// The operations that change and publish the pattern's size: scale of a pattern and of the combination, equal sizes, elongation, cutting space and tapering, with the registry's bindings.
#include "CLockedTraceRecorder.h"
#include "CSwcControllerStub.h"
#include "support/CLineLog.h"
#include "support/MessageThreadsFixture.h"

#include "SWC/CInOpCombinationScaleXY.h"
#include "SWC/COutOpPatternTaperingLength.h"
#include "SWC/COutOpScaleXY.h"
#include "SWC/CSWCHelper.h"
#include "SWC/CSwcAxisNeedlePositionX.h"
#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcConfiguration.h"
#include "SWC/CStitchManager.h"
#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/ControllerParts.h"
#include "SWC/CSwcOperations.h"
#include "SWC/SwcParamIds.h"
#include "USP/CUniversalSewingProcessor.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace SWC::Param;
using Lines = std::vector<std::string>;
using EIn = SWC::CSwcOperations::EIn;

constexpr std::int32_t kPatternScaleX = 6;  // SEW_PATTERN_SCALE_X

// Six significant digits hide the noise of a float widened to double: 0.4F prints as 0.4, while
// 1.23456F keeps its five decimals, so the rounding tests can tell it from 1.2346.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.6g", value);
    return text;
}

// A parameter without a value becomes "-", which keeps it apart from a published 0. Anything that
// isn't a float is read through getLong.
std::string valueText(const PARI::CParameterRef& parameter)
{
    // Must come before getValue(), whose result is dereferenced below without a further check.
    if (!PARI::isParameterValueSet(parameter)) {
        return "-";
    }
    const PARI::CVariant* value = parameter->getValue();
    return value->isFloat() ? number(value->getFloat()) : std::to_string(value->getLong());
}

PARI::CParameterRef makeFloat(std::int32_t id, float value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// The constructor takes value, minimum, maximum in that order. Equal limits, such as 1, 1, 1, make
// a scale that can't be changed, which the fixed-scale test uses.
PARI::CParameterRef makeLimited(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

PARI::CParameterRef makeLong(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// What the operations asked, from any thread.
using CCalls = testsupport::CLineLog;

// The combination's control links by (id, pattern, segment); a write is
// recorded as "set <id>=<value>[@pattern][ forced][ quiet]".
class CSizeProcessor : public USP::CUniversalSewingProcessor {
public:
    explicit CSizeProcessor(CCalls& calls) : m_calls(calls) {}

    // Looks for the exact address and doesn't fall back from a segment to its pattern or from a
    // pattern to -1. A test must therefore set a link at the very address the operation asks for;
    // otherwise the operation gets an empty reference.
    PARI::CParameterRef getControlLinkParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                                std::int32_t /*action*/) override
    {
        const auto found = links.find({paramId, pattern, segment});
        return found == links.end() ? PARI::CParameterRef() : found->second;
    }
    // Records the write and then stores it, so a later read in the same operation or test sees the
    // new value. A null position counts as pattern -1 and prints without "@".
    bool setControlLinkValue(const PARI::CParameterRef& parameter, const USPI::CElementAddress* position,
                             bool notifyObservers, bool /*notifyElements*/, bool forced, std::int32_t layer) override
    {
        const std::int32_t pattern = position == nullptr ? -1 : position->patternIndex;
        m_calls.add("set " + std::to_string(parameter->getId()) + "=" + valueText(parameter) +
                    (pattern < 0 ? "" : "@" + std::to_string(pattern)) + (forced ? " forced" : "") +
                    (notifyObservers ? "" : " quiet") +
                    (layer == PARI::kLayerTemp ? "" : " layer" + std::to_string(layer)));
        // The written parameter replaces the link as a whole, limits included, and goes under
        // segment -1 whatever segment the position named. Tests that send several requests must
        // set their links again where the old value matters.
        links[{parameter->getId(), pattern, -1}] = parameter;
        return true;
    }
    void getActualPosition(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override
    {
        pattern = currentPattern;
        segment = 0;
        action = 0;
    }
    // Gives counts, not indices: patternCount = 2 means the patterns 0 and 1.
    void getActualPositionValidated(std::int32_t& patterns, std::int32_t& segments, std::int32_t& actions) override
    {
        patterns = patternCount;
        segments = 1;
        actions = 1;
    }
    // Puts a link in place without a log line, so preparing a test adds nothing to the calls it
    // compares.
    void set(const PARI::CParameterRef& parameter, std::int32_t pattern = -1, std::int32_t segment = -1)
    {
        links[{parameter->getId(), pattern, segment}] = parameter;
    }
    // The map's operator[] inserts an empty reference for an unknown address.
    // getControlLinkParameter returns an empty reference for such an entry too, so a look from a
    // test doesn't change what the operations read.
    PARI::CParameterRef at(std::int32_t id, std::int32_t pattern = -1) { return links[{id, pattern, -1}]; }

    // The key is parameter id, pattern, segment; -1 stands for no pattern or no segment. The same
    // id at pattern -1 and at pattern 0 are two separate links.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, PARI::CParameterRef> links;
    std::int32_t currentPattern{0};
    std::int32_t patternCount{1};

private:
    CCalls& m_calls;
};

// Replaces the restart by a log line. None of the expected sequences holds "restartAt", so a
// restart asked for during a request would show up as an extra line and fail the comparison.
class CNotingStarter : public SWC::CSwcCombinationStarter {
public:
    CNotingStarter(SWC::ISewingController* controller, OMThread* thread, CCalls& calls)
        : CSwcCombinationStarter(controller, thread), m_calls(calls)
    {
    }
    void restartAt(std::int32_t pattern, std::int32_t /*segment*/, std::int32_t /*action*/,
                   std::int32_t /*flag*/) override
    {
        m_calls.add("restartAt " + std::to_string(pattern));
    }

private:
    CCalls& m_calls;
};

// Logs into the same CCalls as the processor, so the expected lines also fix the order between
// writes to the combination and calls to the controller. It hands out the pointers the fixture has
// set, and null until then.
class CSizeController : public swctest::CSwcControllerStub {
public:
    explicit CSizeController(CCalls& calls) : m_calls(calls) {}

    // Writes id and value, then the limits, then the default, for example "publish 215=1.02
    // [0.52,2] default 0.52". A parameter with a minimum must have a maximum too, because that one
    // is read unchecked.
    void queueParameterChanged(const PARI::CParameterRef& parameter) override
    {
        std::string line = "publish " + std::to_string(parameter->getId()) + "=" + valueText(parameter);
        if (parameter->getMin() != nullptr && !parameter->getMin()->isNull()) {
            line +=
                " [" + number(parameter->getMin()->getFloat()) + "," + number(parameter->getMax()->getFloat()) + "]";
        }
        // The default is printed if the parameter has a temporary layer as well and the default
        // isn't null.
        if (const PARI::CVariant* fallback = parameter->getValue(PARI::kLayerDefault, false);
            fallback != nullptr && !fallback->isNull() && parameter->hasLayer(PARI::kLayerTemp)) {
            line += " default " + number(fallback->getFloat());
        }
        m_calls.add(line);
    }
    bool activateVirtualFunction(std::int32_t paramId, bool activate) override
    {
        m_calls.add("activate " + std::to_string(paramId) + " " + std::to_string(activate));
        return true;
    }
    void updateCurrentStitch(std::int32_t index, bool immediately) override
    {
        m_calls.add("currentStitch " + std::to_string(index) + " " + std::to_string(immediately));
    }
    // Logged by meaning and not by method name: "snapshot invalid" in the expected lines is this
    // call, and "snapshot at n" is selectElement(n).
    void activationSucceeded() override { m_calls.add("snapshot invalid"); }
    void selectElement(std::int32_t index) override { m_calls.add("snapshot at " + std::to_string(index)); }
    bool isMachineRunning() override { return running; }
    bool hasSidewayMotionOrRotation(bool /*actualPatternOnly*/) override { return sideways; }
    // Grants whatever is asked. The scale test sees it asked with 1 while standing and with 0
    // while running, and the needle correction follows only in the first case.
    bool updateRestrictedRangeX(bool allow) override
    {
        m_calls.add("restrictedRange " + std::to_string(allow));
        return allow;
    }
    void setNeedlePositionCorrected(bool corrected) override
    {
        m_calls.add("needleCorrected " + std::to_string(corrected));
    }
    void changeThreadTension(const PARI::CParameterRef& parameter) override
    {
        m_calls.add("threadTension " + valueText(parameter));
    }
    SWC::CSwcCombinationStarter* getCombinationStarter() override { return starter; }
    const SWC::CSwcConfiguration* getConfiguration() override { return configuration; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return processor; }
    // The registry's other operations take these when they are made.
    SWC::CStitchManager* getStitchManager() override { return stitchManager; }
    // These chains and the sensor are members, so their addresses are valid as long as the
    // controller lives. The starter and the stitch manager below are plain pointers to objects the
    // fixture owns.
    SWC::CSwcFunctionChainSecuring* getFunctionChainSecuring() override { return &m_securing; }
    SWC::CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() override
    {
        return &m_backKick;
    }
    SWC::CSwcLMSSensorCB* getLmsSensorCB() override { return &m_lmsSensor; }

    bool running{false};
    bool sideways{false};
    SWC::CSwcCombinationStarter* starter{nullptr};
    SWC::CStitchManager* stitchManager{nullptr};
    const SWC::CSwcConfiguration* configuration{nullptr};
    USPI::IUniversalSewingProcessor* processor{nullptr};

private:
    CCalls& m_calls;
    // The three parts receive the controller while it is still being constructed. By declaration
    // order the base, the flags and pointers above and m_calls are initialised by then; keep these
    // members last.
    SWC::CSwcFunctionChainSecuring m_securing{this, nullptr};
    SWC::CSwcFunctionChainFootControllerBackKick m_backKick{this, nullptr};
    SWC::CSwcLMSSensorCB m_lmsSensor{this, nullptr};
};

// A request runs on the owner thread, reads its links from m_processor, and leaves its writes and
// controller calls in m_calls, from which the test takes them as one ordered list.
class SwcSizeOperationsTest : public testsupport::MessageThreadsFixture {
protected:
    // The base class is constructed before m_trace, so its constructor may keep this reference but
    // not use the recorder yet.
    SwcSizeOperationsTest() : MessageThreadsFixture(m_trace) {}

    // The operations are made last, because the registry takes the starter, the stitch manager and
    // the chains from the controller while it is constructed.
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_thread = makeOwnerThread("SWC", 13);
        m_controller.processor = &m_processor;
        // The helper holds the processor statically, besides the pointer in the controller, so
        // both must be set, and this one must be cleared again in TearDown.
        SWC::CSWCHelper::setProcessor(&m_processor);
        m_starter = makeOn<CNotingStarter>(m_thread, &m_controller, m_thread, m_calls);
        m_controller.starter = m_starter.get();
        m_stitchManager = makeOn<SWC::CStitchManager>(m_thread, m_thread);
        m_controller.stitchManager = m_stitchManager.get();
        m_operations = makeOn<SWC::CSwcOperations>(m_thread, &m_controller);
        // Drops whatever was logged while the objects were made, so the first request of a test
        // starts from an empty log.
        m_calls.take();
    }
    // Takes down in the order of dependence: the operations go first, as they were built on the
    // starter and the stitch manager. Objects made on the owner thread are destroyed there, before
    // the base class ends the fixture. m_configuration is empty unless configureWith was called.
    void TearDown() override
    {
        destroyOn(m_thread, m_operations);
        destroyOn(m_thread, m_starter);
        destroyOn(m_thread, m_stitchManager);
        destroyOn(m_thread, m_configuration);
        runOn(m_thread, [] { SWC::CSwcAxisServer::destroyInstance(); });
        // m_processor dies with this fixture while the static pointer would live on into the next
        // test.
        SWC::CSWCHelper::setProcessor(nullptr);
        // The table is a process-wide singleton. The scale test stores
        // SEW_IGNORE_SCALING_RESTRICTION in it, which would otherwise still hold in later tests.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        MessageThreadsFixture::TearDown();
    }

    void run(const std::function<void()>& work) { runOn(m_thread, work); }
    // A change request as the registry delivers it.
    Lines request(const PARI::CParameterRef& parameter)
    {
        // The lambda captures the parameter by reference and the log is taken right after, so this
        // relies on runOn returning after the work is done.
        run([&] { m_operations->deliverChangeRequest(parameter); });
        return m_calls.take();
    }
    // The configuration with one flag of the data directory's file switched on.
    void configureWith(const std::string& key)
    {
        std::string text = testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
        // Matches the element only with the value 0. The key must therefore stand in the file as
        // <key>0<; otherwise the text stays as it is and the flag keeps its value.
        text = std::regex_replace(text, std::regex("<" + key + ">0<"), "<" + key + ">1<");
        m_configuration = makeOn<SWC::CSwcConfiguration>(m_thread, m_thread);
        // The reader works on the text's buffer, so the string must stay alive and unchanged until
        // the streamer has finished.
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*m_configuration);
        // A fatal assertion leaves this helper only, not the calling test. The controller gets the
        // configuration after the check, so it never points to one that was read halfway.
        ASSERT_EQ(streamer.getState(), SERI::kStateGood);
        m_controller.configuration = m_configuration.get();
    }

    paramstest::CLockedTraceRecorder m_trace{TCSI::Channel::SWC};
    // Declared before the processor and the controller, which keep references to it: it is
    // constructed before them and destroyed after them.
    CCalls m_calls;
    CSizeProcessor m_processor{m_calls};
    CSizeController m_controller{m_calls};
    OMThread* m_thread{nullptr};
    // These pointers are emptied in TearDown on m_thread. Left to the fixture's destructor, the
    // objects would be destroyed on the test's thread.
    std::unique_ptr<CNotingStarter> m_starter;
    std::unique_ptr<SWC::CStitchManager> m_stitchManager;
    std::unique_ptr<SWC::CSwcConfiguration> m_configuration;
    std::unique_ptr<SWC::CSwcOperations> m_operations;
};

TEST_F(SwcSizeOperationsTest, scale_isHeldToThePatternsLimits_orRoundedToFourDecimals)
{
    struct SCase {
        float requested;
        bool limits;
        const char* written;
    };
    const SCase cases[] = {
        {2.5F, true, "set 215=2"},          {0.2F, true, "set 215=0.5"},          {1.23456F, true, "set 215=1.2346"},
        {1.23454F, true, "set 215=1.2345"}, {1.23456F, false, "set 215=1.23456"}, {2.5F, false, "set 215=2.5"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.requested) + (c.limits ? " limited" : ""));
        // The previous request's write is still stored as the link. Without clearing it, the cases
        // without limits would find a scale in the combination.
        m_processor.links.clear();
        if (c.limits) {
            m_processor.set(makeLimited(SEW_SCALE_X, 1.0F, 0.5F, 2.0F));
        }
        EXPECT_EQ(request(makeFloat(SEW_SCALE_X, c.requested)), (Lines{"needleCorrected 0", c.written}));
    }
    // The Y scale alike, without the needle position's correction.
    m_processor.set(makeLimited(SEW_SCALE_Y, 1.0F, 0.5F, 2.0F));
    EXPECT_EQ(request(makeFloat(SEW_SCALE_Y, 0.1F)), Lines{"set 216=0.5"});

    // A request without value is written as it came; with the scaling
    // restriction ignored the restricted range follows the running state first.
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_IGNORE_SCALING_RESTRICTION), new PARI::CVariant(true))));
    EXPECT_EQ(request(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(SEW_SCALE_X)))),
              (Lines{"restrictedRange 1", "needleCorrected 0", "set 215=-"}));
    m_controller.running = true;
    EXPECT_EQ(request(makeFloat(SEW_SCALE_X, 1.0F)), (Lines{"restrictedRange 0", "set 215=1"}));
}

// The patterns stand at 0.5 and 1, so the common scale is 1 and a request of 0.8 gives the ratio
// 0.8: 0.5 becomes 0.4 and 1 becomes 0.8. Id 3, the combination scale, then gets the former 1 and
// not the requested 0.8.
TEST_F(SwcSizeOperationsTest, combinationScale_rescalesEveryPatternByTheRatio_andWritesTheFormerCommonScale)
{
    m_processor.patternCount = 2;
    m_processor.set(makeLimited(SEW_SCALE_X, 0.5F, 0.1F, 2.0F), 0);
    m_processor.set(makeLimited(SEW_SCALE_X, 1.0F, 0.1F, 2.0F), 1);
    EXPECT_EQ(request(makeFloat(SEW_COMBINATION_SCALE_X, 0.8F)),
              (Lines{"set 215=0.4@0 forced", "set 215=0.8@1 forced", "snapshot invalid", "set 3=1"}));
    EXPECT_FLOAT_EQ(m_processor.at(SEW_COMBINATION_SCALE_X)->getMax()->getFloat(), 1.0F);

    // Below 0.01 a request counts as 0.011; exactly 0.01 rescales nothing.
    m_processor.set(makeLimited(SEW_SCALE_X, 0.5F, 0.001F, 2.0F), 0);
    m_processor.set(makeLimited(SEW_SCALE_X, 1.0F, 0.001F, 2.0F), 1);
    EXPECT_EQ(request(makeFloat(SEW_COMBINATION_SCALE_X, 0.001F)),
              (Lines{"set 215=0.01@0 forced", "set 215=0.01@1 forced", "snapshot invalid", "set 3=1"}));
    // Both patterns were just written with 0.01, so they need their starting scales again.
    // Otherwise the missing pattern writes below could come from the patterns already standing at
    // the requested scale.
    m_processor.set(makeLimited(SEW_SCALE_X, 0.5F, 0.001F, 2.0F), 0);
    m_processor.set(makeLimited(SEW_SCALE_X, 1.0F, 0.001F, 2.0F), 1);
    EXPECT_EQ(request(makeFloat(SEW_COMBINATION_SCALE_X, 0.01F)), (Lines{"snapshot invalid", "set 3=1"}));
}

// One pattern that can't be scaled is enough to stop the rescaling. There is no "set 215" line and
// the snapshot stays valid; the request of 0.7 itself goes to id 3.
TEST_F(SwcSizeOperationsTest, combinationScale_aPatternOfFixedScaleLeavesThePatterns_andWritesTheRequest)
{
    m_processor.patternCount = 2;
    m_processor.set(makeLimited(SEW_SCALE_Y, 0.5F, 0.1F, 2.0F), 0);
    // Minimum, maximum and value are all 1, which leaves no room for a scale.
    m_processor.set(makeLimited(kPatternScaleX, 1.0F, 1.0F, 1.0F), 1);
    m_processor.set(makeLimited(SEW_SCALE_X, 1.0F, 1.0F, 1.0F), 1);
    EXPECT_EQ(request(makeFloat(SEW_COMBINATION_SCALE_X, 0.7F)), Lines{"set 3=0.7"});
    // No value: nothing at all.
    EXPECT_EQ(request(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(SEW_COMBINATION_SCALE_X)))),
              Lines{});
}

// The largest overall length is 30, so pattern 0 with 20 gets the resize factor 30 / 20 = 1.5 and
// pattern 1 gets 30 / 30 = 1. Id 776 is SEW_PATTERN_RESIZE_Y. Pattern 1 is the current one, and
// its write carries no pattern address.
TEST_F(SwcSizeOperationsTest, makeSameLength_resizesByTheLargestOverallLength_theCurrentPatternAtItsElement)
{
    m_processor.patternCount = 3;
    m_processor.currentPattern = 1;
    m_processor.set(makeFloat(SEW_PATTERN_OVERALL_LENGTH, 20.0F), 0);
    m_processor.set(makeFloat(SEW_PATTERN_OVERALL_LENGTH, 30.0F), 1);
    for (std::int32_t pattern = 0; pattern < 3; ++pattern) {
        m_processor.set(makeFloat(SEW_PATTERN_RESIZE_Y, 1.0F), pattern);
        m_processor.set(makeFloat(SEW_PATTERN_EXTREMA_Y, 10.0F), pattern);
        m_processor.set(makeFloat(SEW_SCALE_Y, 1.0F), pattern);
    }
    const PARI::CParameterRef same(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_MAKE_SAME_LENGTH), new PARI::CVariant(false)));
    // The third pattern has no overall length: its factor is 1.
    EXPECT_EQ(request(same),
              (Lines{"set 776=1.5@0 forced", "set 776=1 forced", "set 776=1@2 forced", "snapshot invalid"}));
}

// Two ways to equal widths: standing scales are lifted to the largest, 1.2, written to 215; with
// sideway motion the scales stay untouched and the resize factors in 775 change instead.
TEST_F(SwcSizeOperationsTest, makeSameWidth_withoutSidewayMotionGivesEveryPatternTheLargestScale)
{
    m_processor.patternCount = 2;
    m_processor.set(makeLimited(SEW_SCALE_X, 0.5F, 0.1F, 2.0F), 0);
    m_processor.set(makeLimited(SEW_SCALE_X, 1.2F, 0.1F, 2.0F), 1);
    const PARI::CParameterRef same(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_MAKE_SAME_WIDTH), new PARI::CVariant(true)));
    EXPECT_EQ(request(same), (Lines{"set 215=1.2@0 forced", "set 215=1.2@1 forced", "snapshot invalid"}));
    // Moving sideways: the overall widths decide, through the resize factors.
    m_controller.sideways = true;
    m_processor.set(makeFloat(SEW_PATTERN_OVERALL_WIDTH, 4.0F), 0);
    m_processor.set(makeFloat(SEW_PATTERN_OVERALL_WIDTH, 6.0F), 1);
    m_processor.set(makeFloat(SEW_PATTERN_RESIZE_X, 1.0F), 0);
    m_processor.set(makeFloat(SEW_PATTERN_RESIZE_X, 1.0F), 1);
    // The largest width is 6: pattern 0 gets 6 / 4 = 1.5 and pattern 1 gets 6 / 6 = 1. Pattern 0
    // is current, so its resize factor is written without "@0", whereas the scale above was
    // written with it.
    EXPECT_EQ(request(same), (Lines{"set 775=1.5 forced", "set 775=1@1 forced", "snapshot invalid"}));
}

// A factor of 3 goes to 183 and, as the size factor, to 520; the density goes to 521 alone. While
// the machine runs both requests are dropped without any write.
TEST_F(SwcSizeOperationsTest, elongation_theFactorAlsoWritesTheSizeFactor_nothingWhileRunning)
{
    m_processor.set(makeFloat(SEW_ELONGATION_SIZE_FACTOR, 1.0F));
    EXPECT_EQ(request(makeLong(SEW_ELONGATION_FACTOR, 3)), (Lines{"set 183=3", "set 520=3"}));
    EXPECT_EQ(request(makeFloat(SEW_STITCH_DENSITY, 0.4F)), Lines{"set 521=0.4"});
    m_controller.running = true;
    EXPECT_EQ(request(makeLong(SEW_ELONGATION_FACTOR, 4)), Lines{});
    EXPECT_EQ(request(makeFloat(SEW_STITCH_DENSITY, 0.5F)), Lines{});
}

TEST_F(SwcSizeOperationsTest, taperingLength_movesByAtLeastTheStep_andACountingMillimetreCounterReplays)
{
    struct SCase {
        float requested;
        const char* written;
    };
    // From 10, a request of 10.1 moves by the full step to 10.3 and 9.95 moves down to 9.7. 11
    // lies further away than the step and is taken as it is, and 10.005 is so close that it is
    // taken unchanged too.
    const SCase cases[] = {
        {10.1F, "set 304=10.3"}, {10.005F, "set 304=10.005"}, {11.0F, "set 304=11"}, {9.95F, "set 304=9.7"}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.requested);
        m_processor.set(makeFloat(SEW_PATTERN_TAPERING_LENGTH, 10.0F));
        EXPECT_EQ(request(makeFloat(SEW_PATTERN_TAPERING_LENGTH, c.requested)), (Lines{c.written, "snapshot invalid"}));
    }
    m_processor.set(makeLong(SEW_LENGTH_CONTROL_MODE, 6));
    // The link now holds 9.7 from the last case, so 12 is well beyond the step and is written as
    // requested. The control mode set above adds the write to 82.
    EXPECT_EQ(request(makeFloat(SEW_PATTERN_TAPERING_LENGTH, 12.0F)),
              (Lines{"set 304=12", "set 82=7", "snapshot invalid"}));
    // Without a tapering length in the combination the request is written as it came.
    m_processor.links.clear();
    // Clearing the links removed the control mode as well, so the write to 82 is gone, and 10.1
    // isn't widened to 10.3.
    EXPECT_EQ(request(makeFloat(SEW_PATTERN_TAPERING_LENGTH, 10.1F)), (Lines{"set 304=10.1", "snapshot invalid"}));
    EXPECT_TRUE(assertions().empty());
}

// The counterpart is written first and the requested length second: a cutting space request gives
// 395 then 167, a darning request 167 then 395. The write to 82 appears only while the machine
// stands.
TEST_F(SwcSizeOperationsTest, cuttingSpaceLength_writesBothLengths_andWhileStandingReplaysFromTheLmsPattern)
{
    m_processor.set(makeFloat(SEW_PATTERN_DARNING_LENGTH, 5.0F));
    EXPECT_EQ(request(makeFloat(SEW_PATTERN_CUTTING_SPACE_LENGTH, 12.0F)),
              (Lines{"set 395=12", "set 167=12", "set 82=1", "snapshot invalid"}));
    m_controller.running = true;
    EXPECT_EQ(request(makeFloat(SEW_PATTERN_DARNING_LENGTH, 14.0F)),
              (Lines{"set 167=14", "set 395=14", "snapshot invalid"}));
}

TEST_F(SwcSizeOperationsTest, cuttingSpaceWidth_anIncrementIsAddedWithinTheLimits_aRequestIsLeftToTheGeneric)
{
    m_processor.set(makeLimited(SEW_PATTERN_CUTTING_SPACE_WIDTH, 1.0F, 0.0F, 1.2F));
    SWC::CInOperation* width = m_operations->getInOperation(EIn::PatternCuttingSpaceWidth);
    // Called directly, the operation treats the value as an increment: 1 + 0.5 = 1.5 is cut to the
    // maximum 1.2. The next one starts from that stored result, 1.2 - 0.25 = 0.95.
    run([&] { width->onParameterChanged(makeFloat(SEW_PATTERN_CUTTING_SPACE_WIDTH, 0.5F)); });
    EXPECT_EQ(m_calls.take(), Lines{"set 128=1.2"});
    run([&] { width->onParameterChanged(makeFloat(SEW_PATTERN_CUTTING_SPACE_WIDTH, -0.25F)); });
    EXPECT_EQ(m_calls.take(), Lines{"set 128=0.95"});
    // The generic in-operation writes the request.
    EXPECT_EQ(request(makeFloat(SEW_PATTERN_CUTTING_SPACE_WIDTH, 0.7F)), Lines{"set 128=0.7"});
}

// On the grid of 0.02 the runtime minimum 0.515 becomes 0.52, the maximum 1.999 becomes 2 and the
// value 1.013 becomes 1.02. The default 0.3 then lies below the minimum and is raised to 0.52. The
// thread tension gets the snapped scale before anything is published.
TEST_F(SwcSizeOperationsTest, scaleOut_aDefaultBelowTheSnappedMinimumIsRaised_andTheCombinationScaleGoesAlong)
{
    configureWith("FitScaleXToResolution");
    PARI::CParameterRef scale = makeLimited(SEW_SCALE_X, 1.0F, 0.5F, 2.0F);
    scale->setRuntimeMin(new PARI::CVariant(0.515F));
    scale->setRuntimeMax(new PARI::CVariant(1.999F));
    scale->setDefault(new PARI::CVariant(0.3F));
    scale->setFloat(1.013F);
    m_processor.set(scale);
    // A second link under pattern 0, separate from the one above. The published combination scale,
    // 1 with limits 0.5 and 2, agrees with this link and not with the snapped 1.02.
    m_processor.set(makeLimited(SEW_SCALE_X, 1.0F, 0.5F, 2.0F), 0);
    run([&] { m_operations->onCLChangeValue(SEW_SCALE_X); });
    // The needle axis without its device has 50 steps: a grid of 0.02.
    EXPECT_EQ(m_calls.take(), (Lines{"threadTension 1.02", "publish 3=1 [0.5,2]", "currentStitch 215 0",
                                     "snapshot at 0", "publish 215=1.02 [0.52,2] default 0.52"}));
}

TEST_F(SwcSizeOperationsTest, fitToResolution_aGridOf1OverTheStepCount)
{
    configureWith("FitScaleXToResolution");
    std::int32_t steps = 0;
    run([&] {
        SWC::SSwcAxisExtent extent =
            SWC::CSWCHelper::getAxisExtent(SWC::CSwcAxisServer::getInstance().getNeedlePositionX());
        steps = extent.maxSteps - extent.minSteps;
    });
    // The step count is the divisor of the grid below, so zero must end the test here.
    ASSERT_GT(steps, 0);
    PARI::CParameterRef scale = makeLimited(SEW_SCALE_X, 1.0F, 0.0F, 2.0F);
    scale->setFloat(0.123456F);
    run([&] { m_operations->getGenericOutOperation()->fitToResolution(scale); });
    const double grid = 1.0 / steps;
    // With 50 steps, 0.123456 / 0.02 = 6.17 rounds to 6, which gives 0.12.
    EXPECT_NEAR(scale->getValue()->getDouble(), std::round(0.123456 / grid) * grid, 1e-4);
    // 400 steps are a grid of 0.0025.
    PARI::CParameterRef fine = makeFloat(SEW_SCALE_X, 0.12374F);
    SWC::CSWCHelper::snapToDivisions(fine, 400);
    // 0.12374 * 400 = 49.496 rounds down to 49, and 49 / 400 = 0.1225.
    EXPECT_NEAR(fine->getValue()->getDouble(), 0.1225, 1e-6);
}

// No pattern has a scale here, and what is published is 0 with the limits 0 and 1000, not the
// link's 0.5 with 0 and 1. Leaving publishes the same three ids without a value, after switching
// function 3 off.
TEST_F(SwcSizeOperationsTest, combinationScaleOut_enteringOffersTheMakeSameRequests_leavingWithdrawsThem)
{
    m_processor.set(makeLimited(SEW_COMBINATION_SCALE_X, 0.5F, 0.0F, 1.0F));
    run([&] { m_operations->onCLEnterScope(SEW_COMBINATION_SCALE_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 3=0 [0,1000]", "currentStitch -1 0", "snapshot invalid", "publish 584=0",
                                     "publish 583=0"}));
    run([&] { m_operations->onCLExitScope(SEW_COMBINATION_SCALE_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"activate 3 0", "publish 3=-", "publish 584=-", "publish 583=-"}));
}

TEST_F(SwcSizeOperationsTest, cuttingSpaceLengthOut_aPatternWithADarningLengthPublishesThat)
{
    m_processor.set(makeFloat(SEW_PATTERN_CUTTING_SPACE_LENGTH, 9.0F));
    run([&] { m_operations->onCLChangeValue(SEW_PATTERN_CUTTING_SPACE_LENGTH); });
    EXPECT_EQ(m_calls.take(), Lines{"publish 167=9"});
    m_processor.set(makeFloat(SEW_PATTERN_DARNING_LENGTH, 4.0F));
    run([&] { m_operations->onCLChangeValue(SEW_PATTERN_CUTTING_SPACE_LENGTH); });
    // The cutting space length of 9 wins over the darning length's own 4: it is written to 395 on
    // a layer other than the temporary one, and 395 is published in place of 167.
    EXPECT_EQ(m_calls.take(), (Lines{"set 395=9 layer0", "publish 395=9 default 9"}));
}

TEST_F(SwcSizeOperationsTest, taperingOut_theSegmentsSetTheLowerLimit_andTheLengthIsRaisedToIt)
{
    m_processor.set(makeFloat(SEW_SEGMENT_LENGTH, 2.0F), 0, 0);
    m_processor.set(makeFloat(SEW_SEGMENT_LENGTH, 0.1F), 0, 2);
    m_processor.set(makeLimited(SEW_PATTERN_TAPERING_LENGTH, 1.0F, 0.0F, 50.0F));
    run([&] { m_operations->onCLChangeValue(SEW_PATTERN_TAPERING_LENGTH); });
    // The length of 1 lies below the new lower limit of 2.6, so it is raised and written back
    // without notifying observers before it is published. The upper limit of 50 stays.
    EXPECT_EQ(m_calls.take(), (Lines{"set 304=2.6 quiet", "publish 304=2.6 [2.6,50] default 0.9", "currentStitch -1 0",
                                     "snapshot invalid"}));
    // A manual pattern publishes no length when it enters.
    m_processor.set(PARI::CParameterRef(
        new PARI::CParameter(static_cast<std::uint16_t>(SEW_MANUAL_IS_ACTIVE), new PARI::CVariant(true))));
    run([&] { m_operations->onCLEnterScope(SEW_PATTERN_TAPERING_LENGTH); });
    EXPECT_EQ(m_calls.take(), (Lines{"publish 304=-", "currentStitch -1 0", "snapshot invalid"}));
}

// A changed value of the balance asks for the snapshot at the current pattern, here 2, while a
// changed range of 162 invalidates it. In both cases the publication comes last.
TEST_F(SwcSizeOperationsTest, postProcessingAndSnapshotOperations_areBoundToTheirIds)
{
    m_processor.set(makeFloat(SEW_BALANCE_Y, 0.5F));
    m_processor.currentPattern = 2;
    run([&] { m_operations->onCLChangeValue(SEW_BALANCE_Y); });
    EXPECT_EQ(m_calls.take(), (Lines{"currentStitch 13 0", "snapshot at 2", "publish 13=0.5"}));
    m_processor.set(makeLimited(SEW_RESTRICTED_RANGE_X, 0.0F, -3.0F, 3.0F));
    run([&] { m_operations->onCLChangeRange(SEW_RESTRICTED_RANGE_X); });
    EXPECT_EQ(m_calls.take(), (Lines{"currentStitch 162 0", "snapshot invalid", "publish 162=0 [-3,3]"}));
    // Without a stitch manager the post-processing request goes nowhere; the density is published.
    m_processor.set(makeFloat(SEW_STITCH_DENSITY, 0.4F));
    run([&] { m_operations->onCLChangeRange(SEW_STITCH_DENSITY); });
    EXPECT_EQ(m_calls.take(), Lines{"publish 521=0.4"});
}

}  // namespace
