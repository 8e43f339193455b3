/*
 * Builds triangle meshes about the origin, reaching at most half a unit along each axis. Flat
 * faces come from Face, round sides from Revolve, which turns a (radius, height) profile about the
 * y axis, and flat round ends from Disc. Each of these appends to the mesh it is handed, so a
 * shape is the sum of its calls, and no state outlives them. Corners go counter-clockwise as seen
 * from outside, in agreement with the stored normals, which back-face culling relies on.
 */
#include "frontend/PrimitiveMeshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace frontend {

using Vertex = MeshData::Vertex;

// Sphere, capsule and cone have fixed detail and ignore `divisions`; a cylinder reads only y, a
// plane only x and z.
MeshData PrimitiveMeshes::Build(engine::PrimitiveType type, const glm::ivec3& divisions) {
    switch (type) {
    case engine::PrimitiveType::Box:
        return Box(divisions);
    case engine::PrimitiveType::Sphere:
        return Sphere(16, 10);
    case engine::PrimitiveType::Capsule:
        return Capsule(16, 4);
    case engine::PrimitiveType::Cylinder:
        return Cylinder(16, divisions.y);
    case engine::PrimitiveType::Cone:
        return Cone();
    case engine::PrimitiveType::Plane:
        return Plane(divisions.x, divisions.z);
    }
    // Reached only by a value outside the cases above, which then shows as a box instead of having
    // no mesh.
    return Box(divisions);
}

// `u` and `v` are half the sides of the face. Their order decides its facing: swapping them turns
// both the normal and the corner order over. A division of 0 adds no quads.
void PrimitiveMeshes::Face(MeshData& mesh, const glm::vec3& center, const glm::vec3& u, const glm::vec3& v,
                           const glm::ivec2& divisions) {
    const glm::vec3 n = glm::normalize(glm::cross(u, v));
    const auto corner = [&](int i, int j) {
        // Maps grid steps onto -1..1: with divisions.x = 4, i = 1 gives a = -0.5.
        const float a = -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(divisions.x);
        const float b = -1.0f + 2.0f * static_cast<float>(j) / static_cast<float>(divisions.y);
        return Vertex{center + u * a + v * b, n};
    };
    for (int j = 0; j < divisions.y; ++j) {
        for (int i = 0; i < divisions.x; ++i) {
            mesh.AddQuad(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1));
        }
    }
}

MeshData PrimitiveMeshes::Box(const glm::ivec3& divisions) {
    MeshData mesh;
    // Each face: normal, and two axes spanning it so that u x v = normal.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& face : faces) {
        // Each face takes the divisions of the two axes it spans.
        const auto along = [&divisions](const glm::vec3& axis) {
            // The sign of the axis plays no part. With divisions (4, 1, 2) the +x face spans z and
            // y and gets 2 by 1 cells, while the +y face gets 4 by 2.
            return axis.x != 0.0f ? divisions.x : axis.y != 0.0f ? divisions.y : divisions.z;
        };
        Face(mesh, face[0] * 0.5f, face[1] * 0.5f, face[2] * 0.5f, {along(face[1]), along(face[2])});
    }
    return mesh;
}

// `normals` needs one entry for each profile point. Vertices already in the mesh stay, and the new
// indices count from `base`. Those are 16 bits wide, so the mesh has to stay within 65536
// vertices; Sphere(16, 10) takes 11 * 17 = 187.
void PrimitiveMeshes::Revolve(MeshData& mesh, const std::vector<glm::vec2>& profile,
                              const std::vector<glm::vec2>& normals, int slices) {
    const auto base = static_cast<std::uint16_t>(mesh.vertices.size());
    const auto rings = static_cast<int>(profile.size());
    for (int ring = 0; ring < rings; ++ring) {
        // The seam is stored twice, the last vertex of a ring lying on its first, so the quads
        // below need no wrap-around.
        for (int slice = 0; slice <= slices; ++slice) {
            const float angle = glm::two_pi<float>() * static_cast<float>(slice) / static_cast<float>(slices);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const glm::vec2 p = profile[static_cast<std::size_t>(ring)];
            const glm::vec2 n = normals[static_cast<std::size_t>(ring)];
            mesh.vertices.push_back(
                {{p.x * c, p.y, p.x * s}, glm::normalize(glm::vec3(n.x * c, n.y, n.x * s))});
        }
    }
    const int stride = slices + 1;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int slice = 0; slice < slices; ++slice) {
            // With 16 slices the stride is 17: ring 1, slice 2 has a = base + 19 and, one ring
            // further up, c = base + 36.
            const auto a = static_cast<std::uint16_t>(base + ring * stride + slice);
            const auto b = static_cast<std::uint16_t>(a + 1);
            const auto c = static_cast<std::uint16_t>(a + stride);
            const auto d = static_cast<std::uint16_t>(c + 1);
            // Profile runs bottom to top and the angle turns from +x to +z: this order faces outwards.
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    }
}

