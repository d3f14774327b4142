// Securing stitches: compiling a small combination into commands, the utility stitches the stitch manager keeps,
// and the securing a function chain asks for.
#include "SupplyTestUser.h"

#include "USP/CCommand.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/CSecuringCompiler.h"
#include "USP/CUsp2003CommandSupplier.h"
#include "USP/CUniversalSewingProcessor.h"
#include "USP/CUsp2003Manager.h"
#include "USP/CUsp2003StitchManager.h"
#include "USP/IUtilityStitchSource.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CCombination.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

using stitchproctest::CSupplyTestErrors;
using stitchproctest::CSupplyTestUser;
using USP::CElementRef;
namespace Param = USP::Param;

// The range is -10000 to 10000 whatever the value is. The test of the repeat counts passes values
// far outside it. The id is narrowed to 16 bits.
PARI::CParameterRef makeParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(std::int32_t{-10000}),
                                                    new PARI::CVariant(std::int32_t{10000})));
}

void setCurrent(std::int32_t id, std::int32_t value)
{
    PARI::CCurrentValueTable::getInstance().store(makeParameter(id, value));
}

// Overwrites the entry with a parameter built from the id alone, so that the table no longer holds
// a value for it.
void clearCurrent(std::int32_t id)
{
    PARI::CCurrentValueTable::getInstance().store(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id))));
}

// Serves the stitches it holds by number and counts the loads.
class CTableStitchSource : public USP::IUtilityStitchSource {
public:
    // The request is counted before the lookup, so a fruitless try shows in loads as well. A hit
    // hands out a reference to the element in the map, so a change the manager makes to a stitch
    // reaches the map's element too.
    CElementRef loadUtilityStitch(const std::string& deviceName, std::int32_t number) override
    {
        ++loads[number];
        devices.push_back(deviceName);
        const auto found = stitches.find(number);
        return found != stitches.end() ? found->second : CElementRef();
    }
    // Lets the manager tell a device that does not answer from a number that is not there, since
    // both give an empty reference.
    bool hasTimedOut() const override { return timedOut; }

    std::map<std::int32_t, CElementRef> stitches;
    std::map<std::int32_t, std::int32_t> loads;
    std::vector<std::string> devices;
    bool timedOut{false};
};

