// The regulation: reads one movement telegram of the foot per execution and turns the fabric speed into main-drive commands.
#pragma once

#include "ASL/CRegulatorConfigHolders.h"
#include "ASL/CZrgCommand.h"
#include "ASL/IPositionNotificationCB.h"
#include "ASL/IRegulatorParameterUsers.h"
#include "ASLI/CMsgASLFabricMovedTooFast.h"
#include "ASLI/CMsgASLSetStitchLength.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CNullableValue.h"
#include "UMSI/CMsgUMSMoveToWindow.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace ASL {

class CAslConfigurations;
class CZrgVersions;

// Two modes: continuous (the drive runs without a target and follows the
// mean fabric speed) and shot (one stitch each time the fabric has moved a
// stitch length); each hands over to the other at its speed threshold. The
// mean speed is a distance per telegram; rotation (rpm) = mean × 6000000 /
// (stitch length × TelegrammValid).
// Made on the regulator's thread, where its receivers run and the command
// is executed. `positionReached` comes synchronously from the main drive's
// thread: the window id is the one value shared between the two.
class CGetSensorData : public CZrgCommand,
                       public IPositionNotificationCB,
                       public ISensorDataParameters,
                       public ISensorDataConfigUser,
                       public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender,
                       public ASLI::CMsgASLSetStitchLength::CMsgASLSetStitchLengthReceiver,
                       public ASLI::CMsgASLFabricMovedTooFast::CMsgASLFabricMovedTooFastSender,
                       public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    static constexpr std::int32_t kSewSpeedLimitId = 307;
    static constexpr std::int32_t kIdleSpeedId = 641;
    static constexpr std::uint32_t kTelegramTimeoutMs = 400;
    static constexpr std::uint16_t kRingSize = 20;
    static constexpr std::uint32_t kDefaultStitchLength = 2000;
    static constexpr std::uint32_t kTooFastReload = 10;
    static constexpr std::uint32_t kSlowSpeed = 100;
    static constexpr std::uint32_t kOneShotSpeed = 400;

    CGetSensorData(CZRGReader& reader, CZRGWriter& writer);

    // Wiring by the owner, once: the stitch-length limits and the
    // regulation's settings, and the sensor resolutions.
    void setStitchLengthLimits(const CAslConfigurations* limits);
    void setVersions(const CZrgVersions* versions) { m_versions = versions; }

    void setShotModeEnabled(bool on) override;
    void setSwitchOffEnabled(bool on) { m_switchOffEnabled = on; }
    // At the start of every regulated sewing run.
    void init();
    void enableRegulation() { m_regulationEnabled = true; }
    void disableRegulation()
    {
        m_regulationEnabled = false;
        m_commandActive = false;
    }

    // The foot sends its telegrams by itself: nothing is written.
    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void dataReceived() override { checkReply(); }
    void checkReply() override;
    const char* getCommandName() const override { return "CGetSensorData"; }

    void positionReached(std::uint16_t id) override { m_windowId.store(id); }
    void sensorDataDescribed() override;

    void onMsgASLSetStitchLength(const ASLI::CMsgASLSetStitchLength& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    // One regulation step (also for tests): answers whether the fabric moves.
    bool regulate(std::int8_t dx, std::int8_t dy);
    // One filter step: the mean distance per telegram.
    float calculateMeanSpeed(std::int8_t dx, std::int8_t dy);
    // The continuous-mode speed command.
    void doRunMainDrive(float rotation);
    // Clamps to the configured limits; an excess is an Error line.
    void setStitchLength(std::uint32_t micrometres);

    bool isInShotMode() const { return m_inShotMode; }
    bool isShotModeEnabled() const { return m_shotModeEnabled; }
    bool isRegulationEnabled() const { return m_regulationEnabled; }
    bool isCommandActive() const { return m_commandActive; }
    bool isSwitchOffEnabled() const { return m_switchOffEnabled; }
    float getMeanSpeed() const { return m_meanSpeed; }
    float getBoost() const { return m_boost; }
    float getSquaredStitchLength() const { return m_squaredStitchLength; }
    float getSquaredPath() const { return m_squaredPath; }
    std::uint16_t getStandstillCount() const { return m_standstillCount; }
    std::uint16_t getFilterLength() const { return m_filterLength; }
    const PARI::CNullableValue<std::uint32_t>& getStitchLength() const { return m_stitchLength; }
    std::uint32_t getCurrentMaxSpeed() const { return m_currentMaxSpeed; }
    std::uint32_t getMinSpeed() const { return m_minSpeed; }
    std::uint32_t getLastSpeedSent() const { return m_lastSpeedSent; }
    void setLastSpeedSent(std::uint32_t speed) { m_lastSpeedSent = speed; }
    std::uint16_t getWindowId() const { return m_windowId.load(); }

private:
    const CGetSensorDataConfig::SValues& config() const;
    float stitchLengthValue() const;
    float rotationOf(float mean) const;
    void setFilterLength(std::uint16_t length);
    void computeThresholds(std::uint32_t length);

    const CAslConfigurations* m_limits{nullptr};
    const CZrgVersions* m_versions{nullptr};

    PARI::CNullableValue<std::uint32_t> m_stitchLength;
    float m_squaredStitchLength{0.0F};
    float m_perTelegramCeiling{0.0F};
    float m_continuousThreshold{0.0F};
    float m_shotThreshold{0.0F};
    std::array<float, kRingSize> m_ring{};
    std::uint16_t m_ringPosition{0};
    std::uint16_t m_filterLength{16};
    float m_meanSpeed{0.0F};
    std::uint16_t m_standstillCount{0};
    float m_boost{0.0F};
    float m_boostStep{0.0F};
    float m_boostStartOffset{0.0F};
    float m_accumulatedX{0.0F};
    float m_accumulatedY{0.0F};
    float m_squaredPath{0.0F};
    float m_factorX{0.0F};
    float m_factorY{0.0F};
    std::uint32_t m_currentMaxSpeed{0};
    std::uint32_t m_minSpeed{0};
    // "ZRG_IDLE_SPEED" has replaced the configured minimum.
    bool m_idleSpeedSet{false};
    std::uint32_t m_tooFastReload{kTooFastReload};
    std::int32_t m_tooFastCountdown{0};
    bool m_shotModeEnabled{false};
    bool m_inShotMode{false};
    bool m_regulationEnabled{false};
    bool m_commandActive{false};
    bool m_switchOffEnabled{false};
    bool m_windowHandled{false};
    bool m_lastResult{false};
    // Written by the main drive's thread, read here.
    std::atomic<std::uint16_t> m_windowId{0};
    // The speed of the latest continuous-mode command.
    std::uint32_t m_lastSpeedSent{0};
    std::array<std::uint8_t, 3> m_reply{};
};

}  // namespace ASL
