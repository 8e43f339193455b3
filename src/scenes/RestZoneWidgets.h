/*
 * Declares static builders for the hub's interface, from a bare node up to buttons with text. Each
 * call takes the scene, a parent, a name and a place, and returns a reference to what it made: the
 * object for Node, the component for the others, so the caller can go on setting it up. Text comes
 * in three kinds, a plain string, a Dictionary key or a HubCaption, and labels and buttons offer
 * the same three.
 */
#pragma once

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TextAlignment.h"
#include "model/Dictionary.h"
#include "scenes/HubCaptions.h"
#include "scenes/RestZonePlace.h"

#include <glm/glm.hpp>
#include <string>

// The few widget shapes the hub is made of.
class RestZoneWidgets {
public:
    // Deleted because the class has no data members and only groups static functions.
    RestZoneWidgets() = delete;

    // The parent is a reference, so a caller must already have an object to hang the new one on.
    static engine::GameObject& Node(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                    const RestZonePlace& place);
    // A node with a tinted picture that stops taps from reaching the room behind it.
    static engine::Image& Panel(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                const RestZonePlace& place, const glm::vec4& color,
                                engine::PictureId picture = engine::PictureId::None);
    // Takes finished text, so a caller that needs other words later sets them through the returned
    // label.
    static engine::Label& Text(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                               const RestZonePlace& place, const std::string& text, float fontSize,
                               engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A label kept in the player's language by textTranslator.
    static engine::Label& Translated(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, const RestZonePlace& place,
                                     Assets::Scriptts::Models::Dictionary key, float fontSize,
                                     engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // The caption is passed as an id rather than as words, which leaves the choice of words to
    // HubCaptions.
    static engine::Label& Captioned(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                    const RestZonePlace& place, HubCaption caption, float fontSize,
                                    engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter);
    // A button with a picture; its caption, if any, is a child named "label".
    static engine::Button& Button(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                  const RestZonePlace& place, const glm::vec4& color,
                                  engine::PictureId picture = engine::PictureId::None);
    // Unlike Button, this and the two below take no picture, and their font size has no default.
    static engine::Button& CaptionButton(engine::Scene& scene, engine::GameObject& parent,
                                         const std::string& name, const RestZonePlace& place,
                                         const glm::vec4& color, HubCaption caption, float fontSize);
    static engine::Button& TranslatedButton(engine::Scene& scene, engine::GameObject& parent,
                                            const std::string& name, const RestZonePlace& place,
                                            const glm::vec4& color, Assets::Scriptts::Models::Dictionary key,
                                            float fontSize);
    static engine::Button& TextButton(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, const RestZonePlace& place,
                                      const glm::vec4& color, const std::string& text, float fontSize);
};
