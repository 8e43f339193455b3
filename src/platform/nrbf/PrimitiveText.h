#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform::nrbf {

// The text of a Char or Decimal primitive, behind one pointer: the other primitives, nearly all of a
// graph's values, then do not carry a whole string each. Copies copy the text; empty text is no text.
class PrimitiveText {
public:
    PrimitiveText() = default;
    explicit PrimitiveText(std::string_view text)
        : text_(text.empty() ? nullptr : std::make_unique<std::string>(text)) {}
    PrimitiveText(const PrimitiveText& other) : PrimitiveText(other.View()) {}
    PrimitiveText& operator=(const PrimitiveText& other) {
        if (this != &other) {
            text_ = other.text_ ? std::make_unique<std::string>(*other.text_) : nullptr;
        }
        return *this;
    }
    PrimitiveText(PrimitiveText&&) noexcept = default;
    PrimitiveText& operator=(PrimitiveText&&) noexcept = default;
    ~PrimitiveText() = default;

    std::string_view View() const { return text_ ? std::string_view(*text_) : std::string_view(); }

    bool operator==(const PrimitiveText& other) const { return View() == other.View(); }

private:
    std::unique_ptr<std::string> text_;
};

} // namespace platform::nrbf
