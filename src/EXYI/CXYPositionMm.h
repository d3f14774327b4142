// One hoop position of a position list, in millimetres.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace EXYI {

// Serialised as "CXYPositionMm" with "X" and "Y".
class CXYPositionMm : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CXYPositionMm";

    CXYPositionMm() = default;
    CXYPositionMm(double x, double y) : m_x(x), m_y(y) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    double getX() const { return m_x; }
    double getY() const { return m_y; }

private:
    std::uint16_t m_objectId{0};
    double m_x{0.0};
    double m_y{0.0};
};

}  // namespace EXYI