// The cap has rim vertices of its own even where a side ends at the same place, because the two
// need different normals; shared ones would blur the hard edge.
void PrimitiveMeshes::Disc(MeshData& mesh, float height, bool up, int slices) {
    const auto center = static_cast<std::uint16_t>(mesh.vertices.size());
    const glm::vec3 n{0.0f, up ? 1.0f : -1.0f, 0.0f};
    mesh.vertices.push_back({{0.0f, height, 0.0f}, n});
    for (int slice = 0; slice <= slices; ++slice) {
        const float angle = glm::two_pi<float>() * static_cast<float>(slice) / static_cast<float>(slices);
        mesh.vertices.push_back({{0.5f * std::cos(angle), height, 0.5f * std::sin(angle)}, n});
    }
    for (int slice = 0; slice < slices; ++slice) {
        const auto a = static_cast<std::uint16_t>(center + 1 + slice);
        const auto b = static_cast<std::uint16_t>(a + 1);
        // From +x to +z the angle turns clockwise as seen from above, so a cap facing up takes its
        // rim backwards.
        if (up) {
            mesh.indices.insert(mesh.indices.end(), {center, b, a});
        } else {
            mesh.indices.insert(mesh.indices.end(), {center, a, b});
        }
    }
}

// The profile is a half circle from the lower pole to the upper one. A point on the unit circle is
// its own normal: stack 5 of 10 has angle 0, normal (1, 0) and profile point (0.5, 0).
MeshData PrimitiveMeshes::Sphere(int slices, int stacks) {
    std::vector<glm::vec2> profile;
    std::vector<glm::vec2> normals;
    for (int stack = 0; stack <= stacks; ++stack) {
        const float angle = -glm::half_pi<float>() +
                            glm::pi<float>() * static_cast<float>(stack) / static_cast<float>(stacks);
        normals.emplace_back(std::cos(angle), std::sin(angle));
        profile.push_back(normals.back() * 0.5f);
    }
    MeshData mesh;
    Revolve(mesh, profile, normals, slices);
    return mesh;
}

MeshData PrimitiveMeshes::Capsule(int slices, int capStacks) {
    // Ends are half ellipsoids a quarter high, so the capsule stays inside the unit cube at any scale.
    std::vector<glm::vec2> profile;
    std::vector<glm::vec2> normals;
    auto cap = [&](float centerY, float from, float to) {
        for (int step = 0; step <= capStacks; ++step) {
            const float angle = from + (to - from) * static_cast<float>(step) / static_cast<float>(capStacks);
            const glm::vec2 unit{std::cos(angle), std::sin(angle)};
            profile.emplace_back(0.5f * unit.x, centerY + 0.25f * unit.y);
            // An ellipse's normal is divided by the half axes: at 45 degrees (1.41, 2.83) becomes
            // (0.45, 0.89), steeper than the circle's (0.71, 0.71).
            normals.push_back(glm::normalize(glm::vec2(unit.x / 0.5f, unit.y / 0.25f)));
        }
    };
    // The lower cap ends at (0.5, -0.25) and the upper one starts at (0.5, 0.25), both with normal
    // (1, 0), so Revolve joins them into the straight side. Lower before upper keeps the profile
    // rising, as its winding needs.
    cap(-0.25f, -glm::half_pi<float>(), 0.0f);
    cap(0.25f, 0.0f, glm::half_pi<float>());
    MeshData mesh;
    Revolve(mesh, profile, normals, slices);
    return mesh;
}

// `rings` counts bands, not edges, and has to be at least 1: 2 gives the heights -0.5, 0 and 0.5.
MeshData PrimitiveMeshes::Cylinder(int slices, int rings) {
    MeshData mesh;
    std::vector<glm::vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        profile.emplace_back(0.5f, -0.5f + static_cast<float>(ring) / static_cast<float>(rings));
    }
    Revolve(mesh, profile, std::vector<glm::vec2>(profile.size(), {1.0f, 0.0f}), slices);
    Disc(mesh, 0.5f, true, slices);
    Disc(mesh, -0.5f, false, slices);
    return mesh;
}

MeshData PrimitiveMeshes::Cone(int slices) {
    MeshData mesh;
    // The side moves in by 0.5 while it rises by 1, along (-0.5, 1); (1, 0.5) is at right angles
    // to that.
    const glm::vec2 side = glm::normalize(glm::vec2(1.0f, 0.5f));
    // The apex is a whole ring of radius 0, so every slice keeps its own normal there.
    Revolve(mesh, {{0.5f, -0.5f}, {0.0f, 0.5f}}, {side, side}, slices);
    Disc(mesh, -0.5f, false, slices);
    return mesh;
}

MeshData PrimitiveMeshes::Plane(int divisionsX, int divisionsZ) {
    MeshData mesh;
    // +x cross -z is +y, which makes the plane face up.
    Face(mesh, glm::vec3(0.0f), {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.5f}, {divisionsX, divisionsZ});
    return mesh;
}

} // namespace frontend
