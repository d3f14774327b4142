// The emulator's item messages: delivery by item id, the announcement's keyed receivers, the serialised form.
#include "support/MessageThreadsFixture.h"

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemInitialized.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "PFEI/MessageCreators.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CObj2XMLENVStreamer.h"
#include "SERI/CStringBufferWriter.h"
#include "oxf/OMClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace emulatortest {
namespace {

class CChangeReceiver : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver {
public:
    void onMsgPFEChangeItemValue(const std::string& itemId, double value) override
    {
        received.push_back(itemId + "=" + std::to_string(value));
    }
    std::vector<std::string> received;
};

class CChangedReceiver : public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedReceiver {
public:
    void onMsgPFEItemValueChanged(const PFEI::CMsgPFEItemValueChanged& message) override
    {
        received.push_back(message.getItemId());
        sendTimes.push_back(message.getSendTime());
    }
    std::vector<std::string> received;
    std::vector<std::uint32_t> sendTimes;
};

class CAnnouncementReceiver : public PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedReceiver {
public:
    void onMsgPFEItemInitialized(const PFEI::CMsgPFEItemInitialized::CItemFields& fields) override
    {
        received.push_back(fields.itemId + ":" + fields.unit);
    }
    std::vector<std::string> received;
};

class ItemMessages : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        m_panel = makeOwnerThread("Panel", 15);
    }

    OMThread* m_panel{nullptr};
};

TEST_F(ItemMessages, changeItemValue_reachesOnlyTheReceiversEnteredUnderItsId)
{
    auto entered = makeOn<CChangeReceiver>(m_panel);
    auto other = makeOn<CChangeReceiver>(m_panel);
    auto onlyOnChannel = makeOn<CChangeReceiver>(m_panel);
    PFEI::CMsgPFEChangeItemValue::enterReceiver("Speed", entered.get(), true);
    PFEI::CMsgPFEChangeItemValue::enterReceiver("Light", other.get(), true);

    PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueSender sender;
    sender.sendMsgPFEChangeItemValue("Speed", 2.5);
    bool delivered = true;
    auto* unknown = new PFEI::CMsgPFEChangeItemValue();
    unknown->setItemId("speed");
    sender.send(unknown, nullptr, &delivered);
    settle();
    EXPECT_FALSE(delivered);
    EXPECT_EQ(entered->received, (std::vector<std::string>{"Speed=2.500000"}));
    EXPECT_TRUE(other->received.empty());
    EXPECT_TRUE(onlyOnChannel->received.empty());

    // Removed, and gone with its destruction.
    PFEI::CMsgPFEChangeItemValue::enterReceiver("Speed", entered.get(), false);
    sender.sendMsgPFEChangeItemValue("Speed", 3.0);
    settle();
    EXPECT_EQ(entered->received.size(), 1U);
    destroyOn(m_panel, other);
    sender.sendMsgPFEChangeItemValue("Light", 1.0);
    settle();
    destroyOn(m_panel, entered);
    destroyOn(m_panel, onlyOnChannel);
}

TEST_F(ItemMessages, itemValueChanged_deliveredByIdWithItsSendTime)
{
    auto panel = makeOn<CChangedReceiver>(m_panel);
    PFEI::CMsgPFEItemValueChanged::enterReceiver("Lamp", panel.get(), true);
    advance(1230);
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender sender;
    sender.sendMsgPFEItemValueChanged("Lamp", 1.0);
    sender.sendMsgPFEItemValueChanged("Motor", 1.0);
    settle();
    EXPECT_EQ(panel->received, (std::vector<std::string>{"Lamp"}));
    EXPECT_EQ(panel->sendTimes, (std::vector<std::uint32_t>{static_cast<std::uint32_t>(OMClock::nowMillis())}));
    destroyOn(m_panel, panel);
}

TEST_F(ItemMessages, itemInitialized_reachesUnkeyedReceiversAndThoseKeyedToItsId)
{
    auto everything = makeOn<CAnnouncementReceiver>(m_panel);
    auto speed = makeOn<CAnnouncementReceiver>(m_panel);
    auto light = makeOn<CAnnouncementReceiver>(m_panel);
    speed->setKey("Speed");
    light->setKey("Light");

    PFEI::CMsgPFEItemInitialized::CMsgPFEItemInitializedSender sender;
    PFEI::CMsgPFEItemInitialized::CItemFields fields;
    fields.itemId = "Speed";
    fields.unit = "rpm";
    bool delivered = false;
    auto* message = new PFEI::CMsgPFEItemInitialized();
    message->setFields(fields);
    sender.send(message, nullptr, &delivered);
    fields.itemId = "Other";
    sender.sendMsgPFEItemInitialized(fields);
    settle();
    EXPECT_TRUE(delivered);
    EXPECT_EQ(everything->received, (std::vector<std::string>{"Speed:rpm", "Other:rpm"}));
    EXPECT_EQ(speed->received, (std::vector<std::string>{"Speed:rpm"}));
    EXPECT_TRUE(light->received.empty());

    // Back to no key: every announcement again.
    light->setKey("");
    sender.sendMsgPFEItemInitialized(fields);
    settle();
    EXPECT_EQ(light->received, (std::vector<std::string>{"Other:rpm"}));
    destroyOn(m_panel, everything);
    destroyOn(m_panel, speed);
    destroyOn(m_panel, light);
}

TEST_F(ItemMessages, creatableByName_exceptTheAnnouncement)
{
    PFEI::registerMessageCreators();
    for (const char* name : {"CMsgPFESaveItemValues", "CMsgPFEChangeItemValue", "CMsgPFEItemValueChanged"}) {
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name), nullptr) << name;
    }
    EXPECT_EQ(MSGI::IMsgFactory::getCreator("CMsgPFEItemInitialized"), nullptr);
}

TEST_F(ItemMessages, itemValueChanged_serialisedWithIdAndValueOnly)
{
    std::string text;
    {
        auto* message = new PFEI::CMsgPFEItemValueChanged();
        message->addRef();
        message->setItemId("Lamp");
        message->setValue(0.5);
        SERI::CStringBufferWriter writer(text);
        SERI::CObj2XMLENVStreamer streamer(writer);
        streamer.streamComplexType(*message);
        message->release();
    }
    EXPECT_NE(text.find("<itemId>Lamp</itemId>"), std::string::npos) << text;
    EXPECT_NE(text.find("<value>"), std::string::npos) << text;
    EXPECT_EQ(text.find("ime"), std::string::npos) << text;
}

}  // namespace
}  // namespace emulatortest
