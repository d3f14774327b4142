// One detection position of the hoop-type detection: the bit it gives and its Y position.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace EMMCmdCorvel {

// Stored as "CHoopDetectionBitPosition" ("BitNumber", "PositionY" in mm).
class CHoopDetectionBitPosition : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CHoopDetectionBitPosition";

    CHoopDetectionBitPosition() = default;
    CHoopDetectionBitPosition(std::int32_t bitNumber, double positionY) : m_bitNumber(bitNumber), m_positionY(positionY)
    {
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    std::int32_t getBitNumber() const { return m_bitNumber; }
    double getPositionY() const { return m_positionY; }

private:
    std::uint16_t m_objectId{0};
    std::int32_t m_bitNumber{0};
    double m_positionY{0.0};
};

}  // namespace EMMCmdCorvel
