/*
 * Answers closest-point, overlap, push-out and ray questions about shapes in world space. Spheres
 * and capsules are both treated as a segment with a radius, so their tests compare the distance
 * between two segments, or between a segment and a box, with the radii; two boxes are tested on
 * separating axes. The point of a segment nearest a box comes from a fixed number of search steps,
 * with shortcuts for unturned boxes. Rotations are expected to be unit quaternions, and a sphere
 * to have its centre in both segment ends.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace engine {

namespace {

// Compared with lengths and with squared lengths alike; as a squared length it stands for a length
// of 0.001.
constexpr float Tiny = 1e-6f;
// (2/3)^20: a few tenths of a millimetre on a body-sized segment.
constexpr int SegmentSearchSteps = 20;

bool IsBox(const ColliderShape& shape) {
    return shape.kind == ColliderShape::Kind::Box;
}

glm::vec3 ToLocal(const ColliderShape& box, const glm::vec3& point) {
    return glm::inverse(box.rotation) * (point - box.center);
}

// Far enough from overflow that every sum and square of the segment search stays finite.
bool Modest(const glm::vec3& v) {
    // The limit squared is 1e36, which leaves room for sums of squared differences below the float
    // maximum of about 3.4e38. NaN fails these comparisons too.
    constexpr float Limit = 1e18f;
    return std::abs(v.x) < Limit && std::abs(v.y) < Limit && std::abs(v.z) < Limit;
}

// Turning by an exact identity only flips the signs of zeros, which no squared distance can see.
bool Unturned(const ColliderShape& box) {
    return box.rotation.w == 1.0f && box.rotation.x == 0.0f && box.rotation.y == 0.0f &&
           box.rotation.z == 0.0f;
}

// The ternary search for the segment parameter that minimises `distance`.
template <typename Distance> float NearestParameter(Distance distance) {
    // Needs a measure that falls and then rises along the segment, as the distance to a convex box
    // does. Each step drops a third that cannot hold the minimum, so the interval ends up about
    // 0.0003 long.
    float low = 0.0f;
    float high = 1.0f;
    for (int step = 0; step < SegmentSearchSteps; ++step) {
        const float m1 = low + (high - low) / 3.0f;
        const float m2 = high - (high - low) / 3.0f;
        // A tie keeps the lower part; NeverNearer and LowestParameter count on this.
        if (distance(m1) <= distance(m2)) {
            high = m2;
        } else {
            low = m1;
        }
    }
    // The middle of the last interval, so the result is never exactly 0 or 1. Callers that need
    // the segment's ends measured exactly must test them separately, as Overlap does.
    return 0.5f * (low + high);
}

// True when the squared distance from a + ab * t to the unturned box can only grow with t, step for step
// of the sum as NearestParameter's measure computes it: then each of its steps keeps the lower part, and
// its answer is known without measuring. Each axis must be still (ab is exactly 0 there) or run away
// from the box's face while staying beyond it. A body standing on a floor is the common case.
bool NeverNearer(const ColliderShape& box, const glm::vec3& a, const glm::vec3& ab) {
    // Example: a floor with centre y -0.5 and half height 0.5 has its top at 0. An upright segment
    // from y 0.5 to 1.5 is still in x and z and rises in y, since 0.5 + 0.5 >= 0.5 and 0.5 - 0 >=
    // 0, so the answer is true. Given from top to bottom, the same segment fails and is searched.
    for (int i = 0; i < 3; ++i) {
        if (ab[i] == 0.0f) {
            continue;
        }
        const float c = box.center[i];
        const float h = box.halfExtents[i];
        const float end = a[i] + ab[i];
        // Turns away negative and NaN half sizes, which would give the clamp no ordered limits.
        if (!(h >= 0.0f)) {
            return false;
        }
        // Beyond the face for every point of the segment, so the closest coordinate is the face itself.
        const bool rises =
            ab[i] > 0.0f && std::min(a[i], end) - c >= h && std::min(a[i], end) - (c + h) >= 0.0f;
        // Two tests because the measure rounds twice: the first makes sure that p - c is clamped
        // to this face, the second that the difference to the rebuilt face coordinate does not
        // change sign.
        const bool falls =
            ab[i] < 0.0f && std::max(a[i], end) - c <= -h && std::max(a[i], end) - (c + -h) <= 0.0f;
        if (!rises && !falls) {
            return false;
        }
    }
    return true;
}

// NearestParameter's answer when the nearer third is always the lower one.
float LowestParameter() {
    // Found by running the search itself on a constant measure, where every comparison is a tie,
    // so the value is bit for bit what the skipped search would have returned.
    static const float lowest = NearestParameter([](float) { return 0.0f; });
    return lowest;
}

// A box with its inverse rotation worked out once, for the searches that ask for many closest points.
class BoxFrame {
public:
    explicit BoxFrame(const ColliderShape& box) : box_(box), inverse_(glm::inverse(box.rotation)) {}

    // As Geometry::ClosestPointOnBox, step for step.
    glm::vec3 ClosestPoint(const glm::vec3& point) const {
        const glm::vec3 local =
            glm::clamp(inverse_ * (point - box_.center), -box_.halfExtents, box_.halfExtents);
        return box_.center + box_.rotation * local;
    }

private:
    // Held by reference, so the box must outlive the frame.
    const ColliderShape& box_;
    glm::quat inverse_;
};

// The face is chosen by the share of the half size the point has reached, not by the plain
// coordinate. With half sizes (2, 1, 1) and the local point (1.5, 1, 0) the shares are 0.75, 1 and
// 0, so the normal is +y, although x is the larger coordinate.
glm::vec3 BoxNormalAt(const ColliderShape& box, const glm::vec3& point) {
    const glm::vec3 local = ToLocal(box, point);
    int axis = 0;
    float best = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float share = box.halfExtents[i] > Tiny ? std::abs(local[i]) / box.halfExtents[i] : 0.0f;
        if (share > best) {
            best = share;
            axis = i;
        }
    }
    glm::vec3 normal(0.0f);
    normal[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
    return box.rotation * normal;
}

} // namespace

glm::vec3 Geometry::ClosestPointOnSegment(const glm::vec3& a, const glm::vec3& b, const glm::vec3& point) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // A segment shorter than 0.001 counts as a point, which also keeps the division below from
    // zero.
    if (lengthSquared < Tiny) {
        return a;
    }
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

// Picks s on the first segment, then the best t on the second for that s, and if t has to be
// clamped works s out again. Example: (0,0,0)-(0,2,0) and (1,1,0)-(1,3,0) are parallel, so s
// starts at 0 and t comes out as -0.5; t becomes 0, s becomes 0.5, and the points are (0,1,0) and
// (1,1,0).
std::pair<glm::vec3, glm::vec3> Geometry::ClosestPointsOfSegments(const glm::vec3& p1, const glm::vec3& q1,
                                                                  const glm::vec3& p2, const glm::vec3& q2) {
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= Tiny && e <= Tiny) {
        return {p1, p2};
    }
    // Only the first segment is a point, so it is projected onto the second.
    if (a <= Tiny) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= Tiny) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denominator = a * e - b * b;
            // For parallel segments the denominator vanishes and no single s is best, so 0 serves
            // as the start for the steps below.
            s = denominator > Tiny ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // With t fixed at an end, the best s is the projection of that end onto the first
            // segment: p2 here, q2 in the branch below.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {p1 + d1 * s, p2 + d2 * t};
}

// A point inside the box comes back as itself, up to rounding, so a distance near zero means
// inside or on the surface; PushOut tells its two box cases apart by this.
glm::vec3 Geometry::ClosestPointOnBox(const ColliderShape& box, const glm::vec3& point) {
    const glm::vec3 local = glm::clamp(ToLocal(box, point), -box.halfExtents, box.halfExtents);
    return box.center + box.rotation * local;
}

glm::vec3 Geometry::SegmentPointNearestBox(const ColliderShape& box, const glm::vec3& a, const glm::vec3& b) {
    if (glm::dot(b - a, b - a) < Tiny) {
        return a;
    }
    const glm::vec3 ab = b - a;
    // The shortcuts must choose the same steps as the full search, so they are limited to an exact
    // identity rotation and to values that cannot overflow into infinity or NaN.
    if (Unturned(box) && Modest(a) && Modest(b) && Modest(box.center) && Modest(box.halfExtents)) {
        if (NeverNearer(box, a, ab)) {
            return a + ab * LowestParameter();
        }
        // Floors and walls: the same distances, so the same steps, without turning into the box and back.
        return a + ab * NearestParameter([&](float t) {
                       const glm::vec3 p = a + ab * t;
                       const glm::vec3 q =
                           box.center + glm::clamp(p - box.center, -box.halfExtents, box.halfExtents);
                       return glm::dot(p - q, p - q);
                   });
    }
    const BoxFrame frame(box);
    return a + ab * NearestParameter([&](float t) {
                   const glm::vec3 p = a + ab * t;
                   const glm::vec3 q = frame.ClosestPoint(p);
                   return glm::dot(p - q, p - q);
               });
}

// Two boxes are apart exactly when their extents along some axis leave a gap, and 15 axes are
// enough to find it: three face normals of each box and the nine cross products of their edges.
bool Geometry::BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    const glm::mat3 ra = glm::mat3_cast(a.rotation);
    const glm::mat3 rb = glm::mat3_cast(b.rotation);
    const glm::vec3 offset = b.center - a.center;
    std::array<glm::vec3, 15> axes;
    std::size_t count = 0;
    for (int i = 0; i < 3; ++i) {
        axes[count++] = ra[i];
        axes[count++] = rb[i];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 axis = glm::cross(ra[i], rb[j]);
            // Nearly parallel edges give a cross product close to zero, which has no usable
            // direction; the face normals cover that case.
            if (glm::dot(axis, axis) > Tiny) {
                axes[count++] = glm::normalize(axis);
            }
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        const glm::vec3& axis = axes[k];
        float reachA = 0.0f;
        float reachB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Half the length of each box's shadow on the axis. Take two cubes of half size 1, the
            // second turned 45 degrees about z and placed at x = 2.5: along x the reaches are 1
            // and about 1.414, and 2.5 is more than 2.414, so they are apart.
            reachA += a.halfExtents[i] * std::abs(glm::dot(ra[i], axis));
            reachB += b.halfExtents[i] * std::abs(glm::dot(rb[i], axis));
        }
        // Strictly greater, so boxes that just touch count as overlapping.
        if (std::abs(glm::dot(offset, axis)) > reachA + reachB) {
            return false;
        }
    }
    return true;
}

bool Geometry::Overlap(const ColliderShape& a, const ColliderShape& b) {
    if (IsBox(a) && IsBox(b)) {
        return BoxesOverlap(a, b);
    }
    if (IsBox(a) || IsBox(b)) {
        const ColliderShape& box = IsBox(a) ? a : b;
        const ColliderShape& round = IsBox(a) ? b : a;
        const float radiusSquared = round.radius * round.radius;
        // The ends are measured exactly before the search, which stops slightly short of them and
        // could miss a capsule that only touches the box with its tip. A hit here also saves the
        // search.
        for (const glm::vec3& end : {round.segmentA, round.segmentB}) {
            const glm::vec3 q = ClosestPointOnBox(box, end);
            if (glm::dot(end - q, end - q) <= radiusSquared) {
                return true;
            }
        }
        const glm::vec3 p = SegmentPointNearestBox(box, round.segmentA, round.segmentB);
        const glm::vec3 q = ClosestPointOnBox(box, p);
        return glm::dot(p - q, p - q) <= round.radius * round.radius;
    }
    const float reach = a.radius + b.radius;
    // For two spheres none of the branches below applies, and these two points are already their
    // centres.
    glm::vec3 p = a.segmentA;
    glm::vec3 q = b.segmentA;
    // Spheres are the common case (reach volumes); skip the segment search for them.
    if (a.kind == ColliderShape::Kind::Sphere && b.kind != ColliderShape::Kind::Sphere) {
        q = ClosestPointOnSegment(b.segmentA, b.segmentB, p);
    } else if (b.kind == ColliderShape::Kind::Sphere && a.kind != ColliderShape::Kind::Sphere) {
        p = ClosestPointOnSegment(a.segmentA, a.segmentB, q);
    } else if (a.kind != ColliderShape::Kind::Sphere) {
        std::tie(p, q) = ClosestPointsOfSegments(a.segmentA, a.segmentB, b.segmentA, b.segmentB);
    }
    // Squared lengths are compared to spare the root. Touching counts as overlap here, while
    // PushOut returns nothing at depth zero.
    return glm::dot(p - q, p - q) <= reach * reach;
}

// The result is the offset to add to the mover, or nothing when there is no penetration. Only the
// mover's segment and radius are read, so it must be a sphere or a capsule.
std::optional<glm::vec3> Geometry::PushOut(const ColliderShape& mover, const ColliderShape& other) {
    if (!IsBox(other)) {
        const auto [p, q] =
            ClosestPointsOfSegments(mover.segmentA, mover.segmentB, other.segmentA, other.segmentB);
        const glm::vec3 away = p - q;
        const float distance = glm::length(away);
        const float depth = mover.radius + other.radius - distance;
        if (depth <= 0.0f) {
            return std::nullopt;
        }
        // With radii of 0.5 each and a distance of 0.8 the push is 0.2 long. When the cores meet
        // there is no direction between them, so the mover goes straight up by the full depth.
        return (distance > Tiny ? away / distance : glm::vec3(0.0f, 1.0f, 0.0f)) * depth;
    }
    const glm::vec3 p = SegmentPointNearestBox(other, mover.segmentA, mover.segmentB);
    const glm::vec3 q = ClosestPointOnBox(other, p);
    const glm::vec3 away = p - q;
    const float distance = glm::length(away);
    // The nearest core point lies outside the box, so the push runs along the line from the
    // surface to it.
    if (distance > Tiny) {
        const float depth = mover.radius - distance;
        if (depth <= 0.0f) {
            return std::nullopt;
        }
        return away / distance * depth;
    }
    // The core is inside the box: leave through the nearest face.
    const glm::vec3 local = ToLocal(other, p);
    int axis = 0;
    // Example: half sizes (1, 2, 1) and the local point (0.7, 0.5, 0) leave gaps of 0.3, 1.5 and
    // 1, so the way out is +x. With a radius of 0.5 the push is 0.8: 0.3 to bring the point to the
    // face and 0.5 to bring its sphere clear.
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float gap = other.halfExtents[i] - std::abs(local[i]);
        if (gap < least) {
            least = gap;
            axis = i;
        }
    }
    glm::vec3 normal(0.0f);
    normal[axis] = local[axis] >= 0.0f ? 1.0f : -1.0f;
    return other.rotation * normal * (least + mover.radius);
}

// Solves t * t + 2 * b * t + c = 0, which holds only for a ray direction of unit length. From
// (0,0,-5) along +z towards a sphere of radius 1 at the origin, b is -5, c is 24 and h is 1, so t
// is 4.
std::optional<Geometry::RayResult> Geometry::IntersectSphere(const Ray& ray, const glm::vec3& center,
                                                             float radius) {
    const glm::vec3 oc = ray.origin - center;
    const float b = glm::dot(oc, ray.direction);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float h = b * b - c;
    if (h < 0.0f) {
        return std::nullopt;
    }
    float t = -b - std::sqrt(h);
    // A negative entry distance means that the sphere lies behind or that the ray starts inside
    // it. The sign of c decides: positive is outside and a miss, otherwise the hit is at distance
    // 0.
    if (t < 0.0f) {
        if (c > 0.0f) {
            return std::nullopt; // behind the origin
        }
        t = 0.0f;
    }
    const glm::vec3 point = ray.Point(t);
    // A hit at the centre itself has no outward direction, so the normal faces back along the ray.
    const glm::vec3 normal =
        glm::length(point - center) > Tiny ? glm::normalize(point - center) : -ray.direction;
    return RayResult{t, normal};
}

std::optional<Geometry::RayResult> Geometry::Intersect(const Ray& ray, const ColliderShape& shape) {
    if (shape.kind == ColliderShape::Kind::Box) {
        const glm::quat inverse = glm::inverse(shape.rotation);
        const glm::vec3 origin = inverse * (ray.origin - shape.center);
        // Turning keeps lengths, so distances found in the box's frame hold for the world ray too.
        const glm::vec3 direction = inverse * ray.direction;
        // Starting at 0 makes a ray that begins inside the box hit at distance 0, and one with the
        // box behind it end up with near > far.
        float near = 0.0f;
        float far = std::numeric_limits<float>::max();
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces never crosses them: it misses when it starts
            // outside them, and otherwise the axis sets no limit. Skipping it also avoids a
            // division by almost zero.
            if (std::abs(direction[i]) < Tiny) {
                if (std::abs(origin[i]) > shape.halfExtents[i]) {
                    return std::nullopt;
                }
                continue;
            }
            float t1 = (-shape.halfExtents[i] - origin[i]) / direction[i];
            float t2 = (shape.halfExtents[i] - origin[i]) / direction[i];
            // For a negative direction the far face comes first in the formula, so the two are put
            // in order of entry and exit.
            if (t1 > t2) {
                std::swap(t1, t2);
            }
            near = std::max(near, t1);
            far = std::min(far, t2);
            if (near > far) {
                return std::nullopt;
            }
        }
        return RayResult{near, BoxNormalAt(shape, ray.Point(near))};
    }
    std::optional<RayResult> best;
    const auto keep = [&](std::optional<RayResult> hit) {
        if (hit && (!best || hit->distance < best->distance)) {
            best = hit;
        }
    };
    // For a capsule these are its rounded ends; for a sphere both calls test the same centre, and
    // the side test below is skipped because the axis has no length.
    keep(IntersectSphere(ray, shape.segmentA, shape.radius));
    keep(IntersectSphere(ray, shape.segmentB, shape.radius));
    // The capsule's side: an infinite cylinder cut to the segment.
    const glm::vec3 axis = shape.segmentB - shape.segmentA;
    const float axisLength = glm::length(axis);
    if (axisLength > Tiny) {
        const glm::vec3 unit = axis / axisLength;
        const glm::vec3 m = ray.origin - shape.segmentA;
        // With the parts along the axis removed, hitting the side becomes hitting a circle. This
        // direction is no longer of unit length, which is why the quadratic here keeps its factor
        // a.
        const glm::vec3 dPerp = ray.direction - unit * glm::dot(ray.direction, unit);
        const glm::vec3 mPerp = m - unit * glm::dot(m, unit);
        const float a = glm::dot(dPerp, dPerp);
        const float b = glm::dot(dPerp, mPerp);
        const float c = glm::dot(mPerp, mPerp) - shape.radius * shape.radius;
        const float h = b * b - a * c;
        // When a is close to zero the ray runs along the axis and can only enter through an end
        // sphere.
        if (a > Tiny && h >= 0.0f) {
            const float t = (-b - std::sqrt(h)) / a;
            const float along = glm::dot(m + ray.direction * t, unit);
            // A point beyond either end of the segment lies on the endless cylinder but not on the
            // capsule; there the end spheres give the answer.
            if (t >= 0.0f && along >= 0.0f && along <= axisLength) {
                const glm::vec3 point = ray.Point(t);
                const glm::vec3 core = ClosestPointOnSegment(shape.segmentA, shape.segmentB, point);
                keep(RayResult{t, glm::normalize(point - core)});
            }
        }
    }
    return best;
}

} // namespace engine
