// The configurations that the stitch regulator's configuration embeds: the regulation, regulated sewing and the sensor test, read as values until their users exist.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace ASL {

// The regulation's user of its settings: told after every description
// (read or written) of them.
class ISensorDataConfigUser {
public:
    virtual ~ISensorDataConfigUser() = default;
    // Called from inside describe() on the caller's thread. It passes no values, so a user needs
    // its own way to the holder to read them.
    virtual void sensorDataDescribed() = 0;
};

// "ASL_CGetSensorData": the regulation's settings.
class CGetSensorDataConfig : public SERI::IComplexType {
public:
    // The initialisers hold until a context reads other values into the fields or a caller assigns
    // them.
    struct SValues {
        float boostStartOffsetBaseMode1{15.0F};
        float boostStartOffsetBaseMode2{15.0F};
        float boostStartOffsetDyn{1.0F};
        float boostOffsetReduction{0.0F};
        std::uint16_t filterDefaultLenMode1{0};
        std::uint16_t filterDefaultLenMode2{0};
        std::uint16_t boostStartStopDetect{0};
        float baseResolution{0.0F};
        float machineDelayTimeQuad{0.0F};
        std::uint32_t speedSwitchToShotMode{0};
        std::uint32_t speedSwitchToContMode{0};
        std::uint32_t shotModeCutInTime{0};
        float ssuSwitchOffSpeed{0.0F};
        std::uint32_t maxSpeedMainDrive{0};
        std::uint32_t minSpeedMainDrive{0};
        std::int32_t movedTooFastBeeper{0};
        std::uint32_t speedChangeHysteresis{0};
        std::uint32_t sewingTimeout{0};
        bool decelerationBreakOn{false};
        float telegramValid{1.75F};
    };

    const char* getClassName() const override { return "ASL_CGetSensorData"; }
    // Tells the user afterwards.
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }
    // The holder keeps the bare pointer without owning it, so the user must outlive the holder or
    // be taken out with null first. Setting a user does not call it; values already present are
    // announced at the next notifyUser().
    void setUser(ISensorDataConfigUser* user) { m_user = user; }
    void notifyUser()
    {
        // Without a user a description just fills or writes the values.
        if (m_user != nullptr) {
            m_user->sensorDataDescribed();
        }
    }

    // Open to direct assignment, which does not tell the user; a caller that changes fields this
    // way can call notifyUser() itself.
    SValues m_values;

private:
    std::uint16_t m_objectId{0};
    ISensorDataConfigUser* m_user{nullptr};
};

// "ASL_CSewWithZrg": regulated sewing's settings.
class CSewWithZrgConfig : public SERI::IComplexType {
public:
    // CSewWithZrg builds a fresh SValues when it has no configuration, so these initialisers are
    // also its fallback: switch-off after 8000 ms, 4 securing stitches at speed 400. Changing them
    // changes such a run.
    struct SValues {
        std::uint32_t switchOffTimeMs{8000};
        std::uint32_t numberOfSecuringStitches{4};
        std::uint32_t securingStitchSpeed{400};
    };

    const char* getClassName() const override { return "ASL_CSewWithZrg"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    SValues m_values;

private:
    std::uint16_t m_objectId{0};
};

// "ASL_CTestZrgSensor": the sensor test's settings.
class CTestZrgSensorConfig : public SERI::IComplexType {
public:
    struct SValues {
        std::uint32_t getXyDataTimeMs{0};
        double angle{0.0};
    };

    const char* getClassName() const override { return "ASL_CTestZrgSensor"; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    SValues m_values;

private:
    std::uint16_t m_objectId{0};
};

}  // namespace ASL
