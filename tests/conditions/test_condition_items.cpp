// Condition items: the name table, the published-state table with its de-duplication, observation counters and the set configuration.
#include "ConditionsFixture.h"
#include "support/FileBytes.h"
#include "support/StreamRoundTrip.h"

#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "CCVI/ConditionItems.h"
#include "MSGI/IMsgSender.h"

#include <gtest/gtest.h>

namespace ccvtest {
namespace {

using CCVI::CMsgCCVConditionItemStateChanged;
using streamroundtrip::readXmlFile;

// The lookup compares names exactly, including case: PresserFootLowered gives 23, while the same
// word in small letters gives 0. An unknown name, an empty one and UNDEFINED all give 0, so
// callers cannot tell these apart by the id.
TEST(ConditionItemTable, namesGiveTheirIdsExactly)
{
    struct SCase {
        const char* name;
        std::int32_t id;
    };
    for (const SCase& entry : {SCase{"UNDEFINED", 0}, SCase{"presserfootlowered", 0}, SCase{"PresserFootLowered", 23},
                               SCase{"AdequateSewingTool", 1}, SCase{"False", 76}, SCase{"", 0}}) {
        EXPECT_EQ(CCVI::getConditionItemId(entry.name), entry.id) << entry.name;
    }
    // The way back from id to name has to agree with the table above, because messages are written
    // by name and read back into ids.
    EXPECT_STREQ(CCVI::getConditionItemName(23), "PresserFootLowered");
    EXPECT_STREQ(CCVI::getConditionItemName(76), "False");
}

using ConditionItems = ConditionsFixture;

TEST_F(ConditionItems, publishingTheSameStateAgain_reachesTheReceiversOnce)
{
    // Before any publication an item counts as fulfilled and as needing no confirmation, so an
    // item without a report does not block a set.
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemFulfilled(34));
    EXPECT_FALSE(CMsgCCVConditionItemStateChanged::needsUserConfirmation(34));

    // Four publications give three deliveries. The second repeats the first and is dropped; the
    // third changes only the confirmation flag and the fourth only the fulfilled flag, and a
    // change in either is enough.
    publish(34, false, false);
    publish(34, false, false);
    publish(34, false, true);
    publish(34, true, true);
    EXPECT_EQ(m_listener->take(), (std::vector<std::string>{"State 34 0 0", "State 34 0 1", "State 34 1 1"}));
    // The table keeps the flags published last, here both true, and answers queries without a
    // message.
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemFulfilled(34));
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::needsUserConfirmation(34));
}

TEST_F(ConditionItems, observationCounter_belowZeroIsAProgrammingError)
{
    // Calls with true count up and calls with false count down, and an item is observed while its
    // count is above zero.
    CMsgCCVConditionItemStateChanged::setItemObserved(5, true);
    EXPECT_TRUE(CMsgCCVConditionItemStateChanged::isItemObserved(5));
    CMsgCCVConditionItemStateChanged::setItemObserved(5, false);
    EXPECT_FALSE(CMsgCCVConditionItemStateChanged::isItemObserved(5));
    // The count is already back at zero, so this withdrawal has no observation to match and raises
    // the assertion checked below.
    CMsgCCVConditionItemStateChanged::setItemObserved(5, false);
    const auto raised = assertions();
    // The size is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(raised.size(), 1U);
    EXPECT_EQ(raised.front().first, "CMsgCCVConditionItemStateChanged");
    EXPECT_EQ(raised.front().second, 280);
    // This assertion was provoked on purpose, so it is removed from the record before the test
    // ends.
    clearAssertions();
    // Adds the observation that the extra withdrawal lacked. The test then ends with two calls of
    // each kind, which matters because the counters are reached through static functions and do
    // not belong to the fixture.
    CMsgCCVConditionItemStateChanged::setItemObserved(5, true);
}