// Drives the stitch manager and its securing compiler through a real processor, with the stitches
// coming from a table in memory. Results are read from the processor's securing data, from the
// recorded errors and from the trace.
class UspSecuringStitches : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // With the switch on, processed combinations are not published.
        USP::CProcessor::setGlobalSwitch(true);
        processor.prepareLinks(true);
        processor.registerErrorHandler(&errors);
        manager().setUtilityStitchSource(&source);
    }
    void TearDown() override
    {
        // The source is a member declared after the processor and is destroyed before it, so the
        // manager must drop its pointer here.
        manager().setUtilityStitchSource(nullptr);
        processor.unregisterUserCB(&user);
        // The current value table is shared by the whole process. A mode or range left in it would
        // steer the tests that run later.
        for (const std::int32_t id : {58, 99, 295, 296, 299, 620, 621, 622, 867, 868}) {
            clearCurrent(id);
        }
        USP::CProcessor::setGlobalSwitch(false);
        takeTrace();
        CConsoleTraceTest::TearDown();
    }

    USP::CUsp2003StitchManager& manager() { return processor.getRoot().getStitchManager(); }
    // The cast is unchecked; it gives access to getSecuringData, where the compiled commands are
    // found.
    USP::CProcessor& core() { return static_cast<USP::CProcessor&>(*processor.getRoot().getProcessor()); }
    USP::CSecuringCompiler& compiler() { return manager().getSecuringCompiler(); }

    // One pattern with one segment of actions stepping (x, y) each.
    CElementRef makeStitch(std::int32_t actions, float x = 1.0F, float y = 0.5F, std::int32_t repeat = -1,
                           std::int32_t breakAtEnd = -1)
    {
        USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
        CElementRef root(factory.createCombination());
        CElementRef pattern(factory.createPattern());
        CElementRef segment(factory.createSegment());
        // Each step gets an action of its own. The compilers make one command fewer per pass than
        // there are actions, so at least two are needed for a stitch that can be sewn.
        for (std::int32_t i = 0; i < actions; ++i) {
            CElementRef action(factory.createAction());
            action->setX(x);
            action->setY(y);
            segment->addChild(action);
        }
        // A negative argument leaves the parameter out altogether, whereas 0 is stored as a value.
        // The repeat count sits on the segment, the break on the pattern.
        if (repeat >= 0) {
            segment->addOwnParameter(makeParameter(Param::SEW_SEGMENT_REPEAT_COUNT, repeat));
        }
        if (breakAtEnd >= 0) {
            pattern->addOwnParameter(makeParameter(Param::SEW_BREAK_AT_END, breakAtEnd));
        }
        pattern->addChild(segment);
        root->addChild(pattern);
        return root;
    }

    // Walks from the combination to its first pattern and that pattern's first segment. It gives
    // -1 when no value is set, matching the default with which makeStitch leaves the parameter
    // out.
    static std::int32_t repeatOf(const CElementRef& stitch)
    {
        const PARI::CParameterRef repeat =
            stitch->getChild(0)->getChild(0)->findOwnParameter(Param::SEW_SEGMENT_REPEAT_COUNT);
        return PARI::isParameterValueSet(repeat) ? repeat->getValue()->getLong() : -1;
    }
    // The same convention for the break, which is looked up one level higher, on the pattern.
    static std::int32_t breakOf(const CElementRef& stitch)
    {
        const PARI::CParameterRef value = stitch->getChild(0)->findOwnParameter(Param::SEW_BREAK_AT_END);
        return PARI::isParameterValueSet(value) ? value->getValue()->getLong() : -1;
    }
    // The break of each command of the processor's securing data.
    std::vector<std::int32_t> securingBreaks()
    {
        std::vector<std::int32_t> breaks;
        for (const USP::RcCommandPtr& command : core().getSecuringData()) {
            breaks.push_back(command->getMyBreakAtEnd());
        }
        return breaks;
    }

    USP::CUniversalSewingProcessor processor;
    CSupplyTestUser user;
    CSupplyTestErrors errors;
    CTableStitchSource source;
};

TEST_F(UspSecuringStitches, compilingRepeatsTheSegmentAndMarksTheEnd)
{
    struct SCase {
        const char* name;
        std::int32_t actions;
        std::int32_t repeat;
        std::int32_t breakAtEnd;
        std::int32_t fade;
        // The expected values, one entry per command, so their length also checks the number of
        // commands: 3 actions sewn twice give (3 - 1) * 2 = 4, and 2 actions sewn three times give
        // 3.
        std::vector<std::int32_t> breaks;
        std::vector<bool> fading;
    };
    // The break goes to the very last command, not to the end of each pass. With break 1 and a
    // distance of 3 the last two of four commands fade. Without a break, or with break 0, none
    // fades even though the distance is 3 or 5.
    const std::vector<SCase> cases{
        {"three actions twice", 3, 2, 2, 1, {0, 0, 0, 2}, {false, false, false, false}},
        {"fade distance 3, break 1", 3, 2, 1, 3, {0, 0, 0, 1}, {false, false, true, true}},
        {"no break at end", 3, 1, -1, 3, {0, 0}, {false, false}},
        {"break 0 never fades", 2, 3, 0, 5, {0, 0, 0}, {false, false, false}},
    };
    for (const SCase& item : cases) {
        // The fade distance comes from the current value table, so it is set before the
        // compilation.
        setCurrent(Param::VXK_FADE_DISTANCE_TO_STOP, item.fade);
        USP::CCommandList commands;
        ASSERT_TRUE(compiler().compileToDualLayeredCommands(
            makeStitch(item.actions, 1.0F, 0.5F, item.repeat, item.breakAtEnd), commands))
            << item.name;
        std::vector<std::int32_t> breaks;
        std::vector<bool> fading;
        for (const USP::RcCommandPtr& command : commands) {
            breaks.push_back(command->getMyBreakAtEnd());
            fading.push_back(command->getMyIsFading());
            EXPECT_EQ(command->getType(), USP::CCommand::eSew) << item.name;
        }
        EXPECT_EQ(breaks, item.breaks) << item.name;
        EXPECT_EQ(fading, item.fading) << item.name;
    }
    EXPECT_TRUE(errors.reports.empty());
}

