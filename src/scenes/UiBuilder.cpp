/*
 * Assembles canvas widgets by layering small builders. Node creates an object and places it;
 * Panel, Text and Bar add one visible component to such a node, and the richer widgets are put
 * together from these. Buttons go through MakeButton, and the picture, caption, translated and
 * text variants build on PictureButton. Callers get a reference to the main component and set up
 * the rest, such as listeners, through it.
 */
#include "scenes/UiBuilder.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "scenes/HubCaptionsLabel.h"
#include "scenes/UiLayout.h"
#include "scenes/UiSliderValue.h"
#include "texts/textTranslator.h"

// The shared start of the widgets here: the RectTransform is added and placed before any visible
// component joins the object.
engine::GameObject& UiBuilder::Node(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                    const UiPlace& place) {
    engine::GameObject& object = scene.CreateObject(name, parent);
    UiLayout::Place(object.AddComponent<engine::RectTransform>(), place);
    return object;
}

engine::Image& UiBuilder::Panel(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                const UiPlace& place, const glm::vec4& color, engine::PictureId picture) {
    auto& image = Node(scene, parent, name, place).AddComponent<engine::Image>();
    image.color = color;
    image.picture = picture;
    return image;
}

engine::Label& UiBuilder::Text(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const UiPlace& place, const std::string& text, float fontSize,
                               engine::TextAlignment alignment, const glm::vec4& color) {
    auto& label = Node(scene, parent, name, place).AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = color;
    return label;
}

// The image and the button sit on the same object, which PictureButton relies on to find the image
// again.
engine::Button& UiBuilder::MakeButton(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const UiPlace& place,
                                      const std::string& caption, const glm::vec4& color,
                                      std::function<void()> onClick) {
    engine::Image& image = Panel(scene, parent, name, place, color);
    engine::GameObject& object = image.gameObject();
    auto& button = object.AddComponent<engine::Button>();
    // An empty function is not registered, so a button can be built first and given its listener
    // later.
    if (onClick) {
        button.onClick.AddListener(std::move(onClick));
    }
    if (!caption.empty()) {
        // The font size follows the button's height: a button 50 high gets a caption of size 20.
        Text(scene, &object, "Caption", UiPlace::Fill(4.0f), caption, place.size.y * 0.4f);
    }
    return button;
}

// Sets only the colours; range and value stay at the slider's defaults until the caller changes
// them.
engine::Slider& UiBuilder::Bar(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                               const UiPlace& place, const glm::vec4& fill, const glm::vec4& background) {
    auto& slider = Node(scene, parent, name, place).AddComponent<engine::Slider>();
    slider.fillColor = fill;
    slider.backgroundColor = background;
    return slider;
}

// A slider the player can move, with its number beside it. The slider and the label are tied
// together by a UiSliderValue on the slider's object.
engine::Slider& UiBuilder::ValueSlider(engine::Scene& scene, engine::GameObject* parent,
                                       const std::string& name, const UiPlace& place,
                                       const SliderRange& range, float valueWidth, float fontSize,
                                       const glm::vec4& fill) {
    engine::Slider& slider = Bar(scene, parent, name, place, fill, {0.05f, 0.05f, 0.07f, 0.9f});
    slider.interactable = true;
    slider.minValue = range.min;
    slider.maxValue = range.max;
    slider.step = range.step;
    // Starts at the low end, so the caller sets the real value afterwards.
    slider.value = range.min;
    // The handle fills most of the row's height, so a thumb finds it.
    slider.handleShare = 0.36f;
    engine::Label& value =
        Text(scene, &slider.gameObject(), "value", UiPlace::In(place.size.x, 0.0f, valueWidth, place.size.y),
             "", fontSize, engine::TextAlignment::MiddleRight);
    // Keeps the number on one line even when it is wider than its box.
    value.wrap = false;
    auto& shown = slider.gameObject().AddComponent<UiSliderValue>();
    // Both pointers refer to widgets in the same small tree, the label being a child of the
    // slider's object.
    shown.slider = &slider;
    shown.label = &value;
    return slider;
}

