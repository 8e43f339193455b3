/*
 * Builds object graphs in memory, writes them with Writer and compares the result with a recorded
 * stream or with bytes spelled out through NrbfStreamBuilder. Small helpers create descriptions
 * and objects in one shared Graph, and the tests link them by pointer. The expected bytes pin down
 * the order of records, the numbering of ids and when a class description is repeated. Other tests
 * check that graphs which cannot be encoded are refused with an exception.
 */
#include "NrbfStreamBuilder.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/StringObject.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

using namespace platform::nrbf;

std::vector<std::uint8_t> Load(const std::string& name) {
    std::ifstream in(std::string(NRBF_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks for a differing byte before comparing lengths, because the offset leads to the record that
// went wrong. Sizes are reported only when one stream is a prefix of the other.
testing::AssertionResult SameBytes(const std::vector<std::uint8_t>& actual,
                                   const std::vector<std::uint8_t>& expected) {
    for (std::size_t i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i]) {
            return testing::AssertionFailure() << "first difference at offset " << i << ": " << int(actual[i])
                                               << " instead of " << int(expected[i]);
        }
    }
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << actual.size() << " bytes instead of " << expected.size();
    }
    return testing::AssertionSuccess();
}

// Every object and description the tests build lives here.
Graph& Objects() {
    // Created on first use and never cleared, so objects pile up across tests. Expected ids still
    // start at 1, because numbering belongs to each write and not to the graph.
    static Graph graph;
    return graph;
}

// Names are literals here, which outlive every description.
const ClassInfo* Info(std::string_view name, std::optional<std::string_view> library,
                      std::vector<MemberInfo> members) {
    // Each call adds a new description, even for equal arguments, which lets a test make two that
    // are equal but distinct. Without a library the class is written as record 4; with one, as
    // record 5 ending in the library's id.
    return &Objects().NewInfo(ClassInfo{name, library, members});
}

ArrayObject* ObjectArray(std::vector<Value> elements) {
    auto* array = &Objects().NewArray(ArrayObject::Shape::SingleObject, TypeInfo::Object());
    array->Elements().assign(std::make_move_iterator(elements.begin()),
                             std::make_move_iterator(elements.end()));
    return array;
}

// One value per member, in order.
void Fill(ClassObject& object, std::initializer_list<Value> values) {
    // ASSERT_EQ requires a function returning void. On a count mismatch it leaves before the copy,
    // which would otherwise run past the object's values.
    ASSERT_EQ(values.size(), object.Values().size());
    std::copy(values.begin(), values.end(), object.Values().begin());
}

// The two strings have equal text but are separate objects, while the third element points to the
// first again. The recorded stream therefore tells sharing by identity from sharing by content.
TEST(NrbfWriter, WritesAGraphBuiltInCodeAsThePlatformDoes) {
    // The graph of probe/ids-strings.bin: two equal strings, the first again, a list of ints.
    constexpr std::string_view listName =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
    auto list = &Objects().NewClass(*Info(listName, std::nullopt,
                                          {{"_items", TypeInfo::PrimitiveArray(PrimitiveType::Int32)},
                                           {"_size", TypeInfo::Primitive(PrimitiveType::Int32)},
                                           {"_version", TypeInfo::Primitive(PrimitiveType::Int32)}}));
    auto items =
        &Objects().NewArray(ArrayObject::Shape::SinglePrimitive, TypeInfo::Primitive(PrimitiveType::Int32));
    // Four slots with one in use; the list's _size of 1 below says how many count.
    items->Elements() = {Value::Int32(1), Value::Int32(0), Value::Int32(0), Value::Int32(0)};
    Fill(*list, {Value::Ref(items), Value::Int32(1), Value::Int32(1)});
    auto requisite = &Objects().NewString("Requires");
    auto root = ObjectArray({Value::Ref(requisite), Value::Ref(&Objects().NewString("Requires")),
                             Value::Ref(requisite), Value::Ref(list)});
    EXPECT_TRUE(SameBytes(Writer::Write(*root), Load("probe/ids-strings.bin")));
}

