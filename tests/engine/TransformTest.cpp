/*
 * Checks that world values kept by transforms and colliders are never stale. The main test builds
 * a small tree, reads its world values so that they are stored, applies one change and compares
 * the new answers with values worked out from the root down by the helpers. The comparison is on
 * bits, so the helpers must multiply in the same order as the transform does. The remaining tests
 * check that an unchanged tree keeps its version number and that a collider's world shape follows
 * its parent and its own fields.
 */
#include "EngineFixture.h"

#include "engine/GameObject.h"
#include "engine/SphereCollider.h"

#include <cstring>
#include <glm/gtc/quaternion.hpp>

using namespace engine;

namespace {

// The world values derived from the root down on every call, as the hierarchy defines them.
glm::mat4 MatrixFromRoot(const Transform& t) {
    const Transform* parent = t.Parent();
    return parent != nullptr ? MatrixFromRoot(*parent) * t.LocalMatrix() : t.LocalMatrix();
}

// Built from the rotations alone and not taken out of the matrix, so a parent's scale has no part
// in it.
glm::quat RotationFromRoot(const Transform& t) {
    const Transform* parent = t.Parent();
    return parent != nullptr ? RotationFromRoot(*parent) * t.LocalRotation() : t.LocalRotation();
}

// Sends the local position through the parent's matrix as a point; the w of 1 lets the parent's
// own position count. A root returns its local position untouched.
glm::vec3 PositionFromRoot(const Transform& t) {
    const Transform* parent = t.Parent();
    return parent != nullptr ? glm::vec3(MatrixFromRoot(*parent) * glm::vec4(t.LocalPosition(), 1.0f))
                             : t.LocalPosition();
}

// Stricter than ==, which takes 0.0 and -0.0 as equal. Meant for plain float types without
// padding, since padding bytes would be compared too.
template <typename T> bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The scene owns these objects; the struct only points at them. The leaf hangs below the middle
// and the middle below the root, while other is a separate root used as a new parent.
struct Hierarchy {
    GameObject* root;
    GameObject* middle;
    GameObject* leaf;
    GameObject* other;
};

// The change is a plain function pointer, so the lambdas in the table must capture nothing and
// reach the objects through their argument.
struct ChangeCase {
    const char* name;
    void (*change)(Hierarchy&);
};

class TransformChanges : public EngineFixture, public ::testing::WithParamInterface<ChangeCase> {};

// Whatever changes after the world values were asked for, the next answer is the fresh one, bit for bit.
TEST_P(TransformChanges, KeptWorldValuesFollowEveryChangeAboveOrHere) {
    Hierarchy h{};
    Load("Tree", [&](Scene& s) {
        h.root = &s.CreateObject("root");
        h.middle = &s.CreateObject("middle", h.root);
        h.leaf = &s.CreateObject("leaf", h.middle);
        h.other = &s.CreateObject("other");
    });
    h.root->transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    h.middle->transform().SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0)));
    h.middle->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    h.leaf->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    h.other->transform().SetLocalPosition({-4.0f, 0.0f, 0.0f});
    h.other->transform().SetLocalRotation(glm::angleAxis(-1.0f, glm::vec3(1, 0, 0)));
    // Asks for the world values once so that there is something stored to go stale. Without this
    // the checks below would pass even if a change failed to reach the stored values.
    for (GameObject* object : {h.root, h.middle, h.leaf, h.other}) {
        (void)object->transform().WorldMatrix();
        (void)object->transform().Position();
    }
    const std::uint64_t before = h.leaf->transform().WorldVersion();

    GetParam().change(h);

    for (GameObject* object : {h.root, h.middle, h.leaf, h.other}) {
        const Transform& t = object->transform();
        SCOPED_TRACE(object->name);
        EXPECT_TRUE(SameBits(t.WorldMatrix(), MatrixFromRoot(t)));
        EXPECT_TRUE(SameBits(t.Rotation(), RotationFromRoot(t)));
        EXPECT_TRUE(SameBits(t.Position(), PositionFromRoot(t)));
        const glm::vec3 probe(0.25f, -1.0f, 0.5f);
        // Going out to world space and back involves an inverse, which rounds, so this check
        // allows a small distance where the others compare bits.
        const glm::vec3 back = t.InverseTransformPoint(t.TransformPoint(probe));
        EXPECT_NEAR(glm::distance(back, probe), 0.0f, 1e-5f);
    }
    // Each change touches the leaf or something above it, so the leaf's version has to differ in
    // every case, even where the move keeps a world place.
    EXPECT_NE(h.leaf->transform().WorldVersion(), before);
}

