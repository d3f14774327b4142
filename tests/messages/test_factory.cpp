// Messages created by class name: pooled and heap storage, unknown names, fields read from text.
#include "MessagesFixture.h"
#include "MessagesTestTypes.h"

#include "MSGI/CMsgValue.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/MessageCreators.h"
#include "SERI/CObj2StringStreamer.h"
#include "SERI/CString2ObjStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"
#include "SRCI/MessageCreators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace msgtest {
namespace {

using Strings = std::vector<std::string>;

class FactoryTest : public MessagesFixture {
protected:
    void SetUp() override
    {
        MessagesFixture::SetUp();
        MSGI::registerMessageCreators();
        SRCI::registerMessageCreators();
    }

    static std::string writeText(SERI::IComplexType& object)
    {
        std::string text;
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2StringStreamer streamer(writer);
        streamer.streamComplexType(object);
        streamer.flush();
        return text;
    }

    // Answers whether the streamer stayed good.
    static bool readText(const std::string& text, SERI::IComplexType& object)
    {
        SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
        SERI::CString2ObjStreamer streamer(reader);
        streamer.streamComplexType(object);
        return streamer.getState() == SERI::kStateGood;
    }

    CEventLog m_log;
};

TEST_F(FactoryTest, pooledAndHeapMessages_reachReceiversAlike_andGoBackWhereTheyCameFrom)
{
    OMThread* worker = makeOwnerThread("WRK", 10);
    auto listener = makeOn<CValueListener>(worker, "r", m_log);
    CValueSender sender;
    MMU::CUntypedMemPool& pool = MSGI::CMsgValue::getClassPool();
    const std::uint32_t freeBefore = pool.getFreeCount();

    MSGI::IMessage* pooled = MSGI::IMsgFactory::getInstance()->createMessage("CMsgValue");
    MSGI::IMessage* heap = MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage("CMsgValue");
    ASSERT_NE(pooled, nullptr);
    ASSERT_NE(heap, nullptr);
    EXPECT_TRUE(pooled->isPooled());
    EXPECT_FALSE(heap->isPooled());
    EXPECT_EQ(pool.getFreeCount(), freeBefore - 1);
    EXPECT_EQ(pool.indexOf(heap), MMU::CUntypedMemPool::kNoIndex);
    EXPECT_NE(pooled->getSequenceNumber(), heap->getSequenceNumber());

    sender.send(pooled);
    sender.send(heap);
    settle();

    EXPECT_EQ(m_log.get(), (Strings{"r:=0", "r:=0"}));
    EXPECT_EQ(pool.getFreeCount(), freeBefore);
}

TEST_F(FactoryTest, everyRegisteredClass_isCreatedUnderItsName)
{
    for (const char* name : {"CMsgValue", "CMsgSRCTestCommand", "CMsgSRCTestResponse", "CMsgSRCTestUserConfirmed"}) {
        SERI::IComplexType* object = MSGI::IMsgFactory::getInstance()->create(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_STREQ(object->getClassName(), name);
        delete object;
    }
}

TEST_F(FactoryTest, unknownClassName_isAnErrorLineAndNull_notAnAssertion)
{
    CConsoleCapture console;
    EXPECT_EQ(MSGI::IMsgFactory::getInstance()->create("CMsgNoSuchThing"), nullptr);
    EXPECT_EQ(MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->create(nullptr), nullptr);
    const Strings lines = console.takeLines();

    EXPECT_EQ(lines, (Strings{"MSGI/Error/Default> MSGI::IMsgFactory: no class creator registered for class: "
                              "CMsgNoSuchThing",
                              "MSGI/Error/Default> MSGI::IMsgFactory: no class creator registered for class: "}));
    EXPECT_TRUE(assertions().empty());
}

TEST_F(FactoryTest, messageCreatedByName_takesItsFieldsFromText)
{
    MSGI::CMsgValue original;
    original.setValueName("VXK_SPEED");
    original.setValue(12.5);
    const std::string text = writeText(original);

    MSGI::IMessage* created = MSGI::IMsgFactory::getInstance()->createMessage("CMsgValue");
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(readText(text, *created));
    const auto& value = static_cast<const MSGI::CMsgValue&>(*created);
    EXPECT_EQ(value.getValueName(), "VXK_SPEED");
    EXPECT_EQ(value.getValue(), 12.5);
    delete created;
}

TEST_F(FactoryTest, textWithoutAMandatoryField_failsToRead)
{
    SRCI::CMsgSRCTestResponse response;
    response.setResponse(3);
    std::string text = writeText(response);
    ASSERT_NE(text.find("Response="), std::string::npos);
    text.replace(text.find("Response="), 8, "Answer");

    SRCI::CMsgSRCTestResponse read;
    EXPECT_FALSE(readText(text, read));
}

TEST_F(FactoryTest, productionTestMessages_describeTheirOneField)
{
    SRCI::CMsgSRCTestCommand command;
    command.setCommand(2);
    SRCI::CMsgSRCTestResponse response;
    response.setResponse(4);
    SRCI::CMsgSRCTestUserConfirmed confirmed;
    confirmed.setConfirmation(1);

    SRCI::CMsgSRCTestCommand commandRead;
    SRCI::CMsgSRCTestResponse responseRead;
    SRCI::CMsgSRCTestUserConfirmed confirmedRead;
    EXPECT_TRUE(readText(writeText(command), commandRead));
    EXPECT_TRUE(readText(writeText(response), responseRead));
    EXPECT_TRUE(readText(writeText(confirmed), confirmedRead));

    EXPECT_NE(writeText(command).find("Command=2"), std::string::npos);
    EXPECT_NE(writeText(response).find("Response=4"), std::string::npos);
    EXPECT_NE(writeText(confirmed).find("Confirmation=1"), std::string::npos);
    EXPECT_EQ(commandRead.getCommand(), 2);
    EXPECT_EQ(responseRead.getResponse(), 4u);
    EXPECT_EQ(confirmedRead.getConfirmation(), 1);
}

}  // namespace
}  // namespace msgtest
