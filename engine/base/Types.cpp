// Affine transform arithmetic.
#include "engine/base/Types.h"

namespace eng {

// Composes and inverts affine transforms; concat() applies this transform first and t2 second, so
// this translation also passes through t2's matrix.
AffineTransform AffineTransform::concat(const AffineTransform& t2) const {
    AffineTransform r;
    r.a = a * t2.a + b * t2.c;
    r.b = a * t2.b + b * t2.d;
    r.c = c * t2.a + d * t2.c;
    r.d = c * t2.b + d * t2.d;
    r.tx = tx * t2.a + ty * t2.c + t2.tx;
    r.ty = tx * t2.b + ty * t2.d + t2.ty;
    return r;
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    if (det == 0) return {};
    float k = 1.0f / det;
    AffineTransform r;
    r.a = k * d;
    r.b = -k * b;
    r.c = -k * c;
    r.d = k * a;
    // The translation is undone through the inverse matrix: scale 2 with tx 6 gives 0.25 * (0 - 2
    // * 6) = -3.
    r.tx = k * (c * ty - d * tx);
    r.ty = k * (b * tx - a * ty);
    return r;
}

}  // namespace eng