// Validation does not stop at the first unknown name: sets A and B hold one each, and both have to
// appear in the trace.
TEST_F(ConditionItems, validation_reportsEveryUnknownName_andTheCacheSkipsThem)
{
    m_configuration.addConditionSet("A", {"PresserFootLowered", "NoSuchItem"});
    m_configuration.addConditionSet("B", {"Another"});
    m_configuration.addConditionSet("Empty", {});
    EXPECT_FALSE(m_configuration.validate());
    m_trace += takeTrace();
    EXPECT_EQ(countTraceLines("CCV/Error/Default> Unknown Condition: NoSuchItem"), 1U);
    EXPECT_EQ(countTraceLines("CCV/Error/Default> Unknown Condition: Another"), 1U);
    // An unknown name does not make its whole set unusable. A has two names, and the ids keep the
    // known one, 23, and leave out the other.
    EXPECT_EQ(m_configuration.findConditionSet("A")->getConditionItemIds(), std::vector<std::int32_t>{23});
    // Set names are case-sensitive like item names, and a set that is not found gives a null
    // pointer, which callers have to check.
    EXPECT_EQ(m_configuration.findConditionSet("a"), nullptr);
}

TEST_F(ConditionItems, readMessages_takeTheirIdFromTheName_andQueryDefaultsToFalse)
{
    auto* made = new CCVI::CMsgCCVCheckConditionSet();
    made->addRef();
    CCVI::CMsgCCVCheckConditionSet& check = *made;
    // The flag starts as true so that the check below means something: the text has no query
    // element, and reading has to put the flag back to false.
    check.setQuery(true);
    EXPECT_EQ(readXmlFile("<root><CMsgCCVCheckConditionSet ID=\"0\" VERSION=\"0\"><ConditionName>Set</ConditionName>"
                          "</CMsgCCVCheckConditionSet></root>",
                          check),
              SERI::kStateGood);
    EXPECT_EQ(check.getConditionName(), "Set");
    EXPECT_FALSE(check.getQuery());
    made->release();

    auto* violated = new CCVI::CMsgCCVConditionItemViolated();
    EXPECT_EQ(readXmlFile("<root><CMsgCCVConditionItemViolated ID=\"0\" VERSION=\"0\"><ConditionItemName>FeedDogRaised"
                          "</ConditionItemName></CMsgCCVConditionItemViolated></root>",
                          *violated),
              SERI::kStateGood);
    // The text carries only the name FeedDogRaised. Reading derives the id 20 from it, so
    // receivers can work with the id.
    EXPECT_EQ(violated->getItemId(), 20);
    // Takes one reference and gives it up again, the same pairing as for the message above.
    violated->addRef();
    violated->release();
}

// A sent message is written (the monitor, the host link) on other threads
// while its receivers read it: writing names the item and changes nothing.
TEST_F(ConditionItems, writingAnItemMessage_namesTheItem_andLeavesTheMessageUnchanged)
{
    auto* violated = new CCVI::CMsgCCVConditionItemViolated();
    violated->addRef();
    // Only the id is set, so the name can get into the text only if writing looks it up.
    violated->setItemId(20);
    const std::string text = streamroundtrip::writeXml(*violated);
    EXPECT_NE(text.find("FeedDogRaised"), std::string::npos) << text;
    EXPECT_EQ(violated->getItemId(), 20);
    // The name is still empty after writing. Storing the looked-up name in the message would
    // change it under the receivers that are reading it.
    EXPECT_EQ(violated->getItemName(), "");

    auto* read = new CCVI::CMsgCCVConditionItemViolated();
    read->addRef();
    // Reading the text back fills in both the name and the id, unlike the message it came from,
    // which has just its id.
    EXPECT_EQ(streamroundtrip::readXml(text, *read), SERI::kStateGood);
    EXPECT_EQ(read->getItemId(), 20);
    EXPECT_EQ(read->getItemName(), "FeedDogRaised");
    read->release();
    violated->release();
}

