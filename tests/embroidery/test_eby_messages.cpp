// The embroidery messages: every class by name with its pool, the four that keep their last delivery, the counted
// stitch data and design file they carry, and the send lines of the serial-link bytes.
#include "support/CConsoleTraceTest.h"
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"

#include "EBYI/CEBYStitches.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYLoadStitchData.h"
#include "EBYI/CMsgEBYReceiveData.h"
#include "EBYI/CMsgEBYSelectedVirtualHoop.h"
#include "EBYI/CMsgEBYSendData.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "EBYI/CMsgEBYStitchingStatus.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "EBYI/MessageCreators.h"
#include "MMU/ClassPoolRegistry.h"
#include "MMU/CUntypedMemPool.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgChannel.h"
#include "MSGI/IMsgFactory.h"
#include "MSGI/IMsgReceiver.h"
#include "MSGI/IMsgSender.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SERI/ISerializable.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using MSGI::CMsgRef;

// Sends any message on the channel it is made for.
class CAnySender : public MSGI::IMsgSender {
public:
    // The channel is passed in at run time, so one sender class serves messages whose type is
    // known only by name.
    explicit CAnySender(MSGI::IMsgChannel& channel) : IMsgSender(&channel) {}
};

// Keeps every message its channel delivers.
class CKeepingReceiver : public MSGI::IMsgReceiver {
public:
    explicit CKeepingReceiver(MSGI::IMsgChannel& channel) : IMsgReceiver(&channel) {}
    // Runs for a delivery while the test thread may be in take, so both lock the list. Storing a
    // CMsgRef adds a count to the message, which keeps it alive after the delivery has ended.
    void receive(const MSGI::IMessage& message) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_kept.emplace_back(&message);
    }
    std::vector<CMsgRef> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Moves the references out instead of copying them, so the receiver keeps no count of its
        // own. The reference counts checked in the tests rely on that.
        return std::move(m_kept);
    }

private:
    std::mutex m_mutex;
    std::vector<CMsgRef> m_kept;
};

// Counts its own deletion.
class CCountedStitches : public EBYI::CEBYStitches {
public:
    // Holds the counter by reference, so the counter has to outlive every reference to the
    // stitches.
    explicit CCountedStitches(std::int32_t& deleted) : m_deleted(deleted) {}
    ~CCountedStitches() override { ++m_deleted; }

private:
    std::int32_t& m_deleted;
};

// A reader that reads nothing.
class CNoReader : public SDDI::CDeviceCatalogReader {
public:
    using SDDI::CDeviceCatalogReader::read;
    // Is never asked to read here; the load test only compares its address.
    bool read(SERI::IComplexType& /*object*/) override { return false; }
};

// Two owner threads stand for the two sides of a message, so a test can publish on one and receive
// on the other.
class EbyMessages : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The factory can make these classes by name only once their creators are registered, so
        // this comes before any test body.
        EBYI::registerMessageCreators();
        m_screens = makeOwnerThread("UIM", 20);
        m_module = makeOwnerThread("EBY", 13);
    }

    // Made by name from its pool and sent on its channel from the test thread.
    void sendByName(const char* className)
    {
        // A failed check below returns from this helper alone; the calling test goes on.
        MSGI::IMessage* message = MSGI::IMsgFactory::getInstance()->createMessage(className);
        ASSERT_NE(message, nullptr) << className;
        // Asking the message for its channel is what makes this work for any class name.
        CAnySender sender(*message->getChannel());
        sender.send(message);
        // Waits for the deliveries, so that a caller can take from its receiver straight
        // afterwards.
        settle();
    }

    OMThread* m_screens{nullptr};
    OMThread* m_module{nullptr};
};

