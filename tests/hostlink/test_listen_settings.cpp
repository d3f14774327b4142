// Where the TCP host channel listens: the settings store's values, their defaults and unusable values.
#include "UCSWin32/CListenSettings.h"
#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace hostlinktest {
namespace {

using UCSWin32::CListenSettings;

class ListenSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vxk-listen-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_folder = pattern;
        m_store = std::make_unique<os::CSettingsStore>(m_folder + "/registry");
    }

    void TearDown() override
    {
        m_store.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::string m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
};

TEST_F(ListenSettingsTest, withoutValuesTheLinkListensOnLoopbackPort58099)
{
    const CListenSettings settings = CListenSettings::read(*m_store);
    EXPECT_EQ(settings.getAddress(), "127.0.0.1");
    EXPECT_EQ(settings.getPort(), 58099);
    EXPECT_TRUE(settings.getProblems().empty());
}

TEST_F(ListenSettingsTest, theStoredAddressAndPortAreUsed)
{
    ASSERT_TRUE(m_store->writeString(CListenSettings::kKey, "ListenAddress", "0.0.0.0"));
    ASSERT_TRUE(m_store->writeDword(CListenSettings::kKey, "Port", 40123));
    const CListenSettings settings = CListenSettings::read(*m_store);
    EXPECT_EQ(settings.getAddress(), "0.0.0.0");
    EXPECT_EQ(settings.getPort(), 40123);
}

// The variable is the test harness's request; without it a user's settings hold.
TEST_F(ListenSettingsTest, thePortFileVariableAsksForAHandedOutPort_andOnlyIt)
{
    ASSERT_TRUE(m_store->writeDword(CListenSettings::kKey, "Port", 40123));
    ::unsetenv(CListenSettings::kPortFileVariable);
    const CListenSettings user = CListenSettings::readForProgram(*m_store);
    EXPECT_EQ(user.getPort(), 40123);
    EXPECT_EQ(user.getPortFile(), "");

    ::setenv(CListenSettings::kPortFileVariable, "", 1);
    EXPECT_EQ(CListenSettings::readForProgram(*m_store).getPort(), 40123) << "an empty variable asks for nothing";

    ::setenv(CListenSettings::kPortFileVariable, (m_folder + "/port").c_str(), 1);
    const CListenSettings harness = CListenSettings::readForProgram(*m_store);
    ::unsetenv(CListenSettings::kPortFileVariable);
    EXPECT_EQ(harness.getPort(), 0);
    EXPECT_EQ(harness.getPortFile(), m_folder + "/port");
    EXPECT_EQ(harness.getAddress(), "127.0.0.1");
}

struct SBadValue {
    const char* name;
    bool isDword;
    std::string text;
    std::uint32_t number;
};

class BadListenSettingTest : public ListenSettingsTest, public ::testing::WithParamInterface<SBadValue> {};

TEST_P(BadListenSettingTest, anUnusableValueFallsBackToItsDefaultWithAnErrorLine)
{
    const SBadValue& bad = GetParam();
    if (bad.isDword) {
        ASSERT_TRUE(m_store->writeDword(CListenSettings::kKey, bad.name, bad.number));
    } else {
        ASSERT_TRUE(m_store->writeString(CListenSettings::kKey, bad.name, bad.text));
    }
    const CListenSettings settings = CListenSettings::read(*m_store);
    EXPECT_EQ(settings.getAddress(), "127.0.0.1");
    EXPECT_EQ(settings.getPort(), 58099);
    ASSERT_EQ(settings.getProblems().size(), 1U);
    EXPECT_EQ(settings.getProblems()[0].rfind(std::string("Setting ") + bad.name, 0), 0U) << settings.getProblems()[0];
}

INSTANTIATE_TEST_SUITE_P(Values, BadListenSettingTest,
                         ::testing::Values(SBadValue{"ListenAddress", false, "localhost", 0},
                                           SBadValue{"ListenAddress", false, "10.0.0.300", 0},
                                           SBadValue{"ListenAddress", true, "", 0x0100007F},
                                           SBadValue{"Port", true, "", 0}, SBadValue{"Port", true, "", 65536},
                                           SBadValue{"Port", false, "58100", 0}));

}  // namespace
}  // namespace hostlinktest
