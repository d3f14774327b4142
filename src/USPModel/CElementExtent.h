// The extent of an element: top Y, left X, right X and bottom Y, with the few operations the extent queries need.
#pragma once

namespace USP {

// A point of the pattern plane: X across the sewing direction, Y along it.
struct CElementPoint {
    float x{0.0F};
    float y{0.0F};
};

// Top is the larger Y, right the larger X; all 0 when empty.
class CElementExtent {
public:
    CElementExtent() = default;
    CElementExtent(float top, float left, float right, float bottom);

    void clear();
    // Copies `other`, exchanging left and right or top and bottom where they are the wrong way round.
    void assignNormalised(const CElementExtent& other);
    // Normalises, then moves by the point.
    void translate(const CElementPoint& point);
    // Widens each bound to take the point in; with `reset` the extent becomes the point.
    void include(const CElementPoint& point, bool reset = false);
    // Takes in both corners of `other`.
    void include(const CElementExtent& other);

    float getWidth() const { return m_right - m_left; }
    float getHeight() const { return m_top - m_bottom; }
    float getTop() const { return m_top; }
    float getLeft() const { return m_left; }
    float getRight() const { return m_right; }
    float getBottom() const { return m_bottom; }
    void setTop(float value) { m_top = value; }
    void setLeft(float value) { m_left = value; }
    void setRight(float value) { m_right = value; }
    void setBottom(float value) { m_bottom = value; }

    bool operator==(const CElementExtent& other) const = default;

private:
    void normalise();

    float m_top{0.0F};
    float m_left{0.0F};
    float m_right{0.0F};
    float m_bottom{0.0F};
};

}  // namespace USP