TEST(NrbfWriter, FirstDescriptionOfAClassWinsAndADifferentOneIsWrittenInFullEachTime) {
    const auto one = Info("K", "L", {{"x", TypeInfo::Primitive(PrimitiveType::Int32)}});
    const auto two = Info(
        "K", "L",
        {{"x", TypeInfo::Primitive(PrimitiveType::Int32)}, {"y", TypeInfo::Primitive(PrimitiveType::Int32)}});
    const auto oneAgain =
        Info("K", "L", {{"x", TypeInfo::Primitive(PrimitiveType::Int32)}}); // equal, not shared
    auto make = [](const ClassInfo* info, std::vector<Value> values) {
        auto object = &Objects().NewClass(*info);
        std::copy(values.begin(), values.end(), object->Values().begin());
        return Value::Ref(object);
    };
    auto root =
        ObjectArray({make(one, {Value::Int32(1)}), make(two, {Value::Int32(2), Value::Int32(3)}),
                     make(two, {Value::Int32(4), Value::Int32(5)}), make(oneAgain, {Value::Int32(6)})});
    NrbfStreamBuilder expected;
    // The array takes id 1 and refers to its elements as 2 to 5, whose records then follow in that
    // order. The library gets 6 because it is numbered only when the first class record needs it.
    expected.Header().ObjectArray(1, 4).Ref(2).Ref(3).Ref(4).Ref(5);
    expected.Library(6, "L").U8(5).I32(2).Str("K").I32(1).Str("x").U8(0).U8(8).I32(6).I32(1);
    expected.U8(5).I32(3).Str("K").I32(2).Str("x").Str("y").U8(0).U8(0).U8(8).U8(8).I32(6).I32(2).I32(3);
    // Objects 3 and 4 share one ClassInfo, yet the description is written again: K of L is already
    // bound to the one that object 2 introduced.
    expected.U8(5).I32(4).Str("K").I32(2).Str("x").Str("y").U8(0).U8(0).U8(8).U8(8).I32(6).I32(4).I32(5);
    // Record 1 holds just the object's id 5, the id 2 of the object whose description it reuses,
    // and the value 6. The match is by content, since oneAgain is a different ClassInfo from one.
    expected.U8(1).I32(5).I32(2).I32(6).End();
    EXPECT_TRUE(SameBytes(Writer::Write(*root), expected.Bytes()));
}

TEST(NrbfWriter, NestedValuesTakeNegativeIdsAndARepeatedLookupUsesNoNumber) {
    const auto key = Info("E", "L", {{"value__", TypeInfo::Primitive(PrimitiveType::Int32)}});
    const auto holder = Info("H", std::nullopt,
                             {{"a", TypeInfo::Object()},
                              {"b", TypeInfo::Object()},
                              {"e", TypeInfo::Class("E", "L")},
                              {"c", TypeInfo::Object()}});
    auto shared = &Objects().NewString("s");
    auto other = &Objects().NewString("t");
    auto e = &Objects().NewClass(*key);
    e->Values()[0] = Value::Int32(7);
    auto root = &Objects().NewClass(*holder);
    Fill(*root, {Value::Ref(shared), Value::Ref(shared), Value::Nest(e), Value::Ref(other)});
    // Ids: root 1, library 2, "s" 3, its repeat costs no number, the nested key -4, "t" 5.
    NrbfStreamBuilder nested;
    // A nested object is written in place, where its member's value belongs. Its id is the next
    // number negated, so the counter moves on and "t" becomes 5.
    nested.U8(5).I32(-4).Str("E").I32(1).Str("value__").U8(0).U8(8).I32(2);
    NrbfStreamBuilder head;
    head.Header().Library(2, "L").U8(4).I32(1).Str("H").I32(4).Str("a").Str("b").Str("e").Str("c");
    // Of the four member kinds only the 4 needs more detail, the class name and library id for e.
    // That reference is why the library record comes before the class.
    head.U8(2).U8(2).U8(4).U8(2).Str("E").I32(2).String(3, "s").Ref(3);
    std::vector<std::uint8_t> want = head.Bytes();
    want.insert(want.end(), nested.Bytes().begin(), nested.Bytes().end());
    NrbfStreamBuilder tail;
    // The 7 is the nested object's value__, which completes the record begun in the previous
    // piece; then the outer object's last member follows.
    tail.I32(7).String(5, "t").End();
    want.insert(want.end(), tail.Bytes().begin(), tail.Bytes().end());
    EXPECT_TRUE(SameBytes(Writer::Write(*root), want));
}

