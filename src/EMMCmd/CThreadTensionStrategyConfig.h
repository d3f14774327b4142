// The factor tables of one embroidery thread-tension strategy: release angle and thread usage by stitch length, and the factors of the straight, zigzag and corner rules.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace EMMStrategiesNG {

// Serialised as "OFSStrategyConfiguration". Stitch lengths in tenths of a
// millimetre, angles in degrees. "PrevReduction" and "ThisReduction" below
// 0.2 are read as 0.2. "Ofs" is kept but not used by the rules.
class CThreadTensionStrategyConfig : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "OFSStrategyConfiguration";
    static constexpr double kMinReduction = 0.2;

    const char* getClassName() const override { return kClassName; }
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // By the stitch-length bands below "StitchLength2", below "StitchLength3", and above.
    double getReleaseAngle(std::int32_t length) const;
    double getThreadUsage(std::int32_t length) const;

    double ofs{0.0};
    double threadUsageSL1{0.0};
    double releaseAngleSL1{0.0};
    std::int32_t stitchLength2{0};
    double threadUsageSL2{0.0};
    double releaseAngleSL2{0.0};
    std::int32_t stitchLength3{0};
    double threadUsageSL3{0.0};
    double releaseAngleSL3{0.0};
    std::int32_t zzMinSL{0};
    double zzMinSLFac{0.0};
    std::int32_t zzMidSL{0};
    double zzMidSLFac{0.0};
    std::int32_t zzMaxSL{0};
    double zzMaxSLFac{0.0};
    double zzOFSMin{0.0};
    std::int32_t gsMinSL{0};
    double gsMinSLFac{0.0};
    double gsMinSLHighFac{0.0};
    std::int32_t gsMidSL{0};
    double gsMidSLFac{0.0};
    double gsMidSLHighFac{0.0};
    std::int32_t gsMaxSL{0};
    double gsMaxSLFac{0.0};
    double gsMaxSLHighFac{0.0};
    double gsOFSMin{0.0};
    std::int32_t zMinLowAngle{0};
    double prevLowReduction{0.0};
    double thisLowReduction{0.0};
    std::int32_t zMinAngle{0};
    double prevReduction{kMinReduction};
    double thisReduction{kMinReduction};
    bool singleFilter{false};

private:
    std::uint16_t m_objectId{0};
};

}  // namespace EMMStrategiesNG
