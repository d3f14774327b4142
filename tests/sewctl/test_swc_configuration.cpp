// The sewing controller's configuration: defaults, the shipped file and the stored form's key order.
#include "SWC/CSwcConfiguration.h"

#include "support/CConsoleTraceTest.h"
#include "support/FileBytes.h"
#include "support/StreamRoundTrip.h"

#include "SERI/IStreamer.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using SWC::CSwcConfiguration;

// The key names of a written configuration, in their order.
std::vector<std::string> keysOf(const std::string& text)
{
    std::vector<std::string> keys;
    // Matches opening tags alone: the slash of a closing tag is outside the character class, so
    // "<TestPin2></TestPin2>" yields the key once. A tag with attributes would not match either.
    const std::regex element("<([A-Za-z0-9_]+)>");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), element); it != std::sregex_iterator(); ++it) {
        // Group 1 is the bare name without the angle brackets. The enclosing root element is no
        // configuration key and would shift the positions checked below by one.
        if ((*it)[1] != "root") {
            keys.push_back((*it)[1]);
        }
    }
    return keys;
}

std::string shippedConfiguration()
{
    // Answers the text of the file, not its path, so it can go straight to the XML reader and to
    // keysOf.
    return testsupport::readFile(std::string(VXK_DATA_DIR) + "/config.zip/SWC::CSwcConfiguration1.xml");
}

class SwcConfigurationTest : public testsupport::CConsoleTraceTest {};

TEST_F(SwcConfigurationTest, defaults)
{
    const CSwcConfiguration configuration;
    EXPECT_EQ(configuration.getNotificationTimeOutMsgParameterChangedQueue(), 333);
    EXPECT_EQ(configuration.getNotificationTimeOutSnapShotEnabled(), 333);
    EXPECT_EQ(configuration.getNotificationTimeOutSnapShotDisabled(), 100);
    EXPECT_EQ(configuration.getNeedleBarClutchSpeedRestriction(), 1200);
    EXPECT_EQ(configuration.getBackSteppingHistorySize(), 100);
    EXPECT_EQ(configuration.getElongationProcessDelayTimeInMs(), 300);
    EXPECT_EQ(configuration.getScalingDelayTime(), 100);
    EXPECT_FLOAT_EQ(configuration.getDragAndDropRegularSize(), 10.0F);
    EXPECT_EQ(configuration.getTriggerPointForAbsoluteCoordsProcessing(), "FFY_Enable");
    EXPECT_EQ(configuration.getTriggerPointForRelativeCoordsProcessing(), "NPX_Enable");
    EXPECT_FALSE(configuration.getUseEventsForNotifyImmediatelyBeforeStart());
    EXPECT_EQ(configuration.getTestPin1(), "");
    EXPECT_FLOAT_EQ(configuration.getPresserFootPressureDefault(), 0.0F);
    EXPECT_EQ(configuration.getObjectId(), 1);
    // Compares the characters; EXPECT_EQ on C strings would compare the addresses.
    EXPECT_STREQ(configuration.getClassName(), "SWC::CSwcConfiguration");
}

TEST_F(SwcConfigurationTest, xmlRoundTripKeepsTheKeysInTheirOrder)
{
    CSwcConfiguration shipped;
    // A failed read ends the test here, because the checks below would otherwise judge the
    // defaults.
    ASSERT_EQ(streamroundtrip::readXmlFile(shippedConfiguration(), shipped), SERI::kStateGood);
    const std::string written = streamroundtrip::writeXmlFile(shipped);
    std::vector<std::string> keys = keysOf(written);
    // Must hold before the indexing below: keys[68] needs at least 69 entries, and front() and
    // back() need a non-empty vector. On failure the whole written text is printed.
    ASSERT_EQ(keys.size(), 103U) << written;
    EXPECT_EQ(keys.front(), "PresserFootPressureDefault");
    EXPECT_EQ(keys[20], "NotificationTimeOutMsgParameterChangedQueue");
    EXPECT_EQ(keys[57], "EmpTTShifterOffsetFNBStrokeMm1");
    EXPECT_EQ(keys[68], "StepStitchTTShifterOffsetSL0_0");
    EXPECT_EQ(keys.back(), "DecorativeStitchTTShifterOffsetSB9");
    // The shipped file writes every key, in the same order.
    EXPECT_EQ(keysOf(shippedConfiguration()), keys);

    // The patterns follow the written form, with a blank between the number and the closing tag. A
    // pattern that finds nothing leaves the text as it is, and the getters below would then still
    // answer the old values.
    const std::string changed =
        std::regex_replace(std::regex_replace(written, std::regex("<NotificationTimeOutMsgParameterChangedQueue>333 <"),
                                              "<NotificationTimeOutMsgParameterChangedQueue>100 <"),
                           std::regex("<TestPin2><"), "<TestPin2>doTestPin<");
    CSwcConfiguration reread;
    ASSERT_EQ(streamroundtrip::readXmlFile(changed, reread), SERI::kStateGood);
    EXPECT_EQ(reread.getNotificationTimeOutMsgParameterChangedQueue(), 100);
    EXPECT_EQ(reread.getTestPin2(), "doTestPin");
    // Compares the complete text, so a value lost or formatted differently on the second pass
    // shows up even where no getter is checked.
    EXPECT_EQ(streamroundtrip::writeXmlFile(reread), changed);
}

// With the default 0 no snapshot is taken, and the axes would never get
// their traversing ranges from it.
TEST_F(SwcConfigurationTest, shippedConfigurationTakesSnapshots)
{
    CSwcConfiguration shipped;
    // Reads the shipped file into a fresh object, so the 1 below comes from the file and not from
    // the constructor.
    ASSERT_EQ(streamroundtrip::readXmlFile(shippedConfiguration(), shipped), SERI::kStateGood);
    EXPECT_EQ(shipped.getWantGetSnapShot(), 1);
}

}  // namespace
