/*
 * Builds the 3D side of the hub: camera, lights, walls, four tappable stations and the loot chest,
 * all from coloured primitives. MakeProp turns a Prop into a scene object, and the stations, walls
 * and chest are put together from it. Camera and chest also get animator controllers made here in
 * code, whose states, triggers and events are joined by plain strings that must match exactly. Two
 * results go back through RestZoneParts: the hub's camera and the chest component.
 */
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "hub/alchemyLab.h"
#include "hub/baseUIManager.h"
#include "hub/chestLoot.h"
#include "hub/diary.h"
#include "hub/mainCameraController.h"
#include "hub/miniMap.h"
#include "hub/talents.h"
#include "scenes/RestZoneFraming.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>

using namespace RestZoneTunables;

namespace {

// One coloured primitive. Position and scale are local to the parent given to MakeProp, so a
// station's props move with its root.
struct Prop {
    const char* name;
    engine::PrimitiveType primitive;
    glm::vec3 position;
    glm::vec3 scale;
    glm::vec4 color;
};

// Returns the new object so that a caller can set what Prop has no field for, such as the glow of
// the flames and the gold.
engine::GameObject& MakeProp(engine::Scene& scene, engine::GameObject* parent, const Prop& prop) {
    engine::GameObject& object = scene.CreateObject(prop.name, parent);
    object.transform().SetLocalPosition(prop.position);
    object.transform().SetLocalScale(prop.scale);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.primitive = prop.primitive;
    renderer.color = prop.color;
    return object;
}

// The pose's target must differ from its position, since a zero vector can't be normalized, and
// must not lie straight above or below it, where the up vector gives no sideways axis.
glm::quat Facing(const CameraPose& pose) {
    return glm::quatLookAtLH(glm::normalize(pose.target - pose.position), glm::vec3(0.0f, 1.0f, 0.0f));
}

// Holds a single key, the arrival. The start is taken from where the camera is, so one track
// serves a flight from any view, including one that breaks off another flight.
engine::TransformTrack FlightTo(const CameraPose& pose) {
    engine::TransformTrack track;
    track.startFromCurrent = true;
    track.keys.push_back({FlightSeconds, pose.position, Facing(pose)});
    return track;
}

// A tappable station: the component on a root object with a box collider around its props.
template <typename Station>
engine::GameObject& MakeStation(engine::Scene& scene, const char* name, const glm::vec3& position,
                                const glm::vec3& colliderCenter, const glm::vec3& colliderSize,
                                std::initializer_list<Prop> props) {
    // The collider is given by hand in the root's local space and isn't worked out from the props,
    // so a prop that is moved or enlarged may need new collider numbers too.
    engine::GameObject& root = scene.CreateObject(name);
    root.transform().SetLocalPosition(position);
    root.AddComponent<Station>();
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.center = colliderCenter;
    collider.size = colliderSize;
    for (const Prop& prop : props) {
        MakeProp(scene, &root, prop);
    }
    return root;
}

void BuildWalls(engine::Scene& scene) {
    const glm::vec4 stone{0.36f, 0.33f, 0.38f, 1.0f};
    const glm::vec4 floor{0.28f, 0.22f, 0.18f, 1.0f};
    engine::GameObject& room = scene.CreateObject("Room");
    const float width = RoomHalfWidth * 2.0f;
    // Floor and rug are placed by their centres: the floor at -0.05 with height 0.1 has its top at
    // 0, and the rug at 0.01 with height 0.02 rests on it. The side walls are centred on
    // RoomHalfWidth, so half of their 0.2 thickness reaches into the room. Only a back wall is
    // built; the opposite end stays open.
    for (const Prop& prop : {
             Prop{"Floor", engine::PrimitiveType::Box, {0.0f, -0.05f, 0.0f}, {width, 0.1f, 14.0f}, floor},
             Prop{"BackWall",
                  engine::PrimitiveType::Box,
                  {0.0f, RoomHeight / 2, RoomDepth},
                  {width, RoomHeight, 0.2f},
                  stone},
             Prop{"LeftWall",
                  engine::PrimitiveType::Box,
                  {-RoomHalfWidth, RoomHeight / 2, 0.0f},
                  {0.2f, RoomHeight, 14.0f},
                  stone},
             Prop{"RightWall",
                  engine::PrimitiveType::Box,
                  {RoomHalfWidth, RoomHeight / 2, 0.0f},
                  {0.2f, RoomHeight, 14.0f},
                  stone},
             Prop{"Ceiling",
                  engine::PrimitiveType::Box,
                  {0.0f, RoomHeight, 0.0f},
                  {width, 0.2f, 14.0f},
                  {0.22f, 0.20f, 0.24f, 1.0f}},
             Prop{"Rug",
                  engine::PrimitiveType::Box,
                  {0.0f, 0.01f, 1.5f},
                  {4.0f, 0.02f, 3.0f},
                  {0.45f, 0.10f, 0.12f, 1.0f}},
             Prop{"TorchLeft",
                  engine::PrimitiveType::Cylinder,
                  {-2.2f, 2.6f, RoomDepth - 0.2f},
                  {0.12f, 0.5f, 0.12f},
                  {0.35f, 0.2f, 0.1f, 1.0f}},
             Prop{"TorchRight",
                  engine::PrimitiveType::Cylinder,
                  {2.2f, 2.6f, RoomDepth - 0.2f},
                  {0.12f, 0.5f, 0.12f},
                  {0.35f, 0.2f, 0.1f, 1.0f}},
         }) {
        MakeProp(scene, &room, prop);
    }
    // These x values repeat those of TorchLeft and TorchRight, so a torch and its flame must be
    // moved together.
    for (float x : {-2.2f, 2.2f}) {
        engine::GameObject& flame = MakeProp(scene, &room,
                                             {"Flame",
                                              engine::PrimitiveType::Sphere,
                                              {x, 2.95f, RoomDepth - 0.25f},
                                              glm::vec3(0.18f),
                                              {1.0f, 0.6f, 0.15f, 1.0f}});
        // MakeProp has just added the renderer, so the lookup can't come back null here.
        flame.GetComponent<engine::MeshRenderer>()->emissive = 1.0f;
    }
}

void BuildLights(engine::Scene& scene) {
    engine::GameObject& sun = scene.CreateObject("KeyLight");
    sun.transform().SetLocalPosition({0.0f, 4.0f, -3.0f});
    sun.transform().LookAt({0.0f, 0.0f, 2.5f});
    auto& key = sun.AddComponent<engine::Light>();
    key.color = {1.0f, 0.92f, 0.8f};
    key.intensity = 0.9f;
    // One point light stands for both torches: it hangs midway between the flames at x -2.2 and
    // 2.2, and further from the back wall than they are. The flames themselves only glow through
    // their emissive value.
    engine::GameObject& torch = scene.CreateObject("TorchLight");
    torch.transform().SetLocalPosition({0.0f, 2.8f, RoomDepth - 0.8f});
    auto& point = torch.AddComponent<engine::Light>();
    point.type = engine::Light::Type::Point;
    point.color = {1.0f, 0.6f, 0.3f};
    point.intensity = 1.2f;
    point.range = 9.0f;
}

// Each station's root sits at a position from the tunables, and its props count height up from the
// root. The alchemy table, centred at 0.45 with height 0.9, stands on the root's level, and its
// collider, centred at 0.7 with height 1.4, runs from 0 to 1.4 to take in the flask and vial on
// top.
void BuildStations(engine::Scene& scene) {
    const glm::vec4 bark{0.40f, 0.26f, 0.13f, 1.0f};
    const glm::vec4 wood{0.50f, 0.33f, 0.18f, 1.0f};
    MakeStation<talents>(
        scene, "TalentTree", TalentTreePosition, {0.0f, 1.4f, 0.0f}, {1.8f, 2.8f, 1.8f},
        {
            {"Trunk", engine::PrimitiveType::Cylinder, {0.0f, 0.8f, 0.0f}, {0.35f, 1.6f, 0.35f}, bark},
            {"Crown",
             engine::PrimitiveType::Sphere,
             {0.0f, 2.0f, 0.0f},
             {1.6f, 1.3f, 1.6f},
             {0.20f, 0.62f, 0.30f, 1.0f}},
            {"Glow",
             engine::PrimitiveType::Sphere,
             {0.0f, 2.1f, -0.6f},
             glm::vec3(0.3f),
             {0.6f, 1.0f, 0.6f, 1.0f}},
        });
    MakeStation<alchemyLab>(
        scene, "AlchemyTable", AlchemyTablePosition, {0.0f, 0.7f, 0.0f}, {1.8f, 1.4f, 1.2f},
        {
            {"Table", engine::PrimitiveType::Box, {0.0f, 0.45f, 0.0f}, {1.6f, 0.9f, 1.0f}, wood},
            {"Flask",
             engine::PrimitiveType::Sphere,
             {-0.3f, 1.1f, 0.0f},
             glm::vec3(0.35f),
             {0.60f, 0.25f, 0.85f, 1.0f}},
            {"Vial",
             engine::PrimitiveType::Cylinder,
             {0.35f, 1.1f, 0.1f},
             {0.15f, 0.4f, 0.15f},
             {0.20f, 0.80f, 0.55f, 1.0f}},
        });
    // The book rests on the lectern: centred at 0.97 with height 0.14, its underside is at 0.90,
    // where the 0.9 lectern ends.
    MakeStation<diary>(
        scene, "Diary", DiaryPosition, {0.0f, 0.6f, 0.0f}, {0.9f, 1.2f, 0.9f},
        {
            {"Lectern", engine::PrimitiveType::Cylinder, {0.0f, 0.45f, 0.0f}, {0.3f, 0.9f, 0.3f}, wood},
            {"Book",
             engine::PrimitiveType::Box,
             {0.0f, 0.97f, 0.0f},
             {0.7f, 0.14f, 0.5f},
             {0.55f, 0.12f, 0.12f, 1.0f}},
        });
    // The collider runs from 0.4 to 2.0 in height, which covers the parchment at 0.8 to 1.8 but
    // not the foot of the easel. The mark is shifted to -0.05 in z so that it stands out from the
    // parchment, whose face is at -0.025.
    MakeStation<miniMap>(
        scene, "CryptMap", CryptMapPosition, {0.0f, 1.2f, 0.0f}, {1.6f, 1.6f, 0.5f},
        {
            {"Easel", engine::PrimitiveType::Box, {0.0f, 0.6f, 0.1f}, {0.12f, 1.2f, 0.12f}, wood},
            {"Parchment",
             engine::PrimitiveType::Box,
             {0.0f, 1.3f, 0.0f},
             {1.4f, 1.0f, 0.05f},
             {0.88f, 0.80f, 0.58f, 1.0f}},
            {"Mark",
             engine::PrimitiveType::Sphere,
             {0.2f, 1.35f, -0.05f},
             glm::vec3(0.12f),
             {0.75f, 0.1f, 0.1f, 1.0f}},
        });
}

void BuildChest(RestZoneParts& parts) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Chest";
    controller->AddState("Closed", 1.0f, true);
    // The state outlasts the lid's turn by 0.1 seconds, so the event at LidOpenSeconds falls
    // inside it, before the end transition leads on to Open.
    engine::AnimatorState& opening = controller->AddState("Opening", LidOpenSeconds + 0.1f, false);
    engine::TransformTrack lid;
    // Must match the name of the hinge object created below, since the track finds what it turns
    // by that name.
    lid.target = "Lid";
    // The keys carry empty positions. If they were animated too, the lid would be pulled from its
    // hinge to the chest's origin.
    lid.animatePosition = false;
    // glm takes w first, so this is the identity rotation: the lid starts closed.
    lid.keys.push_back({0.0f, {}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)});
    lid.keys.push_back(
        {LidOpenSeconds, {}, glm::angleAxis(glm::radians(LidOpenDegrees), glm::vec3(1, 0, 0))});
    opening.AddTrack(lid);
    // Only the way from Closed raises the event, so the loot is credited once per visit.
    opening.AddEvent(LidOpenSeconds, "ChestOpened");
    controller->AddState("Open", 1.0f, true);
    // The last "Open" here is the trigger that starts the opening, while in the next call "Open"
    // is the state it ends in. No transition leaves that state, so an opened chest stays open.
    controller->AddTransition("Closed", "Opening", "Open");
    controller->AddEndTransition("Opening", "Open");

    const glm::vec4 wood{0.45f, 0.28f, 0.12f, 1.0f};
    const glm::vec4 iron{0.55f, 0.52f, 0.45f, 1.0f};
    engine::GameObject& chest = parts.scene.CreateObject("Chest");
    chest.transform().SetLocalPosition(ChestPosition);
    // Handed out through parts for the builders that run after the room.
    parts.chest = &chest.AddComponent<chestLoot>();
    chest.AddComponent<engine::Animator>().controller = controller;
    auto& collider = chest.AddComponent<engine::BoxCollider>();
    // The collider belongs to the chest's root, not the lid, so the area to tap stays the same
    // while the lid turns.
    collider.center = {0.0f, 0.4f, 0.0f};
    collider.size = {1.2f, 0.9f, 0.8f};
    MakeProp(parts.scene, &chest,
             {"Base", engine::PrimitiveType::Box, {0.0f, 0.25f, 0.0f}, {1.0f, 0.5f, 0.6f}, wood});
    MakeProp(parts.scene, &chest,
             {"Band", engine::PrimitiveType::Box, {0.0f, 0.25f, -0.31f}, {0.2f, 0.5f, 0.02f}, iron});
    // Shows once the lid is up; hidden inside the closed lid.
    MakeProp(parts.scene, &chest,
             {"Gold",
              engine::PrimitiveType::Box,
              {0.0f, 0.52f, 0.0f},
              {0.8f, 0.04f, 0.45f},
              {1.0f, 0.8f, 0.2f, 1.0f}})
        .GetComponent<engine::MeshRenderer>()
        ->emissive = 0.6f;
    // The lid turns about its back edge: the object sits on the hinge, its box reaches forward.
    engine::GameObject& hinge = parts.scene.CreateObject("Lid", &chest);
    // The top back edge of the base: its box is centred at height 0.25 with height 0.5, so it ends
    // at 0.5, and its depth of 0.6 ends at 0.3.
    hinge.transform().SetLocalPosition({0.0f, 0.5f, 0.3f});
    auto& lidMesh = hinge.AddComponent<engine::MeshRenderer>();
    lidMesh.primitive = engine::PrimitiveType::Box;
    lidMesh.color = {0.55f, 0.34f, 0.15f, 1.0f};
    // The box is scaled first and then moved, so the shift isn't scaled. Seen from the chest, the
    // closed lid runs from 0.5 to 0.66 in height and from -0.32 to 0.32 in depth, 0.02 past the
    // base at front and back. Changing the hinge position means changing this shift too.
    lidMesh.offset = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 0.08f, -0.3f}), {1.04f, 0.16f, 0.64f});
}

