#include "platform/nrbf/Reader.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/StringObject.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::nrbf {

namespace {

constexpr int kUnvisited = 0;
constexpr int kOnPath = 1;
constexpr int kDone = 2;

struct Fixup {
    Value* slot;
    std::int32_t target;
    std::size_t offset;
};

struct Edge {
    std::int32_t target;
    std::size_t offset;
};

struct Entry {
    std::shared_ptr<Object> object;
    std::size_t offset;
    std::vector<Edge> edges;
    int state = kUnvisited;
    int height = 0;
};

std::string Hex(unsigned value) {
    static const char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// Bytes a primitive takes at least; Char and Decimal are variable.
std::size_t MinimumSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 1;
    }
}

bool IsFixedSize(PrimitiveType type) {
    return type != PrimitiveType::Char && type != PrimitiveType::Decimal;
}

class Parser {
public:
    explicit Parser(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::shared_ptr<Object> Run() {
        const std::int32_t rootId = ReadHeader();
        while (ReadTopLevelRecord()) {
        }
        if (pos_ != bytes_.size()) {
            Fail(std::to_string(bytes_.size() - pos_) + " bytes after MessageEnd", pos_);
        }
        auto root = objects_.find(rootId);
        if (root == objects_.end()) {
            Fail("root object " + std::to_string(rootId) + " is never defined", 1);
        }
        CheckReferences();
        for (const Fixup& fixup : fixups_) {
            fixup.slot->object = objects_.at(fixup.target).object;
        }
        return root->second.object;
    }

private:
    [[noreturn]] void Fail(const std::string& what, std::size_t offset) const {
        throw FormatError(what + " at offset " + std::to_string(offset));
    }

    std::size_t Left() const { return bytes_.size() - pos_; }

    void Need(std::size_t count, const char* what) const {
        if (Left() < count) {
            Fail(std::string("stream ends inside ") + what + " (" + std::to_string(count) +
                     " bytes needed, " + std::to_string(Left()) + " left)",
                 pos_);
        }
    }

    std::uint8_t U8(const char* what) {
        Need(1, what);
        return bytes_[pos_++];
    }

    std::uint64_t Bits(std::size_t size, const char* what) {
        Need(size, what);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        }
        pos_ += size;
        return value;
    }

