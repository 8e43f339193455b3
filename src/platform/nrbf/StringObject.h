#pragma once

#include "platform/nrbf/Object.h"

#include <string>

namespace platform::nrbf {

// A string object (UTF-8). Two references to one StringObject are one string in the stream;
// equal text in two StringObjects is written twice.
class StringObject : public Object {
public:
    explicit StringObject(std::string text) : Object(Kind::String), text_(std::move(text)) {}

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace platform::nrbf
