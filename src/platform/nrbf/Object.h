#pragma once

namespace platform::nrbf {

// Anything with an identity in a graph: a class object, a string or an array.
class Object {
public:
    enum class Kind { Class, String, Array };

    explicit Object(Kind kind) : kind_(kind) {}
    virtual ~Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;

    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace platform::nrbf
