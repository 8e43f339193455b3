/*
 * Turns plans, which are plain tables of sizes, colours and gear, into jointed figures made of
 * simple shapes. BuildFigure puts a GameZonePose on the root and lets FigureBuilder make the tree
 * of joints, hang renderers on them and record both in the pose. Joints must be made parent first,
 * because each finds its parent through the pose, and a part needs its joint to exist. The plans
 * are made once, on first use, and shared by reference, so a figure takes its values from them and
 * never changes them.
 */
#include "scenes/GameZoneFigure.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "scenes/GameZonePose.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

using Assets::Scriptts::Models::MonsterTypes;
using engine::PrimitiveType;

namespace {

using P = PrimitiveType;
using J = Joint;

// Characters glow a little of their own, so a dark crypt never swallows them.
constexpr float BaseGlow = 0.18f;
// Black with a low alpha, so the floor still shows through.
constexpr glm::vec4 ShadowColor{0.0f, 0.0f, 0.0f, 0.38f};

// One bright bar stands for both eyes. The position is measured from the head joint, before the
// plan's scale.
FigureGear Eyes(float y, float z, float width) {
    return {J::Head, P::Box, {0.0f, y, z}, {width, 0.05f, 0.04f}, 3, 1.0f};
}

FigurePlan MakeHero() {
    return {
        1.0f,
        0.75f,
        0.16f,
        {0.44f, 0.62f, 0.28f},
        0.3f,
        P::Sphere,
        0.62f,
        0.13f,
        0.0f,
        0.0f,
        {{{0.96f, 0.78f, 0.62f, 1.0f},
          {0.18f, 0.38f, 0.95f, 1.0f},
          {0.62f, 0.42f, 0.2f, 1.0f},
          {0.55f, 0.95f, 1.0f, 1.0f},
          {0.16f, 0.2f, 0.45f, 1.0f}}},
        StrikeStyle::Cast,
        28.0f,
        {
            {J::Hips, P::Cylinder, {0.0f, -0.16f, 0.0f}, {0.52f, 0.34f, 0.36f}, 1},
            {J::Hips, P::Box, {0.0f, 0.03f, 0.0f}, {0.47f, 0.07f, 0.31f}, 2},
            {J::Torso, P::Box, {0.0f, 0.3f, -0.16f}, {0.46f, 0.7f, 0.04f}, 1, 0.0f, {8.0f, 0.0f, 0.0f}},
            {J::Head, P::Cylinder, {0.0f, 0.27f, 0.0f}, {0.52f, 0.03f, 0.52f}, 1},
            {J::Head, P::Cone, {0.0f, 0.47f, -0.03f}, {0.36f, 0.42f, 0.36f}, 1, 0.0f, {-12.0f, 0.0f, 0.0f}},
            {J::Head, P::Box, {0.0f, 0.16f, 0.14f}, {0.16f, 0.04f, 0.03f}, 3, 1.0f},
            {J::ArmR, P::Cylinder, {0.0f, -0.3f, 0.08f}, {0.06f, 1.55f, 0.06f}, 2},
            {J::ArmR, P::Sphere, {0.0f, 0.5f, 0.08f}, {0.17f, 0.17f, 0.17f}, 3, 1.0f},
        }};
}

// One body serves two monsters. The flag picks the size, a posture angle and the strike, and
// further down adds the shield and another body colour.
FigurePlan MakeUndead(bool shield) {
    FigurePlan plan{
        shield ? 0.89f : 0.83f,
        0.75f,
        0.15f,
        {0.42f, 0.6f, 0.26f},
        0.3f,
        P::Sphere,
        0.66f,
        0.12f,
        18.0f,
        shield ? 25.0f : 70.0f,
        {{{0.62f, 0.78f, 0.48f, 1.0f},
          {0.55f, 0.3f, 0.2f, 1.0f},
          {0.58f, 0.4f, 0.2f, 1.0f},
          {1.0f, 0.85f, 0.2f, 1.0f},
          {0.36f, 0.3f, 0.24f, 1.0f}}},
        shield ? StrikeStyle::Thrust : StrikeStyle::Chop,
        22.0f,
        {
            Eyes(0.17f, 0.14f, 0.2f),
            {J::Hips, P::Box, {0.0f, -0.1f, 0.0f}, {0.46f, 0.26f, 0.3f}, 1},
            {J::Torso, P::Box, {0.12f, 0.5f, 0.0f}, {0.2f, 0.12f, 0.3f}, 1, 0.0f, {0.0f, 0.0f, 20.0f}},
        }};
    if (shield) {
        // Colours are looked up when the parts are built, so changing entry 1 here recolours the
        // torso and all gear that uses it, the pieces listed above included.
        plan.palette[1] = {0.62f, 0.52f, 0.4f, 1.0f};
        // A cylinder stands along y, so the 90 degree tilt turns this flat disc to face forwards.
        // Its front is then at z = 0.195, and the ball added next sticks out to 0.26 as a boss.
        plan.gear.push_back({J::ArmL,
                             P::Cylinder,
                             {-0.04f, -0.45f, 0.16f},
                             {0.6f, 0.07f, 0.6f},
                             2,
                             0.0f,
                             {90.0f, 0.0f, 0.0f}});
        plan.gear.push_back({J::ArmL, P::Sphere, {-0.04f, -0.45f, 0.21f}, {0.14f, 0.14f, 0.1f}, 1});
    }
    return plan;
}

// The shared base of the three knights. The armour colour becomes palette entry 1 and the eye
// colour entry 3, while bone and steel stay the same. The torso is painted as armour, and the
// wider bone box over it makes the ribs. Callers add their weapons and plates to the returned
// plan.
FigurePlan MakeSkeleton(glm::vec4 armour, glm::vec4 eyes, float scale, StrikeStyle strike) {
    return {scale,
            0.82f,
            0.09f,
            {0.34f, 0.58f, 0.2f},
            0.28f,
            P::Sphere,
            0.68f,
            0.085f,
            5.0f,
            0.0f,
            {{{0.94f, 0.91f, 0.82f, 1.0f},
              armour,
              {0.82f, 0.86f, 0.92f, 1.0f},
              eyes,
              {0.86f, 0.84f, 0.76f, 1.0f}}},
            strike,
            30.0f,
            {
                {J::Torso, P::Box, {0.0f, 0.36f, 0.02f}, {0.42f, 0.34f, 0.25f}, 0},
                {J::Hips, P::Box, {0.0f, 0.0f, 0.0f}, {0.32f, 0.1f, 0.18f}, 1},
                Eyes(0.13f, 0.13f, 0.18f),
            }};
}

FigurePlan MakeSkeletonKnight() {
    FigurePlan plan =
        MakeSkeleton({0.34f, 0.26f, 0.2f, 1.0f}, {0.3f, 0.9f, 1.0f, 1.0f}, 1.0f, StrikeStyle::Chop);
    // The arm is 0.68 long, so y = -0.68 puts the sword in the hand. The blade runs forwards from
    // z = 0.025 to 0.875, and the guard crosses it near its start.
    plan.gear.push_back({J::ArmR, P::Box, {0.0f, -0.68f, 0.45f}, {0.05f, 0.1f, 0.85f}, 2, 0.15f});
    plan.gear.push_back({J::ArmR, P::Box, {0.0f, -0.68f, 0.03f}, {0.24f, 0.05f, 0.06f}, 1});
    return plan;
}

FigurePlan MakeShieldKnight() {
    FigurePlan plan =
        MakeSkeleton({0.5f, 0.7f, 1.0f, 1.0f}, {0.3f, 0.9f, 1.0f, 1.0f}, 1.03f, StrikeStyle::Thrust);
    plan.gear.push_back({J::Head, P::Box, {0.0f, 0.19f, -0.01f}, {0.32f, 0.24f, 0.32f}, 1});
    // The plate's front is at z = 0.16, just ahead of the ribs at 0.145, so it covers them from
    // the front.
    plan.gear.push_back({J::Torso, P::Box, {0.0f, 0.38f, 0.05f}, {0.44f, 0.36f, 0.22f}, 1});
    plan.gear.push_back({J::ArmL, P::Box, {-0.02f, -0.42f, 0.17f}, {0.48f, 0.66f, 0.07f}, 1});
    plan.gear.push_back({J::ArmL, P::Sphere, {-0.02f, -0.4f, 0.22f}, {0.14f, 0.14f, 0.08f}, 2});
    plan.gear.push_back({J::ArmR, P::Box, {0.0f, -0.68f, 0.34f}, {0.05f, 0.09f, 0.65f}, 2, 0.15f});
    plan.gear.back().centre.y = -0.68f;
    return plan;
}

FigurePlan MakeTwoHandKnight() {
    FigurePlan plan =
        MakeSkeleton({0.88f, 0.22f, 0.16f, 1.0f}, {1.0f, 0.45f, 0.15f, 1.0f}, 1.11f, StrikeStyle::Sweep);
    plan.gear.push_back({J::Head, P::Box, {0.0f, 0.19f, -0.01f}, {0.33f, 0.25f, 0.33f}, 1});
    // The horns are mirrored: x and the tilt about z both change sign, so each leans outwards.
    plan.gear.push_back(
        {J::Head, P::Cone, {0.2f, 0.36f, 0.0f}, {0.08f, 0.26f, 0.08f}, 0, 0.0f, {0.0f, 0.0f, -35.0f}});
    plan.gear.push_back(
        {J::Head, P::Cone, {-0.2f, 0.36f, 0.0f}, {0.08f, 0.26f, 0.08f}, 0, 0.0f, {0.0f, 0.0f, 35.0f}});
    plan.gear.push_back({J::ArmL, P::Box, {0.0f, -0.02f, 0.0f}, {0.24f, 0.15f, 0.24f}, 1});
    plan.gear.push_back({J::ArmR, P::Box, {0.0f, -0.02f, 0.0f}, {0.24f, 0.15f, 0.24f}, 1});
    // Held by the right arm alone but moved 0.12 towards the middle of the body, so that it lies
    // more between the hands. The blade is 1.45 long before scale.
    plan.gear.push_back({J::ArmR, P::Box, {-0.12f, -0.68f, 0.75f}, {0.09f, 0.13f, 1.45f}, 2, 0.15f});
    plan.gear.push_back({J::ArmR, P::Box, {-0.12f, -0.68f, 0.02f}, {0.34f, 0.07f, 0.08f}, 1});
    return plan;
}

// The arms, at 0.88, are longer than the legs, at 0.62, so the claws hang near the ground. The
// lower teeth sit on the jaw and move with it, while the upper ones stay on the head. The claws
// are cones turned by 180 degrees to point down.
FigurePlan MakeGhoul() {
    return {
        0.8f,
        0.62f,
        0.2f,
        {0.8f, 0.55f, 0.5f},
        0.42f,
        P::Box,
        0.88f,
        0.16f,
        45.0f,
        20.0f,
        {{{0.78f, 0.82f, 0.4f, 1.0f},
          {0.5f, 0.56f, 0.24f, 1.0f},
          {0.97f, 0.93f, 0.78f, 1.0f},
          {1.0f, 0.18f, 0.08f, 1.0f},
          {0.55f, 0.6f, 0.3f, 1.0f}}},
        StrikeStyle::Bite,
        26.0f,
        {
            Eyes(0.26f, 0.22f, 0.3f),
            {J::Jaw, P::Box, {0.0f, -0.06f, 0.12f}, {0.36f, 0.1f, 0.32f}, 0},
            {J::Jaw, P::Box, {0.0f, 0.0f, 0.26f}, {0.3f, 0.05f, 0.04f}, 2},
            {J::Head, P::Box, {0.0f, 0.06f, 0.24f}, {0.3f, 0.04f, 0.04f}, 2},
            {J::ArmL, P::Cone, {0.0f, -0.92f, 0.04f}, {0.16f, 0.24f, 0.16f}, 2, 0.0f, {180.0f, 0.0f, 0.0f}},
            {J::ArmR, P::Cone, {0.0f, -0.92f, 0.04f}, {0.16f, 0.24f, 0.16f}, 2, 0.0f, {180.0f, 0.0f, 0.0f}},
            {J::Torso, P::Box, {0.0f, 0.5f, -0.18f}, {0.14f, 0.2f, 0.42f}, 1},
        }};
}

// The tail cone is 0.95 long and tilted by -100 degrees, which points it backwards and slightly
// down. Its centre at z = -0.48 puts the thick end almost exactly on the tail joint, so it swings
// from its root. The wings are flat boxes on the torso, tilted by opposite angles so that their
// outer ends rise; they have no joint of their own.
FigurePlan MakeDragonide() {
    return {
        1.55f,
        0.78f,
        0.22f,
        {0.62f, 0.66f, 0.42f},
        0.36f,
        P::Box,
        0.7f,
        0.17f,
        12.0f,
        10.0f,
        {{{0.95f, 0.5f, 0.14f, 1.0f},
          {0.82f, 0.4f, 0.12f, 1.0f},
          {0.97f, 0.85f, 0.56f, 1.0f},
          {1.0f, 0.95f, 0.2f, 1.0f},
          {0.75f, 0.36f, 0.1f, 1.0f}}},
        StrikeStyle::Sweep,
        24.0f,
        {
            Eyes(0.22f, 0.19f, 0.28f),
            {J::Torso, P::Box, {0.0f, 0.3f, 0.2f}, {0.44f, 0.52f, 0.06f}, 2},
            {J::Head, P::Box, {0.0f, 0.12f, 0.28f}, {0.26f, 0.17f, 0.3f}, 0},
            {J::Jaw, P::Box, {0.0f, -0.04f, 0.26f}, {0.24f, 0.07f, 0.32f}, 2},
            {J::Head, P::Cone, {0.12f, 0.36f, -0.1f}, {0.09f, 0.32f, 0.09f}, 2, 0.0f, {-30.0f, 0.0f, 0.0f}},
            {J::Head, P::Cone, {-0.12f, 0.36f, -0.1f}, {0.09f, 0.32f, 0.09f}, 2, 0.0f, {-30.0f, 0.0f, 0.0f}},
            {J::Tail, P::Cone, {0.0f, -0.08f, -0.48f}, {0.24f, 0.95f, 0.24f}, 0, 0.0f, {-100.0f, 0.0f, 0.0f}},
            {J::Torso, P::Box, {0.42f, 0.55f, -0.24f}, {0.7f, 0.04f, 0.45f}, 1, 0.0f, {0.0f, 0.0f, 28.0f}},
            {J::Torso, P::Box, {-0.42f, 0.55f, -0.24f}, {0.7f, 0.04f, 0.45f}, 1, 0.0f, {0.0f, 0.0f, -28.0f}},
            {J::ArmL, P::Cone, {0.0f, -0.74f, 0.04f}, {0.15f, 0.2f, 0.15f}, 2, 0.0f, {180.0f, 0.0f, 0.0f}},
            {J::ArmR, P::Cone, {0.0f, -0.74f, 0.04f}, {0.15f, 0.2f, 0.15f}, 2, 0.0f, {180.0f, 0.0f, 0.0f}},
        }};
}

// Applied to a shape from right to left: size first, then tilt, then the move. The size therefore
// follows the shape's own axes, and the tilt turns it about its own centre without shifting it.
glm::mat4 PartMatrix(const glm::vec3& centre, const glm::vec3& size, const glm::vec3& tiltDegrees) {
    glm::mat4 matrix = glm::translate(glm::mat4{1.0f}, centre);
    matrix = matrix * glm::mat4_cast(glm::quat(glm::radians(tiltDegrees)));
    return glm::scale(matrix, size);
}

// Holds references for the length of one build; the scene, plan and pose belong to the caller.
struct FigureBuilder {
    engine::Scene& scene;
    const FigurePlan& plan;
    GameZonePose& pose;

