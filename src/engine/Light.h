#pragma once

#include "engine/Component.h"
#include "engine/SceneLists.h"

#include <glm/glm.hpp>

namespace engine {

// A directional light shines along its object's forward axis; a point light from its position to `range`.
class Light : public Component {
public:
    enum class Type { Directional, Point };
    Type type = Type::Directional;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;

private:
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
