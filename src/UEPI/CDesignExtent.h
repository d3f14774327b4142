// The rectangle of a design, a stop layer or a group of designs, in whole units of 0.1 mm.
#pragma once

#include <cstdint>

namespace UEPI {

// Left, right, bottom and top, y growing upwards. All four zero means empty
// (not computed); an extent whose one point is the origin is empty too.
class CDesignExtent {
public:
    CDesignExtent() = default;
    CDesignExtent(std::int32_t left, std::int32_t right, std::int32_t bottom, std::int32_t top)
        : m_left(left), m_right(right), m_bottom(bottom), m_top(top)
    {
    }

    bool isEmpty() const { return m_left == 0 && m_right == 0 && m_bottom == 0 && m_top == 0; }
    void set(std::int32_t left, std::int32_t right, std::int32_t bottom, std::int32_t top);
    void clear() { set(0, 0, 0, 0); }
    void move(std::int32_t dx, std::int32_t dy);
    // An empty `other` changes nothing; an empty extent becomes `other`;
    // otherwise every side is widened.
    void unite(const CDesignExtent& other);
    // Touching edges intersect.
    bool intersects(const CDesignExtent& other) const;

    std::int32_t getLeft() const { return m_left; }
    std::int32_t getRight() const { return m_right; }
    std::int32_t getBottom() const { return m_bottom; }
    std::int32_t getTop() const { return m_top; }
    std::int32_t getWidth() const { return m_right - m_left + 1; }
    std::int32_t getHeight() const { return m_top - m_bottom + 1; }
    // The floor of the mean of the two sides, without overflow.
    std::int32_t getCentreX() const;
    std::int32_t getCentreY() const;

    bool operator==(const CDesignExtent& other) const = default;

private:
    std::int32_t m_left{0};
    std::int32_t m_right{0};
    std::int32_t m_bottom{0};
    std::int32_t m_top{0};
};

}  // namespace UEPI