TEST(NrbfWriter, WritesNullRunsAsThePlatformDoes) {
    struct Case {
        std::size_t run;
        std::vector<std::uint8_t> record;
    };
    // One null is record 10, 2 to 255 use record 13 with a one-byte count, and from 256 record 14
    // has a four-byte count, lowest byte first. 290 is 0x122, hence 0x22, 1, 0, 0. The cases 255
    // and 256 sit on both sides of the switch.
    const Case cases[] = {
        {1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}, {290, {14, 0x22, 1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        auto marker = &Objects().NewString("m");
        // Default-constructed values are null, and the marker added after them ends the run.
        std::vector<Value> elements(c.run);
        elements.push_back(Value::Ref(marker));
        auto root = ObjectArray(std::move(elements));
        NrbfStreamBuilder expected;
        expected.Header().ObjectArray(1, static_cast<std::int32_t>(c.run + 1));
        for (std::uint8_t b : c.record) {
            expected.U8(b);
        }
        expected.String(2, "m").End();
        const auto bytes = Writer::Write(*root);
        EXPECT_TRUE(SameBytes(bytes, expected.Bytes()));
        // The reader must expand the run again, giving c.run nulls plus the marker. The temporary
        // graph lives until this full expression ends, long enough to take the size.
        EXPECT_EQ(static_cast<const ArrayObject&>(*Reader::Read(bytes).Root()).Elements().size(), c.run + 1);
    }
}

TEST(NrbfWriter, RefusesValuesThatDoNotFitTheDeclaredTypes) {
    const auto info = Info("C", std::nullopt, {{"n", TypeInfo::Primitive(PrimitiveType::Int32)}});
    auto wrongType = &Objects().NewClass(*info);
    // A Boolean is not converted to fit an Int32 member.
    wrongType->Values()[0] = Value::Boolean(true);
    EXPECT_THROW(Writer::Write(*wrongType), std::invalid_argument);

    // Constructed directly so that its values can stay empty while the description declares one
    // member.
    ClassObject missing(*info, {});
    EXPECT_THROW(Writer::Write(missing), std::invalid_argument);

    auto reference = &Objects().NewClass(*info);
    // A reference cannot fill a primitive member, even when the string it points to reads as a
    // number.
    reference->Values()[0] = Value::Ref(&Objects().NewString("1"));
    EXPECT_THROW(Writer::Write(*reference), std::invalid_argument);
}

TEST(NrbfWriter, RefusesNestingDeeperThanTheReaderAccepts) {
    const auto info = Info("N", std::nullopt, {{"inner", TypeInfo::Object()}});
    auto root = &Objects().NewClass(*info);
    ClassObject* last = root;
    // Puts MaxDepth + 1 objects in a chain below the root, which exceeds the limit whether or not
    // the root itself counts as a level.
    for (int i = 0; i < Reader::MaxDepth + 1; ++i) {
        auto next = &Objects().NewClass(*info);
        last->Values()[0] = Value::Nest(next);
        last = next;
    }
    EXPECT_THROW(Writer::Write(*root), std::invalid_argument);
}

} // namespace