TEST_F(UspSecuringStitches, theXSumRestartsEachPassTheYSumGoesOn)
{
    USP::CCommandList dual;
    // The first action of each pass gives no command, but its step counts in the sum. With steps
    // of 1 the second and third action start at 1 and 2, and the next pass begins with 1 again.
    ASSERT_TRUE(compiler().compileToDualLayeredCommands(makeStitch(3, 1.0F, 0.5F, 2), dual));
    std::vector<double> absoluteX;
    std::vector<double> relativeX;
    for (const USP::RcCommandPtr& command : dual) {
        absoluteX.push_back(command->getMyAbsoluteX());
        relativeX.push_back(command->getMyAbsoluteXStroke());
        // The step along the seam is 0.5 for the third command too, where the second pass begins.
        EXPECT_DOUBLE_EQ(command->getMyFFY(), 0.5);
    }
    // Each command starts where its action starts: the sum before the action.
    EXPECT_EQ(absoluteX, (std::vector<double>{1.0, 2.0, 1.0, 2.0}));
    EXPECT_EQ(relativeX, (std::vector<double>{1.0, 1.0, 1.0, 1.0}));

    USP::CCommandList securing;
    // The same stitch through the other compile method: the positions are now the sums after the
    // second and third action, 2 and 3, again in both passes.
    ASSERT_TRUE(compiler().compileSecuringCommands(makeStitch(3, 1.0F, 0.5F, 2), securing));
    absoluteX.clear();
    for (const USP::RcCommandPtr& command : securing) {
        absoluteX.push_back(command->getMyAbsoluteX());
        EXPECT_DOUBLE_EQ(command->getMyFFX(), 0.0);
    }
    // Each command ends where its action ends.
    EXPECT_EQ(absoluteX, (std::vector<double>{2.0, 3.0, 2.0, 3.0}));
}

TEST_F(UspSecuringStitches, aStitchWiderThanTheSecuringRangeIsScaledAcrossOnly)
{
    // Range 0 to 2 across: a stitch whose steps sum to 4 is scaled by 0.5;
    // the range along the seam is wide enough.
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(
        new PARI::CParameter(867, new PARI::CVariant(1.0F), new PARI::CVariant(0.0F), new PARI::CVariant(2.0F))));
    USP::CCommandList commands;
    // Halved, the two steps of 2 become steps of 1. The one command of each pass starts after the
    // first action, at 1.0, and two passes give two commands. The steps of 0.5 along the seam are
    // left as they are.
    ASSERT_TRUE(compiler().compileToDualLayeredCommands(makeStitch(2, 2.0F, 0.5F, 2), commands));
    ASSERT_EQ(commands.size(), 2U);
    std::vector<double> absoluteX;
    for (const USP::RcCommandPtr& command : commands) {
        absoluteX.push_back(command->getMyAbsoluteX());
        EXPECT_DOUBLE_EQ(command->getMyAbsoluteXStroke(), 1.0);
        EXPECT_DOUBLE_EQ(command->getMyFFY(), 0.5);
    }
    EXPECT_EQ(absoluteX, (std::vector<double>{1.0, 1.0}));
}

