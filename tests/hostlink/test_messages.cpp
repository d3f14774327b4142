// The serial protocol's message classes are created by their class names.
#include "HostLinkTestSupport.h"

#include "SPDS/CMsgSPDReceive.h"
#include "SPDS/CMsgSPDSend.h"
#include "SPDS/MessageCreators.h"
#include "MSGI/IMsgFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace hostlinktest {
namespace {

// Registers the message creators first, then has the factory make both classes by name and checks
// that the object made reports the name it was asked for; an addRef paired with a release then
// gives the reference back.
TEST(SpdMessagesTest, bothClassesAreCreatedByNameOnChannelsOfTheirOwnNames)
{
    SPDS::registerMessageCreators();
    for (const char* name : {"CMsgSPDReceive", "CMsgSPDSend"}) {
        MSGI::IMessage* message = MSGI::IMsgFactory::getInstance()->createMessage(name);
        ASSERT_NE(message, nullptr) << name;
        EXPECT_EQ(std::string(message->getClassName()), name);
        message->addRef();
        message->release();
    }
}

}  // namespace
}  // namespace hostlinktest
