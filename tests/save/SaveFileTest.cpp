/*
 * Tests our reader and writer without the platform at hand: byte equality with stored reference
 * files, round trips of seeded records, and refusal of damaged input. Damage happens at two
 * levels. The kDamages rows edit the object graph built by a PlayerGraphWriter and pass it
 * straight to PlayerGraphReader, so no bytes are involved, while the truncation and corruption
 * test alters raw bytes and goes through SaveFile::Read. At both levels a refusal has to arrive as
 * a SaveFileError.
 */
#include "SaveFixtures.h"

#include "model/save/PlayerGraphReader.h"
#include "model/save/PlayerGraphWriter.h"
#include "model/save/SaveFile.h"
#include "model/save/SaveFileError.h"
#include "platform/nrbf/ArrayObject.h"
#include "platform/nrbf/ClassObject.h"
#include "platform/nrbf/Graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Assets::Scriptts::Models;
using namespace SaveFixtures;
namespace nrbf = platform::nrbf;

namespace {

TEST(SaveFileBytes, NewRecordEqualsThePlatformsFileByteForByte) {
    EXPECT_EQ(SaveFile::Write(NewPlayer(), ReferenceLibrary()), ReadBytes(DataFile("new.pj")));
}

TEST(SaveFileBytes, PlatformFileReadsAsTheNewRecordAndSavesBackUnchanged) {
    const auto bytes = ReadBytes(DataFile("new.pj"));
    const SavedPlayer saved = SaveFile::Read(bytes);
    EXPECT_EQ(*saved.player, NewPlayer());
    EXPECT_EQ(saved.library, ReferenceLibrary());
    // The library name is part of the file, so the one that was read is handed back to get the
    // same bytes.
    EXPECT_EQ(SaveFile::Write(*saved.player, saved.library), bytes);
}

TEST(SaveFileBytes, NewFilesCarryTheGamesLibraryWhichThePlatformLoadsByItself) {
    const auto bytes = SaveFile::Write(PlayedPlayer());
    EXPECT_EQ(SaveFile::Read(bytes).library,
              "GameModel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    EXPECT_EQ(SaveFile::Write(NewPlayer()), ReadBytes(DataFile("new.pj")))
        << "a new record as the platform writes it";
}

TEST(SaveFileRoundTrip, SeededRandomRecordsComeBackFieldForFieldAndByteForByte) {
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Player original = RandomPlayer(seed);
        // Odd seeds use the default library and even ones a foreign name, so seed 2 shows that the
        // reader takes the name from the file and does not insist on the game's own.
        const std::string library = seed % 2 ? SaveFile::DefaultLibrary() : "Other.Name, Version=1.2.3.4";
        const auto bytes = SaveFile::Write(original, library);
        const SavedPlayer saved = SaveFile::Read(bytes);
        // Stops at the first seed that differs, since the checks after it build on an equal
        // record.
        ASSERT_EQ(*saved.player, original);
        EXPECT_EQ(saved.library, library);
        EXPECT_EQ(SaveFile::Write(*saved.player, saved.library), bytes);
    }
}

TEST(SaveFileRoundTrip, AWriterRefillingItsGraphWritesWhatAFreshOneWrites) {
    PlayerGraphWriter writer(SaveFile::DefaultLibrary());
    for (unsigned seed = 1; seed <= 200; ++seed) {
        // Seeds 3, 6, 9 and so on return to the same played record between random ones. Anything
        // the reused writer kept from the record before would show as a difference from the fresh
        // writer's bytes.
        const Player player = seed % 3 == 0 ? PlayedPlayer() : RandomPlayer(seed);
        ASSERT_EQ(SaveFile::Write(player, writer), SaveFile::Write(player)) << "seed " << seed;
    }
}

TEST(SaveFileRoundTrip, EmptiedMapKeepsItsPairsMemberAndBuckets) {
    Player p = NewPlayer();
    // Only the bookkeeping fields are set and the pairs are not touched. HashSize is then compared
    // by itself and the whole record by its bytes, so a value lost in reading or writing is
    // noticed.
    p.Talents[0].UnlockConditions.HashSize = 3;
    p.Talents[0].UnlockConditions.Version = 2;
    const auto bytes = SaveFile::Write(p);
    const Player back = *SaveFile::Read(bytes).player;
    EXPECT_EQ(back.Talents[0].UnlockConditions.HashSize, 3);
    EXPECT_EQ(SaveFile::Write(back), bytes);
}

// Damaged graphs: each edit of a good player graph and the words the refusal must contain.
struct Damage {
    const char* name;
    // New objects go into `graph`, which owns the player's.
    void (*edit)(nrbf::ClassObject& player, nrbf::Graph& graph);
    // Matched as a substring, so a row may leave out the start or the end of the full message.
    const char* message;
};

// The cast is unchecked: the slot must hold a class object, not a null, a primitive or an array.
nrbf::ClassObject& ClassAt(nrbf::Value& value) {
    return static_cast<nrbf::ClassObject&>(*value.object);
}

nrbf::ClassObject& TalentList(nrbf::ClassObject& player) {
    // Find gives a pointer that is dereferenced at once, so the member has to be present. An edit
    // that drops or replaces it must come after the last use of this helper.
    return ClassAt(*player.Find("<Talents>k__BackingField"));
}

// The array behind the list, whose length is independent of _size. In the new record it has 32
// slots, which makes 33 the first count that cannot fit.
nrbf::ArrayObject& TalentItems(nrbf::ClassObject& player) {
    return static_cast<nrbf::ArrayObject&>(*TalentList(player).Find("_items")->object);
}

nrbf::ClassObject& Talent(nrbf::ClassObject& player, int index) {
    return ClassAt(TalentItems(player).Elements()[static_cast<std::size_t>(index)]);
}

// Swaps the object for one whose class lacks `member`.
void DropMember(nrbf::Value& slot, const std::string& member, nrbf::Graph& graph) {
    const auto& object = ClassAt(slot);
    // Works on a copy of the member list, so the class description of the original, which other
    // objects may share, stays as it was.
    std::vector<nrbf::MemberInfo> members(object.Info().members.begin(), object.Info().members.end());
    std::erase_if(members, [&](const nrbf::MemberInfo& m) { return m.name == member; });
    nrbf::ClassObject* copy =
        &graph.NewClass(graph.NewInfo({object.Info().name, object.Info().library, members}));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < object.Info().members.size(); ++i) {
        if (object.Info().members[i].name != member) {
            // Values match members by position, so the ones after the gap move up: without member
            // 1 of three, values 0 and 2 land in places 0 and 1.
            copy->Values()[kept++] = object.Values()[i];
        }
    }
    // Redirects this slot alone; any other reference still leads to the old object.
    slot.object = copy;
}