TEST_F(UspSecuringStitches, aCombinationThatCannotSecureIsError55WithTheReason)
{
    USP::CElementFactory& factory = *processor.getRoot().getElementFactory();
    const CElementRef noPattern(factory.createCombination());
    // The two texts are the parts of the messages expected from compileToDualLayeredCommands and
    // compileToSecuringData.
    struct SCase {
        const char* name;
        CElementRef combination;
        const char* dualText;
        const char* securingText;
    };
    // A single action fails because a pass makes one command fewer than it has actions, which
    // would leave none.
    const std::vector<SCase> cases{
        {"null", CElementRef(), "CProcessor::compileToDualLayeredCommands()  pCombination.isNull() == true",
         "CProcessor::compileToSecuringData() --> \"pCombination.isNull()\""},
        {"no pattern", noPattern, "CProcessor::compileToDualLayeredCommands()   ",
         "CProcessor::compileToSecuringData() --> \"pPattern == 0\" --> combinationTitle: "},
        {"one action", makeStitch(1), "CProcessor::compileToDualLayeredCommands()   ",
         "CProcessor::compileToSecuringData() --> \"ActionCount < 2\" --> combinationTitle: "},
    };
    for (const SCase& item : cases) {
        // Cleared per row, so that entry 0 is the report of the first compile call below and entry
        // 1 that of the second.
        errors.reports.clear();
        USP::CCommandList commands;
        EXPECT_FALSE(compiler().compileToDualLayeredCommands(item.combination, commands)) << item.name;
        EXPECT_TRUE(commands.isEmpty()) << item.name;
        EXPECT_FALSE(compiler().compileToSecuringData(item.combination)) << item.name;
        ASSERT_EQ(errors.reports.size(), 2U) << item.name;
        EXPECT_EQ(errors.reports[0].first, "E55") << item.name;
        // A search within the text, because the message may go on after the expected part, for
        // instance with the title.
        EXPECT_NE(errors.reports[0].second.find(item.dualText), std::string::npos) << errors.reports[0].second;
        EXPECT_NE(errors.reports[1].second.find(item.securingText), std::string::npos) << errors.reports[1].second;
        // The securing data is replaced all the same: nothing is left of it.
        EXPECT_TRUE(core().getSecuringData().isEmpty()) << item.name;
    }
}

TEST_F(UspSecuringStitches, theUtilityStitchesLoadInOrderFromTheUtilityDevice)
{
    // The stitches for 38 and 39 have 3 and 4 actions, so the child counts checked below tell
    // which stitch each getter returns. Four of the eight numbers asked for are missing on
    // purpose.
    source.stitches = {{43, makeStitch(2)}, {38, makeStitch(3)}, {39, makeStitch(4)}, {31, makeStitch(2)}};
    manager().loadUtilityStitches();
    std::vector<std::int32_t> order;
    // A std::map is walked by ascending key, so this gives the numbers sorted, whatever the
    // sequence of the requests was. Each was asked for once, whether it was found or not.
    for (const auto& [number, count] : source.loads) {
        order.push_back(number);
        EXPECT_EQ(count, 1) << number;
    }
    EXPECT_EQ(order, (std::vector<std::int32_t>{31, 38, 39, 43, 44, 48, 49, 50}));
    // One device name is recorded per request, so this also confirms that there were eight
    // requests.
    EXPECT_EQ(source.devices, std::vector<std::string>(8, "Utility"));
    EXPECT_EQ(manager().getOnPositionSecuringStitch()->getChild(0)->getChild(0)->getChildCount(), 3);
    EXPECT_EQ(manager().getInLineSecuringStitch()->getChild(0)->getChild(0)->getChildCount(), 4);
    EXPECT_TRUE(manager().getTieUpStitch1());

    // A getter whose stitch is missing looks for that one again, once per use.
    source.loads.clear();
    // Comparing the whole map shows that the getter asked for 48 and for no other missing stitch.
    EXPECT_FALSE(manager().getTieUpStitch2());
    EXPECT_EQ(source.loads, (std::map<std::int32_t, std::int32_t>{{48, 1}}));
    // Once the stitch is there, the next use finds it with a second request. From then on it is
    // kept, and the getters below cause no request at all.
    source.stitches[48] = makeStitch(2);
    EXPECT_TRUE(manager().getTieUpStitch2());
    EXPECT_EQ(source.loads, (std::map<std::int32_t, std::int32_t>{{48, 2}}));
    source.loads.clear();
    EXPECT_TRUE(manager().getTieUpStitch1());
    EXPECT_TRUE(manager().getTieUpStitch2());
    EXPECT_TRUE(source.loads.empty());
}

