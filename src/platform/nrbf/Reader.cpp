#include "platform/nrbf/Reader.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/IdTable.h"
#include "platform/nrbf/PrimitiveType.h"
#include "platform/nrbf/RecordType.h"
#include "platform/nrbf/StringObject.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::nrbf {

namespace {

enum State { kUnvisited, kOnPath, kDone };

constexpr std::uint32_t kNone = 0xffffffffu;
// Nulls between array entries that a stream may make the reader hold (a null run costs at most five
// bytes); a run that ends an array is only counted. Plenty for any save, bounded memory for any input.
constexpr std::uint64_t kHeldNullsPerByte = 16;
constexpr std::uint64_t kHeldNullAllowance = 65536;
// Memory a graph takes for each byte of its stream, about (its copy of the stream included): a save's
// graph then fits its first block.
constexpr std::size_t kGraphBytesPerByte = 3;
constexpr std::size_t kBytesPerObject = 256;

// A reference from the object with index `owner` to the object with id `target`: a record with an id
// nested in the owner, or a member reference, whose slot is set once every object is read. Arrays grow
// while they are read, so the slot is kept by its holder and position.
struct Edge {
    std::uint32_t owner;
    std::int32_t target;
    std::size_t offset;
    Object* holder = nullptr; // of a member reference
    std::size_t index = 0;
    std::uint32_t to = 0;       // the target's entry, once found
    std::uint32_t next = kNone; // the owner's next edge
};

struct Entry {
    Object* object;
    std::int32_t id;
    State state = kUnvisited;
    int height = 0;
    std::uint32_t firstEdge = kNone; // its edges, in the order of the stream
    std::uint32_t lastEdge = kNone;
};

// Raw bytes of a full class description, so that a repeated one shares the first's ClassInfo.
struct Description {
    std::size_t offset;
    std::size_t length;
    bool withLibrary;
    const ClassInfo* info;
};

std::string Hex(unsigned value) {
    static const char digits[] = "0123456789abcdef";
    return std::string("0x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// Parts of a message.
void Append(std::string& to, std::string_view text) {
    to += text;
}

template <class Number>
requires std::is_integral_v<Number>
void Append(std::string& to, Number number) {
    to += std::to_string(number);
}

class Parser {
public:
    // Names and texts are views of the bytes read: of the caller's when they outlive the graph
    // (`borrowed`), else of the graph's copy.
    Parser(std::span<const std::uint8_t> bytes, bool borrowed)
        : bytes_(bytes), nullBudget_(bytes.size() * kHeldNullsPerByte + kHeldNullAllowance),
          graph_(kGraphBytesPerByte * bytes.size()) {
        if (!borrowed) {
            const std::string_view kept =
                graph_.Keep({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
            bytes_ = {reinterpret_cast<const std::uint8_t*>(kept.data()), kept.size()};
        }
        // Room for the objects of a save (about 300 bytes each); other streams grow the lists as usual.
        const std::size_t objects = 32 + bytes.size() / kBytesPerObject;
        entries_.reserve(objects);
        index_.Reserve(objects);
        edges_.reserve(2 * objects);
        classes_.reserve(objects);
        descriptions_.reserve(objects);
    }

    // Bytes after MessageEnd are left unread, as the platform leaves them; `trailing` receives their count.
    Graph Run(std::size_t& trailing) {
        const std::int32_t rootId = ReadHeader();
        while (ReadTopLevelRecord()) {
        }
        trailing = bytes_.size() - pos_;
        const std::uint32_t* root = index_.Find(rootId);
        if (!root) {
            Fail(1, "root object ", rootId, " is never defined");
        }
        CheckReferences();
        graph_.SetRoot(*entries_[*root].object);
        return std::move(graph_);
    }

private:
    // The message is built here, out of the way of the reading.
    template <class... Parts>
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(std::size_t offset, const Parts&... parts) const {
        std::string what;
        (Append(what, parts), ...);
        throw FormatError(what + " at offset " + std::to_string(offset));
    }

    std::size_t Left() const { return bytes_.size() - pos_; }

    void Need(std::size_t count, const char* what) const {
        if (Left() < count) [[unlikely]] {
            FailShort(count, what);
        }
    }

    [[noreturn, gnu::cold, gnu::noinline]] void FailShort(std::size_t count, const char* what) const {
        Fail(pos_, "stream ends inside ", what, " (", count, " bytes needed, ", Left(), " left)");
    }

    std::uint8_t U8(const char* what) {
        Need(1, what);
        return bytes_[pos_++];
    }

    // Little-endian bits; on a little-endian machine, one load of a constant size.
    template <std::size_t Size> std::uint64_t Fixed(const char* what) {
        Need(Size, what);
        const std::uint8_t* at = bytes_.data() + pos_;
        pos_ += Size;
        std::uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, at, Size);
            return value;
        }
        for (std::size_t i = 0; i < Size; ++i) {
            value |= std::uint64_t{at[i]} << (8 * i);
        }
        return value;
    }

    std::uint64_t Bits(std::size_t size, const char* what) {
        return size == 1   ? Fixed<1>(what)
               : size == 2 ? Fixed<2>(what)
               : size == 4 ? Fixed<4>(what)
                           : Fixed<8>(what);
    }

    std::int32_t I32(const char* what) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(Fixed<4>(what)));
    }

    // A count or length that must fit the bytes left, each item taking at least itemSize bytes
    // (a null run is the one way to be shorter, and is refused past that bound).
    void CheckCount(const char* what, std::int32_t count, std::size_t itemSize, std::size_t at) const {
        if (count < 0) {
            Fail(at, what, " ", count, " is negative");
        }
        if (static_cast<std::uint64_t>(count) * itemSize > Left()) {
            Fail(at, what, " ", count, " exceeds the ", Left(), " bytes left");
        }
    }

    // A length-prefixed string, as a view of the stream the graph keeps.
    std::string_view Text(const char* what) {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                Fail(at, "length of ", what, " has more than 5 bytes");
            }
            const std::uint8_t part = U8(what);
            length |= std::uint32_t{part & 0x7fu} << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        if (length > Left()) {
            Fail(at, "length ", length, " of ", what, " exceeds the ", Left(), " bytes left");
        }
        const std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    std::int32_t ReadHeader() {
        if (U8("header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail(0, "stream does not start with a header record");
        }
        const std::int32_t rootId = I32("header");
        I32("header");
        const std::size_t versionAt = pos_;
        const std::int32_t major = I32("header");
        const std::int32_t minor = I32("header");
        if (major != 1 || minor != 0) {
            Fail(versionAt, "format version ", major, ".", minor, " is not 1.0");
        }
        return rootId;
    }

    // Returns false at MessageEnd.
    bool ReadTopLevelRecord() {
        const std::size_t at = pos_;
        const std::uint8_t type = U8("record type");
        if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
            return false;
        }
        if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
            ReadLibrary(at);
        } else {
            Value ignored;
            ReadObjectRecord(type, at, true, ignored);
        }
        return true;
    }

