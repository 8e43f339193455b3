#pragma once

#include <glm/glm.hpp>

// The hub's tunable values: room, camera flights, chest, sounds and the overlay's look.
namespace RestZoneTunables {

// Camera poses: where it stands and what it looks at.
struct CameraPose {
    glm::vec3 position;
    glm::vec3 target;
};

inline constexpr CameraPose NormalView{{0.0f, 2.3f, -3.6f}, {0.0f, 1.0f, 2.2f}};
inline constexpr CameraPose TalentsView{{-1.6f, 1.9f, 0.2f}, {-3.2f, 1.6f, 2.8f}};
inline constexpr CameraPose AlchemyView{{1.6f, 1.9f, 0.2f}, {3.2f, 1.0f, 2.8f}};
inline constexpr CameraPose MapView{{0.9f, 1.7f, 1.2f}, {1.2f, 1.3f, 3.9f}};

// The flight takes this long; the station's panel shows on arrival.
inline constexpr float FlightSeconds = 0.8f;
inline constexpr float FlightStateSeconds = 1.0f;

// Stations and chest on the floor.
inline constexpr glm::vec3 TalentTreePosition{-3.2f, 0.0f, 2.8f};
inline constexpr glm::vec3 AlchemyTablePosition{3.2f, 0.0f, 2.8f};
inline constexpr glm::vec3 DiaryPosition{-1.2f, 0.0f, 3.9f};
inline constexpr glm::vec3 CryptMapPosition{1.2f, 0.0f, 3.9f};
inline constexpr glm::vec3 ChestPosition{0.0f, 0.0f, 0.6f};

inline constexpr float RoomHalfWidth = 5.5f;
inline constexpr float RoomDepth = 5.0f;
inline constexpr float RoomHeight = 4.0f;

// The lid swings up in this time; the loot view opens when it is up.
inline constexpr float LidOpenSeconds = 0.7f;
inline constexpr float LidOpenDegrees = 105.0f;

// Overlay: everything important stays inside the safe margin (over 3 % of each edge).
inline constexpr float SafeX = 48.0f;
inline constexpr float SafeY = 28.0f;
inline constexpr float ButtonFont = 24.0f;
// A phone on its side (a short canvas, a unit half a pixel on one 360 px tall): controls a thumb's height,
// corner buttons a little nearer the top edge, and the big panels under them, a little shorter.
inline constexpr float ShortThumb = 88.0f;
inline constexpr float ShortSafeY = 22.0f;
inline constexpr float ShortPanelTop = ShortSafeY + ShortThumb + 4.0f;
inline constexpr float ShortPanelHeight = 696.0f - ShortPanelTop;
inline constexpr float TitleFont = 34.0f;
inline constexpr float BodyFont = 20.0f;

// Opaque: the bright talent-points marker under a panel would show through as a ghost.
inline constexpr glm::vec4 PanelColor{0.08f, 0.07f, 0.10f, 1.0f};
inline constexpr glm::vec4 GoodsColor{0.08f, 0.07f, 0.10f, 1.0f};
inline constexpr glm::vec4 BoxColor{0.16f, 0.14f, 0.20f, 0.95f};
inline constexpr glm::vec4 ButtonColor{0.32f, 0.25f, 0.45f, 1.0f};
inline constexpr glm::vec4 AccentColor{0.75f, 0.55f, 0.15f, 1.0f};
inline constexpr glm::vec4 DangerColor{0.60f, 0.15f, 0.15f, 1.0f};
inline constexpr glm::vec4 MarkerColor{0.90f, 0.70f, 0.10f, 1.0f};
inline constexpr glm::vec4 SlotColor{0.25f, 0.25f, 0.28f, 1.0f};
inline constexpr glm::vec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};
// How a talent, a tab or a choice shows its state.
inline constexpr glm::vec4 LockedColor{0.17f, 0.16f, 0.20f, 1.0f};
inline constexpr glm::vec4 FullColor{0.18f, 0.46f, 0.30f, 1.0f};
inline constexpr glm::vec4 ChosenColor{0.95f, 0.78f, 0.25f, 1.0f};
inline constexpr glm::vec4 LinkColor{0.40f, 0.40f, 0.46f, 0.55f};
inline constexpr glm::vec4 LinkMetColor{0.95f, 0.75f, 0.25f, 0.95f};
inline constexpr glm::vec4 MissingColor{1.0f, 0.42f, 0.32f, 1.0f};
inline constexpr glm::vec4 StationColor{0.12f, 0.10f, 0.16f, 0.82f};
inline constexpr glm::vec4 NoticeColor{0.45f, 0.12f, 0.10f, 0.97f};
inline constexpr glm::vec4 HintColor{0.10f, 0.12f, 0.20f, 1.0f};
inline constexpr glm::vec4 DarkText{0.10f, 0.05f, 0.0f, 1.0f};

} // namespace RestZoneTunables