TEST_F(UspSecuringStitches, theFirstUseOfAnyGetterLoadsAllEight)
{
    // Asking for one stitch triggers the full load. Seven of the numbers are not found, which does
    // not stop it.
    source.stitches = {{38, makeStitch(3)}};
    EXPECT_TRUE(manager().getOnPositionSecuringStitch());
    EXPECT_EQ(source.loads.size(), 8U);
}

TEST_F(UspSecuringStitches, aDeviceThatDoesNotAnswerEndsTheLoad)
{
    // The flag is seen after the first request, which is for 43, and the remaining seven numbers
    // are not tried.
    source.timedOut = true;
    manager().loadUtilityStitches();
    EXPECT_EQ(source.loads.size(), 1U) << "no further requests after the first unanswered one";
    EXPECT_EQ(source.loads.count(43), 1U);
}

TEST_F(UspSecuringStitches, withoutStitch31TheSecuringDataIsEmptyAndEachGetterTriesAgain)
{
    // Stitch 38 is present and 31 is not, so the load works in general and just the securing
    // stitch is missing.
    source.stitches = {{38, makeStitch(3)}};
    errors.reports.clear();
    EXPECT_FALSE(manager().compileSecuringStitch());
    EXPECT_TRUE(core().getSecuringData().isEmpty());
    // The manager differs here from the compiler, which reports E55 when it is given a null
    // combination directly.
    EXPECT_TRUE(errors.reports.empty()) << "no securing stitch is no error of the securing data";
    // The load of all eight accounts for this one request; compileSecuringStitch adds none of its
    // own.
    EXPECT_EQ(source.loads[31], 1);
    EXPECT_FALSE(manager().getSecuringStitch());
    EXPECT_EQ(source.loads[31], 2);

    source.stitches[31] = makeStitch(3, 1.0F, 0.5F, 2);
    EXPECT_TRUE(manager().compileSecuringStitch());
    // Three actions give two commands per pass, and a repeat count of 2 makes four.
    EXPECT_EQ(core().getSecuringData().size(), 4U);
}

TEST_F(UspSecuringStitches, theFreeSecuringStitchIsLoadedAtEachUse)
{
    // Number 37 is not among the eight that loadUtilityStitches fetches, so nothing is kept
    // between uses.
    source.stitches = {{37, makeStitch(2)}};
    EXPECT_TRUE(manager().compileFreeSecuringStitch());
    EXPECT_TRUE(manager().compileFreeSecuringStitch());
    EXPECT_EQ(source.loads[37], 2);
    // Two actions without a repeat count give one command. It is still one after the second call,
    // so compiling replaces the securing data and does not add to it.
    EXPECT_EQ(core().getSecuringData().size(), 1U);

    // The earlier successes do not help once the source is empty: the call fails and the trace
    // says what is sewn instead.
    source.stitches.clear();
    takeTrace();
    EXPECT_FALSE(manager().compileFreeSecuringStitch());
    EXPECT_NE(takeTrace().find("Securing Stitch Data not found - basic securing will be used instead"),
              std::string::npos);
}

