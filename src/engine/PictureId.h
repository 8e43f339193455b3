#pragma once

namespace engine {

// The pictures the front end can draw; an image names one by this id, never by a text.
enum class PictureId {
    None,
    HealthPotion,
    ManaPotion,
    ElementalRock,
    SpectralRock,
    LuminicGem,
    DeadEye,
    BonePart,
    SpectralFeather,
    Coin,
    Chest,
    Flask,
    Book,
    Map,
    Talent,
    Gear,
    Back,
    Close,
    ShopClosed,
    ShopOpen,
    Cast,
    Heart,
    Shield,
    Skull,
    Lock,
    EmptySlot,
    Plus,
    Minus,
    Sound,
    // A thumb on an on-screen stick, with the ways it pushes.
    Stick,
    Pause,
};

} // namespace engine