TEST_F(EbyMessages, everyClassIsMadeByName_withItsPool_andOnlyFourKeepTheirLastDelivery)
{
    struct SCase {
        // The same name serves as the class name, the channel name and the key of the pool.
        const char* name;
        std::uint32_t poolBlocks;
        // Independent of the pool size: CMsgEBYStitchingStopped keeps its last delivery with 8
        // blocks, while CMsgEBYModuleSensorsState has 100 and keeps none.
        bool keepsLast;
    };
    const SCase cases[] = {
        {"CMsgEBYHoopStatus", 100, true},
        {"CMsgEBYStitchingStopped", 8, true},
        {"CMsgEBYErrorCode", 32, false},
        {"CMsgEBYReceiveData", 8, false},
        {"CMsgEBYSendData", 10, false},
        {"CMsgEBYMoveHoopToDefinedPosition", 8, false},
        {"CMsgEBYModuleSensorsActiveState", 32, false},
        {"CMsgEBYHoopPosition", 8, false},
        {"CMsgEBYStitchData", 8, false},
        {"CMsgEBYMoveHoopToPosition", 8, false},
        {"CMsgEBYTriggerThreadTensionStrategy", 8, false},
        {"CMsgEBYCalibrateModule", 8, false},
        {"CMsgEBYIncreaseThreadTensionOnEbyStart", 8, false},
        {"CMsgEBYTraceBufferElement", 8, false},
        {"CMsgEBYDetectHoop", 8, false},
        {"CMsgEBYWriteStitchIndexToEeprom", 8, false},
        {"CMsgEBYStitchingStatus", 100, true},
        {"CMsgEBYMoveHoopToPositionAndSetStitchIndex", 8, false},
        {"CMsgEBYStitchingStarted", 8, false},
        {"CMsgEBYRunningIsAllowed", 8, false},
        {"CMsgEBYEmbroideryTimes", 8, false},
        {"CMsgEBYSetUartDeviceBaudrate", 8, false},
        {"CMsgEBYMoveModuleToParkPosition", 8, false},
        {"CMsgEBYSelectedVirtualHoop", 100, true},
        {"CMsgEBYModuleSensorsState", 100, false},
        {"CMsgEBYLoadStitchData", 8, false},
    };
    for (const SCase& c : cases) {
        // The reference lets go of the message at the end of each row, so no row holds a block
        // while the next is checked.
        const CMsgRef message(MSGI::IMsgFactory::getInstance()->createMessage(c.name));
        ASSERT_TRUE(message) << c.name;
        EXPECT_STREQ(message->getClassName(), c.name);
        EXPECT_STREQ(message->getChannel()->getName(), c.name);
        EXPECT_EQ(message->keepsLastMessage(), c.keepsLast) << c.name;
        EXPECT_TRUE(message->isPooled()) << c.name;
        const MMU::CUntypedMemPool* pool = MMU::findClassPool(c.name);
        ASSERT_NE(pool, nullptr) << c.name;
        EXPECT_EQ(pool->getCount(), c.poolBlocks) << c.name;
    }
}

// Must run before anything else in the process sends one of these four classes, because the first
// check of each row expects no last message.
TEST_F(EbyMessages, theLastMessageIsNoneBeforeADelivery_andTheSecondAfterTwo)
{
    struct SCase {
        const char* name;
        CMsgRef (*getLast)();
    };
    const SCase cases[] = {
        {"CMsgEBYHoopStatus", &EBYI::CMsgEBYHoopStatus::getLastMessage},
        {"CMsgEBYStitchingStopped", &EBYI::CMsgEBYStitchingStopped::getLastMessage},
        {"CMsgEBYStitchingStatus", &EBYI::CMsgEBYStitchingStatus::getLastMessage},
        {"CMsgEBYSelectedVirtualHoop", &EBYI::CMsgEBYSelectedVirtualHoop::getLastMessage},
    };
    for (const SCase& c : cases) {
        // The channels are static: a class not sent before in this process has none.
        EXPECT_FALSE(c.getLast()) << c.name;
        // The message made here is gone at the end of the statement. The channel pointer stays
        // usable because the channel is static and not part of the message.
        MSGI::IMsgChannel* channel = CMsgRef(MSGI::IMsgFactory::getInstance()->createMessage(c.name))->getChannel();
        auto receiver = makeOn<CKeepingReceiver>(m_screens, *channel);
        sendByName(c.name);
        sendByName(c.name);
        std::vector<CMsgRef> received = receiver->take();
        ASSERT_EQ(received.size(), 2U) << c.name;
        const CMsgRef last = c.getLast();
        // Compares addresses: the kept message is the very object that was delivered, not a copy
        // with equal fields.
        EXPECT_EQ(last.get(), received[1].get()) << c.name;
        // Only the test holds the first; the holder let go of it.
        EXPECT_EQ(received[0]->getRefCount(), 1) << c.name;
        // Destroyed on the thread it was made on, before the next row puts a new receiver in its
        // place.
        destroyOn(m_screens, receiver);
    }
}

