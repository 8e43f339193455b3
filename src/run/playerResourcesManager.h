#pragma once

#include "engine/Component.h"

class PlayerController;
class playerAttack;

// What the cast and potion buttons call.
class playerResourcesManager : public engine::Component {
public:
    PlayerController* player = nullptr;
    ::playerAttack* playerAttack = nullptr;

    void Start() override;
    void Shoot();
    void UseHealthPotion();
    void UseManaPotion();
};
