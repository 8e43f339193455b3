#pragma once

namespace engine {

// The shapes the front end can draw; each fills a unit cube around the object's origin (the plane is
// 1 x 1 in x and z, facing +y).
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Cone, Plane };

} // namespace engine
