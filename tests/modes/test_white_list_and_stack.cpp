// The white list of run-mode changes, read from its file form, and the previous-mode stack.
#include "support/CConsoleTraceTest.h"
#include "support/StreamRoundTrip.h"

#include "MAC/CModeChangeRestrictor.h"
#include "MAC/CPreviousModeStack.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using streamroundtrip::readXmlFile;

using MAC::CModeChangeRestrictor;
using MAC::CPreviousModeStack;
using MAC::SModePair;

// Checks the two parts that decide on run-mode changes and remember earlier modes. The white list
// is filled from XML text and then asked for pairs of start and target run mode; refusals caused
// by missing configuration are also looked up in the captured console trace. The stack needs no
// such capture and is checked through its contents and order alone.
class WhiteList : public testsupport::CConsoleTraceTest {};

TEST_F(WhiteList, AnEmptyListRefusesEveryChangeAndNamesTheRunModeItStartsFrom)
{
    CModeChangeRestrictor restrictor;
    EXPECT_FALSE(restrictor.isAllowed(0, 1));
    // The missing entry is the one for the starting run mode, so the line names 0 and not the
    // target 1.
    EXPECT_NE(takeTrace().find("MAC/Error/Default> MACConfig: run mode is missing in config:0"), std::string::npos);
}

TEST_F(WhiteList, TheFileEntryIsARowOfFlagsPerTargetRunMode)
{
    CModeChangeRestrictor restrictor;
    // The position of a flag in `ToModes` is the target run mode. The row for key 0 starts
    // 0,1,0,1, so it allows targets 1 and 3; the row for key 2 has a single flag and covers only
    // target 0.
    const std::string text =
        "<root><ModeChangeWhiteList ID=\"1\" VERSION=\"0\"><WhiteMap>"
        "<e><Key>0</Key><Value v=\"CWhiteListEntry\"><ToModes>"
        "<e>0</e><e>1</e><e>0</e><e>1</e><e>0</e><e>0</e><e>0</e><e>0</e><e>0</e><e>0</e>"
        "</ToModes></Value></e>"
        "<e><Key>2</Key><Value v=\"CWhiteListEntry\"><ToModes><e>1</e></ToModes></Value></e>"
        "</WhiteMap></ModeChangeWhiteList></root>";
    ASSERT_EQ(readXmlFile(text, restrictor), SERI::kStateGood);
    struct SCase {
        std::int32_t from;
        std::int32_t to;
        bool allowed;
    };
    // The last case, 1 to 0, has no row at all and is refused like a change in an empty list.
    const std::vector<SCase> cases{{0, 1, true},  {0, 3, true}, {0, 0, false},
                                   {0, 2, false}, {2, 0, true}, {1, 0, false}};
    for (const SCase& item : cases) {
        EXPECT_EQ(restrictor.isAllowed(item.from, item.to), item.allowed) << item.from << "->" << item.to;
    }
    // A target beyond the configured flags is refused with an Error line,
    // not a stop of the program.
    takeTrace();
    // The trace was emptied just before, so the line found next comes from this call. Target 1 is
    // one past the end of run mode 2's single flag.
    EXPECT_FALSE(restrictor.isAllowed(2, 1));
    EXPECT_NE(takeTrace().find("MAC/Error/Default> MACConfig: run mode 1 is missing in the ToModes of run mode 2"),
              std::string::npos);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(WhiteList, AValueOfAnotherClassIsLeftOutWithAnError)
{
    CModeChangeRestrictor restrictor;
    const std::string text =
        "<root><ModeChangeWhiteList ID=\"1\" VERSION=\"0\"><WhiteMap>"
        "<e><Key>0</Key><Value v=\"Other\"><ToModes><e>1</e></ToModes></Value></e>"
        "</WhiteMap></ModeChangeWhiteList></root>";
    readXmlFile(text, restrictor);
    // The flag for target 0 is 1 in the text, yet the change is refused: with its value left out,
    // run mode 0 has no usable row.
    EXPECT_FALSE(restrictor.isAllowed(0, 0));
    EXPECT_NE(takeTrace().find("MACConfig: unexpected class in WhiteMap: Other"), std::string::npos);
    EXPECT_TRUE(assertions().empty());
}

TEST(PreviousModeStack, APairIsHeldOnceAndMovesToTheTop)
{
    CPreviousModeStack stack;
    const SModePair a{0, 0};
    const SModePair b{1, 0};
    stack.push(a);
    stack.push(b);
    stack.push(a);
    // The top of the stack is at the back. Pushing a, b, a leaves b, a: the older a is taken out
    // rather than kept twice.
    EXPECT_EQ(stack.getPairs(), (std::deque<SModePair>{b, a}));
    EXPECT_EQ(stack.pop(), a);
    EXPECT_EQ(stack.pop(), b);
    EXPECT_TRUE(stack.isEmpty());
    // The same run mode with another sub-mode is another pair.
    stack.push({1, 0});
    stack.push({1, 1});
    EXPECT_EQ(stack.getSize(), 2U);
}

TEST(PreviousModeStack, AfterFortyDistinctPushesItHoldsTheLastTwentyNine)
{
    CPreviousModeStack stack;
    for (std::int32_t i = 0; i < 40; ++i) {
        // The run modes repeat every ten pushes, but the sub-mode `i` keeps all forty pairs
        // distinct, so none is merged with an earlier one.
        stack.push({i % 10, i});
    }
    ASSERT_EQ(stack.getSize(), 29U);
    // Of the pairs 0 to 39 the oldest 40 - 29 = 11 are dropped from the front, leaving {1, 11} as
    // the oldest and {9, 39} on top.
    EXPECT_EQ(stack.getPairs().front(), (SModePair{11 % 10, 11}));
    EXPECT_EQ(stack.getPairs().back(), (SModePair{39 % 10, 39}));
}

}  // namespace