TEST_F(UspSecuringStitches, theFootControlSecuringAdaptsTheChosenStitch)
{
    // The mode is stored as parameter 620 and the break setting as 299. The amounts belong to 621
    // for the on-position stitch and to 622 for the in-line one.
    struct SCase {
        const char* name;
        std::int32_t mode;
        std::int32_t amount621;
        std::int32_t amount622;
        std::int32_t breakSetting;
        bool answer;
        // Which stitch was compiled (38 on position, 39 in line, 0 none), its repeat and break.
        std::int32_t compiled;
        std::int32_t repeat;
        std::int32_t breakAtEnd;
    };
    // The amounts differ where the mode uses one, so a mix-up would show. Break settings 0, 1 and
    // 2 become breaks 3, 2 and 1, any other such as 7 becomes 0. The fixed mode ignores both:
    // repeat 1 and break 1 although the amounts are 5 and the setting is 0.
    const std::vector<SCase> cases{
        {"fixed on position", 0, 5, 5, 0, false, 38, 1, 1},
        {"on position", 1, 4, 5, 1, true, 38, 4, 2},
        {"in line", 2, 4, 3, 0, true, 39, 3, 3},
        {"in line, break setting 2", 2, 4, 2, 2, true, 39, 2, 1},
        {"in line, other break setting", 2, 4, 2, 7, true, 39, 2, 0},
        {"unknown mode", 9, 4, 2, 0, true, 0, 9, 9},
    };
    for (const SCase& item : cases) {
        // Repeat and break start at 9, which no adapting row expects, so an untouched stitch can
        // be recognized. The stitches are built anew because the call under test writes into them.
        source.stitches = {{38, makeStitch(2, 1.0F, 0.5F, 9, 9)}, {39, makeStitch(3, 1.0F, 0.5F, 9, 9)}};
        manager().loadUtilityStitches();
        setCurrent(620, item.mode);
        setCurrent(621, item.amount621);
        setCurrent(622, item.amount622);
        setCurrent(299, item.breakSetting);
        // An unknown mode compiles nothing, so commands left from the row before would otherwise
        // be counted.
        core().getSecuringData().clear();
        EXPECT_EQ(manager().overrideSecuringStitchDataForFunctionChain(), item.answer) << item.name;
        const CElementRef onPosition = manager().getOnPositionSecuringStitch();
        const CElementRef inLine = manager().getInLineSecuringStitch();
        // For the unknown mode this falls to the on-position stitch, which must still show 9 and
        // 9.
        const CElementRef& chosen = item.compiled == 39 ? inLine : onPosition;
        EXPECT_EQ(repeatOf(chosen), item.repeat) << item.name;
        EXPECT_EQ(breakOf(chosen), item.breakAtEnd) << item.name;
        // One command fewer than actions per pass: the on-position stitch has 2 actions and gives
        // 1 per pass, the in-line one has 3 and gives 2. In line with amount 3 that is 2 * 3 = 6.
        const std::size_t expectedCommands =
            item.compiled == 0 ? 0U : static_cast<std::size_t>((item.compiled == 39 ? 2 : 1) * item.repeat);
        EXPECT_EQ(core().getSecuringData().size(), expectedCommands) << item.name;
        const std::vector<std::int32_t> breaks = securingBreaks();
        // back on an empty vector is undefined, so a failed compilation must not get as far as the
        // comparison.
        if (expectedCommands > 0 && !breaks.empty()) {
            EXPECT_EQ(breaks.back(), item.breakAtEnd) << item.name;
        }
    }
}

TEST_F(UspSecuringStitches, theSetFormReadsItsOwnModesAndCompilesOnlyFourAndFive)
{
    struct SCase {
        const char* name;
        std::int32_t mode;
        bool answer;
        std::size_t commands;
    };
    // Mode 4 sews the on-position stitch twice, 1 * 2 = 2 commands, and mode 5 the in-line stitch
    // three times, 2 * 3 = 6. Mode 1, which adapts a stitch in the other form, answers true here
    // without compiling.
    const std::vector<SCase> cases{
        {"fixed: nothing compiled", 0, false, 0U},
        {"on position from 295", 4, true, 2U},
        {"in line from 296", 5, true, 6U},
        {"other modes change nothing", 1, true, 0U},
    };
    for (const SCase& item : cases) {
        source.stitches = {{38, makeStitch(2, 1.0F, 0.5F, 1)}, {39, makeStitch(3, 1.0F, 0.5F, 1)}};
        manager().loadUtilityStitches();
        // The values go into a set passed to the call, not into the current value table, and use
        // other ids: 58 for the mode, 295 and 296 for the amounts.
        PARI::CRwParamSet set;
        set.insertParameter(makeParameter(58, item.mode));
        set.insertParameter(makeParameter(295, 2));
        set.insertParameter(makeParameter(296, 3));
        core().getSecuringData().clear();
        EXPECT_EQ(manager().overrideSecuringStitchDataForFunctionChain(set), item.answer) << item.name;
        EXPECT_EQ(core().getSecuringData().size(), item.commands) << item.name;
    }
}

