#pragma once

namespace platform::nrbf {

// Anything with an identity in a graph: a class object, a string or an array. Objects hold nothing that
// their graph's memory does not give back with it, so the graph never runs their destructors.
class Object {
public:
    enum class Kind { Class, String, Array };

    explicit Object(Kind kind) : kind_(kind) {}

    Kind GetKind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace platform::nrbf
