/*
 * Appends bytes to one growing buffer through chained calls, with record helpers composed from the
 * writers for numbers and text. Each helper emits a tag byte and then its fields, so the order of
 * calls is the order of bytes, and nothing is checked or patched later.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds NRBF byte streams by hand for the reader and writer tests.
class NrbfStreamBuilder {
public:
    NrbfStreamBuilder& U8(std::uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    // Lowest byte first: 256 becomes 0, 1, 0, 0. The shift works on the unsigned value, so -1
    // simply gives four 0xFF bytes.
    NrbfStreamBuilder& I32(std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        }
        return *this;
    }
    // The byte count comes first, seven bits at a time from the low end, with the high bit set
    // while more follow: 200 becomes 0xC8, 0x01.
    NrbfStreamBuilder& Str(const std::string& text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        bytes_.push_back(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    NrbfStreamBuilder& Header(std::int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    NrbfStreamBuilder& Library(std::int32_t id, const std::string& name) { return U8(12).I32(id).Str(name); }
    NrbfStreamBuilder& Ref(std::int32_t id) { return U8(9).I32(id); }
    NrbfStreamBuilder& Null() { return U8(10); }
    NrbfStreamBuilder& End() { return U8(11); }
    NrbfStreamBuilder& ObjectArray(std::int32_t id, std::int32_t length) {
        return U8(16).I32(id).I32(length);
    }
    NrbfStreamBuilder& String(std::int32_t id, const std::string& text) { return U8(6).I32(id).Str(text); }
    // A system class with one Object-typed member named "next"; its value follows.
    NrbfStreamBuilder& Link(std::int32_t id) { return U8(4).I32(id).Str("Link").I32(1).Str("next").U8(2); }
    // A class of library `library` with one Int32 member "x"; its value follows.
    NrbfStreamBuilder& Counter(std::int32_t id, std::int32_t library) {
        // The 0 is the member's kind and the 8 its primitive type; the library id closes the
        // description.
        return U8(5).I32(id).Str("Counter").I32(1).Str("x").U8(0).U8(8).I32(library);
    }

    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};