    void ReadLibrary(std::size_t at) {
        const std::int32_t id = I32("library record");
        const std::string_view name = Text("library name");
        if (!libraryIndex_.Insert(id, static_cast<std::uint32_t>(libraries_.size()))) {
            Fail(at, "library ", id, " defined twice");
        }
        libraries_.push_back(name);
    }

    std::string_view Library(std::int32_t id, std::size_t at) const {
        const std::uint32_t* found = libraryIndex_.Find(id);
        if (!found) {
            Fail(at, "library ", id, " used before it is defined");
        }
        return libraries_[*found];
    }

    PrimitiveType ReadPrimitiveType() {
        const std::size_t at = pos_;
        const std::uint8_t code = U8("primitive type");
        if (code == 0 || code == 4 || code > static_cast<std::uint8_t>(PrimitiveType::UInt64)) {
            Fail(at, "primitive type ", Hex(code), " unknown");
        }
        return static_cast<PrimitiveType>(code);
    }

    // Sets the whole slot, which may be unset.
    void ReadPrimitive(PrimitiveType type, Value& slot) {
        slot.kind = Value::Kind::Primitive;
        slot.object = nullptr;
        const std::size_t size = FixedSize(type);
        if (size > 0) {
            slot.primitive = {type, 0, {Bits(size, "primitive value")}};
        } else {
            slot.primitive =
                Primitive::OfText(type, type == PrimitiveType::Decimal ? Text("decimal value") : ReadChar());
        }
    }

    std::string_view ReadChar() {
        const std::size_t at = pos_;
        const std::uint8_t lead = U8("char value");
        const std::size_t size = lead < 0x80             ? 1
                                 : (lead & 0xe0) == 0xc0 ? 2
                                 : (lead & 0xf0) == 0xe0 ? 3
                                 : (lead & 0xf8) == 0xf0 ? 4
                                                         : 0;
        if (size == 0) {
            Fail(at, "char value ", Hex(lead), " is not UTF-8");
        }
        Need(size - 1, "char value");
        pos_ += size - 1;
        return {reinterpret_cast<const char*>(bytes_.data() + at), size};
    }

