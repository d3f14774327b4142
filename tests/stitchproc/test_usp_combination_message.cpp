// The combination message: its packer from the shared processor, its serialised form and the refusal when no packer can be made.
#include "USP/CElementTreePacker.h"
#include "USP/CMsgUSPCombination.h"
#include "USP/CUniversalSewingProcessorMGR.h"

#include "SERI/IStreamer.h"
#include "support/CConsoleTraceTest.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using USP::CMsgUSPCombination;

class UspCombinationMessageTest : public testsupport::CConsoleTraceTest {};

TEST_F(UspCombinationMessageTest, messageCarriesAPackerOfTheSharedProcessorOnlyWhileThereIsOne)
{
    std::string text;
    {
        std::optional<USP::CUniversalSewingProcessorMGR> manager(std::in_place);
        manager->getUniversalSewingProcessor();

        CMsgUSPCombination message(nullptr);
        ASSERT_NE(message.getPacker(), nullptr);
        EXPECT_EQ(message.getPacker()->getVersion(), 3);
        EXPECT_EQ(message.getCombination(), nullptr);
        text = streamroundtrip::writeXml(message);
        EXPECT_NE(text.find("ElementTreePacker"), std::string::npos) << text;

        CMsgUSPCombination read;
        EXPECT_EQ(streamroundtrip::readXml(text, read), SERI::kStateGood) << text;
        ASSERT_NE(read.getPacker(), nullptr);
        EXPECT_EQ(read.getPacker()->getVersion(), 3);
        EXPECT_EQ(read.getCombination(), nullptr) << "the packer read no tree";
    }
    takeTrace();

    // The shared processor gone, no packer can be made: the message is not
    // one that may be sent.
    CMsgUSPCombination orphan;
    EXPECT_EQ(orphan.getPacker(), nullptr);
    EXPECT_NE(streamroundtrip::readXml(text, orphan), SERI::kStateGood);
    EXPECT_EQ(orphan.getPacker(), nullptr);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("/Error"), std::string::npos) << trace;
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
