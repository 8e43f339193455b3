/*
 * Applies the part's offset first, then the object's world transform.
 */
#include "engine/MeshRenderer.h"

#include "engine/GameObject.h"

namespace engine {

glm::mat4 MeshRenderer::DrawMatrix() const {
    return transform().WorldMatrix() * offset;
}

} // namespace engine
