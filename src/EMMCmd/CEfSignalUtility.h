// The main-shaft angle computations that time a module move against the shaft (the move-enable signal of the embroidery frame).
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <string>

namespace EMMCmd {

// Serialisable as "EMM_EFSignalUtility". Angles in degrees. The fabric
// window is one of three main-drive position windows, chosen by the fabric
// thickness. A generation may derive its own.
class CEfSignalUtility : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "EMM_EFSignalUtility";
    static constexpr const char* kDefaultFabricWindow = "EMM_MoveEnabledDefaultFabric";
    static constexpr const char* kMediumFabricWindow = "EMM_MoveEnabledMediumFabric";
    static constexpr const char* kThickFabricWindow = "EMM_MoveEnabledThickFabric";
    // Fabric thickness of the medium window; thinner is default, thicker thick.
    static constexpr double kMediumFabricThickness = 7.5;
    // What `getSpeedForMove` answers for a move without duration.
    static constexpr std::int32_t kUnlimitedSpeed = 2147483647;

    CEfSignalUtility() = default;

    const char* getClassName() const override { return kClassName; }
    // "CorrectionFactor", "OffsetAngle", "EfStopAngleReduction".
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // atan2(b, a) in degrees, within 0..360.
    virtual double getDirectionAngle(double a, double b) const;
    // CorrectionFactor × sin(direction − OffsetAngle).
    virtual double getDirectionCorrection(double a, double b) const;
    // The shaft angle at which a move of `timeMs` at `speed` rpm must start to
    // end at `angle`, on whole encoder increments and not before the fabric
    // window opens.
    virtual double getReleaseAngleFor(double speed, double timeMs, double angle) const;
    // (x × 8574 + 2190) / 1000.
    virtual double getLinearValue(double x) const;
    // (a³ × b − a² × c + a × d + e) / 1000.
    virtual double getCubicValue(double a, double b, double c, double d, double e) const;
    // 360 / encoder increments per revolution; 1.0 without an encoder size.
    virtual double getDegreesPerIncrement() const;

    // By `EBY_FABRIC_THICKNESS`; empty when it has no value.
    std::string getFabricWindowName() const;
    // The speed at which the shaft turns from `release` to the fabric
    // window's end during `durationMs`.
    std::int32_t getSpeedForMove(double release, std::int32_t durationMs) const;
    // The fabric window's length in degrees.
    double getWindowLength() const;

    double getCorrectionFactor() const { return m_correctionFactor; }
    std::int32_t getOffsetAngle() const { return m_offsetAngle; }
    double getEfStopAngleReduction() const { return m_efStopAngleReduction; }

private:
    // The fabric window's bounds in increments; (0, 0) when it has none.
    void getFabricWindow(std::uint16_t& start, std::uint16_t& stop) const;

    std::uint16_t m_objectId{0};
    double m_correctionFactor{0.5};
    std::int32_t m_offsetAngle{30};
    double m_efStopAngleReduction{0.0};
};

}  // namespace EMMCmd
