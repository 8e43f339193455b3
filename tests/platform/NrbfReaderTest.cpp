/*
 * Tests the reader of the .NET binary serialization format, mostly on streams assembled record by
 * record with NrbfStreamBuilder. The first part checks that a stream becomes the right object
 * graph and, in several tests, that Writer turns the graph back into the same bytes. The second
 * part feeds damaged, truncated and altered streams and expects a FormatError that says what is
 * wrong and, wherever a place can be named, at which offset. Objects belong to the Graph that Read
 * returns, so each test keeps it in a variable while it uses references into it.
 */
#include "NrbfStreamBuilder.h"

#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Graph.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/StringObject.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace platform::nrbf;

// Reads a reference file byte for byte; binary mode prevents newline conversion. A file that
// cannot be opened gives an empty vector.
std::vector<std::uint8_t> Load(const std::string& name) {
    std::ifstream in(std::string(NRBF_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The kind check reports a mismatch but does not stop the test, and the cast after it is
// unchecked. The result points into the graph, which must outlive it.
const ArrayObject& AsArray(const Object* object) {
    EXPECT_EQ(object->GetKind(), Object::Kind::Array);
    return static_cast<const ArrayObject&>(*object);
}
const ArrayObject& AsArray(const Graph& graph) {
    return AsArray(graph.Root());
}

const ClassObject& AsClass(const Object* object) {
    EXPECT_EQ(object->GetKind(), Object::Kind::Class);
    return static_cast<const ClassObject&>(*object);
}
const ClassObject& AsClass(const Graph& graph) {
    return AsClass(graph.Root());
}

TEST(NrbfReader, ResolvesForwardAndBackwardReferencesToOneObject) {
    // Root [ref 3, ref 2]; 2 is defined after 3 and refers back to it.
    NrbfStreamBuilder s;
    // The root array is object 1, and its elements name objects 3 and 2 before either is defined.
    // Object 3 holds null, and object 2 then points back to 3, so the stream has references in
    // both directions.
    s.Header().ObjectArray(1, 2).Ref(3).Ref(2);
    s.Link(3).Null();
    s.Link(2).Ref(3);
    s.End();
    const auto root = Reader::Read(s.Bytes());
    const auto& elements = AsArray(root).Elements();
    ASSERT_EQ(elements.size(), 2u);
    const auto& two = AsClass(elements[1].object);
    EXPECT_EQ(two.Values()[0].kind, Value::Kind::Reference);
    // Compares addresses: both paths to object 3 must end at one object and not at two equal
    // copies.
    EXPECT_EQ(two.Values()[0].object, elements[0].object);
    EXPECT_TRUE(AsClass(elements[0].object).Values()[0].IsNull());
}

// A class record names its library only by number, so equal class bytes can mean different classes
// in different streams. A description reused between reads by its bytes alone would report "One"
// for the second stream.
TEST(NrbfReader, ADescriptionWithTheSameBytesInAnotherStreamKeepsThatStreamsLibrary) {
    // Library id 2 names another library in the second stream; the class bytes are the same.
    auto stream = [](const std::string& library, std::int32_t value) {
        NrbfStreamBuilder s;
        s.Header().Library(2, library).Counter(1, 2).I32(value).End();
        return s.Bytes();
    };
    const auto first = Reader::Read(stream("One, Version=1.0.0.0", 7));
    const auto second = Reader::Read(stream("Two, Version=1.0.0.0", 8));
    // Goes back to the first library after the second was seen, so keeping only the latest one
    // would not pass either.
    const auto third = Reader::Read(stream("One, Version=1.0.0.0", 9));
    EXPECT_EQ(AsClass(first).Info().library, "One, Version=1.0.0.0");
    EXPECT_EQ(AsClass(second).Info().library, "Two, Version=1.0.0.0");
    EXPECT_EQ(AsClass(third).Info().library, "One, Version=1.0.0.0");
    EXPECT_EQ(AsClass(second).Values()[0].primitive.AsInt32(), 8);
    EXPECT_EQ(AsClass(third).Values()[0].primitive.AsInt32(), 9);
}

// Pointers to objects must survive both a move of the graph and growth of an array in it, since
// code that edits a graph holds on to them.
TEST(NrbfReader, ObjectsKeepTheirPlaceWhenTheGraphMovesAndArraysGrowLikeAnyOther) {
    NrbfStreamBuilder s;
    s.Header().ObjectArray(1, 2).Ref(2).String(3, "a string longer than the small buffer");
    s.Link(2).Null();
    s.End();
    Graph read = Reader::Read(s.Bytes());
    Object* link = AsArray(read).Elements()[0].object;
    Object* text = AsArray(read).Elements()[1].object;
    const Graph kept = std::move(read);
    auto& elements = static_cast<ArrayObject&>(*kept.Root()).Elements();
    // Adding 1000 values to the 2 that were read forces the element storage to grow; the last one,
    // 999, ends up at index 1001.
    for (int i = 0; i < 1000; ++i) {
        elements.push_back(Value::Int32(i));
    }
    EXPECT_EQ(elements[1001].primitive.AsInt32(), 999);
    // Values gives a view of the object's own members, so the assignment below changes the object
    // itself.
    const auto values = static_cast<ClassObject&>(*link).Values();
    EXPECT_TRUE(values[0].IsNull());
    values[0] = Value::Ref(*text);
    EXPECT_EQ(static_cast<const StringObject&>(*values[0].object).Text(),
              "a string longer than the small buffer");
}

// Identity comes from the object id and not from the text: strings 2 and 3 are equal but separate,
// while the reference to 2 gives the first one again.
TEST(NrbfReader, AStringReferencedTwiceIsOneStringObject) {
    NrbfStreamBuilder s;
    s.Header().ObjectArray(1, 3).String(2, "Requires").String(3, "Requires").Ref(2).End();
    const auto root = Reader::Read(s.Bytes());
    const auto& elements = AsArray(root).Elements();
    EXPECT_EQ(elements[0].object, elements[2].object);
    EXPECT_NE(elements[0].object, elements[1].object);
    EXPECT_EQ(static_cast<const StringObject&>(*elements[1].object).Text(), "Requires");
}

TEST(NrbfReader, ExpandsEveryNullRunAndWritesThemBackAsTheyCame) {
    NrbfStreamBuilder s;
    // Uses all three null forms: a single null, record 14 with a four-byte count and record 13
    // with a one-byte count. The lengths add up to 1 + 1 + 256 + 1 + 2 = 261, which puts "y" at
    // index 258.
    s.Header().ObjectArray(1, 261).Null().String(2, "x").U8(14).I32(256).String(3, "y").U8(13).U8(2).End();
    const auto root = Reader::Read(s.Bytes());
    const auto& array = AsArray(root);
    ASSERT_EQ(array.Length(), 261u);
    for (std::size_t i = 0; i < array.Length(); ++i) {
        EXPECT_EQ(array.At(i).IsNull(), i != 1 && i != 258) << i;
    }
    // The writer must pick the same form for each run: 256 just misses fitting in one byte and
    // takes the long form, while 2 takes the short one.
    EXPECT_EQ(Writer::Write(*root.Root()), s.Bytes());
}

// The stream is tiny but declares two billion elements: one string and 1999999999 nulls. Length
// reports them all, Elements holds only the string, and At answers null for the rest, so memory
// follows the content and not the declared length.
TEST(NrbfReader, ANullTailIsCountedNotHeldSoAHugeCapacityCostsNothing) {
    NrbfStreamBuilder s;
    s.Header().ObjectArray(1, 2000000000).String(2, "x").U8(14).I32(1999999999).End();
    const auto root = Reader::Read(s.Bytes());
    const auto& array = AsArray(root);
    EXPECT_EQ(array.Length(), 2000000000u);
    EXPECT_EQ(array.Elements().size(), 1u);
    EXPECT_TRUE(array.At(1999999999).IsNull());
    EXPECT_EQ(Writer::Write(*root.Root()), s.Bytes());
}

TEST(NrbfReader, BytesAfterMessageEndAreLeftUnreadAndCounted) {
    const auto bytes = NrbfStreamBuilder().Header().String(1, "a").End().U8(0).U8(7).Bytes();
    std::size_t trailing = 0;
    const auto root = Reader::Read(bytes, &trailing);
    // The two bytes after the end record are reported to the caller and are not treated as damage.
    EXPECT_EQ(trailing, 2u);
    EXPECT_EQ(static_cast<const StringObject&>(*root.Root()).Text(), "a");
}

TEST(NrbfReader, AcceptsLibraryRecordsBeforeMembersAndElements) {
    NrbfStreamBuilder s;
    // A library record stands where an element is expected, both before the first and before the
    // second one. It defines a name and must not take up an element's place.
    s.Header().ObjectArray(1, 2).Library(7, "Game").Counter(2, 7).I32(5);
    // Record 1 reuses a class description: object 3 has the class of object 2, and only its value
    // 6 follows.
    s.Library(8, "Other").U8(1).I32(3).I32(2).I32(6).End();
    const auto root = Reader::Read(s.Bytes());
    const auto& elements = AsArray(root).Elements();
    const auto& first = AsClass(elements[0].object);
    const auto& second = AsClass(elements[1].object);
    EXPECT_EQ(first.Info().library, "Game");
    EXPECT_EQ(&first.Info(), &second.Info()); // ClassWithId shares the description
    EXPECT_EQ(second.Find("x")->primitive.AsInt32(), 6);
}

TEST(NrbfReader, KeepsNegativeIdRecordsNestedAndPositiveOnesShared) {
    NrbfStreamBuilder s;
    // A class with two members, a and b, both declared as Counter from library 2. Their type
    // information repeats the class name and the library number.
    s.Header().Library(2, "Game").U8(5).I32(1).Str("Holder").I32(2).Str("a").Str("b").U8(4).U8(4);
    s.Str("Counter").I32(2).Str("Counter").I32(2).I32(2);
    // The negative id marks a value held inside its parent. Its description can still be used by
    // later records: the next one is object 4, described by -3, with the value 11.
    s.Counter(-3, 2).I32(10);
    s.U8(1).I32(4).I32(-3).I32(11);
    s.End();
    const auto root = Reader::Read(s.Bytes());
    const auto& holder = AsClass(root);
    // The difference is kept as the kind of the value, because the two forms are written
    // differently.
    EXPECT_EQ(holder.Values()[0].kind, Value::Kind::Nested);
    EXPECT_EQ(holder.Values()[1].kind, Value::Kind::Reference);
    EXPECT_EQ(AsClass(holder.Values()[1].object).Values()[0].primitive.AsInt32(), 11);
}

TEST(NrbfReader, ReadsEveryPrimitiveTypeOfTheFormat) {
    NrbfStreamBuilder s;
    s.Header().ObjectArray(1, 15);
    // Each pair is a type code and the raw bytes of one value. Code 4 is left out because the
    // format does not define it, which the UnknownPrimitiveType case below relies on. The decimal,
    // code 5, is stored as text with its length in front.
    const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> values = {
        {1, {1}},
        {2, {200}},
        {3, {0xc3, 0xb1}},
        {5, {3, '1', '.', '5'}},
        {6, {0, 0, 0, 0, 0, 0, 0xf0, 0x3f}},
        {7, {0xff, 0xff}},
        {8, {1, 0, 0, 0}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8}},
        {10, {0x80}},
        {11, {0, 0, 0x80, 0x3f}},
        {12, {1, 0, 0, 0, 0, 0, 0, 0}},
        {13, {2, 0, 0, 0, 0, 0, 0, 0}},
        {14, {1, 2}},
        {15, {1, 2, 3, 4}},
        {16, {8, 7, 6, 5, 4, 3, 2, 1}}};
    for (const auto& [type, bytes] : values) {
        // Record 8 is a primitive value that stands alone as an element, so it carries its own
        // type code.
        s.U8(8).U8(type);
        for (std::uint8_t b : bytes) {
            s.U8(b);
        }
    }
    s.End();
    const auto root = Reader::Read(s.Bytes());
    const auto& elements = AsArray(root).Elements();
    EXPECT_EQ(static_cast<int>(elements[2].primitive.type), 3);
    // A character takes as many bytes as its UTF-8 form, here two, so the reader has to work out
    // its length.
    EXPECT_EQ(elements[2].primitive.Text(), "\xc3\xb1");
    EXPECT_EQ(elements[3].primitive.Text(), "1.5");
    // Compares the raw bits of the double 1.0, so no rounding or conversion can hide a change.
    EXPECT_EQ(elements[4].primitive.bits, 0x3ff0000000000000ull);
    EXPECT_EQ(Writer::Write(*root.Root()), s.Bytes());
}

TEST(NrbfReader, ReadsTheCompactArrayRecords) {
    NrbfStreamBuilder s;
    s.Header().ObjectArray(1, 2).Ref(2).Ref(3);
    // Record 17 is an array of strings: id 2, three elements, namely a new string, a null and a
    // reference back to that string.
    s.U8(17).I32(2).I32(3).String(4, "a").Null().Ref(4);
    // Record 15 is an array of primitives: id 3, two elements of type 8. The values follow without
    // a record type of their own.
    s.U8(15).I32(3).I32(2).U8(8).I32(7).I32(-1);
    s.End();
    const auto root = Reader::Read(s.Bytes());
    const auto& strings = AsArray(AsArray(root).Elements()[0].object);
    EXPECT_EQ(strings.GetShape(), ArrayObject::Shape::SingleString);
    EXPECT_EQ(strings.Elements()[0].object, strings.Elements()[2].object);
    const auto& ints = AsArray(AsArray(root).Elements()[1].object);
    EXPECT_EQ(ints.GetShape(), ArrayObject::Shape::SinglePrimitive);
    EXPECT_EQ(ints.Elements()[1].primitive.AsInt32(), -1);
    EXPECT_EQ(Writer::Write(*root.Root()), s.Bytes());
}

// ---- damaged input ----

struct Damage {
    // Also becomes the name of the generated test, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    // A function and not finished bytes, so that files are loaded and streams built when the case
    // runs and not during static initialization.
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* message; // a fragment of the expected message, offset included
};

// GoogleTest finds this by argument type and prints the name in reports instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

// Takes the bytes by value, so the caller's copy stays as it is. An offset past the end throws
// instead of writing outside the vector.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

// Objects 1 to links, each referring to the next and the last holding null. All are top-level
// records, so depth arises only from following references. The end record is left to the caller.
NrbfStreamBuilder Chain(int links) {
    NrbfStreamBuilder s;
    s.Header();
    for (int i = 1; i < links; ++i) {
        s.Link(i).Ref(i + 1);
    }
    s.Link(links).Null();
    return s;
}

// The same depth made by nesting: each link is written inside the one before it, under its own
// negative id starting at -2.
NrbfStreamBuilder NestedLinks(int depth) {
    NrbfStreamBuilder s;
    s.Header().Link(1);
    for (int i = 0; i < depth; ++i) {
        s.Link(-2 - i);
    }
    s.Null();
    return s;
}

// The offsets follow from the record sizes. The header takes 17 bytes, so the first record starts
// at 17. After its type byte and four-byte id, an array length is at 22 and the first element at
// 26. A link has 20 bytes before its member, which puts the member at 37. Changing what a builder
// call writes moves the expected offsets.
const Damage kDamage[] = {
    {"EmptyStream", [] { return std::vector<std::uint8_t>{}; }, "stream ends inside header"},
    {"NoHeader", [] { return NrbfStreamBuilder().End().Bytes(); },
     "does not start with a header record at offset 0"},
    {"WrongVersion", [] { return NrbfStreamBuilder().U8(0).I32(1).I32(-1).I32(2).I32(0).End().Bytes(); },
     "format version 2.0 is not 1.0 at offset 9"},
    {"UnknownRecordType", [] { return Patched(Load("new.pj"), 0x0e5b, 0x2a); },
     "record type 0x2a unknown at offset 3675"},
    {"RecordNotAllowedBetweenObjects", [] { return NrbfStreamBuilder().Header().Null().End().Bytes(); },
     "record type 0x0a not allowed between objects at offset 17"},
    {"HugeArrayIn40Bytes",
     [] {
         // The declared length is far beyond what the stream holds. Nulls of one byte each fill it
         // up to 40 bytes, and the reader must stop there instead of reserving space for the
         // length.
         auto s = NrbfStreamBuilder().Header().ObjectArray(1, 2147483647).Null();
         while (s.Size() < 40) {
             s.Null();
         }
         return s.Bytes();
     },
     "stream ends inside record type (1 bytes needed, 0 left) at offset 40"},
    {"NullsBetweenEntriesBeyondTheAllowance",
     [] {
         // Every run fits its array and the total is exact: 20 times 60000 nulls and one string
         // make 1200020 elements. What is refused is the sum, since nulls before a later entry
         // have to be held, unlike a null tail.
         NrbfStreamBuilder s;
         s.Header().ObjectArray(1, 20 * 60001);
         for (int i = 0; i < 20; ++i) {
             s.U8(14).I32(60000).String(i + 2, "s");
         }
         return s.End().Bytes();
     },
     "nulls before an array entry exceed the"},
    {"NegativeArrayLength", [] { return NrbfStreamBuilder().Header().ObjectArray(1, -1).End().Bytes(); },
     "array length -1 is negative at offset 22"},
    {"HugePrimitiveArray",
     [] { return NrbfStreamBuilder().Header().U8(15).I32(1).I32(100).U8(8).I32(0).End().Bytes(); },
     "array length 100 exceeds the 5 bytes left at offset 22"},
    {"HugeString", [] { return NrbfStreamBuilder().Header().U8(6).I32(1).U8(0xff).U8(0x7f).End().Bytes(); },
     "length 16383 of string value exceeds the 1 bytes left at offset 22"},
    {"OverlongStringLength",
     [] {
         // A length is stored seven bits per byte, with the high bit meaning that another byte
         // follows. Five bytes that all have it set ask for a sixth.
         return NrbfStreamBuilder()
             .Header()
             .U8(6)
             .I32(1)
             .U8(0xff)
             .U8(0xff)
             .U8(0xff)
             .U8(0xff)
             .U8(0xff)
             .Bytes();
     },
     "has more than 5 bytes at offset 22"},
    {"HugeMemberCount",
     [] { return NrbfStreamBuilder().Header().U8(4).I32(1).Str("C").I32(1000000).End().Bytes(); },
     "member count 1000000 exceeds the 1 bytes left at offset 24"},
    {"DanglingReference", [] { return NrbfStreamBuilder().Header().ObjectArray(1, 1).Ref(99).End().Bytes(); },
     "reference to object 99 that is never defined at offset 26"},
    {"RootNeverDefined", [] { return NrbfStreamBuilder().Header(5).String(1, "a").End().Bytes(); },
     "root object 5 is never defined"},
    {"SelfReference", [] { return NrbfStreamBuilder().Header().Link(1).Ref(1).End().Bytes(); },
     "object 1 refers to itself through itself directly at offset 37"},
    {"Cycle",
     [] { return NrbfStreamBuilder().Header().Link(1).Ref(2).Link(2).Ref(3).Link(3).Ref(1).End().Bytes(); },
     "object 1 refers to itself through object 2 -> 3 at offset"},
    {"CycleThroughAnInlineObject",
     [] { return NrbfStreamBuilder().Header().Link(1).Link(2).Ref(1).End().Bytes(); },
     "object 1 refers to itself through object 2"},
    {"DeepNesting", [] { return NestedLinks(100).End().Bytes(); }, "nesting deeper than 64 at offset"},
    {"LongReferenceChain", [] { return Chain(100).End().Bytes(); }, "nesting deeper than 64 at offset"},
    {"DuplicateId", [] { return NrbfStreamBuilder().Header().String(1, "a").String(1, "b").End().Bytes(); },
     "object 1 defined twice at offset 24"},
    {"UnknownClassDescription", [] { return NrbfStreamBuilder().Header().U8(1).I32(1).I32(7).End().Bytes(); },
     "class description 7 is not defined before its use at offset 22"},
    {"LibraryUsedBeforeDefined",
     [] { return NrbfStreamBuilder().Header().Counter(1, 3).I32(0).End().Bytes(); },
     "library 3 used before it is defined at offset 38"},
    {"LibraryDefinedTwice",
     [] { return NrbfStreamBuilder().Header().Library(2, "a").Library(2, "b").Bytes(); },
     "library 2 defined twice at offset 24"},
    {"NullRunOverrunsArray",
     [] { return NrbfStreamBuilder().Header().ObjectArray(1, 3).U8(13).U8(4).End().Bytes(); },
     "null run of 4 does not fit the 3 elements left in the array at offset 26"},
    {"EmptyNullRun",
     [] { return NrbfStreamBuilder().Header().ObjectArray(1, 3).U8(14).I32(0).End().Bytes(); },
     "null run of 0 does not fit"},
    {"NullRunInAMember", [] { return NrbfStreamBuilder().Header().Link(1).U8(13).U8(2).End().Bytes(); },
     "null run outside an array at offset 37"},
    {"UnknownBinaryType",
     [] { return NrbfStreamBuilder().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(9).Bytes(); },
     "binary type 0x09 unknown at offset 30"},
    {"UnknownPrimitiveType",
     [] { return NrbfStreamBuilder().Header().U8(4).I32(1).Str("C").I32(1).Str("m").U8(0).U8(4).Bytes(); },
     "primitive type 0x04 unknown at offset 31"},
    {"RankTwoArray", [] { return NrbfStreamBuilder().Header().U8(7).I32(1).U8(0).I32(2).Bytes(); },
     "array rank 2 is not 1 at offset 23"},
    {"JaggedArray", [] { return NrbfStreamBuilder().Header().U8(7).I32(1).U8(1).Bytes(); },
     "binary array kind 1 is not a single-dimension array at offset 22"},
    {"NoMessageEnd", [] { return NrbfStreamBuilder().Header().String(1, "a").Bytes(); },
     "stream ends inside record type (1 bytes needed, 0 left) at offset 24"},
    {"BadChar",
     [] { return NrbfStreamBuilder().Header().ObjectArray(1, 1).U8(8).U8(3).U8(0x80).End().Bytes(); },
     "char value 0x80 is not UTF-8 at offset 28"},
};

// Runs one test for each entry of the table.
class NrbfDamagedInput : public testing::TestWithParam<Damage> {};

TEST_P(NrbfDamagedInput, IsRefusedWithWhatAndWhere) {
    try {
        Reader::Read(GetParam().bytes());
        // Returns from the test, so a stream that was accepted is reported once.
        FAIL() << "accepted";
    } catch (const FormatError& error) {
        // Looks for a fragment, so the wording around it can change without touching the table.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
        // A missing root is known only after the whole stream was read, so there is no single
        // place to report.
        if (std::string(GetParam().name) != "RootNeverDefined") {
            EXPECT_NE(std::string(error.what()).find("at offset"), std::string::npos) << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, NrbfDamagedInput, testing::ValuesIn(kDamage),
                         [](const testing::TestParamInfo<Damage>& test) { return test.param.name; });

TEST(NrbfReader, RefusesEveryTruncationOfTheReferenceStreams) {
    // One serialized file and three small probes, to cover different record types at the point of
    // the cut.
    for (const char* name :
         {"new.pj", "probe/dict-1.bin", "probe/ids-strings.bin", "probe/ids-map-empty-list.bin"}) {
        const auto bytes = Load(name);
        // Longer streams are cut at every seventh length to keep the run short; the small ones are
        // cut at every length.
        const std::size_t step = bytes.size() > 4000 ? 7 : 1;
        // Stops before the full length, because the uncut stream is valid and would be accepted.
        for (std::size_t length = 0; length < bytes.size(); length += step) {
            // A view of the first bytes only; the rest stays in memory behind it, but the reader
            // knows just this length.
            const std::span<const std::uint8_t> cut(bytes.data(), length);
            try {
                Reader::Read(cut);
                // Does not end the loop, so one run lists all the cuts that were accepted.
                ADD_FAILURE() << name << " cut at " << length << " was accepted";
            } catch (const FormatError& error) {
                ASSERT_NE(std::string(error.what()).find("at offset"), std::string::npos) << error.what();
            }
        }
    }
}

TEST(NrbfReader, RefusesOrReadsEverySingleByteChangeWithoutCrashing) {
    const auto bytes = Load("probe/dict-2.bin");
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // Three replacements per position: zero, the largest byte without the high bit, and all
        // bits set. Some hit lengths and counts, others change plain data.
        for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x7f}, std::uint8_t{0xff}}) {
            try {
                const auto root = Reader::Read(Patched(bytes, at, value));
                const auto written = Writer::Write(*root.Root());
                // A changed stream may still be valid, and its bytes need not match what the
                // writer would choose. So the writer's output is read and written once more and
                // compared with itself.
                EXPECT_EQ(Writer::Write(*Reader::Read(written).Root()), written);
            } catch (const FormatError&) {
            }
        }
    }
}

} // namespace
