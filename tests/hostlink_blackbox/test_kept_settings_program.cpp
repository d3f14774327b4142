// The settings the machine keeps: changed by a host at their shipped owners and saved, each is there again after a restart, in its set's stored values or, where the key table says so, in the EEPROM.
#include "HostLinkProgramTest.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

// A setting, the type of its value in a script (the variant types), the
// value it is changed to, as the host hears it again, and whether the machine
// keeps it (the key table's attribute 1 or 64) or starts with its shipped
// value again.
struct SSetting {
    std::int32_t id;
    const char* name;
    int type;
    const char* value;
    const char* heard;
    bool kept{true};
};

const std::vector<SSetting>& settings()
{
    static const std::vector<SSetting> all = {
        {90, "VXK_UPPER_THREAD_MONITOR_IS_ON", 1, "0", "0"},
        {534, "VXK_NEEDLE_NAME", 4, "90", "90"},
        {525, "VXK_STITCH_PLATE_NAME", 4, "ZZ0", "ZZ0"},
        {74, "VXK_DISPLAY_CONTRAST", 2, "65", "65"},
        {740, "SRC_POSITION_MIN_FPGA", 2, "123", "123"},
        {641, "ZRG_IDLE_SPEED", 2, "150", "150"},
        {307, "SEW_SPEED_LIMIT", 2, "600", "600"},
        {260, "ZRG_NEEDLE_STOP_POSITION_IS_UP", 1, "1", "1"},
        {15, "SEW_THREAD_TENSION_OFFSET", 3, "0.1", "0.100000"},
        {403, "VXK_TIE_UP_STITCHES_ENABLED", 1, "1", "1"},
        {58, "SEW_SECURING_STITCH_MODE", 2, "4", "4"},
        {573, "SEW_HEAD_FRAME_BUTTON_MODE", 2, "1", "1"},
        {859, "VXK_MAX_COMBINATION_SIZE", 2, "30", "30", false},
        {136, "EBY_AUTO_THREAD_CUTTER_IS_ON", 1, "0", "0"},
        {591, "EBY_GRID_MODE", 2, "2", "2"},
        {806, "EBY_COMBINE_XY_SCALING", 1, "0", "0", false},
        {813, "EBY_WIPE_ACTIVATED", 1, "1", "1"},
        {89, "VXK_LOWER_THREAD_MONITOR_IS_ON", 1, "0", "0"},
        {778, "EBY_MIN_TRIM_DISTANCE", 3, "7.5", "7.500000"},
        {667, "EBY_TIE_ON_COMPLETE", 1, "0", "0"},
        {783, "EBY_LOAD_AUTO_CENTRE_STRATEGY", 1, "1", "1"},
        // The securing stitches: at the start, at a thread cut, on demand and
        // with the pedal's back kick.
        {295, "SEW_SECURING_STITCH_ON_POSITION_AMOUNT", 2, "6", "6"},
        {296, "SEW_SECURING_STITCH_IN_LINE_AMOUNT", 2, "5", "5"},
        {297, "SEW_THREAD_CUTTER_AFTER_SECURING_ACTIVE", 1, "1", "1"},
        {298, "SEW_PRESSER_FOOT_RAISING_AFTER_SECURING_ACTIVE", 1, "1", "1"},
        {398, "SEW_SECURING_STITCH_MODE_ON_TC", 2, "1", "1"},
        {399, "SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_TC", 2, "7", "7"},
        {400, "SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_TC", 2, "8", "8"},
        {578, "SEW_SECURING_STITCH_MODE_ON_DEMAND", 2, "0", "0"},
        {579, "SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_DEMAND", 2, "2", "2"},
        {580, "SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_DEMAND", 2, "9", "9"},
        {620, "SEW_SECURING_STITCH_MODE_ON_FOOT_CONTROLLER_BACKWARDS", 2, "2", "2"},
        {621, "SEW_SECURING_STITCH_ON_POSITION_AMOUNT_ON_FOOT_CONTROLLER_BACKWARD", 2, "1", "1"},
        {622, "SEW_SECURING_STITCH_IN_LINE_AMOUNT_ON_FOOT_CONTROLLER_BACKWARD", 2, "8", "8"},
        {623, "SEW_THREAD_CUTTER_ON_FOOT_CONTROLLER_BACKWARD_ACTIVE", 1, "1", "1"},
        {624, "SEW_PRESSER_FOOT_RAISING_ON_FOOT_CONTROLLER_BACKWARD_ACTIVE", 1, "1", "1"},
        {625, "FOOT_CONTROLLER_BACKWARD_MODE", 2, "2", "2"},
        // The presser foot's place with the needle down, and how high it floats.
        {432, "VXK_PRESSER_FOOT_POS_NEEDLE_DOWN", 2, "2", "2"},
        {407, "VXK_PFP_LEVITATION_OFFSET_MM", 3, "0.5", "0.500000"},
    };
    return all;
}

