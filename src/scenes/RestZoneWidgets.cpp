/*
 * Wraps UiBuilder for callers that describe places as RestZonePlace. Each call converts the place
 * and passes the parent by address, and the richer widgets are put together from the simpler ones:
 * Translated and Captioned start from Text, and the three labelled buttons start from Button and
 * add a stretched child named "label". What comes back is a reference to the new object or
 * component, for the caller to adjust further.
 */
#include "scenes/RestZoneWidgets.h"

#include "engine/RectTransform.h"
#include "scenes/HubCaptionsLabel.h"
#include "scenes/UiBuilder.h"
#include "texts/textTranslator.h"

namespace {

// A zero place that only satisfies the parameter; Fill must follow, or the label would keep a size
// of 0 by 0.
const RestZonePlace FillParent{{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

void Fill(engine::GameObject& node) {
    node.GetComponent<engine::RectTransform>()->Stretch();
}

// Copies field by field, so a field added to RestZonePlace has no effect until it is copied here
// as well.
UiPlace ToUi(const RestZonePlace& place) {
    UiPlace ui;
    ui.anchor = place.anchor;
    ui.position = place.position;
    ui.size = place.size;
    ui.pivot = place.pivot;
    return ui;
}

} // namespace

engine::GameObject& RestZoneWidgets::Node(engine::Scene& scene, engine::GameObject& parent,
                                          const std::string& name, const RestZonePlace& place) {
    return UiBuilder::Node(scene, &parent, name, ToUi(place));
}

engine::Image& RestZoneWidgets::Panel(engine::Scene& scene, engine::GameObject& parent,
                                      const std::string& name, const RestZonePlace& place,
                                      const glm::vec4& color, engine::PictureId picture) {
    return UiBuilder::Panel(scene, &parent, name, ToUi(place), color, picture);
}

engine::Label& RestZoneWidgets::Text(engine::Scene& scene, engine::GameObject& parent,
                                     const std::string& name, const RestZonePlace& place,
                                     const std::string& text, float fontSize,
                                     engine::TextAlignment alignment) {
    return UiBuilder::Text(scene, &parent, name, ToUi(place), text, fontSize, alignment);
}

engine::Label& RestZoneWidgets::Translated(engine::Scene& scene, engine::GameObject& parent,
                                           const std::string& name, const RestZonePlace& place,
                                           Assets::Scriptts::Models::Dictionary key, float fontSize,
                                           engine::TextAlignment alignment) {
    // Created with empty text, since the wording belongs to the textTranslator added next, which
    // knows it by its key.
    engine::Label& label = Text(scene, parent, name, place, "", fontSize, alignment);
    label.gameObject().AddComponent<textTranslator>().wordId = key;
    return label;
}

engine::Label& RestZoneWidgets::Captioned(engine::Scene& scene, engine::GameObject& parent,
                                          const std::string& name, const RestZonePlace& place,
                                          HubCaption caption, float fontSize,
                                          engine::TextAlignment alignment) {
    // Unlike Translated, this one has its text from the start. The caption itself is also stored
    // in a HubCaptionsLabel, so the label keeps which caption it shows and not just the words.
    engine::Label& label = Text(scene, parent, name, place, HubCaptions::Text(caption), fontSize, alignment);
    label.gameObject().AddComponent<HubCaptionsLabel>().caption = caption;
    return label;
}

// Makes a button with an empty caption. Callers that want words add their own label, which lets
// them choose between a caption, a dictionary key and plain text.
engine::Button& RestZoneWidgets::Button(engine::Scene& scene, engine::GameObject& parent,
                                        const std::string& name, const RestZonePlace& place,
                                        const glm::vec4& color, engine::PictureId picture) {
    engine::Button& button = UiBuilder::MakeButton(scene, &parent, name, ToUi(place), "", color);
    // The picture goes onto the button's own image after creation, because the MakeButton call
    // takes only a colour. A button without an image is returned without the picture.
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) {
        image->picture = picture;
    }
    return button;
}

engine::Button& RestZoneWidgets::CaptionButton(engine::Scene& scene, engine::GameObject& parent,
                                               const std::string& name, const RestZonePlace& place,
                                               const glm::vec4& color, HubCaption caption, float fontSize) {
    engine::Button& button = Button(scene, parent, name, place, color);
    // The label is a child of the button, so stretching it keeps the caption over the whole button
    // when the button's size changes.
    Fill(Captioned(scene, button.gameObject(), "label", FillParent, caption, fontSize).gameObject());
    return button;
}

engine::Button& RestZoneWidgets::TranslatedButton(engine::Scene& scene, engine::GameObject& parent,
                                                  const std::string& name, const RestZonePlace& place,
                                                  const glm::vec4& color,
                                                  Assets::Scriptts::Models::Dictionary key, float fontSize) {
    engine::Button& button = Button(scene, parent, name, place, color);
    // Same build as CaptionButton, but the label carries a dictionary key through textTranslator.
    Fill(Translated(scene, button.gameObject(), "label", FillParent, key, fontSize).gameObject());
    return button;
}

engine::Button& RestZoneWidgets::TextButton(engine::Scene& scene, engine::GameObject& parent,
                                            const std::string& name, const RestZonePlace& place,
                                            const glm::vec4& color, const std::string& text, float fontSize) {
    engine::Button& button = Button(scene, parent, name, place, color);
    // The text is set once and no component is added to renew it, so a caller that needs other
    // words later must change the label itself.
    Fill(Text(scene, button.gameObject(), "label", FillParent, text, fontSize).gameObject());
    return button;
}