TEST_F(EbyMessages, theTypedSendersFillTheFields)
{
    // The receiver is listening before anything is sent; it gets its channel from the class,
    // without a message at hand.
    auto status = makeOn<CKeepingReceiver>(m_screens, EBYI::CMsgEBYHoopStatus::getClassChannel());
    runOn(m_module, [] {
        EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender sender;
        sender.sendMsgEBYHoopStatus(3, 1, 100, 200);
    });
    std::vector<CMsgRef> received = status->take();
    ASSERT_EQ(received.size(), 1U);
    const auto& hoop = static_cast<const EBYI::CMsgEBYHoopStatus&>(*received[0]);
    // The four values differ from each other, so two arguments swapped on their way into the
    // fields would show.
    EXPECT_EQ(hoop.getHoopType(), 3);
    EXPECT_EQ(hoop.getMovingStatus(), 1);
    EXPECT_EQ(hoop.getPosInHoopX(), 100);
    EXPECT_EQ(hoop.getPosInHoopY(), 200);
    // Received messages are const, but the writer wants a mutable object. Only the field names are
    // looked for, so the layout of the XML may change without failing this.
    const std::string xml = streamroundtrip::writeXml(const_cast<EBYI::CMsgEBYHoopStatus&>(hoop));
    for (const char* field : {"HoopType", "MovingStatus", "PosInHoopX", "PosInHoopY"}) {
        EXPECT_NE(xml.find(field), std::string::npos) << xml;
    }
    destroyOn(m_screens, status);
}

TEST_F(EbyMessages, storedStitchDataReadBackHasTheLayersAndNoStitches)
{
    auto* stitches = new EBYI::CEBYStitches();
    // Holds the stitches for the whole test, so the address compared with each copy below stays
    // valid.
    EBYI::CEBYStitchesRef holder(stitches);
    for (std::int32_t layer = 0; layer < 2; ++layer) {
        // Two layers of one stitch each: layer 0 covers index 0 to 0 and takes 60, layer 1 covers
        // index 1 to 1 and takes 61. The differing times show later which layer was read.
        stitches->addStitch(EBYI::CEBYStitches::CStitch(1.0, 2.0, EBYI::CEBYStitches::kEndOfLayer, layer));
        EBYI::CEBYStitches::CLayer description;
        description.setStitchIdxFirst(layer);
        description.setStitchIdxLast(layer);
        description.setLayerTime(60 + layer);
        stitches->addLayer(description);
    }
    const CMsgRef original(MSGI::IMsgFactory::getInstance()->createMessage("CMsgEBYStitchData"));
    auto& sent = const_cast<EBYI::CMsgEBYStitchData&>(static_cast<const EBYI::CMsgEBYStitchData&>(*original));
    sent.setStitchData(stitches);

    // Both stored forms have to give the same result, so one body checks XML first and binary
    // second.
    for (const bool binary : {false, true}) {
        const std::string stored = binary ? streamroundtrip::writeBinary(sent) : streamroundtrip::writeXml(sent);
        // Read into a fresh message each time, so nothing left from the other form can satisfy the
        // checks.
        const CMsgRef copy(MSGI::IMsgFactory::getInstance()->createMessage("CMsgEBYStitchData"));
        auto& read = const_cast<EBYI::CMsgEBYStitchData&>(static_cast<const EBYI::CMsgEBYStitchData&>(*copy));
        EXPECT_EQ(binary ? streamroundtrip::readBinary(stored, read) : streamroundtrip::readXml(stored, read),
                  SERI::kStateGood);
        const EBYI::CEBYStitchesRef data = read.getStitchData();
        ASSERT_FALSE(data.isNull());
        EXPECT_NE(data.get(), stitches);
        // Two stitches went in and none come back, while both layer descriptions do. Whoever reads
        // a stored message can use its layers but must not expect stitches to match their first
        // and last index.
        EXPECT_EQ(data->getStitchCount(), 0U);
        ASSERT_EQ(data->getLayerCount(), 2U);
        // Layer 1 was given 60 + 1, so this also shows that the order of the layers survives.
        EXPECT_EQ(data->getLayer(1).getLayerTime(), 61);
    }

    // A message without stitch data stores an empty object and reads one back.
    const CMsgRef empty(MSGI::IMsgFactory::getInstance()->createMessage("CMsgEBYStitchData"));
    auto& none = const_cast<EBYI::CMsgEBYStitchData&>(static_cast<const EBYI::CMsgEBYStitchData&>(*empty));
    const CMsgRef back(MSGI::IMsgFactory::getInstance()->createMessage("CMsgEBYStitchData"));
    auto& readNone = const_cast<EBYI::CMsgEBYStitchData&>(static_cast<const EBYI::CMsgEBYStitchData&>(*back));
    EXPECT_EQ(streamroundtrip::readXml(streamroundtrip::writeXml(none), readNone), SERI::kStateGood);
    // Reading always leaves an object behind, so after a round trip "no data" shows as zero layers
    // and not as a null reference.
    ASSERT_FALSE(readNone.getStitchData().isNull());
    EXPECT_EQ(readNone.getStitchData()->getLayerCount(), 0U);
}