    // A root is passed for the body alone, which has no joint above it; the parent argument is
    // then ignored. The position is in plan units, relative to the parent joint.
    engine::GameObject& AddJoint(Joint joint, Joint parent, const glm::vec3& at,
                                 engine::GameObject* root = nullptr) {
        engine::GameObject* holder = root;
        if (holder == nullptr) {
            holder = &pose.JointObject(parent);
        }
        engine::GameObject& object = scene.CreateObject(JointName(joint), holder);
        // The scale goes into the positions and not into the transform. If joints were scaled
        // themselves, the factor would multiply again at each level of the tree. Legs of 0.78 at
        // scale 1.55 put the hips at about 1.21.
        object.transform().SetLocalPosition(at * plan.scale);
        pose.joints[static_cast<std::size_t>(joint)] = &object.transform();
        return object;
    }

    // Puts another renderer on the joint's own object, so a joint may carry several and they all
    // move with it. The paint must be a valid palette index, as it is not checked.
    void AddPart(Joint joint, PrimitiveType shape, const glm::vec3& centre, const glm::vec3& size, int paint,
                 float glow = 0.0f, const glm::vec3& tilt = glm::vec3{0.0f}) {
        auto& renderer = pose.JointObject(joint).AddComponent<engine::MeshRenderer>();
        renderer.primitive = shape;
        renderer.color = plan.palette[static_cast<std::size_t>(paint)];
        // The larger value counts: plain parts get 0.18, while eyes keep their 1.0.
        renderer.emissive = std::max(glow, BaseGlow);
        renderer.offset = PartMatrix(centre * plan.scale, size * plan.scale, tilt);
        // Records the colour and glow the part was built with, beside its renderer.
        pose.paints.push_back({&renderer, renderer.color, renderer.emissive});
    }

