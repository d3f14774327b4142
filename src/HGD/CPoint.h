// A point of a hoop description in the hoop's own coordinates.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace HGD {

// Serialised as "CPoint" with "X" and "Y".
class CPoint : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "CPoint";

    CPoint() = default;
    CPoint(std::int16_t x, std::int16_t y) : m_x(x), m_y(y) {}
    CPoint(const CPoint& other) : SERI::IComplexType(), m_x(other.m_x), m_y(other.m_y) {}
    CPoint& operator=(const CPoint& other)
    {
        assign(other);
        return *this;
    }

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Copies X and Y (not the object id).
    void assign(const CPoint& other);
    bool operator!=(const CPoint& other) const { return m_x != other.m_x || m_y != other.m_y; }
    bool operator==(const CPoint& other) const { return !(*this != other); }
    // The sums of the coordinates, kept in 16 bits.
    CPoint operator+(const CPoint& other) const;

    std::int16_t getX() const { return m_x; }
    std::int16_t getY() const { return m_y; }
    void setX(std::int16_t x) { m_x = x; }
    void setY(std::int16_t y) { m_y = y; }

private:
    std::uint16_t m_objectId{0};
    std::int16_t m_x{0};
    std::int16_t m_y{0};
};

}  // namespace HGD
