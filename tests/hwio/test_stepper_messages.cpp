// The stepper messages: made by name, their attributes through both encodings, the state message's pool.
#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgFactory.h"
#include "SMXI/CMsgSMXStepperCalibrate.h"
#include "SMXI/CMsgSMXStepperMoveToPosition.h"
#include "SMXI/CMsgSMXStepperStateChanged.h"
#include "SMXI/MessageCreators.h"
#include "support/CConsoleTraceTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using streamroundtrip::readBinary;
using streamroundtrip::readXml;
using streamroundtrip::writeBinary;
using streamroundtrip::writeXml;

using SMXI::CMsgSMXStepperCalibrate;
using SMXI::CMsgSMXStepperMoveToPosition;
using SMXI::CMsgSMXStepperStateChanged;

// A message of the class made by its name, or null.
template <typename Message> Message* makeByName(const char* name)
{
    // The cast turns a message of another class into null. The result is a bare pointer, so
    // callers put it into a CMsgRef, which gives the message back when it goes.
    return dynamic_cast<Message*>(MSGI::IMsgFactory::getInstance()->createMessage(name));
}

class StepperMessages : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        // createMessage() can only find the stepper messages by name after this call.
        SMXI::registerMessageCreators();
    }

    // Fills a message made by `name`, writes it in both encodings, reads each
    // into a fresh message made by name and answers the descriptions of the
    // two copies as `describeFields` gives them.
    template <typename Message>
    std::vector<std::string> roundTrip(const char* name, const std::function<void(Message&)>& fill,
                                       const std::function<std::string(const Message&)>& describeFields)
    {
        std::vector<std::string> seen;
        Message* original = makeByName<Message>(name);
        // ASSERT_NE would need a function returning void, so the check is followed by a return of
        // its own. The empty result then fails the caller's comparison too.
        EXPECT_NE(original, nullptr) << name;
        if (original == nullptr) {
            return seen;
        }
        // Holds the message for the whole function, while `fill` and the writers work on the plain
        // reference.
        const MSGI::CMsgRef keepOriginal(original);
        fill(*original);
        const std::string xml = writeXml(*original);
        const std::string bytes = writeBinary(*original);
        // XML comes first, so element 0 of the result is the XML copy and element 1 the binary
        // one.
        for (bool binary : {false, true}) {
            Message* copy = makeByName<Message>(name);
            // Each copy lives for one pass, so it must be described before the pass ends.
            const MSGI::CMsgRef keepCopy(copy);
            const std::int32_t state = binary ? readBinary(bytes, *copy) : readXml(xml, *copy);
            // On failure the XML text itself is printed, while for the unreadable binary form just
            // its name is.
            EXPECT_EQ(state, SERI::kStateGood) << (binary ? "binary" : xml);
            seen.push_back(describeFields(*copy));
        }
        return seen;
    }
};

