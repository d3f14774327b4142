// The regulation: telegrams turned into main-drive speeds, single stitches and the moving/still answer, on the manual clock.
#include "FootLinkFixture.h"
#include "MainDriveStandIn.h"

#include "ASL/CGetSensorData.h"
#include "ASL/CZrgVersions.h"
#include "ASLI/CMsgASLSetStitchLength.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

class CRegulationSender : public ASLI::CMsgASLSetStitchLength::CMsgASLSetStitchLengthSender,
                          public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {};

class RegulationTest : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        configureRegulation(m_configuration);
        m_versions.setSensorResolutionX(0.02F);
        m_versions.setSensorResolutionY(0.02F);
        m_other = makeOwnerThread("UMS", 12);
        m_drive = makeOn<CMainDriveStandIn>(m_other);
        m_sensor = makeOn<ASL::CGetSensorData>(m_thread, *m_reader, *m_writer);
        m_runner = std::make_unique<ASL::CCommandRunner>(m_thread);
        runOn(m_thread, [&] {
            m_runner->startBehavior();
            m_sensor->setStitchLengthLimits(&m_configuration);
            m_configuration.setSensorDataUser(m_sensor.get());
            m_sensor->setVersions(&m_versions);
            m_sensor->setShotModeEnabled(false);
        });
        m_drive->m_lines.take();
    }

    void TearDown() override
    {
        m_configuration.setSensorDataUser(nullptr);
        destroyOn(m_thread, m_sensor);
        destroyOn(m_other, m_drive);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        LinkFixture::TearDown();
    }

    // A new run with `length` µm in the given mode, the shaft in `window`.
    void startRun(std::uint32_t length, bool shotMode, std::uint16_t window)
    {
        runOn(m_thread, [&] {
            m_sensor->setShotModeEnabled(shotMode);
            m_sensor->setStitchLength(length);
            m_sensor->init();
            m_sensor->positionReached(window);
        });
        m_drive->m_lines.take();
    }
    bool regulate(std::int8_t dx, std::int8_t dy)
    {
        bool moving = false;
        runOn(m_thread, [&] { moving = m_sensor->regulate(dx, dy); });
        return moving;
    }
    void sendParameter(std::int32_t id, std::int32_t value)
    {
        const PARI::CVariantRef variant(new PARI::CVariant(value));
        runOn(m_other, [&] {
            m_sender.sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(id, variant.get())));
        });
        settle();
    }

    OMThread* m_other{nullptr};
    ASL::CZrgVersions m_versions;
    std::unique_ptr<CMainDriveStandIn> m_drive;
    std::unique_ptr<ASL::CGetSensorData> m_sensor;
    CRegulationSender m_sender;
    CRecordingClient m_client;
};

// With a hysteresis of 20 after 300 rpm, only a change of 20 or more is sent.
TEST_F(RegulationTest, ASpeedIsSentOnlyWhenItChangedByTheHysteresis)
{
    struct Case {
        float rotation;
        Lines moves;
        std::uint32_t lastSent;
    };
    for (const Case& c : {Case{310.0F, {}, 300}, Case{319.9F, {}, 300}, Case{320.0F, {"move - 1 0 320"}, 320},
                          Case{290.0F, {}, 300}, Case{280.0F, {"move - 1 0 280"}, 280},
                          // Below the minimum speed the minimum is asked for.
                          Case{50.0F, {"move - 1 0 100"}, 100}}) {
        SCOPED_TRACE(c.rotation);
        runOn(m_thread, [&] {
            m_sensor->setLastSpeedSent(300);
            m_sensor->doRunMainDrive(c.rotation);
        });
        settle();
        EXPECT_EQ(m_drive->m_lines.take(), c.moves);
        EXPECT_EQ(m_sensor->getLastSpeedSent(), c.lastSent);
    }
    // After a new start the first speed is always sent.
    startRun(2000, false, 1);
    runOn(m_thread, [&] { m_sensor->doRunMainDrive(105.0F); });
    settle();
    EXPECT_EQ(m_drive->m_lines.take(), Lines{"move - 1 0 105"});
}

TEST_F(RegulationTest, ALastingExcessIsReportedAtItsFirstAndThenAtEveryEleventhTelegram)
{
    startRun(2000, false, 1);
    std::vector<int> reported;
    for (int telegram = 1; telegram <= 12; ++telegram) {
        // 127 counts of 0.02 mm: far above 1000 rpm at 2 mm stitches.
        regulate(127, 0);
        settle();
        for (const std::string& line : m_drive->m_lines.take()) {
            if (line == "tooFast") {
                reported.push_back(telegram);
            } else {
                EXPECT_EQ(line, "move - 1 0 1000");
            }
        }
    }
    EXPECT_EQ(reported, (std::vector<int>{1, 12}));
    EXPECT_EQ(m_sensor->getLastSpeedSent(), 1000U);
}