void BuildCamera(RestZoneParts& parts) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "HubCamera";
    // Normal has no track, so in this state the controller itself moves nothing.
    controller->AddState("Normal", 1.0f, true);
    struct Flight {
        const char* state;
        const char* trigger;
        const CameraPose* pose;
    };
    // Each name in the trigger field serves twice: as the trigger that starts the flight from any
    // state, and as the event raised at FlightSeconds, when the camera arrives. A view has no end
    // transition, so the camera rests there until another trigger comes.
    for (const Flight& flight : {Flight{"TalentsView", "ShowTalentsView", &TalentsView},
                                 Flight{"AlchemyView", "ShowAlchemyView", &AlchemyView},
                                 Flight{"MapView", "ShowMapView", &MapView}}) {
        controller->AddState(flight.state, FlightStateSeconds, false)
            .AddTrack(FlightTo(*flight.pose))
            .AddEvent(FlightSeconds, flight.trigger);
        controller->AddAnyStateTransition(flight.state, flight.trigger);
    }
    // Unlike the views, the way back raises no event and passes on to Normal by itself when the
    // state ends.
    controller->AddState("ReturnView", FlightStateSeconds, false).AddTrack(FlightTo(NormalView));
    controller->AddAnyStateTransition("ReturnView", "ReturnToNormalView");
    controller->AddEndTransition("ReturnView", "Normal");

    engine::GameObject& camera = parts.scene.CreateObject("MainCamera");
    camera.tag = "MainCamera";
    // The camera starts in the same pose that ReturnView flies to, so the first sight of the room
    // and every return agree.
    camera.transform().SetLocalPosition(NormalView.position);
    camera.transform().SetLocalRotation(Facing(NormalView));
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.backgroundColor = {0.05f, 0.04f, 0.07f, 1.0f};
    camera.AddComponent<engine::Animator>().controller = controller;
    camera.AddComponent<mainCameraController>();
    camera.AddComponent<RestZoneFraming>();
    // The hub keeps a plain pointer to the lens, so it must not be used after the camera object is
    // gone.
    parts.hub.cam = &lens;
}

} // namespace

// The steps don't read each other's results, but code that needs parts.hub.cam or parts.chest must
// run after this.
void BuildRestZoneRoom(RestZoneParts& parts) {
    BuildCamera(parts);
    BuildLights(parts.scene);
    BuildWalls(parts.scene);
    BuildStations(parts.scene);
    BuildChest(parts);
}
