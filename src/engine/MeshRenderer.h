#pragma once

#include "engine/Component.h"
#include "engine/PrimitiveType.h"
#include "engine/SceneLists.h"

#include <glm/glm.hpp>

namespace engine {

// A lit primitive drawn with its object's world matrix times `offset` (for a model part that does not sit at
// the object's origin). `enabled` is its visibility.
class MeshRenderer : public Component {
public:
    PrimitiveType primitive = PrimitiveType::Box;
    glm::vec4 color{1.0f};
    // 0: lit only; 1: drawn at full colour whatever the light.
    float emissive = 0.0f;
    glm::mat4 offset{1.0f};

    // Object world matrix times offset.
    glm::mat4 DrawMatrix() const;

private:
    void Join(SceneLists& lists) override { lists.Add(*this); }
};

} // namespace engine
