/*
 * Turns an object graph into an MS-NRBF byte stream. The root takes the first id and enters a
 * queue; writing an object's slots emits strings and nested class values on the spot, while
 * classes and arrays met for the first time are queued and written later under the id already
 * handed out. Objects, libraries and nested values draw ids from one counter, so the order of
 * lookups and library records decides the numbers in the output. A library record must precede the
 * record that names it, and class descriptions are remembered so that later objects can refer back
 * to them.
 */
#include "platform/nrbf/Writer.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/IdTable.h"
#include "platform/nrbf/PrimitiveType.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/StringObject.h"

#include <algorithm>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace platform::nrbf {

namespace {

// Ties the first ClassInfo written for a class to the id of the object that carried it, which
// later ClassWithId records quote.
struct CachedClass {
    std::int32_t id;
    const ClassInfo* info;
};

// Holds the state of one stream. Run moves the buffer out and leaves the tables filled, so an
// Emitter serves a single call.
class Emitter {
public:
    std::vector<std::uint8_t> Run(const Object& root) {
        out_.reserve(32 * 1024);
        // Registering the root before anything is written gives it id 1 and lets a cycle back to
        // it come out as a MemberReference.
        const std::int32_t rootId = Lookup(root).first;
        U8(RecordType::SerializedStreamHeader);
        I32(rootId);
        I32(-1);
        I32(1);
        I32(0);
        queue_.emplace_back(&root, rootId);
        while (!queue_.empty()) {
            // The entry is copied and popped first because WriteObject may append to the queue.
            auto [object, id] = queue_.front();
            queue_.pop_front();
            WriteObject(*object, id);
        }
        U8(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    // The platform's counter moves on at every lookup except a repeat of the previous one; a known
    // object keeps its id and the number is lost.
    std::pair<std::int32_t, bool> Lookup(const Object& object) {
        // Lookups of A, A, B, A, C return 1, 1, 2, 1, 4: the immediate repeat of A takes no
        // number, the later one uses up 3.
        if (&object == last_) {
            return {lastId_, false};
        }
        last_ = &object;
        const std::int32_t next = counter_++;
        if (ids_.Insert(&object, static_cast<std::uint32_t>(next))) {
            lastId_ = next;
            return {next, true};
        }
        lastId_ = static_cast<std::int32_t>(*ids_.Find(&object));
        return {lastId_, false};
    }

    void U8(std::uint8_t value) { out_.push_back(value); }
    void U8(RecordType type) { out_.push_back(static_cast<std::uint8_t>(type)); }

    // Shifting makes the bytes little-endian on any host. The size must not exceed 8, the length
    // of the buffer.
    void Bits(std::uint64_t value, std::size_t size) {
        std::uint8_t little[8];
        for (std::size_t i = 0; i < size; ++i) {
            little[i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
        out_.insert(out_.end(), little, little + size);
    }

    void I32(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }

    // The prefix counts UTF-8 bytes, not characters, in groups of seven bits, lowest first, with
    // the high bit set while more follow. A length of 300 becomes AC 02; an empty text is a single
    // zero byte.
    void String(std::string_view text) {
        std::uint32_t length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            out_.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        out_.push_back(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.end());
    }

    // Types without a fixed size carry their content as text. Decimal gets a length prefix; the
    // others are written as bare bytes.
    void Primitive(const nrbf::Primitive& value) {
        const std::size_t size = FixedSize(value.type);
        if (size > 0) {
            Bits(value.bits, size);
        } else if (value.type == PrimitiveType::Decimal) {
            String(value.Text());
        } else {
            const std::string_view text = value.Text();
            out_.insert(out_.end(), text.begin(), text.end());
        }
    }

    // The first use of a name emits a whole record, so this may run only between records, never
    // after the type byte of another one has been written.
    std::int32_t LibraryId(std::string_view name) {
        auto found = libraries_.find(name);
        if (found != libraries_.end()) {
            return found->second;
        }
        const std::int32_t id = counter_++;
        libraries_.emplace(name, id);
        U8(RecordType::BinaryLibrary);
        I32(id);
        String(name);
        return id;
    }

    // Called before a record starts, so that AdditionalInfo can look the id up in the middle of
    // it.
    void EnsureLibrary(const TypeInfo& type) {
        if (type.binaryType == BinaryType::Class) {
            LibraryId(type.libraryName);
        }
    }

    // The String case is reached only when the root itself is a string, since WriteReference
    // writes other strings without queueing them.
    void WriteObject(const Object& object, std::int32_t id) {
        switch (object.GetKind()) {
        case Object::Kind::Class:
            WriteClass(static_cast<const ClassObject&>(object), id);
            break;
        case Object::Kind::String:
            WriteString(static_cast<const StringObject&>(object), id);
            break;
        case Object::Kind::Array:
            WriteArray(static_cast<const ArrayObject&>(object), id);
            break;
        }
    }

    void WriteString(const StringObject& object, std::int32_t id) {
        U8(RecordType::BinaryObjectString);
        I32(id);
        String(object.Text());
    }

    // The four-iterator std::equal also compares the lengths, so a list that is merely a prefix of
    // the other does not match. Member order counts.
    static bool SameMembers(const CachedClass& cached, const ClassInfo* info) {
        return cached.info == info || std::equal(cached.info->members.begin(), cached.info->members.end(),
                                                 info->members.begin(), info->members.end());
    }

    void WriteClass(const ClassObject& object, std::int32_t id) {
        const ClassInfo& info = object.Info();
        // Values are written in member order with no count of their own, so a mismatch would shift
        // everything after this object.
        if (object.Values().size() != info.members.size()) {
            throw std::invalid_argument("class " + std::string(info.name) + " has " +
                                        std::to_string(object.Values().size()) + " values for " +
                                        std::to_string(info.members.size()) + " members");
        }
        const std::int32_t metadataId = MetadataId(object, id);
        // The test is against 0 and not for a positive id, because a description first written by
        // a nested value has a negative one.
        if (metadataId != 0) {
            U8(RecordType::ClassWithId);
            I32(id);
            I32(metadataId);
        } else {
            WriteDescription(info, id);
        }
        for (std::size_t i = 0; i < info.members.size(); ++i) {
            WriteMember(info, i, object.Values()[i]);
        }
    }

    // The id of the record whose description this object reuses, or 0 when it is written in full.
    // The first description of a class wins; a different member list is written in full each time.
    std::int32_t MetadataId(const ClassObject& object, std::int32_t id) {
        const ClassInfo* info = &object.Info();
        // A stored 0 differs from a missing entry: it means this ClassInfo was already found to
        // clash with the cached one and is written in full again.
        if (const std::uint32_t* known = decisions_.Find(info)) {
            return static_cast<std::int32_t>(*known);
        }
        auto key = std::make_pair(info->name, info->library.value_or(std::string_view()));
        auto cached = classes_.find(key);
        std::int32_t decision = 0;
        if (cached == classes_.end()) {
            // The decision returned for this first object stays 0, so it writes the description
            // itself, while the stored id serves the objects after it.
            classes_.emplace(std::move(key), CachedClass{id, &object.Info()});
            decisions_.Insert(info, static_cast<std::uint32_t>(id));
        } else if (SameMembers(cached->second, &object.Info())) {
            decision = cached->second.id;
            decisions_.Insert(info, static_cast<std::uint32_t>(decision));
        } else {
            decisions_.Insert(info, 0);
        }
        return decision;
    }

    void WriteDescription(const ClassInfo& info, std::int32_t id) {
        std::int32_t libraryId = 0;
        // The class's own library is numbered before those of its members, and all of them before
        // the record's type byte.
        if (info.library) {
            libraryId = LibraryId(*info.library);
        }
        for (const MemberInfo& member : info.members) {
            EnsureLibrary(member.type);
        }
        U8(info.library ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        I32(id);
        String(info.name);
        I32(static_cast<std::int32_t>(info.members.size()));
        // Names, binary types and additional details are laid out as three separate columns, hence
        // one pass over the members for each.
        for (const MemberInfo& member : info.members) {
            String(member.name);
        }
        for (const MemberInfo& member : info.members) {
            U8(static_cast<std::uint8_t>(member.type.binaryType));
        }
        for (const MemberInfo& member : info.members) {
            AdditionalInfo(member.type);
        }
        if (info.library) {
            I32(libraryId);
        }
    }

    void AdditionalInfo(const TypeInfo& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            U8(static_cast<std::uint8_t>(type.primitiveType));
            break;
        case BinaryType::SystemClass:
            String(type.className);
            break;
        case BinaryType::Class:
            String(type.className);
            // The record is already half written here, so a library cannot be added; at() throws
            // if EnsureLibrary was not called for this type.
            I32(libraries_.at(type.libraryName));
            break;
        default:
            break;
        }
    }

    void WriteMember(const ClassInfo& info, std::size_t index, const Value& value) {
        const MemberInfo& member = info.members[index];
        // A primitive member has no type tag, as the description already gives its type. A null or
        // a differently typed value would therefore be misread, and is refused.
        if (member.type.binaryType == BinaryType::Primitive) {
            if (value.kind != Value::Kind::Primitive || value.primitive.type != member.type.primitiveType) {
                throw std::invalid_argument("member " + std::string(member.name) + " of " +
                                            std::string(info.name) +
                                            " needs a primitive of its declared type");
            }
            Primitive(value.primitive);
            return;
        }
        WriteSlot(value);
    }

    void WriteSlot(const Value& value) {
        switch (value.kind) {
        case Value::Kind::Null:
            U8(RecordType::ObjectNull);
            break;
        case Value::Kind::Primitive:
            // Outside slots declared as primitive, a primitive must bring its own type byte.
            U8(RecordType::MemberPrimitiveTyped);
            U8(static_cast<std::uint8_t>(value.primitive.type));
            Primitive(value.primitive);
            break;
        case Value::Kind::Reference:
            WriteReference(*value.object);
            break;
        case Value::Kind::Nested:
            WriteNested(*value.object);
            break;
        }
    }

    void WriteReference(const Object& object) {
        // Looked up exactly once per reference, because a further call for another object in
        // between would change the numbering.
        auto [id, first] = Lookup(object);
        if (first && object.GetKind() == Object::Kind::String) {
            WriteString(static_cast<const StringObject&>(object), id);
            return;
        }
        // The reference below may point forward: the id is fixed now and the record follows when
        // the queue reaches the object. Queueing only on first sight also ends cycles.
        if (first) {
            queue_.emplace_back(&object, id);
        }
        U8(RecordType::MemberReference);
        I32(id);
    }

    void WriteNested(const Object& object) {
        if (object.GetKind() != Object::Kind::Class) {
            throw std::invalid_argument("only class values can be nested");
        }
        // Only nested values recurse, as references go through the queue. With MaxDepth at 64, the
        // 64th level is written and the 65th throws.
        if (++depth_ > Reader::MaxDepth) {
            throw std::invalid_argument("nested values deeper than " + std::to_string(Reader::MaxDepth));
        }
        // The id bypasses Lookup, since a nested value has no shared identity. The last looked-up
        // object stays remembered, so a reference to it right afterwards still counts as a repeat.
        WriteClass(static_cast<const ClassObject&>(object), -(counter_++));
        --depth_;
    }

    void WriteArray(const ArrayObject& array, std::int32_t id) {
        const auto length = static_cast<std::int32_t>(array.Length());
        const TypeInfo& type = array.ElementType();
        // The Binary shape spells out its element type; the single shapes imply it by record type,
        // except that primitives add one type byte.
        switch (array.GetShape()) {
        case ArrayObject::Shape::Binary:
            EnsureLibrary(type);
            U8(RecordType::BinaryArray);
            I32(id);
            U8(0);
            I32(1);
            I32(length);
            U8(static_cast<std::uint8_t>(type.binaryType));
            AdditionalInfo(type);
            break;
        case ArrayObject::Shape::SinglePrimitive:
            U8(RecordType::ArraySinglePrimitive);
            I32(id);
            I32(length);
            U8(static_cast<std::uint8_t>(type.primitiveType));
            break;
        case ArrayObject::Shape::SingleObject:
        case ArrayObject::Shape::SingleString:
            U8(array.GetShape() == ArrayObject::Shape::SingleObject ? RecordType::ArraySingleObject
                                                                    : RecordType::ArraySingleString);
            I32(id);
            I32(length);
            break;
        }
        WriteElements(array);
    }

    // Elements may hold fewer entries than Length, the rest being null. Primitive arrays have no
    // way to express a null, so they must be complete.
    void WriteElements(const ArrayObject& array) {
        const auto& elements = array.Elements();
        const TypeInfo& type = array.ElementType();
        if (type.binaryType == BinaryType::Primitive) {
            if (elements.size() != array.Length()) {
                throw std::invalid_argument("primitive array elements cannot be null");
            }
            for (const Value& element : elements) {
                if (element.kind != Value::Kind::Primitive || element.primitive.type != type.primitiveType) {
                    throw std::invalid_argument("array element needs a primitive of the array's type");
                }
                Primitive(element.primitive);
            }
            return;
        }
        std::size_t i = 0;
        while (i < array.Length()) {
            std::size_t run = 0;
            while (i + run < elements.size() && elements[i + run].IsNull()) {
                ++run;
            }
            // Explicit nulls at the end merge with the missing ones: for Length 5 and elements A,
            // null, the run at index 1 grows from 1 to 4.
            if (i + run >= elements.size()) {
                run = array.Length() - i; // the null tail
            }
            if (run > 0) {
                WriteNullRun(run);
                i += run;
            } else {
                WriteSlot(elements[i++]);
            }
        }
    }

    // Picks the shortest form: one byte for a single null, two for runs of 2 to 255, whose count
    // fits a byte, and five from 256 on.
    void WriteNullRun(std::size_t run) {
        if (run == 1) {
            U8(RecordType::ObjectNull);
        } else if (run < 256) {
            U8(RecordType::ObjectNullMultiple256);
            U8(static_cast<std::uint8_t>(run));
        } else {
            U8(RecordType::ObjectNullMultiple);
            I32(static_cast<std::int32_t>(run));
        }
    }

    std::vector<std::uint8_t> out_;
    // Starts at 1, which leaves 0 free to mean that no description is reused.
    std::int32_t counter_ = 1;
    const Object* last_ = nullptr;
    int depth_ = 0;
    std::int32_t lastId_ = 0;
    IdTable<const Object*> ids_;
    // Remembers the outcome per ClassInfo address, sparing the name lookup and member comparison
    // for further objects sharing it.
    IdTable<const ClassInfo*> decisions_;
    std::deque<std::pair<const Object*, std::int32_t>> queue_;
    // The keys are views, so the names in the graph must stay alive while the stream is written.
    std::unordered_map<std::string_view, std::int32_t> libraries_;
    std::map<std::pair<std::string_view, std::string_view>, CachedClass> classes_;
};

} // namespace

// A fresh Emitter for each call restarts the ids at 1; if it throws, the partial bytes are dropped
// with it.
std::vector<std::uint8_t> Writer::Write(const Object& root) {
    return Emitter().Run(root);
}

} // namespace platform::nrbf