constexpr const char* kStartBanner = "SYM/Info/Master> ********** Start ***********";

class KeptSettingsProgram : public HostLinkProgramTest {
protected:
    // The host listening to every setting; the values it hears first.
    std::map<std::int32_t, std::string> listen(hostlink::CHostLinkClient& host)
    {
        for (const SSetting& setting : settings()) {
            EXPECT_TRUE(host.sendMessage(1, hostlink::encodeLongs({1, setting.id})));
        }
        std::map<std::int32_t, std::string> values;
        heard(host, values);
        return values;
    }
    // The notices of one message of channel 1 into `values`, by id.
    static void note(const std::string& payload, std::map<std::int32_t, std::string>& values)
    {
        for (const std::string& notice : hostlink::decodeTexts(payload).value_or(std::vector<std::string>{})) {
            const std::size_t end = notice.find(' ', 2);
            if (notice.rfind("4 ", 0) == 0 && end != std::string::npos) {
                values[std::stoi(notice.substr(2, end - 2))] = notice.substr(end + 1);
            }
        }
    }
    // The notices of channel 1 into `values`, until every setting was heard
    // or none came for a while.
    static void heard(hostlink::CHostLinkClient& host, std::map<std::int32_t, std::string>& values)
    {
        while (values.size() < settings().size()) {
            const std::optional<std::string> received = host.receiveMessageOn(1, kReplyLimitMs);
            if (!received.has_value()) {
                break;
            }
            note(*received, values);
        }
    }
};

TEST_F(KeptSettingsProgram, settingsAHostChangesAndSaves_areThereAgainAfterARestart_theOthersStartAsShipped)
{
    // The owners take changes once the start-up has come to its end, which
    // the system manager's start banner says; the channels are announced
    // before.
    m_link.run().writeTraceLevels("SYM=4");
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 5, 6}, {1});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine(kStartBanner));
    const std::map<std::int32_t, std::string> shipped = listen(*host);
    std::string changes;
    for (const SSetting& setting : settings()) {
        ASSERT_TRUE(shipped.count(setting.id)) << setting.name << " has no value";
        EXPECT_NE(shipped.at(setting.id), setting.heard) << setting.name << ": the shipped value is the changed one";
        changes +=
            testsupport::element("CCmdPARChangeParameterConfirmed",
                                 "<TimeoutMs>5000</TimeoutMs><ParamName>" + std::string(setting.name) + "</ParamName>" +
                                     testsupport::variant("ParamValue", setting.type, setting.value));
    }
    // Each change is confirmed by its owner's notice, which may come while
    // the script still runs.
    std::map<std::int32_t, std::string> changed;
    ASSERT_EQ(runFile(*host, "change.xml", changes,
                      [&](const hostlink::SMessage& message) {
                          if (message.channel == 1) {
                              note(message.payload, changed);
                          }
                      }),
              "onCmdExecuterSuccessful");
    heard(*host, changed);
    for (const SSetting& setting : settings()) {
        EXPECT_EQ(changed.count(setting.id) ? changed.at(setting.id) : "none", setting.heard) << setting.name;
    }
    // Saved as the setup and service screens save them.
    ASSERT_TRUE(subscribe(*host, "CMsgPARSaveParameterSettings"));
    bool saveSent = false;
    ASSERT_EQ(runFile(*host, "save.xml", testsupport::message("CMsgPARSaveParameterSettings", ""),
                      [&](const hostlink::SMessage& message) { saveSent = saveSent || message.channel == 5; }),
              "onCmdExecuterSuccessful");
    ASSERT_TRUE(saveSent || host->receiveMessageOn(5, kReplyLimitMs).has_value());
    // Each owner stores its set on its own thread: the same changes asked
    // again are answered after the save, once it is done.
    ASSERT_EQ(runFile(*host, "again.xml", changes), "onCmdExecuterSuccessful");
    host.reset();
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value() && status->exited);

    ASSERT_TRUE(m_link.restart());
    host = m_link.connectHost();
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine(kStartBanner));
    ASSERT_TRUE(CHostLinkRun::waitForChannel(*host, 1));
    host->keepMessagesOf(1);
    const std::map<std::int32_t, std::string> kept = listen(*host);
    for (const SSetting& setting : settings()) {
        EXPECT_EQ(kept.count(setting.id) ? kept.at(setting.id) : "none",
                  setting.kept ? setting.heard : shipped.at(setting.id))
            << setting.name;
    }
}

}  // namespace
}  // namespace hostlinkbb