TEST_F(RegulationTest, AStitchLengthIsClampedToTheLimitsAndOnlyAnExcessIsAnErrorLine)
{
    struct Case {
        std::uint32_t sent;
        std::uint32_t used;
        std::size_t errorLines;
    };
    // 4500 twice: the stored 4000 differs from the request, so the line comes again.
    for (const Case& c : {Case{4500, 4000, 1}, Case{4500, 4000, 2}, Case{2500, 2500, 2}, Case{500, 1000, 2}}) {
        SCOPED_TRACE(c.sent);
        runOn(m_other, [&] { m_sender.sendMsgASLSetStitchLength(c.sent); });
        settle();
        EXPECT_FALSE(m_sensor->getStitchLength().isNull());
        EXPECT_EQ(m_sensor->getStitchLength().m_value, c.used);
        EXPECT_EQ(aslLines(TCSI::kError, "StitchLength = 4500um was sent. StitchLength max=4.0mm allowed."),
                  c.errorLines);
    }
    EXPECT_EQ(aslLines(TCSI::kError, "StitchLength = "), 2U);
}

TEST_F(RegulationTest, AStartWithoutStitchLengthUses2000)
{
    runOn(m_thread, [&] { m_sensor->init(); });
    EXPECT_EQ(m_sensor->getStitchLength().m_value, 2000U);
    EXPECT_EQ(aslLines(TCSI::kError, "CGetSensorData::init(): stitchLength not set, use default 2000"), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "squareOfStitchLengthInCounts=4"), 1U);
}

// The boost built by three still telegrams: (3 × 0.7 × step + start offset) × f, the step (1.0) and the start
// offset (15.0) in units of the base resolution, f the stitch length / 3000 below 2 mm and 2/3 from 2 mm on. The
// shipped configuration's base resolution is 0.02 mm, as fine as the sensor's 0.02 mm count here: a boost of
// (0.042 + 0.3) × f mm on the first moving telegram, which the shipped reduction of 0.5 per moving telegram ends
// at once; a smaller reduction leaves the rest. (A base resolution of 1.0 would make the boost of a 1 mm
// telegram eleven times the telegram itself.)
TEST_F(RegulationTest, TheStandstillBoostIsScaledByShortStitches)
{
    struct Case {
        std::uint32_t length;
        float square;
        float reduction;
        float boost;
        float rest;
    };
    constexpr float kShippedBaseResolution = 0.02F;
    constexpr float kUnscaled = 3.0F * 0.7F * 1.0F * kShippedBaseResolution + 15.0F * kShippedBaseResolution;
    for (const Case& c :
         {Case{1000, 1.0F, 0.5F, kUnscaled * 1000.0F / 3000.0F, 0.0F},
          Case{1500, 2.25F, 0.5F, kUnscaled * 1500.0F / 3000.0F, 0.0F},
          Case{2000, 4.0F, 0.5F, kUnscaled * 2.0F / 3.0F, 0.0F}, Case{3000, 9.0F, 0.5F, kUnscaled * 2.0F / 3.0F, 0.0F},
          Case{3000, 9.0F, 0.1F, kUnscaled * 2.0F / 3.0F, kUnscaled * 2.0F / 3.0F - 0.1F}}) {
        SCOPED_TRACE(::testing::Message() << c.length << " " << c.reduction);
        m_configuration.sensorDataValues().baseResolution = kShippedBaseResolution;
        m_configuration.sensorDataValues().boostOffsetReduction = c.reduction;
        m_configuration.notifySensorDataUser();
        startRun(c.length, false, 1);
        EXPECT_FLOAT_EQ(m_sensor->getSquaredStitchLength(), c.square);
        regulate(0, 0);
        regulate(0, 0);
        EXPECT_FLOAT_EQ(m_sensor->getBoost(), 0.0F);
        regulate(0, 0);
        EXPECT_EQ(m_sensor->getStandstillCount(), 3U);
        EXPECT_FLOAT_EQ(m_sensor->getBoost(), c.boost);
        // The first moving telegram (1 mm) counts with the boost, which then shrinks by the reduction.
        regulate(50, 0);
        EXPECT_FLOAT_EQ(m_sensor->getMeanSpeed(), (1.0F + c.boost) / 4.0F);
        EXPECT_FLOAT_EQ(m_sensor->getBoost(), c.rest);
        EXPECT_EQ(m_sensor->getStandstillCount(), 0U);
    }
}

