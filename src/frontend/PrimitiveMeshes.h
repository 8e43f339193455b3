#pragma once

#include "engine/PrimitiveType.h"
#include "frontend/MeshData.h"

namespace frontend {

// The engine's primitives as triangles, each filling the unit cube around the origin: box, sphere of
// radius 0.5, capsule (a cylinder of radius 0.5 with rounded ends), cylinder, cone (apex at +y) and the
// 1 x 1 plane facing +y.
class PrimitiveMeshes {
public:
    // `divisions` (per axis x, y, z) splits the faces of a box or plane and the side of a cylinder (y) into
    // a grid, for light worked out per vertex on big surfaces.
    static MeshData Build(engine::PrimitiveType type, const glm::ivec3& divisions = glm::ivec3(1));
    static MeshData Box(const glm::ivec3& divisions = glm::ivec3(1));
    static MeshData Sphere(int slices = 20, int stacks = 12);
    static MeshData Capsule(int slices = 20, int capStacks = 5);
    static MeshData Cylinder(int slices = 20, int rings = 1);
    static MeshData Cone(int slices = 20);
    static MeshData Plane(int divisionsX = 1, int divisionsZ = 1);

private:
    // A grid of quads over the square centre +- u +- v facing n = u x v.
    static void Face(MeshData& mesh, const glm::vec3& center, const glm::vec3& u, const glm::vec3& v,
                     const glm::ivec2& divisions);
    // A surface of revolution about y through the profile points (radius, height) with their normals.
    static void Revolve(MeshData& mesh, const std::vector<glm::vec2>& profile,
                        const std::vector<glm::vec2>& normals, int slices);
    static void Disc(MeshData& mesh, float height, bool up, int slices);
};

} // namespace frontend
