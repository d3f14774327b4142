// The audio-output and wireless-foot-control messages: made by name, their attributes in order, and what their senders fill in.
#include "support/MessageThreadsFixture.h"
#include "support/StreamRoundTrip.h"

#include "AODI/CMsgAODStartPlayingWaveFile.h"
#include "AODI/MessageCreators.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMsgFactory.h"
#include "WFCI/CMsgWFCAcceptNewFootControl.h"
#include "WFCI/CMsgWFCNewFootControlPedalPressed.h"
#include "WFCI/MessageCreators.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using streamroundtrip::writeXml;

// The XML of every message that reaches it.
class CXmlRecorder : public MSGI::IMsgReceiver {
public:
    // The channel decides which messages are recorded, so one class can listen to different
    // message types.
    explicit CXmlRecorder(MSGI::IMsgChannel* channel) : IMsgReceiver(channel) {}
    // The text is made during delivery, so the record does not depend on the message living on.
    // The cast is needed because `writeXml` takes a non-const reference.
    void receive(const MSGI::IMessage& message) override
    {
        // Messages arrive on the owner thread while `take()` is called from the test thread; both
        // sides reach `m_seen` only under this mutex.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(writeXml(const_cast<MSGI::IMessage&>(message)));
    }
    // Hands over the records and leaves the list empty, so a second call would return only what
    // arrived in between.
    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> taken;
        taken.swap(m_seen);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_seen;
};

class CPedalListener : public WFCI::CMsgWFCNewFootControlPedalPressed::CMsgWFCNewFootControlPedalPressedReceiver {
public:
    void onMsgWFCNewFootControlPedalPressed(const WFCI::CMsgWFCNewFootControlPedalPressed& message) override
    {
        ids.push_back(message.getID());
    }
    // Filled on the owner thread without a lock, so the test reads it only after `settle()`.
    std::vector<std::string> ids;
};

class OperatorMessages : public testsupport::MessageThreadsFixture {
protected:
    void SetUp() override
    {
        MessageThreadsFixture::SetUp();
        // The tests create messages of both modules by name, which needs both sets of creators in
        // the factory.
        AODI::registerMessageCreators();
        WFCI::registerMessageCreators();
        m_thread = makeOwnerThread("UI", 20);
    }
    OMThread* m_thread{nullptr};
};

TEST_F(OperatorMessages, everyMessageIsMadeByName_withItsAttributesInOrder)
{
    // One row per message: its name and its attribute tags in the order they must be written. An
    // empty list still checks creation and the class name.
    struct Case {
        const char* name;
        std::vector<std::string> attributes;
    };
    for (const Case& item :
         {Case{"CMsgAODStartPlayingWaveFile", {"FileName", "SoundEnum", "Repeat"}},
          Case{"CMsgAODStopPlayingWaveFile", {}},
          Case{"CMsgAODPlayingWaveFileStateChanged", {"Playing", "FileName", "SecondsTotal", "SecondsPlayed"}},
          Case{"CMsgWFCNewFootControlDetected", {"ID"}}, Case{"CMsgWFCNewFootControlPedalPressed", {"ID"}},
          Case{"CMsgWFCAcceptNewFootControl", {"ID", "Accept"}}, Case{"CMsgWFCRejectAllFeetControls", {}}}) {
        MSGI::CMsgRef message(MSGI::IMsgFactory::getInstance()->createMessage(item.name));
        // Must stop the test here, as the message is dereferenced on the next line.
        ASSERT_TRUE(message) << item.name;
        EXPECT_STREQ(message->getClassName(), item.name);
        const std::string xml = writeXml(const_cast<MSGI::IMessage&>(*message));
        std::size_t previous = 0;
        for (const std::string& attribute : item.attributes) {
            // Searching with the angle brackets matches only a whole opening tag, not a name that
            // is part of another or a quoted value.
            const std::size_t at = xml.find("<" + attribute + ">");
            ASSERT_NE(at, std::string::npos) << item.name << " " << attribute << "\n" << xml;
            // Each tag must start after the one before it: for `CMsgWFCAcceptNewFootControl`,
            // `<ID>` is found first and `<Accept>` must lie further on. As `previous` starts at 0,
            // even the first tag needs some text ahead of it.
            EXPECT_GT(at, previous) << item.name << " " << attribute;
            previous = at;
        }
    }
}

