#pragma once

#include "engine/Component.h"

// Keeps the whole room in view in a narrow (portrait) window: the camera's vertical angle widens until
// the room's width fits, the angle the room needs at 16:9 and wider is left as it is.
class RestZoneFraming : public engine::Component {
public:
    // Half the width the room needs, as the tangent of the half angle.
    float halfWidthTangent = 0.72f;
    float baseFieldOfView = 60.0f;

    void LateUpdate() override;
};
