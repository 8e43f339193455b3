#pragma once

#include "platform/nrbf/Object.h"

#include <string_view>

namespace platform::nrbf {

// A string object (UTF-8). Two references to one StringObject are one string in the stream;
// equal text in two StringObjects is written twice. The text is kept by the graph that owns the object.
class StringObject : public Object {
public:
    explicit StringObject(std::string_view text) : Object(Kind::String), text_(text) {}

    std::string_view Text() const { return text_; }

private:
    std::string_view text_;
};

} // namespace platform::nrbf
