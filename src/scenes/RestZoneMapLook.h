#pragma once

#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
} // namespace engine

class miniMapUI;

// A crypt still locked says on its button what opens it (the crypt's own requisite text), with a lock,
// in place of its level.
class RestZoneMapLook : public engine::Component {
public:
    struct Crypt {
        int id = 0;
        engine::GameObject* button = nullptr;
        engine::GameObject* levelIcon = nullptr;
        engine::GameObject* level = nullptr;
        engine::GameObject* lock = nullptr;
        engine::Label* requisite = nullptr;
        const char* numeral = "";
    };

    std::vector<Crypt> crypts;
    const miniMapUI* map = nullptr;

    void LateUpdate() override;

private:
    std::string RequisiteText(int id) const;
    void NameTheSelectedCrypt() const;
};
