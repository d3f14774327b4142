// Start-up registers a creator for every message class and every built-in command, so that scripts and the host link can make any of them by name.
#include "CBootstrap.h"
#include "CValueRecorder.h"

#include "CMDI/CCmdWithMessage.h"
#include "CMDI/ICmd.h"
#include "CMDI/ICmdFactory.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "OSSLinux/COSServiceMGR.h"
#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CObj2ByteStream.h"
#include "TCSI/CTraceChannelRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

using ::testing::IsSupersetOf;

namespace {

// Every message class has a trace channel named after it; the program's
// message classes are the channels whose names start with "CMsg".
std::vector<std::string> messageClassNames()
{
    startuptest::CValueRecorder channels;
    TCSI::CTraceChannelRegistry::writeTraceChannels(channels);
    std::vector<std::string> names;
    for (const std::string& name : channels.texts()) {
        if (name.rfind("CMsg", 0) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// The copies the message commands make: `CCmdMsg` sends a copy of its
// script's message, `CCmdReceiveMsgToVariable` copies each message it
// receives into its script's message.
class CMessageCopies : public CMDI::CCmdWithMessage {
public:
    using CCmdWithMessage::copyOf;
    using CCmdWithMessage::decodeInto;
    using CCmdWithMessage::encode;
};

// The binary encoding with a text in every string field that is empty: a
// message as a script or a component fills it.
class CTextFillingWriter : public SERI::CBinaryBufferWriter {
public:
    using CBinaryBufferWriter::CBinaryBufferWriter;
    BTI::ITypedWriter& writeString(const std::string& value) override
    {
        return CBinaryBufferWriter::writeString(value.empty() ? std::string("some text") : value);
    }
};

std::string encodeFilled(MSGI::IMessage& message)
{
    std::string bytes;
    CTextFillingWriter writer(bytes);
    SERI::CObj2ByteStream streamer(writer);
    streamer.streamComplexType(message);
    writer.flush();
    return bytes;
}

// A message of the count 0 that the test made.
void discard(MSGI::IMessage* message)
{
    delete message;
}

}  // namespace

// Every message class that can be made by name can be sent and received by
// a script, also with text in its string fields (a last field that is a
// text ends exactly at the end of the copied bytes).
TEST(Creators, everyMessageClassWithACreator_isCopiedByTheMessageCommands)
{
    // Messages that hold counted data count their references through the
    // operating-system services, as in the program.
    OSSLinux::COSServiceMGR services;
    CBootstrap::registerCreators();
    std::size_t withCreator = 0;
    std::size_t copied = 0;
    std::vector<std::string> notCopied;
    for (const std::string& name : messageClassNames()) {
        if (MSGI::IMsgFactory::getCreator(name.c_str()) == nullptr) {
            continue;
        }
        ++withCreator;
        // A script holds its message on the heap.
        MSGI::IMessage* scripted = MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage(name.c_str());
        ASSERT_NE(scripted, nullptr) << name;
        MSGI::IMessage* received = MSGI::IMsgFactory::IMsgFactoryNotPooled::getInstance()->createMessage(name.c_str());
        ASSERT_NE(received, nullptr) << name;
        const std::string filled = encodeFilled(*received);
        // What `CCmdReceiveMsgToVariable` does with a received message.
        if (!CMessageCopies::decodeInto(filled, *scripted)) {
            notCopied.push_back(name);
            discard(received);
            discard(scripted);
            continue;
        }
        EXPECT_EQ(CMessageCopies::encode(*scripted), filled) << name;
        // What `CCmdMsg` sends.
        MSGI::IMessage* sent = CMessageCopies::copyOf(*scripted);
        EXPECT_NE(sent, nullptr) << name;
        if (sent != nullptr) {
            EXPECT_EQ(CMessageCopies::encode(*sent), filled) << name;
            discard(sent);
            ++copied;
        }
        discard(received);
        discard(scripted);
    }
    EXPECT_GT(withCreator, 0U);
    EXPECT_EQ(copied + notCopied.size(), withCreator);
    // Made by name, the parameter messages hold no parameter, and their
    // encoding of none does not read back (nor would one be delivered). The
    // combination message makes its packer through the shared stitch-pattern
    // processor, which this test does not make: without a packer it is refused.
    EXPECT_EQ(notCopied,
              (std::vector<std::string>{"CMsgUSPCombination", "CMsgPARChangeParameter", "CMsgPARParameterChanged"}));
}

TEST(Creators, everyMessageClassOfTheProgram_canBeMadeByName)
{
    CBootstrap::registerCreators();

    const std::vector<std::string> names = messageClassNames();
    // One class of every component that has messages, so that the walk below
    // cannot pass on an empty list.
    EXPECT_THAT(names, IsSupersetOf({"CMsgValue", "CMsgSRCTestCommand", "CMsgPARChangeParameter", "CMsgSPDSend",
                                     "CMsgSPDReceive"}));
    // Not for scripts or hosts, so without a creator: the start-up exchange
    // between the mode investigation and the user interface, and the
    // emulator's item announcement (one from outside would start the
    // emulator's tick early), and the needle-bar clutch's skip-stitch note,
    // which only its sender makes. The sewing controller's requests without
    // attributes carry only counted references (readers, writers, pictures)
    // or nothing a script could fill in. The stitch snapshot is made by name
    // for the host to subscribe to; its one receiver in the program only
    // counts it.
    const std::vector<std::string> withoutCreator{"CMsgMACEnterInitialMode",
                                                  "CMsgMACSystemInitialized",
                                                  "CMsgPFEItemInitialized",
                                                  "CMsgNBCSkipStitch",
                                                  "CMsgSWCLoadAndInsertCombination",
                                                  "CMsgSWCLoadCombinationAndReplacePattern",
                                                  "CMsgSWCRemovePatternFromCombination",
                                                  "CMsgSWCRewindToStart",
                                                  "CMsgSWCSaveCombination",
                                                  "CMsgSWCSaveStitchSettings"};
    for (const std::string& name : names) {
        if (std::find(withoutCreator.begin(), withoutCreator.end(), name) != withoutCreator.end()) {
            EXPECT_EQ(MSGI::IMsgFactory::getCreator(name.c_str()), nullptr) << name;
            continue;
        }
        EXPECT_NE(MSGI::IMsgFactory::getCreator(name.c_str()), nullptr) << name;
    }
}

TEST(Creators, everyBuiltInCommand_canBeMadeByName)
{
    CBootstrap::registerCreators();
    for (const char* name : {"CCmdComposite",
                             "CCmdParallel",
                             "CCmdTryCatch",
                             "CCmdConditional",
                             "CCmdRepeat",
                             "CCmdWait",
                             "CCmdFail",
                             "CCmdXXXYYY",
                             "CCmdAbortSession",
                             "CCmdSetVariable",
                             "CCmdIncrementVariable",
                             "CCmdCalculateVariable",
                             "CCmdCalculateVariablePermanent",
                             "CCmdGetFreeMemSize",
                             "CCmdTimeToVariable",
                             "CCmdValueMapping",
                             "CCmdMapVariableValues",
                             "CCmdCheckVariable",
                             "CCmdCompareVariable",
                             "CCmdCompareVariableIsInRange",
                             "CCmdWaitVariable",
                             "CCmdObserveVariable",
                             "CCmdMsg",
                             "CCmdReceiveMsg",
                             "CCmdReceiveMsgToVariable",
                             "CCmdSendVariable"}) {
        std::unique_ptr<CMDI::ICmd> command(CMDI::ICmdFactory::getInstance().createCommand(name));
        ASSERT_NE(command, nullptr) << name;
        EXPECT_STREQ(command->getClassName(), name);
    }
}