// Item messages made from outside input with a name outside the table, or
// none, are refused with an Error line; they never reach the assertion function.
TEST_F(ConditionItems, itemMessagesWithAnUnknownName_areRefusedWithAnErrorLine)
{
    // Reads the text into a new message and sends it from a requester's thread. Reading must
    // succeed even with a bad name, because the refusal belongs to the sending. The test keeps no
    // reference of its own to the message.
    const auto sendRead = [this](MSGI::IMessage* message, const std::string& text) {
        EXPECT_EQ(readXmlFile(text, *message), SERI::kStateGood);
        runOn(m_requesterA, [message] { MSGI::IMsgSender(message->getChannel()).send(message); });
        settle();
    };
    sendRead(new CCVI::CMsgCCVConditionItemViolated(),
             "<root><CMsgCCVConditionItemViolated ID=\"0\" VERSION=\"0\"><ConditionItemName>Bogus"
             "</ConditionItemName></CMsgCCVConditionItemViolated></root>");
    // UNDEFINED is a word the lookup answers with 0, the same as for an unknown name, so it is
    // refused like one.
    sendRead(new CMsgCCVConditionItemStateChanged(),
             "<root><CMsgCCVConditionItemStateChanged ID=\"0\" VERSION=\"0\"><ConditionItemName>UNDEFINED"
             "</ConditionItemName><FulFilled>0</FulFilled><NeedsUserConfirmation>0</NeedsUserConfirmation>"
             "</CMsgCCVConditionItemStateChanged></root>");
    // An empty name is refused too, but with a different line, which says that the name is missing
    // instead of quoting it.
    sendRead(new CCVI::CMsgCCVConditionItemViolated(),
             "<root><CMsgCCVConditionItemViolated ID=\"0\" VERSION=\"0\"><ConditionItemName>"
             "</ConditionItemName></CMsgCCVConditionItemViolated></root>");
    sendRead(new CMsgCCVConditionItemStateChanged(),
             "<root><CMsgCCVConditionItemStateChanged ID=\"0\" VERSION=\"0\"><ConditionItemName>"
             "</ConditionItemName><FulFilled>1</FulFilled><NeedsUserConfirmation>0</NeedsUserConfirmation>"
             "</CMsgCCVConditionItemStateChanged></root>");
    // None of the four messages may reach a receiver, so the listener has nothing at all.
    EXPECT_EQ(m_listener->take(), std::vector<std::string>{});
    m_trace += takeTrace();
    EXPECT_EQ(
        countTraceLines("CCV/Error/Default> CMsgCCVConditionItemViolated with unknown item 'Bogus' not delivered"), 1U);
    EXPECT_EQ(countTraceLines("CMsgCCVConditionItemStateChanged with unknown item 'UNDEFINED' not delivered"), 1U);
    EXPECT_EQ(countTraceLines("CCV/Error/Default> CMsgCCVConditionItemViolated without an item name not delivered"),
              1U);
    EXPECT_EQ(countTraceLines("CCV/Error/Default> CMsgCCVConditionItemStateChanged without an item name not delivered"),
              1U);
    EXPECT_TRUE(assertions().empty());
}

// The shipped configuration: valid, and it holds every set the machine's components ask for.
TEST_F(ConditionItems, shippedConfiguration_isValidAndHoldsEverySetTheComponentsName)
{
    // The file is read from the source tree, so the test checks the configuration as it is kept
    // there and not a copy made for tests.
    const std::string text =
        testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/config.zip/CCV_ConditionSets1.xml");
    ASSERT_EQ(readXmlFile(text, m_configuration), SERI::kStateGood);
    EXPECT_TRUE(m_configuration.validate());
    // A component finds its set by exact name, so renaming one of these in the configuration has
    // to fail here.
    for (const char* name :
         {"UMS", "SWC_SewingMode", "SWC_ZRGMode", "SWC_PunchingMode", "SWC_ServiceBalanceAdjustmentMode",
          "USC_Kickback", "USC_Default", "EBY_ModuleAttached", "EBY_ModuleReady", "EBY_KickbackStart",
          "EBY_KickbackEnd", "PresserFootLowered", "SlowMotionMovement", "LMS_ButtonHoleCalibration",
          "EBY_RepositionToGrandorHoopLowerFootRaised", "EBY_RepositionToGrandorHoopMiddleFootRaised",
          "EBY_RepositionToGrandorHoopUpperFootRaised"}) {
        auto* set = m_configuration.findConditionSet(name);
        // A missing set has to stop the test, since the pointer is used on the next line. The name
        // is added to the message to show which one is missing.
        ASSERT_NE(set, nullptr) << name;
        // Ids of unknown names are left out, so a set can exist and still have nothing to check.
        // An empty list would hold at any time.
        EXPECT_FALSE(set->getConditionItemIds().empty()) << name;
    }
    EXPECT_EQ(m_configuration.findConditionSet("PresserFootLowered")->getConditionItemIds(),
              std::vector<std::int32_t>{23});
}

}  // namespace
}  // namespace ccvtest