// Each row damages one spot and expects the message to name it, by member, by index or by both.
// The edits assume the contents of NewPlayer, such as a talent at index 4 and a HashSize of 7 in
// ZonesStatus.
const Damage kDamages[] = {
    {"missing field",
     [](nrbf::ClassObject& p, nrbf::Graph& graph) {
         // The root has no slot that points to it, so a local reference stands in for one.
         // DropMember redirects that reference, and the assignment then copies the reduced object
         // over the player the caller holds.
         nrbf::Value root = nrbf::Value::Ref(p);
         DropMember(root, "<Level>k__BackingField", graph);
         p = ClassAt(root);
     },
     "Player: member <Level>k__BackingField is missing"},
    {"int field holding a bool",
     [](nrbf::ClassObject& p, nrbf::Graph&) {
         *p.Find("<Level>k__BackingField") = nrbf::Value::Boolean(true);
     },
     "Player.<Level>k__BackingField: expected an Int32"},
    {"bool field holding an int",
     [](nrbf::ClassObject& p, nrbf::Graph&) { *p.Find("<IsAlive>k__BackingField") = nrbf::Value::Int32(1); },
     "Player.<IsAlive>k__BackingField: expected a Boolean"},
    {"name holding an int",
     [](nrbf::ClassObject& p, nrbf::Graph&) { *p.Find("<Name>k__BackingField") = nrbf::Value::Int32(3); },
     "Player.<Name>k__BackingField: expected a string"},
    {"language not an enum record",
     [](nrbf::ClassObject& p, nrbf::Graph&) {
         *p.Find("<SelectedLanguage>k__BackingField") = nrbf::Value::Int32(1);
     },
     "expected an object of class Assets.Scriptts.Models.Culture"},
    {"talents not a list",
     [](nrbf::ClassObject& p, nrbf::Graph&) { *p.Find("<Talents>k__BackingField") = nrbf::Value::Int32(18); },
     "Talents: expected a System.Collections.Generic.List`1[[Assets.Scriptts.Models.TalentsPlayer"},
    {"list count past its array",
     [](nrbf::ClassObject& p, nrbf::Graph&) { *TalentList(p).Find("_size") = nrbf::Value::Int32(33); },
     "Talents: _size 33 does not fit an array of 32"},
    {"negative list count",
     [](nrbf::ClassObject& p, nrbf::Graph&) { *TalentList(p).Find("_size") = nrbf::Value::Int32(-1); },
     "_size -1 does not fit"},
    {"null pair in a map",
     [](nrbf::ClassObject& p, nrbf::Graph&) {
         auto& zones = ClassAt(*p.Find("<ZonesStatus>k__BackingField"));
         // Nulls the pair at index 5 and leaves the rest of the map alone; the message must give
         // the same index.
         static_cast<nrbf::ArrayObject&>(*zones.Find("KeyValuePairs")->object).Elements()[5] =
             nrbf::Value::Null();
     },
     "ZonesStatus[5]: expected a key/value pair, found null"},
    {"null pairs in a map with buckets",
     [](nrbf::ClassObject& p, nrbf::Graph&) {
         *ClassAt(*p.Find("<ZonesStatus>k__BackingField")).Find("KeyValuePairs") = nrbf::Value::Null();
     },
     "ZonesStatus: KeyValuePairs is null while HashSize is 7"},
    {"item where a talent belongs",
     [](nrbf::ClassObject& p, nrbf::Graph&) {
         auto& inventory = ClassAt(*p.Find("<Inventory>k__BackingField"));
         auto& items = static_cast<nrbf::ArrayObject&>(*inventory.Find("_items")->object);
         // The talent slot now refers to a sound object of the wrong class, so the refusal has to
         // come from the class check and not from a missing member.
         TalentItems(p).Elements()[0] = items.Elements()[0];
     },
     "Talents[0]: expected an object of class Assets.Scriptts.Models.TalentsPlayer, found an object of class "
     "Assets.Scriptts.Models.ItemDrop"},
    {"talent without its map",
     [](nrbf::ClassObject& p, nrbf::Graph& graph) {
         DropMember(TalentItems(p).Elements()[4], "<UnlockConditions>k__BackingField", graph);
     },
     "Talents[4]: member <UnlockConditions>k__BackingField is missing"},
    {"map with buckets but no pairs",
     [](nrbf::ClassObject& p, nrbf::Graph& graph) {
         // The map still has its HashSize, so the absent pairs member cannot pass for an empty
         // map.
         DropMember(*Talent(p, 4).Find("<UnlockConditions>k__BackingField"), "KeyValuePairs", graph);
     },
     "Talents[4].UnlockConditions: member KeyValuePairs is missing"},
    {"repeated crypt key",
     [](nrbf::ClassObject& p, nrbf::Graph&) {
         auto& zones = ClassAt(*p.Find("<ZonesStatus>k__BackingField"));
         auto& pairs = static_cast<nrbf::ArrayObject&>(*zones.Find("KeyValuePairs")->object);
         // Both elements now refer to the same pair, so its key 1 comes up a second time at index
         // 2, the position the message reports.
         pairs.Elements()[2] = pairs.Elements()[1];
     },
     "ZonesStatus[2]: key 1 appears twice"},
    {"pair key not an enum record",
     [](nrbf::ClassObject& p, nrbf::Graph& graph) {
         auto& zones = ClassAt(*p.Find("<ZonesStatus>k__BackingField"));
         auto& pairs = static_cast<nrbf::ArrayObject&>(*zones.Find("KeyValuePairs")->object);
         const nrbf::ClassObject& original = ClassAt(pairs.Elements()[0]);
         nrbf::ClassObject& pair = graph.NewClass(original.Info());
         // The new pair takes over all values of the old one, and then only the key in slot 0 is
         // replaced by a bare integer. The message therefore has to point at the key.
         std::copy(original.Values().begin(), original.Values().end(), pair.Values().begin());
         pair.Values()[0] = nrbf::Value::Int32(0);
         pairs.Elements()[0] = nrbf::Value::Nest(pair);
     },
     "ZonesStatus[0].key: expected an object of class Assets.Scriptts.Models.ZoneTypes"},
};

