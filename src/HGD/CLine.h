// A line of a hoop description: outline edge, grid line or cross-hair stroke.
#pragma once

#include "HGD/CPoint.h"
#include "SERI/IComplexType.h"

#include <cstdint>

namespace HGD {

// Serialised as "CLine" with "StartPoint" and "EndPoint".
class CLine : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CLine";

    CLine() = default;
    CLine(const CPoint& start, const CPoint& end) : m_start(start), m_end(end) {}

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    const CPoint& getStartPoint() const { return m_start; }
    const CPoint& getEndPoint() const { return m_end; }

private:
    std::uint16_t m_objectId{0};
    CPoint m_start;
    CPoint m_end;
};

}  // namespace HGD