TEST_F(OperatorMessages, theSoundSenderNamesNoFile_aMessageMadeByNameKeepsItsFile)
{
    auto recorder = makeOn<CXmlRecorder>(m_thread, &AODI::CMsgAODStartPlayingWaveFile::getClassChannel());
    AODI::CMsgAODStartPlayingWaveFile::CMsgAODStartPlayingWaveFileSender sender;
    // The sender takes only the sound and the repeat value: 12 ends up in `SoundEnum` and 1 in
    // `Repeat`, with no way to pass a file.
    sender.sendMsgAODStartPlayingWaveFile(12, 1);
    // Settling between the two sends fixes the order of the records, which are checked by index
    // below.
    settle();
    auto* made = static_cast<AODI::CMsgAODStartPlayingWaveFile*>(
        MSGI::IMsgFactory::getInstance()->createMessage("CMsgAODStartPlayingWaveFile"));
    made->setFileName("beep.wav");
    MSGI::IMsgSender plain(&AODI::CMsgAODStartPlayingWaveFile::getClassChannel());
    // The message goes out as a plain pointer; from here on the test neither touches nor deletes
    // it.
    plain.send(made);
    settle();
    const std::vector<std::string> seen = recorder->take();
    // Guards the two index accesses that follow.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find(R"(<FileName>""</FileName>)"), std::string::npos) << seen[0];
    // Numbers are written with a trailing blank before the closing tag, so the blank belongs to
    // the expected text.
    EXPECT_NE(seen[0].find("<SoundEnum>12 </SoundEnum>"), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("<Repeat>1 </Repeat>"), std::string::npos) << seen[0];
    // Strings are written inside double quotes; the file name set on the message reaches the
    // receiver unchanged.
    EXPECT_NE(seen[1].find(R"(<FileName>"beep.wav"</FileName>)"), std::string::npos) << seen[1];
    destroyOn(m_thread, recorder);
}

TEST_F(OperatorMessages, theAcceptSenderCopiesTheID_andThePedalReceiverHearsItsMessage)
{
    auto recorder = makeOn<CXmlRecorder>(m_thread, &WFCI::CMsgWFCAcceptNewFootControl::getClassChannel());
    auto pedal = makeOn<CPedalListener>(m_thread);
    {
        std::string id = "FC-0042";
        WFCI::CMsgWFCAcceptNewFootControl::CMsgWFCAcceptNewFootControlSender sender;
        sender.sendMsgWFCAcceptNewFootControl(id, true);
        // The caller's string is changed right after the send and destroyed at the end of the
        // block. The record must still read FC-0042, so the message may not refer to the caller's
        // string.
        id = "changed";
    }
    auto* pressed = static_cast<WFCI::CMsgWFCNewFootControlPedalPressed*>(
        MSGI::IMsgFactory::getInstance()->createMessage("CMsgWFCNewFootControlPedalPressed"));
    pressed->setID("FC-7");
    MSGI::IMsgSender plain(&WFCI::CMsgWFCNewFootControlPedalPressed::getClassChannel());
    plain.send(pressed);
    settle();
    const std::vector<std::string> seen = recorder->take();
    // Two messages were sent, but the recorder sits on the accept channel alone, so the pedal
    // message is not among its records.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find(R"(<ID>"FC-0042"</ID>)"), std::string::npos) << seen[0];
    // A flag is written as a number: `true` becomes 1, with the same trailing blank.
    EXPECT_NE(seen[0].find("<Accept>1 </Accept>"), std::string::npos) << seen[0];
    EXPECT_EQ(pedal->ids, std::vector<std::string>{"FC-7"});
    // Both receivers are destroyed on the thread that runs their callbacks, so neither can
    // disappear in the middle of one.
    destroyOn(m_thread, pedal);
    destroyOn(m_thread, recorder);
}

}  // namespace