TEST_F(EbyMessages, stitchDataLiveUntilTheLastReceiverReleasesTheMessage)
{
    // Counts deletions, so each check below tells at which release the stitches went, and that
    // they went once.
    std::int32_t deleted = 0;
    auto module = makeOn<CKeepingReceiver>(m_module, EBYI::CMsgEBYStitchData::getClassChannel());
    auto screens = makeOn<CKeepingReceiver>(m_screens, EBYI::CMsgEBYStitchData::getClassChannel());
    runOn(m_screens, [&deleted] {
        auto* stitches = new CCountedStitches(deleted);
        // The producer's own count. Without it the release after sending would take away a count
        // that belongs to the message, and the receivers would be left with deleted stitches.
        stitches->addRef();
        EBYI::CMsgEBYStitchData::CMsgEBYStitchDataSender sender;
        sender.sendMsgEBYStitchData(stitches);
        // The producer lets go as soon as it has published.
        stitches->release();
    });
    std::vector<CMsgRef> first = module->take();
    std::vector<CMsgRef> second = screens->take();
    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(deleted, 0);
    // Drops one receiver's reference; the other still holds the message and with it the stitches.
    first.clear();
    EXPECT_EQ(deleted, 0);
    // A second owner beside the message: once the message is released below, this reference alone
    // keeps the stitches.
    EBYI::CEBYStitchesRef data = static_cast<const EBYI::CMsgEBYStitchData&>(*second[0]).getStitchData();
    second.clear();
    EXPECT_EQ(deleted, 0);
    EXPECT_FALSE(data.isNull());
    data.reset();
    // Exactly 1: the last reference deletes the stitches, and no earlier release did.
    EXPECT_EQ(deleted, 1);
    destroyOn(m_module, module);
    destroyOn(m_screens, screens);
}