// Covers changes of value at each level and changes of parent. Passing true to SetParent keeps the
// world place, so the local values have to be refitted to the new parent.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformChanges,
    ::testing::Values(ChangeCase{"RootMovesByAField",
                                 [](Hierarchy& h) {
                                     glm::vec3 at = h.root->transform().LocalPosition();
                                     at.x += 2.0f;
                                     h.root->transform().SetLocalPosition(at);
                                 }},
                      ChangeCase{"RootScales",
                                 [](Hierarchy& h) {
                                     // Uneven on purpose: the turned middle below then gets a
                                     // matrix that a single scale factor could not describe.
                                     h.root->transform().SetLocalScale({2.0f, 1.0f, 0.5f});
                                 }},
                      ChangeCase{"MiddleTurns",
                                 [](Hierarchy& h) {
                                     h.middle->transform().SetLocalRotation(
                                         glm::angleAxis(1.5f, glm::vec3(0, 0, 1)));
                                 }},
                      ChangeCase{"LeafMovesInTheWorld",
                                 [](Hierarchy& h) {
                                     // Given in world space, so the local position has to be
                                     // worked out back through the turned middle and the root.
                                     h.leaf->transform().SetPosition({5, 6, 7});
                                 }},
                      ChangeCase{"ZeroTurnsNegative",
                                 [](Hierarchy& h) {
                                     glm::vec3 at = h.leaf->transform().LocalPosition();
                                     // The leaf's x was 0.0, which equals -0.0 under ==. A setter
                                     // that skipped equal values that way would keep the old bits
                                     // and the old version.
                                     at.x = -0.0f;
                                     h.leaf->transform().SetLocalPosition(at);
                                 }},
                      ChangeCase{"LeafMovesToAnotherParent",
                                 [](Hierarchy& h) { h.leaf->SetParent(h.other); }},
                      ChangeCase{"MiddleMovesKeepingItsWorldPlace",
                                 [](Hierarchy& h) { h.middle->SetParent(h.other, true); }},
                      ChangeCase{"LeafBecomesARoot", [](Hierarchy& h) { h.leaf->SetParent(nullptr); }}),
    [](const auto& test) { return std::string(test.param.name); });

class TransformTest : public EngineFixture {};

TEST_F(TransformTest, UnchangedHierarchyKeepsItsVersion) {
    GameObject* leaf = nullptr;
    Load("Still", [&](Scene& s) { leaf = &s.CreateObject("leaf", &s.CreateObject("root")); });
    const std::uint64_t version = leaf->transform().WorldVersion();
    // Writes back the same bits, which must not count as a change, and neither must the frame
    // after it.
    leaf->transform().SetLocalPosition(leaf->transform().LocalPosition());
    Tick();
    EXPECT_EQ(leaf->transform().WorldVersion(), version);
}

TEST_F(TransformTest, ColliderShapeFollowsItsParentAndItsOwnFields) {
    GameObject* body = nullptr;
    SphereCollider* reach = nullptr;
    Load("Reach", [&](Scene& s) {
        body = &s.CreateObject("body");
        reach = &s.CreateObject("reach", body).AddComponent<SphereCollider>();
    });
    // A public field written without a setter, so the collider has to notice the new value by
    // itself when asked for its shape.
    reach->center = {0.0f, 1.0f, 0.0f};
    EXPECT_EQ(reach->WorldShape().center, glm::vec3(0.0f, 1.0f, 0.0f));
    body->transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
    EXPECT_EQ(reach->WorldShape().center, glm::vec3(3.0f, 1.0f, 0.0f));
    reach->radius = 2.0f;
    EXPECT_EQ(reach->WorldShape().radius, 2.0f);
    body->transform().SetLocalScale(glm::vec3(3.0f));
    // The body's scale of 3 turns the radius of 2 into 6. It stretches the centre's offset as
    // well: (3, 0, 0) + 3 * (0, 1, 0) = (3, 3, 0).
    EXPECT_EQ(reach->WorldShape().radius, 6.0f);
    EXPECT_EQ(reach->WorldShape().center, glm::vec3(3.0f, 3.0f, 0.0f));
    // Without the parent neither its position nor its scale applies, so the shape falls back to
    // the collider's own values. The upper bound is the centre plus the radius of 2 on each axis,
    // (2, 3, 2).
    reach->gameObject().SetParent(nullptr);
    EXPECT_EQ(reach->WorldShape().center, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(reach->WorldShape().boundsMax, glm::vec3(2.0f, 3.0f, 2.0f));
}

} // namespace