TEST_F(StepperMessages, eachMessageMadeByName_keepsItsAttributesThroughBothEncodings)
{
    const std::string state = "Feed 1234 -50 6000 failed";
    // The message type is given explicitly because a lambda does not let the compiler deduce it
    // through std::function. The numbers all differ, so two swapped attributes would show in the
    // description.
    EXPECT_EQ(roundTrip<CMsgSMXStepperStateChanged>(
                  "CMsgSMXStepperStateChanged",
                  [](CMsgSMXStepperStateChanged& message) {
                      message.setStepperName("Feed");
                      message.setPositionSteps(1234);
                      message.setMinSteps(-50);
                      message.setMaxSteps(6000);
                      message.setFailed(true);
                  },
                  [](const CMsgSMXStepperStateChanged& message) {
                      return message.getStepperName() + " " + std::to_string(message.getPositionSteps()) + " " +
                             std::to_string(message.getMinSteps()) + " " + std::to_string(message.getMaxSteps()) +
                             (message.isFailed() ? " failed" : " ok");
                  }),
              (std::vector<std::string>{state, state}));

    const std::string move = "NeedleSwing -2147483648 sync";
    EXPECT_EQ(roundTrip<CMsgSMXStepperMoveToPosition>(
                  "CMsgSMXStepperMoveToPosition",
                  [](CMsgSMXStepperMoveToPosition& message) {
                      message.setStepperName("NeedleSwing");
                      // The smallest 32-bit value, written as a subtraction because 2147483648
                      // does not fit an int before the minus sign is applied. It checks that sign
                      // and full range survive both the text and the binary form.
                      message.setPositionSteps(-2147483647 - 1);
                      message.setSync(true);
                  },
                  [](const CMsgSMXStepperMoveToPosition& message) {
                      return message.getStepperName() + " " + std::to_string(message.getPositionSteps()) +
                             (message.isSync() ? " sync" : " async");
                  }),
              (std::vector<std::string>{move, move}));

    // The blank inside the name must survive as well, so a reader that stops at white space would
    // fail here.
    EXPECT_EQ(
        roundTrip<CMsgSMXStepperCalibrate>(
            "CMsgSMXStepperCalibrate", [](CMsgSMXStepperCalibrate& message) { message.setStepperName("Presser foot"); },
            [](const CMsgSMXStepperCalibrate& message) { return message.getStepperName(); }),
        (std::vector<std::string>{"Presser foot", "Presser foot"}));
}

TEST_F(StepperMessages, theXmlFormNamesTheAttributesInTheirOrder)
{
    // No attribute is set, so the elements have to be written even when they hold their initial
    // values.
    const MSGI::CMsgRef message(makeByName<CMsgSMXStepperStateChanged>("CMsgSMXStepperStateChanged"));
    ASSERT_TRUE(message);
    // The reference gives const access but writeXml() takes a non-const message. The cast is
    // allowed because the object was not created const.
    const std::string xml = writeXml(const_cast<MSGI::IMessage&>(*message));
    std::size_t last = 0;
    for (const char* name : {"StepperName", "PositionSteps", "MinSteps", "MaxSteps", "Failed"}) {
        // Searching for the name with both brackets finds the opening tag only, not a closing tag
        // or a longer name.
        const std::size_t at = xml.find(std::string("<") + name + ">");
        // This has to stop the test: npos is the largest size_t and would pass the order check
        // below.
        ASSERT_NE(at, std::string::npos) << name << " in " << xml;
        // `last` starts at 0, so even the first attribute must have something before it, the
        // enclosing element. After that each tag must lie behind the previous one.
        EXPECT_GT(at, last) << name;
        last = at;
    }
}

TEST_F(StepperMessages, sixtyFourStateMessagesComeFromThePoolBeforeTheHeap)
{
    auto& pool = CMsgSMXStepperStateChanged::getClassPool();
    EXPECT_EQ(pool.getCount(), 64U);
    EXPECT_EQ(CMsgSMXStepperMoveToPosition::getClassPool().getCount(), 8U);
    EXPECT_EQ(CMsgSMXStepperCalibrate::getClassPool().getCount(), 8U);

    // The pool is shared by the whole class, so the test compares with the count found at the
    // start. All 64 slots must be free here, or the unsigned subtraction below would wrap and the
    // comparison fail.
    const std::uint32_t freeBefore = pool.getFreeCount();
    std::vector<MSGI::CMsgRef> inFlight;
    for (int i = 0; i < 64; ++i) {
        // A plain `new` takes a slot from the class pool. When the vector grows, the references
        // move to new storage but the messages stay in their slots.
        inFlight.emplace_back(new CMsgSMXStepperStateChanged());
    }
    EXPECT_EQ(pool.getFreeCount(), freeBefore - 64U);
    // Dropping the last reference to a message must return its slot to the pool.
    inFlight.clear();
    EXPECT_EQ(pool.getFreeCount(), freeBefore);
}

}  // namespace
