/*
 * Reads serialized object graphs from disk and checks that reading and rewriting a stream gives
 * back the same bytes, and that one known stream decodes to the expected objects. The round trip
 * collects paths, loads each file whole, parses it and compares the rewritten bytes. The decoding
 * test follows members by name from the root and casts objects to their concrete types. Both take
 * their data from NRBF_DATA_DIR, so they depend on what that folder holds.
 */
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/FormatError.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::nrbf::Reader;
using platform::nrbf::Writer;

std::vector<std::uint8_t> Load(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A missing folder gives an empty list, which the caller's count check reports. new.pj is added
// without a check that it exists; if absent, it loads as no bytes and ExpectRoundTrip fails on it.
std::vector<fs::path> StreamsIn(const fs::path& folder) {
    std::vector<fs::path> paths;
    if (!fs::exists(folder)) {
        return paths;
    }
    paths.push_back(folder / "new.pj");
    for (const auto& entry : fs::directory_iterator(folder / "probe")) {
        if (entry.path().extension() == ".bin") {
            paths.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order, so sorting keeps runs comparable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

void ExpectRoundTrip(const fs::path& path) {
    SCOPED_TRACE(path.string());
    const auto bytes = Load(path);
    // A failed ASSERT leaves only this function, so the caller's loop still goes on to the next
    // stream.
    ASSERT_FALSE(bytes.empty());
    const auto graph = Reader::Read(bytes);
    const auto written = Writer::Write(*graph.Root());
    // Equal sizes let the loop below index both vectors with the same i.
    ASSERT_EQ(written.size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(int(written[i]), int(bytes[i])) << "first difference at offset " << i;
    }
}

TEST(NrbfRoundTrip, EveryStreamInTheRepositoryIsWrittenBackByteForByte) {
    const auto paths = StreamsIn(NRBF_DATA_DIR);
    // Needs new.pj and at least 13 probe streams, so a folder that lost files cannot pass
    // unnoticed.
    ASSERT_GE(paths.size(), 14u);
    for (const auto& path : paths) {
        ExpectRoundTrip(path);
    }
}

} // namespace

namespace {

using namespace platform::nrbf;

const ClassObject& ClassAt(const Value& value) {
    EXPECT_NE(value.object, nullptr);
    EXPECT_EQ(value.object->GetKind(), Object::Kind::Class);
    return static_cast<const ClassObject&>(*value.object);
}

TEST(NrbfNewRecord, ReadsThePlayerGraphWithNestedEnumsAndOneSharedComparer) {
    const auto graph = Reader::Read(Load(fs::path(NRBF_DATA_DIR) / "new.pj"));
    ASSERT_EQ(graph.Root()->GetKind(), Object::Kind::Class);
    const auto& player = static_cast<const ClassObject&>(*graph.Root());
    EXPECT_EQ(player.Info().name, "Assets.Scriptts.Models.Player");
    EXPECT_EQ(player.Info().library, "GameModel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    ASSERT_EQ(player.Values().size(), 17u);
    EXPECT_EQ(player.Find("<Level>k__BackingField")->primitive.AsInt32(), 1);
    EXPECT_TRUE(player.Find("<EnableSound>k__BackingField")->primitive.AsBoolean());
    EXPECT_TRUE(player.Find("<Name>k__BackingField")->IsNull());

    const Value& language = *player.Find("<SelectedLanguage>k__BackingField");
    EXPECT_EQ(language.kind, Value::Kind::Nested);
    EXPECT_EQ(ClassAt(language).Find("value__")->primitive.AsInt32(), 0);

    const auto& talents = ClassAt(*player.Find("<Talents>k__BackingField"));
    EXPECT_EQ(talents.Find("_size")->primitive.AsInt32(), 18);
    const auto& items = static_cast<const ArrayObject&>(*talents.Find("_items")->object);
    ASSERT_EQ(items.Length(), 32u);
    // The array has 32 slots of which 18 are in use, so index 18 is the first spare one.
    EXPECT_TRUE(items.At(18).IsNull());

    std::set<const Object*> comparers;
    for (std::size_t i = 0; i < 18; ++i) {
        const auto& talent = ClassAt(items.Elements()[i]);
        // Compares addresses, not contents: the 18 talents must share a single ClassInfo.
        EXPECT_EQ(&talent.Info(), &ClassAt(items.Elements()[0]).Info());
        const auto& conditions = ClassAt(*talent.Find("<UnlockConditions>k__BackingField"));
        comparers.insert(conditions.Find("Comparer")->object);
    }
    EXPECT_EQ(comparers.size(), 1u);
}

} // namespace
