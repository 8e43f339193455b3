#pragma once

#include "engine/Component.h"

#include <vector>

namespace engine {
class Image;
}

class GameZoneCameraShake;

// How the hero's wounds feel: the screen's edge reddens at low health and flares with each blow, a heavy
// blow shakes the camera, and a blow buzzes the phone.
class GameZoneHurt : public engine::Component {
public:
    // The red edge is nested bands of `edgeBands` depths along all four sides, the outer ones stronger. It is
    // drawn as pieces that do not overlap, each tinted as the bands over it would stack: a piece is covered
    // by the bands from `fromX` on along the sides, and from `fromY` on along the top and bottom
    // (`edgeBands` for none).
    struct EdgePiece {
        engine::Image* image = nullptr;
        int fromX = 0;
        int fromY = 0;
    };
    std::vector<EdgePiece> edge;
    int edgeBands = 3;
    GameZoneCameraShake* shake = nullptr;
    // Below this share of health the edge stays red and pulses.
    float lowShare = 0.3f;
    // A blow taking at least this share of the hero's health is heavy.
    float heavyShare = 0.08f;
    float flareSeconds = 0.35f;

    void Start() override;
    void LateUpdate() override;
    // How red the edge is now, 0 to 1.
    float Redness() const { return redness_; }

private:
    void Struck(int lost, int maxHealth);

    int lastHealth_ = -1;
    float flare_ = 0.0f;
    float time_ = 0.0f;
    float redness_ = 0.0f;
};