TEST(SaveFileRefusal, DamagedGraphsAreRefusedSayingWhatAndWhere) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        // A new writer for each row, because the edits change its graph in place. It also owns the
        // player object, so it has to outlive the read below.
        PlayerGraphWriter writer(SaveFile::DefaultLibrary());
        nrbf::ClassObject& player = writer.Update(NewPlayer());
        damage.edit(player, writer.Objects());
        try {
            PlayerGraphReader::FromGraph(player);
            // Records the failure without leaving the function, so the remaining rows still run.
            // An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const SaveFileError& error) {
            EXPECT_NE(std::string(error.what()).find(damage.message), std::string::npos) << error.what();
        }
    }
}

TEST(SaveFileRefusal, RootThatIsNotAPlayerRecordIsNamed) {
    try {
        SaveFile::Read(ReadBytes(DataFile("dict-1.bin")));
        FAIL() << "accepted";
    } catch (const SaveFileError& error) {
        // Compares the whole text, unlike the table above, so the full generic class name with its
        // type arguments is fixed too.
        EXPECT_STREQ(error.what(),
                     "the root is not a player record: it is an object of class "
                     "System.Collections.Generic.Dictionary`2[[Assets.Scriptts.Models.TalentsTypes, "
                     "GameModel, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null],[System.Int32, "
                     "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]");
    }
}

TEST(SaveFileRefusal, TruncatedAndCorruptedBytesNeverGetPastTheReader) {
    const auto good = ReadBytes(DataFile("new.pj"));
    // Starts with no bytes at all and goes up in steps of 7, always short of the full length, so
    // every cut lacks at least one byte and must be refused.
    for (std::size_t length = 0; length < good.size(); length += 7) {
        const std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(SaveFile::Read(cut), SaveFileError) << "length " << length;
    }
    // A fixed seed makes every run damage the same places, so a failing round can be repeated.
    std::mt19937 engine(7);
    for (int round = 0; round < 3000; ++round) {
        auto bad = good;
        for (int flips = 0; flips < 3; ++flips) {
            // The new value may equal the old one and a position may come up twice, so a round can
            // leave the file valid or even unchanged.
            bad[engine() % bad.size()] = static_cast<std::uint8_t>(engine());
        }
        try {
            // Success is allowed for that reason. What the loop rules out is a crash or any
            // exception other than SaveFileError.
            SaveFile::Read(bad);
        } catch (const SaveFileError&) {
        }
    }
}

} // namespace