    std::int32_t I32(const char* what) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4, what)));
    }

    // A count or length that must fit the bytes left, each item taking at least itemSize bytes
    // (a null run is the one way to be shorter, and is refused past that bound).
    void CheckCount(const char* what, std::int32_t count, std::size_t itemSize, std::size_t at) const {
        if (count < 0) {
            Fail(std::string(what) + " " + std::to_string(count) + " is negative", at);
        }
        if (static_cast<std::uint64_t>(count) * itemSize > Left()) {
            Fail(std::string(what) + " " + std::to_string(count) + " exceeds the " + std::to_string(Left()) +
                     " bytes left",
                 at);
        }
    }

    std::string String(const char* what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                Fail(std::string("length of ") + what + " has more than 5 bytes", at);
            }
            const std::uint8_t part = U8(what);
            length |= std::uint32_t{part & 0x7fu} << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        if (length > Left()) {
            Fail(std::string("length ") + std::to_string(length) + " of " + what + " exceeds the " +
                     std::to_string(Left()) + " bytes left",
                 at);
        }
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    std::int32_t ReadHeader() {
        if (U8("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail("stream does not start with a header record", 0);
        }
        const std::int32_t rootId = I32("header");
        I32("header");
        const std::size_t versionAt = pos_;
        const std::int32_t major = I32("header");
        const std::int32_t minor = I32("header");
        if (major != 1 || minor != 0) {
            Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0",
                 versionAt);
        }
        return rootId;
    }

    // Returns false at MessageEnd.
    bool ReadTopLevelRecord() {
        const std::size_t at = pos_;
        const std::uint8_t type = U8("record type");
        switch (static_cast<RecordType>(type)) {
        case RecordType::MessageEnd:
            return false;
        case RecordType::BinaryLibrary:
            ReadLibrary(at);
            return true;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            Value ignored;
            ReadObjectRecord(type, at, true, ignored);
            return true;
        }
        default:
            if (type > static_cast<std::uint8_t>(RecordType::ArraySingleString)) {
                Fail("record type " + Hex(type) + " unknown", at);
            }
            Fail("record type " + Hex(type) + " not allowed between objects", at);
        }
    }

    void ReadLibrary(std::size_t at) {
        const std::int32_t id = I32("library record");
        std::string name = String("library name");
        if (!libraries_.emplace(id, std::move(name)).second) {
            Fail("library " + std::to_string(id) + " defined twice", at);
        }
    }

    const std::string& Library(std::int32_t id, std::size_t at) const {
        auto found = libraries_.find(id);
        if (found == libraries_.end()) {
            Fail("library " + std::to_string(id) + " used before it is defined", at);
        }
        return found->second;
    }

    PrimitiveType ReadPrimitiveType() {
        const std::size_t at = pos_;
        const std::uint8_t code = U8("primitive type");
        if (code == 0 || code == 4 || code > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
            Fail("primitive type " + Hex(code) + " unknown", at);
        }
        return static_cast<PrimitiveType>(code);
    }

    Primitive ReadPrimitive(PrimitiveType type) {
        Primitive value;
        value.type = type;
        if (IsFixedSize(type)) {
            value.bits = Bits(MinimumSize(type), "primitive value");
        } else if (type == PrimitiveType::Decimal) {
            value.text = String("decimal value");
        } else {
            value.text = ReadChar();
        }
        return value;
    }

    std::string ReadChar() {
        const std::size_t at = pos_;
        const std::uint8_t lead = U8("char value");
        std::size_t size = 1;
        if ((lead & 0xe0) == 0xc0) {
            size = 2;
        } else if ((lead & 0xf0) == 0xe0) {
            size = 3;
        } else if ((lead & 0xf8) == 0xf0) {
            size = 4;
        } else if (lead & 0x80) {
            Fail("char value " + Hex(lead) + " is not UTF-8", at);
        }
        Need(size - 1, "char value");
        std::string text(reinterpret_cast<const char*>(bytes_.data() + at), size);
        pos_ += size - 1;
        return text;
    }

    BinaryType ReadBinaryType() {
        const std::size_t at = pos_;
        const std::uint8_t code = U8("member type");
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            Fail("binary type " + Hex(code) + " unknown", at);
        }
        return static_cast<BinaryType>(code);
    }

    void ReadAdditionalInfo(TypeInfo& type) {
        switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitiveType = ReadPrimitiveType();
            break;
        case BinaryType::SystemClass:
            type.className = String("class name");
            break;
        case BinaryType::Class: {
            type.className = String("class name");
            const std::size_t at = pos_;
            type.libraryName = Library(I32("library id"), at);
            break;
        }
        default:
            break;
        }
    }

    TypeInfo ReadTypeInfo() {
        TypeInfo type;
        type.binaryType = ReadBinaryType();
        ReadAdditionalInfo(type);
        return type;
    }

    void Register(std::int32_t id, std::shared_ptr<Object> object, std::size_t at) {
        if (!objects_.try_emplace(id, Entry{std::move(object), at, {}}).second) {
            Fail("object " + std::to_string(id) + " defined twice", at);
        }
        order_.push_back(id);
    }

    void AddEdge(std::int32_t target, std::size_t at) {
        if (hasOwner_) {
            objects_.at(owner_).edges.push_back({target, at});
        }
    }

    // Reads one record that defines a value; `slot` receives it. Top-level and positive-id
    // records are objects others may refer to; a nested record with a negative id stays nested.
    void ReadObjectRecord(std::uint8_t type, std::size_t at, bool topLevel, Value& slot) {
        if (depth_ >= Reader::MaxDepth) {
            Fail("nesting deeper than " + std::to_string(Reader::MaxDepth), at);
        }
        ++depth_;
        switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryObjectString:
            ReadString(at, topLevel, slot);
            break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            ReadClass(static_cast<RecordType>(type), at, topLevel, slot);
            break;
        default:
            ReadArray(static_cast<RecordType>(type), at, topLevel, slot);
            break;
        }
        --depth_;
    }

    void ReadString(std::size_t at, bool topLevel, Value& slot) {
        const std::int32_t id = I32("string record");
        auto object = std::make_shared<StringObject>(String("string value"));
        if (!topLevel) {
            AddEdge(id, at);
        }
        Register(id, object, at);
        slot = Value::Ref(std::move(object));
    }

    std::shared_ptr<const ClassInfo> ReadClassInfo(RecordType type, std::int32_t& id) {
        id = I32("class record");
        if (type == RecordType::ClassWithId) {
            const std::size_t metaAt = pos_;
            const std::int32_t metadataId = I32("class record");
            auto found = classInfos_.find(metadataId);
            if (found == classInfos_.end()) {
                Fail("class description " + std::to_string(metadataId) + " is not defined before its use",
                     metaAt);
            }
            return found->second;
        }
        auto info = std::make_shared<ClassInfo>();
        info->name = String("class name");
        const std::size_t countAt = pos_;
        const std::int32_t count = I32("member count");
        CheckCount("member count", count, 2, countAt);
        info->members.resize(static_cast<std::size_t>(count));
        for (MemberInfo& member : info->members) {
            member.name = String("member name");
        }
        for (MemberInfo& member : info->members) {
            member.type.binaryType = ReadBinaryType();
        }
        for (MemberInfo& member : info->members) {
            ReadAdditionalInfo(member.type);
        }
        if (type == RecordType::ClassWithMembersAndTypes) {
            const std::size_t libAt = pos_;
            info->library = Library(I32("library id"), libAt);
        }
        return info;
    }

    void ReadClass(RecordType type, std::size_t at, bool topLevel, Value& slot) {
        std::int32_t id = 0;
        auto info = ReadClassInfo(type, id);
        if (!classInfos_.try_emplace(id, info).second && type != RecordType::ClassWithId) {
            Fail("class description " + std::to_string(id) + " defined twice", at);
        }
        auto object = std::make_shared<ClassObject>(std::move(info));
        const bool shared = topLevel || id > 0;
        if (shared) {
            if (!topLevel) {
                AddEdge(id, at);
            }
            Register(id, object, at);
            slot = Value::Ref(object);
        } else {
            slot = Value::Nest(object);
        }
        OwnerScope scope(*this, shared, id);
        const auto& members = object->Info().members;
        auto& values = object->Values();
        for (std::size_t i = 0; i < members.size(); ++i) {
            ReadMember(members[i].type, values[i]);
        }
    }

    void ReadArray(RecordType type, std::size_t at, bool topLevel, Value& slot) {
        const std::int32_t id = I32("array record");
        TypeInfo elementType;
        ArrayObject::Shape shape = ArrayObject::Shape::Binary;
        std::size_t lengthAt = pos_;
        std::int32_t length = 0;
        if (type == RecordType::BinaryArray) {
            ReadBinaryArrayShape();
            lengthAt = pos_;
            length = I32("array length");
            elementType = ReadTypeInfo();
        } else if (type == RecordType::ArraySinglePrimitive) {
            length = I32("array length");
            elementType = TypeInfo::Primitive(ReadPrimitiveType());
            shape = ArrayObject::Shape::SinglePrimitive;
        } else {
            length = I32("array length");
            const bool strings = type == RecordType::ArraySingleString;
            elementType = strings ? TypeInfo::String() : TypeInfo::Object();
            shape = strings ? ArrayObject::Shape::SingleString : ArrayObject::Shape::SingleObject;
        }
        CheckCount("array length", length, ElementSize(elementType), lengthAt);
        auto array = std::make_shared<ArrayObject>(shape, std::move(elementType));
        if (!topLevel) {
            AddEdge(id, at);
        }
        Register(id, array, at);
        slot = Value::Ref(array);
        OwnerScope scope(*this, true, id);
        ReadElements(*array, static_cast<std::size_t>(length));
    }

    void ReadBinaryArrayShape() {
        const std::size_t kindAt = pos_;
        const std::uint8_t kind = U8("array record");
        if (kind != 0) {
            Fail("binary array kind " + std::to_string(kind) + " is not a single-dimension array", kindAt);
        }
        const std::size_t rankAt = pos_;
        const std::int32_t rank = I32("array record");
        if (rank != 1) {
            Fail("array rank " + std::to_string(rank) + " is not 1", rankAt);
        }
    }

    static std::size_t ElementSize(const TypeInfo& type) {
        return type.binaryType == BinaryType::Primitive ? MinimumSize(type.primitiveType) : 1;
    }

    void ReadElements(ArrayObject& array, std::size_t length) {
        auto& elements = array.Elements();
        elements.resize(length);
        const TypeInfo& type = array.ElementType();
        if (type.binaryType == BinaryType::Primitive) {
            for (Value& element : elements) {
                element = Value::Of(ReadPrimitive(type.primitiveType));
            }
            return;
        }
        std::size_t i = 0;
        while (i < length) {
            i += ReadSlot(elements.data() + i, length - i);
        }
    }

    void ReadMember(const TypeInfo& type, Value& slot) {
        if (type.binaryType == BinaryType::Primitive) {
            slot = Value::Of(ReadPrimitive(type.primitiveType));
            return;
        }
        ReadSlot(&slot, 0);
    }

    // Reads the record of one slot; in an array (room > 0) a null run fills up to `room` slots.
    // Returns the number of slots filled.
    std::size_t ReadSlot(Value* slot, std::size_t room) {
        std::size_t at = pos_;
        std::uint8_t type = U8("record type");
        while (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            ReadLibrary(at);
            at = pos_;
            type = U8("record type");
        }
        switch (static_cast<RecordType>(type)) {
        case RecordType::ObjectNull:
            *slot = Value::Null();
            return 1;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            return ReadNullRun(static_cast<RecordType>(type), at, room);
        case RecordType::MemberReference: {
            const std::int32_t target = I32("member reference");
            slot->kind = Value::Kind::Reference;
            fixups_.push_back({slot, target, at});
            AddEdge(target, at);
            return 1;
        }
        case RecordType::MemberPrimitiveTyped:
            *slot = Value::Of(ReadPrimitive(ReadPrimitiveType()));
            return 1;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            ReadObjectRecord(type, at, false, *slot);
            return 1;
        default:
            if (type > static_cast<std::uint8_t>(RecordType::ArraySingleString)) {
                Fail("record type " + Hex(type) + " unknown", at);
            }
            Fail("record type " + Hex(type) + " not allowed as a value", at);
        }
    }

    std::size_t ReadNullRun(RecordType type, std::size_t at, std::size_t room) {
        if (room == 0) {
            Fail("null run outside an array", at);
        }
        const std::int64_t count =
            type == RecordType::ObjectNullMultiple256 ? U8("null run") : std::int64_t{I32("null run")};
        if (count < 1 || static_cast<std::uint64_t>(count) > room) {
            Fail("null run of " + std::to_string(count) + " does not fit the " + std::to_string(room) +
                     " elements left in the array",
                 at);
        }
        return static_cast<std::size_t>(count); // slots are null already
    }

    // Records reached from here belong to `id` for the reference check.
    class OwnerScope {
    public:
        OwnerScope(Parser& parser, bool active, std::int32_t id)
            : parser_(parser), active_(active), previous_(parser.owner_), hadOwner_(parser.hasOwner_) {
            if (active_) {
                parser_.owner_ = id;
                parser_.hasOwner_ = true;
            }
        }
        ~OwnerScope() {
            parser_.owner_ = previous_;
            parser_.hasOwner_ = hadOwner_;
        }
        OwnerScope(const OwnerScope&) = delete;
        OwnerScope& operator=(const OwnerScope&) = delete;

    private:
        Parser& parser_;
        bool active_;
        std::int32_t previous_;
        bool hadOwner_;
    };

    void CheckReferences() {
        for (const Fixup& fixup : fixups_) {
            if (objects_.find(fixup.target) == objects_.end()) {
                Fail("reference to object " + std::to_string(fixup.target) + " that is never defined",
                     fixup.offset);
            }
        }
        std::vector<std::int32_t> path;
        for (std::int32_t id : order_) {
            if (objects_.at(id).state == kUnvisited) {
                Visit(id, 1, path);
            }
        }
    }

    // Returns the height of the object's reference tree; refuses cycles and overlong chains.
    int Visit(std::int32_t id, int depth, std::vector<std::int32_t>& path) {
        Entry& entry = objects_.at(id);
        entry.state = kOnPath;
        path.push_back(id);
        int height = 1;
        for (const Edge& edge : entry.edges) {
            Entry& target = objects_.at(edge.target);
            if (target.state == kOnPath) {
                FailCycle(edge, path);
            }
            if (target.state == kUnvisited && depth >= Reader::MaxDepth) {
                Fail("nesting deeper than " + std::to_string(Reader::MaxDepth), edge.offset);
            }
            const int below = target.state == kDone ? target.height : Visit(edge.target, depth + 1, path);
            if (depth + below > Reader::MaxDepth) {
                Fail("nesting deeper than " + std::to_string(Reader::MaxDepth), edge.offset);
            }
            height = std::max(height, below + 1);
        }
        path.pop_back();
        entry.state = kDone;
        entry.height = height;
        return height;
    }

    [[noreturn]] void FailCycle(const Edge& edge, const std::vector<std::int32_t>& path) const {
        auto start = std::find(path.begin(), path.end(), edge.target);
        std::string through;
        for (auto it = start + 1; it != path.end(); ++it) {
            through += (through.empty() ? "" : " -> ") + std::to_string(*it);
        }
        if (through.empty()) {
            through = "itself directly";
        } else {
            through = "object " + through;
        }
        Fail("object " + std::to_string(edge.target) + " refers to itself through " + through, edge.offset);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::int32_t owner_ = 0;
    bool hasOwner_ = false;
    std::unordered_map<std::int32_t, Entry> objects_;
    std::vector<std::int32_t> order_;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> classInfos_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<Fixup> fixups_;
};

} // namespace

std::shared_ptr<Object> Reader::Read(std::span<const std::uint8_t> bytes) {
    return Parser(bytes).Run();
}

} // namespace platform::nrbf
