/*
 * Builds up an affine mapping step by step and applies it to points. Each step acts on the result
 * of the earlier ones, so the order of calls matters; `rotate`, `mirror` and `concatenate` share
 * one matrix product for this. The scale factors are kept apart from the matrix, and rotating,
 * mirroring or translating leaves them alone.
 */
#include "UEPI/CDesignTransformation.h"

#include <cmath>
#include <numbers>

namespace UEPI {

void CDesignTransformation::concatenate(const CDesignTransformation& other)
{
    followBy(other.m00, other.m01, other.tx, other.m10, other.m11, other.ty);
    sx *= other.sx;
    sy *= other.sy;
}

void CDesignTransformation::scale(double a, double b)
{
    // The factors are replaced while the matrix accumulates: two calls with 2 leave m00 at 4 and
    // sx at 2. A negative factor still flips the matrix but counts as 1 here.
    sx = a > 0.0 ? a : 1.0;
    sy = b > 0.0 ? b : 1.0;
    m00 *= a;
    m01 *= a;
    tx *= a;
    m10 *= b;
    m11 *= b;
    ty *= b;
}

void CDesignTransformation::translate(double dx, double dy)
{
    tx += dx;
    ty += dy;
}

void CDesignTransformation::rotate(double degrees, double cx, double cy)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    double s = std::sin(radians);
    double c = std::cos(radians);
    // Dividing by the length takes out rounding error, so that many chained rotations do not
    // slowly change the size.
    const double length = std::hypot(s, c);
    s /= length;
    c /= length;
    // About the point: move it to the origin, rotate, move it back.
    followBy(c, -s, cx - c * cx + s * cy, s, c, cy - s * cx - c * cy);
}

void CDesignTransformation::mirror(bool mirrorX, bool mirrorY, double cx, double cy)
{
    const double fx = mirrorX ? -1.0 : 1.0;
    const double fy = mirrorY ? -1.0 : 1.0;
    // The translation keeps the centre in place: with cx = 10, x = 12 becomes -12 + 20 = 8.
    followBy(fx, 0.0, cx - fx * cx, 0.0, fy, cy - fy * cy);
}

void CDesignTransformation::setVectorMapping(double a, double b, double c, double d)
{
    *this = CDesignTransformation();
    const double norm = a * a + b * b;
    if (norm == 0.0) {
        return;
    }
    // (c + di) / (a + bi) as a complex factor: rotation and scaling in one.
    const double re = (c * a + d * b) / norm;
    // Mapping (1, 0) onto (0, 2) gives re = 0 and im = 2: a quarter turn at double size.
    const double im = (d * a - c * b) / norm;
    m00 = re;
    m01 = -im;
    m10 = im;
    m11 = re;
    const double ratio = std::hypot(re, im);
    // A null target vector collapses the matrix to zero, but the factors stay 1.
    if (ratio > 0.0) {
        sx = ratio;
        sy = ratio;
    }
}

bool CDesignTransformation::invert()
{
    const double det = m00 * m11 - m01 * m10;
    if (det == 0.0) {
        return false;
    }
    const double i00 = m11 / det;
    const double i01 = -m01 / det;
    const double i10 = -m10 / det;
    const double i11 = m00 / det;
    // The translation is undone through the inverted linear part: doubling followed by a shift of
    // 6 inverts to halving and a shift of -3.
    const double itx = -(i00 * tx + i01 * ty);
    const double ity = -(i10 * tx + i11 * ty);
    m00 = i00;
    m01 = i01;
    m10 = i10;
    m11 = i11;
    tx = itx;
    ty = ity;
    sx = 1.0;
    sy = 1.0;
    return true;
}

void CDesignTransformation::apply(std::int32_t& x, std::int32_t& y) const
{
    // Both results are computed before x is overwritten, since the second row needs the old x.
    const double nx = m00 * x + m01 * y + tx;
    const double ny = m10 * x + m11 * y + ty;
    x = static_cast<std::int32_t>(nx);
    y = static_cast<std::int32_t>(ny);
}

void CDesignTransformation::apply(float& x, float& y) const
{
    const float nx = static_cast<float>(m00) * x + static_cast<float>(m01) * y + static_cast<float>(tx);
    const float ny = static_cast<float>(m10) * x + static_cast<float>(m11) * y + static_cast<float>(ty);
    x = nx;
    y = ny;
}

bool CDesignTransformation::isLinearIdentity() const
{
    // Narrowing to float absorbs tiny rounding residue in the doubles. The translation is not
    // looked at.
    return static_cast<float>(m00) == 1.0F && static_cast<float>(m01) == 0.0F && static_cast<float>(m10) == 0.0F &&
           static_cast<float>(m11) == 1.0F;
}

void CDesignTransformation::followBy(double n00, double n01, double ntx, double n10, double n11, double nty)
{
    // The new step multiplies from the left. Every product needs the old members, so they are
    // assigned only at the end.
    const double r00 = n00 * m00 + n01 * m10;
    const double r01 = n00 * m01 + n01 * m11;
    const double rtx = n00 * tx + n01 * ty + ntx;
    const double r10 = n10 * m00 + n11 * m10;
    const double r11 = n10 * m01 + n11 * m11;
    const double rty = n10 * tx + n11 * ty + nty;
    m00 = r00;
    m01 = r01;
    tx = rtx;
    m10 = r10;
    m11 = r11;
    ty = rty;
}

}  // namespace UEPI
