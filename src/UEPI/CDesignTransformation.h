// The affine transformation of a design's points, with the scale factors it applies.
#pragma once

#include <cstdint>

namespace UEPI {

// x' = m00·x + m01·y + tx, y' = m10·x + m11·y + ty. The scale factors sx and
// sy are what the transformation does to the size of the stitches; a design
// adds them up to decide whether its stitches need a recalculation.
class CDesignTransformation {
public:
    // The identity.
    CDesignTransformation() = default;

    // This transformation followed by `other`; the scale factors multiply.
    void concatenate(const CDesignTransformation& other);
    // Sets sx and sy to `a` and `b` (1 where not positive) and multiplies the
    // first row by `a`, the second by `b`.
    void scale(double a, double b);
    void translate(double dx, double dy);
    // Rotation by `degrees` (counter-clockwise) about (cx, cy), followed after this one.
    void rotate(double degrees, double cx, double cy);
    // Mirroring of x and/or y about (cx, cy), followed after this one.
    void mirror(bool mirrorX, bool mirrorY, double cx, double cy);
    // Becomes the rotation and scaling that maps the vector (a, b) onto (c, d);
    // sx and sy become the length ratio. A null (a, b) gives the identity.
    void setVectorMapping(double a, double b, double c, double d);
    // False, and nothing changes, when the determinant is 0; sx and sy become 1.
    bool invert();
    // The integer point mapped, the results truncated toward zero.
    void apply(std::int32_t& x, std::int32_t& y) const;
    // The float point mapped in single precision.
    void apply(float& x, float& y) const;
    // Whether m00 = 1, m01 = 0, m10 = 0 and m11 = 1, compared as floats.
    bool isLinearIdentity() const;

    double m00{1.0};
    double m01{0.0};
    double tx{0.0};
    double m10{0.0};
    double m11{1.0};
    double ty{0.0};
    double sx{1.0};
    double sy{1.0};

private:
    // This transformation followed by the linear part and translation of `next`, scale factors untouched.
    void followBy(double n00, double n01, double ntx, double n10, double n11, double nty);
};

}  // namespace UEPI
