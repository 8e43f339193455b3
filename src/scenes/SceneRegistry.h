#pragma once

inline constexpr const char* RestZoneSceneName = "RestZone";

// Starts the shared game state, registers the hub and crypt builders with the engine and installs the
// model's scene-change and quit hooks. Safe to call again.
void RegisterScenes();