// A movement ends a standstill when it is more than a tenth of the base
// resolution: with 1.0, five counts of 0.02 mm (0.1 mm) in a telegram do not,
// six do; with one count as the base resolution, a single count does, so a slow
// fabric is not boosted again after each empty telegram.
TEST_F(RegulationTest, AStandstillEndsWithAMovementAboveATenthOfTheBaseResolution)
{
    struct Case {
        float baseResolution;
        std::int8_t counts;
        std::uint16_t standstill;
    };
    for (const Case& c : {Case{1.0F, 5, 3}, Case{1.0F, 6, 0}, Case{0.02F, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.baseResolution << " " << static_cast<int>(c.counts));
        m_configuration.sensorDataValues().baseResolution = c.baseResolution;
        m_configuration.notifySensorDataUser();
        startRun(2500, false, 1);
        for (int telegram = 0; telegram < 3; ++telegram) {
            regulate(0, 0);
        }
        ASSERT_EQ(m_sensor->getStandstillCount(), 3U);
        regulate(0, c.counts);
        EXPECT_EQ(m_sensor->getStandstillCount(), c.standstill);
    }
}

TEST_F(RegulationTest, InShotModeTheOtherWindowsAddToThePathButNotToTheMean)
{
    startRun(2000, true, 0);
    ASSERT_TRUE(m_sensor->isInShotMode());
    // 2 mm stitches: ten telegrams of 11 counts (0.22 mm) make the stitch due.
    std::vector<bool> answers;
    for (int telegram = 1; telegram <= 10; ++telegram) {
        runOn(m_thread, [&] { m_sensor->positionReached(telegram % 2 == 0 ? 2 : 0); });
        answers.push_back(regulate(11, 0));
        EXPECT_FLOAT_EQ(m_sensor->getMeanSpeed(), 0.0F);
    }
    settle();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(m_drive->m_lines.take(), Lines{"move ASL_OneShot 1 1 400"});
    EXPECT_NEAR(m_sensor->getSquaredPath(), 4.84F, 0.0001F);
    EXPECT_TRUE(m_sensor->isInShotMode());
}

TEST_F(RegulationTest, ShotAndContinuousModeHandOverAtTheirThresholds)
{
    // Shot mode: a fast fabric (1.2 mm per telegram, 3600 rpm) ends its stitch in continuous mode.
    startRun(2000, true, 1);
    EXPECT_FALSE(regulate(60, 0));
    EXPECT_TRUE(regulate(60, 0));
    settle();
    EXPECT_FALSE(m_sensor->isInShotMode());
    EXPECT_EQ(aslLines(TCSI::kInfo, "Umschalten shotMode -> continuousMode. Meanspeed: "), 1U);
    EXPECT_EQ(aslLines(TCSI::kInfo, "shotMode -> continuousMode: doRunMainDrive( rotation = "), 1U);
    EXPECT_EQ(m_drive->m_lines.take(), (Lines{"tooFast", "move - 1 0 1000"}));
    // Continuous mode: a still fabric hands back at the needle-down window.
    for (int telegram = 0; telegram < 4; ++telegram) {
        regulate(0, 0);
    }
    m_drive->m_lines.take();
    runOn(m_thread, [&] { m_sensor->positionReached(2); });
    regulate(0, 0);
    regulate(0, 0);
    settle();
    EXPECT_TRUE(m_sensor->isInShotMode());
    EXPECT_EQ(m_drive->m_lines.take(), Lines{"move USC_NeedleStopTop 1 0 100"});
    EXPECT_EQ(aslLines(TCSI::kInfo, "switchToShotMode"), 1U);
}

TEST_F(RegulationTest, InContinuousModeWindowOneAnswersMovingWheneverShotModeIsEnabled)
{
    struct Case {
        bool enabledAfterStart;
        std::int8_t dx;
        bool moving;
    };
    for (const Case& c : {Case{false, 0, false}, Case{true, 0, true}, Case{false, 50, true}}) {
        SCOPED_TRACE(std::to_string(c.enabledAfterStart) + " " + std::to_string(c.dx));
        startRun(2000, false, 1);
        runOn(m_thread, [&] { m_sensor->setShotModeEnabled(c.enabledAfterStart); });
        ASSERT_FALSE(m_sensor->isInShotMode());
        EXPECT_EQ(regulate(c.dx, 0), c.moving);
    }
}

// One telegram per execution through the command runner: what the client hears.
TEST_F(RegulationTest, ATelegramIsAnsweredByTheRegulationsVerdict)
{
    struct Case {
        const char* name;
        bool regulated;
        bool switchOff;
        std::string telegram;
        Lines client;
    };
    const std::string still("s\0\0", 3);
    const std::string moving("s\x32\0", 3);
    for (const Case& c : {Case{"not regulated, any bytes", false, true, std::string("x\0\0", 3), {"commandDone"}},
                          Case{"still, switch-off off", true, false, still, {"commandDone"}},
                          Case{"still, switch-off on", true, true, still, {"fabricNotMoved"}},
                          Case{"moving, switch-off on", true, true, moving, {"commandDone"}}}) {
        SCOPED_TRACE(c.name);
        startRun(2000, false, 1);
        runOn(m_thread, [&] {
            m_sensor->setSwitchOffEnabled(c.switchOff);
            if (c.regulated) {
                m_sensor->enableRegulation();
            }
            m_runner->addToCmdList(m_sensor.get(), &m_client);
        });
        settle();
        EXPECT_TRUE(m_sensor->isCommandActive());
        EXPECT_EQ(m_point.takeWritten(), "");
        m_point.deviceSends(c.telegram);
        settle();
        EXPECT_EQ(m_client.m_lines.take(), c.client);
        runOn(m_thread, [&] { m_sensor->disableRegulation(); });
    }
}

TEST_F(RegulationTest, ATelegramWithoutItsLetterIsRepeatedTwiceThenFails)
{
    startRun(2000, false, 1);
    runOn(m_thread, [&] {
        m_sensor->enableRegulation();
        m_runner->addToCmdList(m_sensor.get(), &m_client);
    });
    settle();
    for (int attempt = 0; attempt < 3; ++attempt) {
        m_point.deviceSends(std::string("q\x01\x01", 3));
        settle();
    }
    EXPECT_EQ(m_client.m_lines.take(), Lines{"commandFailed"});
    EXPECT_EQ(aslLines(TCSI::kError, "ZRG-Command execution command CGetSensorData failed. First character:q"), 1U);
}

TEST_F(RegulationTest, SwitchingShotModeWhileAStillRunIsActiveMovesTheShaftSlowly)
{
    struct Case {
        bool from;
        Lines moves;
    };
    for (const Case& c : {Case{true, {"move - 1 0 100"}}, Case{false, {"move USC_NeedleStopTop 1 1 100"}}}) {
        SCOPED_TRACE(c.from);
        startRun(2000, c.from, 0);
        runOn(m_thread, [&] {
            m_sensor->enableRegulation();
            m_runner->addToCmdList(m_sensor.get(), &m_client);
        });
        settle();
        m_point.deviceSends(std::string("s\0\0", 3));
        settle();
        EXPECT_EQ(m_client.m_lines.take(), Lines{"commandDone"});
        runOn(m_thread, [&] { m_sensor->setShotModeEnabled(!c.from); });
        settle();
        EXPECT_EQ(m_drive->m_lines.take(), c.moves);
        EXPECT_EQ(m_sensor->getFilterLength(), 4U);
        runOn(m_thread, [&] { m_sensor->disableRegulation(); });
    }
    EXPECT_EQ(aslLines(TCSI::kInfo, "zrgIsActivelyRunning"), 2U);
    // Not active: nothing is sent.
    runOn(m_thread, [&] { m_sensor->setShotModeEnabled(false); });
    settle();
    EXPECT_EQ(m_drive->m_lines.take(), Lines{});
}

TEST_F(RegulationTest, TheSpeedLimitOnlyRaisesTheMaximumAndTheIdleSpeedReplacesTheMinimum)
{
    struct Case {
        std::int32_t id;
        std::int32_t value;
        std::uint32_t maximum;
        std::uint32_t minimum;
    };
    for (const Case& c : {Case{307, 800, 1000, 100}, Case{307, 1200, 1200, 100}, Case{307, 900, 1200, 100},
                          Case{641, 150, 1200, 150}}) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.value));
        runOn(m_thread, [&] { m_sensor->setLastSpeedSent(500); });
        sendParameter(c.id, c.value);
        EXPECT_EQ(m_sensor->getCurrentMaxSpeed(), c.maximum);
        EXPECT_EQ(m_sensor->getMinSpeed(), c.minimum);
        EXPECT_EQ(m_sensor->getLastSpeedSent(), c.id == 641 ? 0U : 500U);
    }
    // A later reading of the settings restores the configured maximum; the idle speed stays.
    runOn(m_thread, [&] { m_configuration.notifySensorDataUser(); });
    EXPECT_EQ(m_sensor->getCurrentMaxSpeed(), 1000U);
    EXPECT_EQ(m_sensor->getMinSpeed(), 150U);
}

}  // namespace

}  // namespace regulatortest