TEST_F(UspSecuringStitches, repeatCountsAboveTheMaximumAreSewnTheMaximumTimesWithAWarning)
{
    // Taken from the compiler, so the expectations follow if the maximum is changed.
    constexpr std::int32_t kMax = USP::CSecuringCompiler::kMaxRepeatCount;
    struct SCase {
        const char* name;
        std::int32_t stored;
        std::int32_t amount622;
        // The repeat count the in-line stitch keeps, the passes compiled, and whether a Warning is written.
        std::int32_t kept;
        std::int32_t passes;
        bool warned;
    };
    // An amount equal to the maximum passes without a warning, one more is cut down with one. In
    // the last row the stored 1000000 is overwritten by the amount 3 before anything is compiled,
    // so it causes no warning.
    const std::vector<SCase> cases{
        {"amount at the maximum", 1, kMax, kMax, kMax, false},
        {"amount above the maximum", 1, kMax + 1, kMax, kMax, true},
        {"amount far above", 1, std::numeric_limits<std::int32_t>::max(), kMax, kMax, true},
        {"stored count far above, amount kept", 1000000, 3, 3, 3, false},
    };
    for (const SCase& item : cases) {
        source.stitches = {{39, makeStitch(3, 1.0F, 0.5F, item.stored)}};
        manager().loadUtilityStitches();
        // Mode 2 selects the in-line stitch, whose repeat count comes from 622.
        setCurrent(620, 2);
        setCurrent(622, item.amount622);
        core().getSecuringData().clear();
        // Drops earlier output, so that a warning found below belongs to this row.
        takeTrace();
        EXPECT_TRUE(manager().overrideSecuringStitchDataForFunctionChain()) << item.name;
        const std::string trace = takeTrace();
        EXPECT_EQ(repeatOf(manager().getInLineSecuringStitch()), item.kept) << item.name;
        EXPECT_EQ(core().getSecuringData().size(), static_cast<std::size_t>(2 * item.passes)) << item.name;
        EXPECT_EQ(trace.find("a securing stitch repeated") != std::string::npos, item.warned) << item.name << trace;
    }

    // A stitch stored with a count above the maximum, compiled as it is.
    USP::CCommandList commands;
    // The compiler limits the count itself too, without the manager having adapted the stitch
    // first: two commands per pass, kMax passes.
    EXPECT_TRUE(compiler().compileSecuringCommands(makeStitch(3, 1.0F, 0.5F, 1000000), commands));
    EXPECT_EQ(commands.size(), static_cast<std::size_t>(2 * kMax));
    EXPECT_NE(takeTrace().find("is sewn " + std::to_string(kMax) + " times"), std::string::npos);
}

TEST_F(UspSecuringStitches, withoutSecuringStitchTheFunctionChainKeepsTheRegularOne)
{
    // The source holds no stitches, so the in-line one cannot be loaded. The answer is still true,
    // as for any mode but the fixed one, and the trace carries the failure.
    setCurrent(620, 2);
    takeTrace();
    EXPECT_TRUE(manager().overrideSecuringStitchDataForFunctionChain());
    EXPECT_NE(takeTrace().find("Could not load securing stitch for function chain"), std::string::npos);
    // In the fixed mode the answer is false, with or without a stitch.
    setCurrent(620, 0);
    EXPECT_FALSE(manager().overrideSecuringStitchDataForFunctionChain());
}

}  // namespace