TEST_F(EbyMessages, aDesignToLoadReachesItsReceiversOnlyWithEntryAndReader)
{
    auto screens = makeOn<CKeepingReceiver>(m_screens, EBYI::CMsgEBYLoadStitchData::getClassChannel());
    // Made by name (a host, a script): neither entry nor reader.
    sendByName("CMsgEBYLoadStitchData");
    // The receiver was already listening, so the empty list means that the incomplete message was
    // held back, not that nobody was there to get it.
    EXPECT_TRUE(screens->take().empty());

    const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry("Design.EXP", nullptr));
    const SDDI::CDeviceCatalogReaderRef reader(new CNoReader());
    runOn(m_module, [&] {
        EBYI::CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataSender sender;
        // The sender takes the reader first and the entry second.
        sender.sendMsgEBYLoadStitchData(reader, entry);
    });
    std::vector<CMsgRef> received = screens->take();
    ASSERT_EQ(received.size(), 1U);
    const auto& load = static_cast<const EBYI::CMsgEBYLoadStitchData&>(*received[0]);
    EXPECT_EQ(load.getEntry().get(), entry.get());
    EXPECT_EQ(load.getReader().get(), reader.get());
    // The message holds one of each until it goes.
    EXPECT_EQ(entry->getRefCount(), 2);
    received.clear();
    // Back to the test's own count. This class does not keep its last delivery, so no holder is
    // left with the entry once the receiver's reference is gone.
    EXPECT_EQ(entry->getRefCount(), 1);
    destroyOn(m_screens, screens);
}

// Needs the trace output but no message threads: the messages are made directly by their classes
// and their trace line is written without sending them.
class EbySerialBytesTrace : public testsupport::CConsoleTraceTest {};

// Byte i has the value i, except the first, which is 0xFF. That one is negative where char is
// signed, so it shows that bytes are printed as two hex digits without sign extension. With 34
// bytes the last two are 0x20 and 0x21.
std::string bytesOf(std::size_t count)
{
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        bytes.push_back(static_cast<char>(i == 0 ? 0xFF : i));
    }
    return bytes;
}

TEST_F(EbySerialBytesTrace, theSendLineShowsAtMost34Bytes_thenTheCount)
{
    struct SCase {
        std::size_t count;
        const char* tail;
    };
    // The rows sit around the limit: 34 bytes end with 0x21 and no count, 35 show the same last
    // byte followed by "... 35". The count is that of all bytes, not of those left out. No bytes
    // at all leave two spaces after the colon.
    const SCase cases[] = {
        {0, "DataToSend:  ResponseSize: 7"},      {2, "DataToSend: 0xFF 0x01 ResponseSize: 7"},
        {34, "0x20 0x21 ResponseSize: 7"},        {35, "0x20 0x21 ... 35 ResponseSize: 7"},
        {40, "0x20 0x21 ... 40 ResponseSize: 7"},
    };
    for (const SCase& c : cases) {
        const CMsgRef message(EBYI::CMsgEBYSendData::create(false));
        auto& send = const_cast<EBYI::CMsgEBYSendData&>(static_cast<const EBYI::CMsgEBYSendData&>(*message));
        send.setDataToSend(bytesOf(c.count));
        send.setResponseSize(7);
        // Throws away what was traced before, so the line taken below comes from traceSend alone.
        takeTrace();
        send.traceSend(EBYI::CMsgEBYSendData::getClassChannel().getTraceChannel());
        const std::string line = takeTrace();
        EXPECT_NE(line.find("CMsgEBYSendData/Info/Out> "), std::string::npos) << line;
        // The added line break ties the expected text to the end of the line, so nothing may
        // follow the response size.
        EXPECT_NE(line.find(std::string(c.tail) + "\n"), std::string::npos) << c.count << ": " << line;
        // 0x22 is the value of the 35th byte, the first one past the limit, and must not appear in
        // any row.
        EXPECT_EQ(line.find("0x22"), std::string::npos) << line;
    }

    const CMsgRef message(EBYI::CMsgEBYReceiveData::create(false));
    auto& receive = const_cast<EBYI::CMsgEBYReceiveData&>(static_cast<const EBYI::CMsgEBYReceiveData&>(*message));
    receive.setSenderId(4);
    receive.setDataReceived(bytesOf(3));
    takeTrace();
    receive.traceSend(EBYI::CMsgEBYReceiveData::getClassChannel().getTraceChannel());
    // The received bytes use the same hex form, led by the sender's id and with no response size
    // after them.
    EXPECT_NE(takeTrace().find("CMsgEBYReceiveData SenderId: 4 DataReceived: 0xFF 0x01 0x02\n"), std::string::npos);
}

}  // namespace
