// One straight segment of the tension regulation's gain over the size of the control error.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace TTANG1 {

// Within [`BeginX`, `EndX`] of the absolute error the gain is
// `Offset` + `Slope` × |e|; both ends belong to the segment.
class CKpLine : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CKpLine";

    CKpLine() = default;
    CKpLine(double beginX, double endX, double slope, double offset)
        : m_beginX(beginX), m_endX(endX), m_slope(slope), m_offset(offset)
    {
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    bool contains(double absError) const { return m_beginX <= absError && absError <= m_endX; }
    double getKp(double absError) const { return m_offset + m_slope * absError; }

    double getBeginX() const { return m_beginX; }
    double getEndX() const { return m_endX; }
    double getSlope() const { return m_slope; }
    double getOffset() const { return m_offset; }

private:
    double m_beginX{0.0};
    double m_endX{0.0};
    double m_slope{0.0};
    double m_offset{0.0};
};

}  // namespace TTANG1