    BinaryType ReadBinaryType() {
        const std::size_t at = pos_;
        const std::uint8_t code = U8("member type");
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            Fail(at, "binary type ", Hex(code), " unknown");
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
            type.className = Text("class name");
            break;
        case BinaryType::Class: {
            type.className = Text("class name");
            const std::size_t at = pos_;
            type.libraryName = Library(I32("library id"), at);
            break;
        }
        default:
            break;
        }
    }

    // Returns the object's index.
    std::uint32_t Register(std::int32_t id, Object& object, std::size_t at) {
        const auto index = static_cast<std::uint32_t>(entries_.size());
        if (!index_.Insert(id, index)) {
            Fail(at, "object ", id, " defined twice");
        }
        entries_.push_back(Entry{&object, id});
        return index;
    }

    void AddEdge(std::int32_t target, std::size_t at, Object* holder = nullptr, std::size_t index = 0) {
        if (owner_ == kNone) {
            return;
        }
        const auto edge = static_cast<std::uint32_t>(edges_.size());
        edges_.push_back({owner_, target, at, holder, index});
        Entry& owner = entries_[owner_];
        (owner.lastEdge == kNone ? owner.firstEdge : edges_[owner.lastEdge].next) = edge;
        owner.lastEdge = edge;
    }

    // Reads one record that defines a value (any other is refused); `slot` receives it. Top-level and
    // positive-id records are objects others may refer to; a nested record with a negative id stays nested.
    void ReadObjectRecord(std::uint8_t type, std::size_t at, bool topLevel, Value& slot) {
        if (depth_ >= Reader::MaxDepth) {
            Fail(at, "nesting deeper than ", Reader::MaxDepth);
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
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            ReadArray(static_cast<RecordType>(type), at, topLevel, slot);
            break;
        default:
            Fail(at, "record type ", Hex(type),
                 type > static_cast<std::uint8_t>(RecordType::ArraySingleString) ? " unknown"
                 : topLevel ? " not allowed between objects"
                            : " not allowed as a value");
        }
        --depth_;
    }

    void ReadString(std::size_t at, bool topLevel, Value& slot) {
        const std::int32_t id = I32("string record");
        StringObject& object = graph_.NewKeptString(Text("string value"));
        if (!topLevel) {
            AddEdge(id, at);
        }
        slot = Value::Ref(object);
        Register(id, object, at);
    }

    const ClassInfo& ReadClassInfo(RecordType type, std::int32_t& id) {
        id = I32("class record");
        if (type == RecordType::ClassWithId) {
            const std::size_t metaAt = pos_;
            const std::int32_t metadataId = I32("class record");
            const std::uint32_t* found = classIndex_.Find(metadataId);
            if (!found) {
                Fail(metaAt, "class description ", metadataId, " is not defined before its use");
            }
            return *classes_[*found];
        }
        if (const ClassInfo* repeated = RepeatedDescription(type == RecordType::ClassWithMembersAndTypes)) {
            return *repeated;
        }
        const std::size_t start = pos_;
        ClassInfo info{Text("class name"), std::nullopt, {}};
        const std::size_t countAt = pos_;
        const std::int32_t count = I32("member count");
        CheckCount("member count", count, 2, countAt);
        members_.assign(static_cast<std::size_t>(count), {});
        for (MemberInfo& member : members_) {
            member.name = Text("member name");
        }
        for (MemberInfo& member : members_) {
            member.type.binaryType = ReadBinaryType();
        }
        for (MemberInfo& member : members_) {
            ReadAdditionalInfo(member.type);
        }
        if (type == RecordType::ClassWithMembersAndTypes) {
            const std::size_t libAt = pos_;
            info.library = Library(I32("library id"), libAt);
        }
        info.members = members_;
        const ClassInfo& kept = graph_.NewInfo(info);
        descriptions_.push_back({start, pos_ - start, type == RecordType::ClassWithMembersAndTypes, &kept});
        return kept;
    }

    // A description whose bytes equal an earlier one's (maps are described in full every time) shares
    // its ClassInfo. Equal bytes mean an equal description: a library id names one library per stream.
    const ClassInfo* RepeatedDescription(bool withLibrary) {
        for (const Description& known : descriptions_) {
            // The first byte holds the class name's length, which tells most descriptions apart.
            if (known.withLibrary == withLibrary && known.length <= Left() &&
                bytes_[known.offset] == bytes_[pos_] &&
                std::memcmp(bytes_.data() + known.offset, bytes_.data() + pos_, known.length) == 0) {
                pos_ += known.length;
                return known.info;
            }
        }
        return nullptr;
    }

    void ReadClass(RecordType type, std::size_t at, bool topLevel, Value& slot) {
        std::int32_t id = 0;
        const ClassInfo& info = ReadClassInfo(type, id);
        if (type != RecordType::ClassWithId) {
            if (!classIndex_.Insert(id, static_cast<std::uint32_t>(classes_.size()))) {
                Fail(at, "class description ", id, " defined twice");
            }
            classes_.push_back(&info);
        }
        if (info.members.size() > Left()) {
            Fail(at, "class ", info.name, " has ", info.members.size(), " members but only ", Left(),
                 " bytes are left");
        }
        ClassObject& target = graph_.NewClass(info, true);
        // Records reached from here belong to the innermost object with an id, for the reference check.
        // A stream that fails leaves the parser, so no guard restores the owner.
        const std::uint32_t outer = owner_;
        if (topLevel || id > 0) {
            if (!topLevel) {
                AddEdge(id, at);
            }
            owner_ = Register(id, target, at);
            slot = Value::Ref(target);
        } else {
            slot = Value::Nest(target);
        }
        // Copies, which the values written cannot alias.
        const std::span<const MemberInfo> members = info.members;
        const std::span<Value> values = target.Values();
        for (std::size_t i = 0; i < members.size(); ++i) {
            ReadMember(members[i].type, target, i, values[i]);
        }
        owner_ = outer;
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
            elementType.binaryType = ReadBinaryType();
            ReadAdditionalInfo(elementType);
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
        CheckArrayLength(length, elementType, lengthAt);
        ArrayObject& target = graph_.NewArray(shape, std::move(elementType));
        if (!topLevel) {
            AddEdge(id, at);
        }
        const std::uint32_t outer = owner_;
        owner_ = Register(id, target, at);
        slot = Value::Ref(target);
        ReadElements(target, static_cast<std::size_t>(length));
        owner_ = outer;
    }

    // Elements of an object array take a byte at least, except in null runs, which ReadElements bounds.
    void CheckArrayLength(std::int32_t length, const TypeInfo& elementType, std::size_t at) {
        if (elementType.binaryType == BinaryType::Primitive) {
            CheckCount("array length", length, MinimumSize(elementType.primitiveType), at);
        } else if (length < 0) {
            Fail(at, "array length ", length, " is negative");
        }
    }

    void ReadBinaryArrayShape() {
        const std::size_t kindAt = pos_;
        const std::uint8_t kind = U8("array record");
        if (kind != 0) {
            Fail(kindAt, "binary array kind ", kind, " is not a single-dimension array");
        }
        const std::size_t rankAt = pos_;
        const std::int32_t rank = I32("array record");
        if (rank != 1) {
            Fail(rankAt, "array rank ", rank, " is not 1");
        }
    }

    void ReadElements(ArrayObject& array, std::size_t length) {
        auto& elements = array.Elements();
        array.SetLength(length);
        const TypeInfo& type = array.ElementType();
        if (type.binaryType == BinaryType::Primitive) {
            elements.resize(length);
            for (Value& element : elements) {
                ReadPrimitive(type.primitiveType, element);
            }
            return;
        }
        std::size_t i = 0;
        while (i < length) {
            const std::size_t at = pos_;
            const std::uint8_t record = NextRecordType();
            if (IsNullRecord(record)) {
                i += ReadNullRun(static_cast<RecordType>(record), at, length - i);
                continue;
            }
            HoldNullsBefore(elements, i, at);
            elements.emplace_back();
            ReadSlot(array, i, elements.back());
            ++i;
        }
    }

    static bool IsNullRecord(std::uint8_t type) {
        return type == static_cast<std::uint8_t>(RecordType::ObjectNull) ||
               type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256) ||
               type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple);
    }

    // Nulls that an entry follows become elements, within the stream's allowance.
    void HoldNullsBefore(ValueList& elements, std::size_t index, std::size_t at) {
        if (elements.size() == index) {
            return;
        }
        const std::uint64_t nulls = index - elements.size();
        if (nulls > nullBudget_) {
            Fail(at, nulls, " nulls before an array entry exceed the ", nullBudget_,
                 " left of the nulls between entries a stream of ", bytes_.size(), " bytes may hold (",
                 kHeldNullsPerByte, " per byte; the nulls that end an array are not held)");
        }
        nullBudget_ -= nulls;
        elements.resize(index);
    }

    // Reads the library records that come first and returns the type of the record after them, unread.
    std::uint8_t NextRecordType() {
        for (;;) {
            const std::size_t at = pos_;
            Need(1, "record type");
            const std::uint8_t type = bytes_[pos_];
            if (type != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                return type;
            }
            ++pos_;
            ReadLibrary(at);
        }
    }

    void ReadMember(const TypeInfo& type, Object& holder, std::size_t index, Value& slot) {
        if (type.binaryType == BinaryType::Primitive) {
            ReadPrimitive(type.primitiveType, slot);
            return;
        }
        ReadSlot(holder, index, slot);
    }

    // Reads the record of one slot; a null run is refused here, as it belongs in an array.
    // `slot` is value `index` of `holder`.
    void ReadSlot(Object& holder, std::size_t index, Value& slot) {
        const std::size_t at = pos_;
        const std::uint8_t type = NextRecordType();
        ++pos_;
        switch (static_cast<RecordType>(type)) {
        case RecordType::ObjectNull:
            slot = Value::Null();
            return;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            Fail(at, "null run outside an array");
        case RecordType::MemberReference: {
            const std::int32_t target = I32("member reference");
            slot = {Value::Kind::Reference, {}, nullptr};
            AddEdge(target, at, &holder, index);
            return;
        }
        case RecordType::MemberPrimitiveTyped:
            ReadPrimitive(ReadPrimitiveType(), slot);
            return;
        default:
            ReadObjectRecord(type, at, false, slot);
        }
    }

    std::size_t ReadNullRun(RecordType type, std::size_t at, std::size_t room) {
        ++pos_;
        if (type == RecordType::ObjectNull) {
            return 1;
        }
        const std::int64_t count =
            type == RecordType::ObjectNullMultiple256 ? U8("null run") : std::int64_t{I32("null run")};
        if (count < 1 || static_cast<std::uint64_t>(count) > room) {
            Fail(at, "null run of ", count, " does not fit the ", room, " elements left in the array");
        }
        return static_cast<std::size_t>(count);
    }

    // Sets every member reference, then refuses cycles and overlong chains.
    void CheckReferences() {
        for (Edge& edge : edges_) {
            const std::uint32_t* found = index_.Find(edge.target);
            if (!found) {
                Fail(edge.offset, "reference to object ", edge.target, " that is never defined");
            }
            edge.to = *found;
            if (edge.holder) {
                SlotOf(edge).object = entries_[edge.to].object;
            }
        }
        std::vector<std::int32_t> path;
        path.reserve(64); // deeper than any save
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].state == kUnvisited) {
                Visit(i, 1, path);
            }
        }
    }

    static Value& SlotOf(const Edge& edge) {
        if (edge.holder->GetKind() == Object::Kind::Class) {
            return static_cast<ClassObject*>(edge.holder)->Values()[edge.index];
        }
        return static_cast<ArrayObject*>(edge.holder)->Elements()[edge.index];
    }

    // Returns the height of the object's reference tree; refuses cycles and overlong chains.
    int Visit(std::uint32_t index, int depth, std::vector<std::int32_t>& path) {
        entries_[index].state = kOnPath;
        path.push_back(entries_[index].id);
        int height = 1;
        for (std::uint32_t e = entries_[index].firstEdge; e != kNone; e = edges_[e].next) {
            const Edge& edge = edges_[e];
            const std::uint32_t target = edge.to;
            if (entries_[target].state == kOnPath) {
                FailCycle(edge, path);
            }
            if (entries_[target].state == kUnvisited && depth >= Reader::MaxDepth) {
                Fail(edge.offset, "nesting deeper than ", Reader::MaxDepth);
            }
            const int below =
                entries_[target].state == kDone ? entries_[target].height : Visit(target, depth + 1, path);
            if (depth + below > Reader::MaxDepth) {
                Fail(edge.offset, "nesting deeper than ", Reader::MaxDepth);
            }
            height = std::max(height, below + 1);
        }
        path.pop_back();
        entries_[index].state = kDone;
        entries_[index].height = height;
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
        Fail(edge.offset, "object ", edge.target, " refers to itself through ", through);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::uint64_t nullBudget_;
    std::uint32_t owner_ = kNone;
    IdTable<std::int32_t> index_;
    std::vector<Entry> entries_;
    IdTable<std::int32_t> classIndex_;
    std::vector<const ClassInfo*> classes_;
    std::vector<Description> descriptions_;
    std::vector<MemberInfo> members_; // of the description being read
    IdTable<std::int32_t> libraryIndex_;
    std::vector<std::string_view> libraries_;
    std::vector<Edge> edges_;
    Graph graph_;
};

} // namespace

Graph Reader::Read(std::span<const std::uint8_t> bytes, std::size_t* trailingBytes, bool borrowed) {
    std::size_t trailing = 0;
    Graph graph = Parser(bytes, borrowed).Run(trailing);
    if (trailingBytes) {
        *trailingBytes = trailing;
    }
    return graph;
}

} // namespace platform::nrbf