    static const char* JointName(Joint joint) {
        // The order must match the Joint enum. A name too many would not compile, but a missing
        // one would leave a null pointer at the end.
        static constexpr std::array<const char*, static_cast<std::size_t>(Joint::Count)> names{
            "Body", "Hips", "Torso", "Head", "Jaw", "ArmL", "ArmR", "LegL", "LegR", "Tail"};
        return names[static_cast<std::size_t>(joint)];
    }

    void Build(engine::GameObject& root, float rootHeight) {
        const glm::vec3 t = plan.torso;
        engine::GameObject& body = AddJoint(J::Body, J::Body, {0.0f, 0.0f, 0.0f}, &root);
        // Set again without the plan's scale, because rootHeight is already a real height. It puts
        // the body's origin on the ground when the root is that far above it.
        body.transform().SetLocalPosition({0.0f, -rootHeight, 0.0f});
        AddJoint(J::Hips, J::Body, {0.0f, plan.legLength, 0.0f});
        AddJoint(J::Torso, J::Hips, {0.0f, 0.0f, 0.0f});
        AddJoint(J::Head, J::Torso, {0.0f, t.y, 0.0f});
        // The jaw and tail joints are made for every figure, even without gear on them, so no
        // entry of the pose's joints stays empty.
        AddJoint(J::Jaw, J::Head, {0.0f, plan.headSize * 0.15f, plan.headSize * 0.2f});
        // Half the torso plus half an arm, so the arm's inner side just touches the body: 0.22 +
        // 0.065 = 0.285 for the hero.
        const float shoulder = t.x * 0.5f + plan.armWidth * 0.5f;
        AddJoint(J::ArmL, J::Torso, {-shoulder, t.y * 0.92f, 0.0f});
        AddJoint(J::ArmR, J::Torso, {shoulder, t.y * 0.92f, 0.0f});
        // A quarter of the torso's width to each side: the hero's legs are centred at 0.11 and
        // 0.16 wide, which leaves a gap of 0.06 between them.
        const float hip = t.x * 0.25f;
        AddJoint(J::LegL, J::Hips, {-hip, 0.0f, 0.0f});
        AddJoint(J::LegR, J::Hips, {hip, 0.0f, 0.0f});
        AddJoint(J::Tail, J::Hips, {0.0f, 0.05f, -t.z * 0.5f});

        AddPart(J::Torso, P::Box, {0.0f, t.y * 0.5f, 0.0f}, t, 1);
        const float head = plan.headSize;
        AddPart(J::Head, plan.headShape, {0.0f, head * 0.5f, head * 0.1f}, glm::vec3{head}, 0);
        for (Joint arm : {J::ArmL, J::ArmR}) {
            // Centred half its length below the joint, so the limb hangs from the joint and swings
            // about its upper end. The legs below do the same and end at the ground.
            AddPart(arm, P::Box, {0.0f, -plan.armLength * 0.5f, 0.0f},
                    {plan.armWidth, plan.armLength, plan.armWidth}, 0);
        }
        for (Joint leg : {J::LegL, J::LegR}) {
            AddPart(leg, P::Box, {0.0f, -plan.legLength * 0.5f, 0.0f},
                    {plan.legWidth, plan.legLength, plan.legWidth * 1.2f}, 4);
        }
        for (const FigureGear& gear : plan.gear) {
            AddPart(gear.on, gear.shape, gear.centre, gear.size, gear.paint, gear.glow, gear.tiltDegrees);
        }
        AddShadow(root, rootHeight);
    }