// The panel's image gives the stick its visible area; the joystick component shares that object.
engine::Joystick& UiBuilder::Stick(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                   const UiPlace& place, const glm::vec4& color) {
    engine::GameObject& object = Panel(scene, parent, name, place, color).gameObject();
    return object.AddComponent<engine::Joystick>();
}

engine::Toggle& UiBuilder::Switch(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                  const UiPlace& place, bool on, const glm::vec4& color) {
    engine::GameObject& object = Panel(scene, parent, name, place, color).gameObject();
    auto& toggle = object.AddComponent<engine::Toggle>();
    // The starting state is set without notifying, since building the switch is not a change made
    // by the player.
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

// The label starts empty and only the key is stored here; the words are left to the textTranslator
// on the same object.
engine::Label& UiBuilder::Translated(engine::Scene& scene, engine::GameObject* parent,
                                     const std::string& name, const UiPlace& place,
                                     Assets::Scriptts::Models::Dictionary key, float fontSize,
                                     engine::TextAlignment alignment) {
    engine::Label& label = Text(scene, parent, name, place, "", fontSize, alignment);
    label.gameObject().AddComponent<textTranslator>().wordId = key;
    return label;
}

engine::Label& UiBuilder::Captioned(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                    const UiPlace& place, HubCaption caption, float fontSize,
                                    engine::TextAlignment alignment) {
    // Unlike Translated, the words are filled in at once, and the component added next keeps the
    // caption's id with the label.
    engine::Label& label = Text(scene, parent, name, place, HubCaptions::Text(caption), fontSize, alignment);
    label.gameObject().AddComponent<HubCaptionsLabel>().caption = caption;
    return label;
}

engine::Button& UiBuilder::PictureButton(engine::Scene& scene, engine::GameObject* parent,
                                         const std::string& name, const UiPlace& place,
                                         const glm::vec4& color, engine::PictureId picture) {
    // The empty caption keeps MakeButton from adding its own "Caption" child, so the variants
    // below can add one named "label" with a font size of their choice.
    engine::Button& button = MakeButton(scene, parent, name, place, "", color);
    // The image is there because MakeButton builds on Panel; the pointer is used without a check
    // for that reason.
    button.gameObject().GetComponent<engine::Image>()->picture = picture;
    return button;
}

// The caption is a child that fills the button, so it moves with it, and the button is returned
// rather than the label.
engine::Button& UiBuilder::CaptionButton(engine::Scene& scene, engine::GameObject* parent,
                                         const std::string& name, const UiPlace& place,
                                         const glm::vec4& color, HubCaption caption, float fontSize) {
    engine::Button& button = PictureButton(scene, parent, name, place, color);
    Captioned(scene, &button.gameObject(), "label", UiPlace::Fill(), caption, fontSize);
    return button;
}

engine::Button& UiBuilder::TranslatedButton(engine::Scene& scene, engine::GameObject* parent,
                                            const std::string& name, const UiPlace& place,
                                            const glm::vec4& color, Assets::Scriptts::Models::Dictionary key,
                                            float fontSize) {
    engine::Button& button = PictureButton(scene, parent, name, place, color);
    // The translator sits on the child label, not on the button, so the words can change without
    // touching the button.
    Translated(scene, &button.gameObject(), "label", UiPlace::Fill(), key, fontSize);
    return button;
}

// For words that are already final, such as a number or a symbol; no component is added to update
// them.
engine::Button& UiBuilder::TextButton(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const UiPlace& place, const glm::vec4& color,
                                      const std::string& text, float fontSize) {
    engine::Button& button = PictureButton(scene, parent, name, place, color);
    Text(scene, &button.gameObject(), "label", UiPlace::Fill(), text, fontSize);
    return button;
}
