#include "scenes/GameZoneBarFill.h"

#include "engine/Application.h"
#include "engine/MeshRenderer.h"
#include "engine/Slider.h"

#include <glm/gtc/matrix_transform.hpp>

void GameZoneBarFill::LateUpdate() {
    if (slider == nullptr || fill == nullptr || !engine::Application::Presented()) {
        return;
    }
    const float share = slider->NormalizedValue();
    fill->enabled = share > 0.0f;
    // The unit box spans -0.5..0.5: keep its left edge put while it shrinks.
    fill->offset = glm::scale(glm::translate(glm::mat4{1.0f}, {(share - 1.0f) * 0.5f, 0.0f, -0.01f}),
                              {share, 1.0f, 0.5f});
}