    void AddShadow(engine::GameObject& root, float rootHeight) {
        engine::GameObject& shadow = scene.CreateObject("Shadow", &root);
        // Hung on the root and not on the body, so it stays put when the body joint moves. It is
        // lifted by 0.02 so that it doesn't flicker against the floor.
        shadow.transform().SetLocalPosition({0.0f, 0.02f - rootHeight, 0.0f});
        auto& renderer = shadow.AddComponent<engine::MeshRenderer>();
        renderer.primitive = P::Cylinder;
        renderer.color = ShadowColor;
        renderer.emissive = 1.0f;
        // The wider side of the torso decides, so the shadow is round: 0.44 * 1.7 gives about 0.75
        // for the hero. It is not added to the pose's paints.
        const float across = std::max(plan.torso.x, plan.torso.z) * plan.scale * 1.7f;
        renderer.offset = glm::scale(glm::mat4{1.0f}, {across, 0.01f, across});
    }
};

} // namespace

const FigurePlan& HeroFigure() {
    static const FigurePlan hero = MakeHero();
    return hero;
}

// The enum value is the index, so the plans must stand in the order of MonsterTypes. The index is
// not checked, so a new type needs its plan here first.
const FigurePlan& MonsterFigure(MonsterTypes type) {
    static const std::array<FigurePlan, 7> plans{
        MakeUndead(true),    MakeUndead(false), MakeSkeletonKnight(), MakeShieldKnight(),
        MakeTwoHandKnight(), MakeGhoul(),       MakeDragonide(),
    };
    return plans[static_cast<std::size_t>(type)];
}

GameZonePose& BuildFigure(engine::Scene& scene, engine::GameObject& root, const FigurePlan& plan,
                          float rootHeight) {
    auto& pose = root.AddComponent<GameZonePose>();
    pose.strike = plan.strike;
    pose.strideDegrees = plan.strideDegrees;
    pose.hunchDegrees = plan.hunchDegrees;
    pose.reachDegrees = plan.reachDegrees;
    // Grows with the real leg length, so big figures take longer steps: 1.05 for the hero.
    pose.stride = plan.legLength * plan.scale * 1.4f;
    FigureBuilder{scene, plan, pose}.Build(root, rootHeight);
    return pose;
}
