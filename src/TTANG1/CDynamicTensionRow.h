// One row of the dynamic tension's table: the tension offset for a stitch width difference.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace TTANG1 {

class CDynamicTensionRow : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "DynamicTensionRow";

    CDynamicTensionRow() = default;
    CDynamicTensionRow(double stitchWidthDiff, double tensionOffset)
        : m_stitchWidthDiff(stitchWidthDiff), m_tensionOffset(tensionOffset)
    {
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // mm.
    double getStitchWidthDiff() const { return m_stitchWidthDiff; }
    // Tension scale.
    double getTensionOffset() const { return m_tensionOffset; }

private:
    std::uint16_t m_objectId{1};
    double m_stitchWidthDiff{0.0};
    double m_tensionOffset{0.0};
};

}  // namespace TTANG1
