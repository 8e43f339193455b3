#pragma once

#include "engine/Component.h"

// Keeps its object (a health bar) facing the same way as the main camera.
class BillBoard : public engine::Component {
public:
    void LateUpdate() override;
};
