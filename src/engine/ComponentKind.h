#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// A small number per component class, handed out the first time the class is asked for; engine-internal.
class ComponentKind {
public:
    template <typename T> static std::uint32_t Of() {
        static const std::uint32_t kind = Next();
        return kind;
    }

    // The component as a T when its class is T or derives from it, else null. Each pair of classes is
    // settled once with a cast; after that it is one look into a table.
    template <typename T> static T* As(Component* component);

private:
    static std::uint32_t Next() {
        static std::uint32_t count = 0;
        return ++count;
    }
};

} // namespace engine
