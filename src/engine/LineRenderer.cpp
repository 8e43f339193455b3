/*
 * Bounds-checked writes to single points of the line; an index equal to the count is already out
 * of range, so writing never grows the list.
 */
#include "engine/LineRenderer.h"

#include "engine/GameObject.h"
#include "platform/Log.h"

namespace engine {

void LineRenderer::SetPosition(std::size_t index, const glm::vec3& point) {
    if (index >= points.size()) {
        platform::Log::Warning("LineRenderer on '" + gameObject().name + "': point " + std::to_string(index) +
                               " out of range (" + std::to_string(points.size()) + " points)");
        return;
    }
    points[index] = point;
}

} // namespace engine
