/*
 * Builds the player records, and reads and writes the bytes, that the save tests work with. The
 * fixed records grow out of one another: the first-launch record is edited into a played one,
 * which is then bent into a named shape by nulls or oversized capacities. A random record starts
 * blank instead and draws its values from one seeded generator; its lists are filled before their
 * bookkeeping is set, and nulls come last, since each step can overwrite the one before. Tests
 * compare against exact values set here, such as level 23, so both sides change together.
 */
#include "SaveFixtures.h"

#include "model/DataManagement.h"
#include "model/save/StoredTypes.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

using namespace Assets::Scriptts::Models;

namespace SaveFixtures {
namespace {

// Indexed by the numeric value of TalentsTypes, so the order must follow that enum; the blank at 0
// keeps the first name at 1.
const char* kEnglishTalentNames[] = {"",
                                     "Power Growth",
                                     "Undead Armor",
                                     "Defensive Position",
                                     "Accurate Shots",
                                     "Expert Collector",
                                     "Big Pockets",
                                     "Good Alchemist",
                                     "Body and Soul",
                                     "Soul Drain",
                                     "The Best Defense",
                                     "Secondary Effects",
                                     "Blood is Life",
                                     "Winter has Come",
                                     "Master Shooter",
                                     "Blessed",
                                     "Master of Death",
                                     "Master of Life",
                                     "Master Alchemist"};

// Adds one line for each condition, in the map's own order: Undead Armor at level 10 gives
// "Requires:\n-10 points on 'Undead Armor'", which the dump test expects to the letter. Keys must
// lie within 0 to 18, the bounds of the name table; RandomPlayer draws keys up to 20 but takes its
// texts from Draw::Text and never comes here.
std::string Requisite(const TalentsPlayer& talent) {
    std::string text = "Requires:";
    for (const auto& [key, level] : talent.UnlockConditions) {
        text +=
            "\n-" + std::to_string(level) + " points on '" + kEnglishTalentNames[static_cast<int>(key)] + "'";
    }
    return text;
}

// The list with a null entry set at `position` (appended past the end), as the platform's indexer or Add
// would leave it.
template <class T> List<T> WithNullAt(const List<T>& list, int position) {
    // A null list has no entries to replace, so it stays null rather than turning into a list with
    // one null entry.
    if (list.StoredNull) {
        return list;
    }
    List<T> copy;
    int i = 0;
    list.ForEachStored([&](const T* entry) {
        // The counter must advance for null entries too, so it is tested first; otherwise later
        // positions would slip. The entry at the position is replaced, not pushed along, and nulls
        // already present are carried over, which lets calls be nested.
        if (i++ == position || !entry) {
            copy.AddNull();
        } else {
            copy.Add(*entry);
        }
    });
    if (position >= list.StoredCount()) {
        copy.AddNull();
    }
    // The copy may have grown differently from the source, so the larger capacity is kept. The
    // version moves on by one, as for a single change, whatever the rebuilding did to it.
    copy.Capacity = std::max(copy.Capacity, list.Capacity);
    copy.Version = list.Version + 1;
    return copy;
}

// One engine feeds every draw, so the values depend on the order of calls: a draw added or moved
// changes all that follows it for the same seed. The standard fixes the output of mt19937 but not
// the method of uniform_int_distribution, so a seed repeats its record only with the same standard
// library.
class Draw {
public:
    explicit Draw(unsigned seed) : engine_(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // One draw in five spans the full 32-bit range, both ends included; the others stay small,
    // with negatives and zero among them.
    int AnyInt() { return Chance(20) ? Between(INT32_MIN, INT32_MAX) : Between(-1000, 1000); }

    std::optional<std::string> Text() {
        if (Chance(30)) {
            return std::nullopt;
        }
        static const char* pieces[] = {"a",  "Ñandú", " á€",        "\n",   "\"",  "\\",
                                       "\t", "'",     "-10 points", "\x01", "漢字"};
        std::string text;
        // A count of 0 gives an empty string, a different case from the null string returned
        // above.
        const int count = Between(0, 12);
        for (int i = 0; i < count; ++i) {
            text += pieces[Between(0, static_cast<int>(std::size(pieces)) - 1)];
        }
        // Replaces the assembled pieces with 128 to 400 equal letters, lengths that twelve short
        // pieces would not reach.
        if (Chance(5)) {
            text.assign(static_cast<std::size_t>(Between(128, 400)), 'x');
        }
        return text;
    }

    // A key drawn twice is skipped, so the map can end up with fewer entries than were drawn, and
    // no value is drawn for the repeat.
    template <class K> Map<K, int> AnyMap(int minKey, int maxKey, int maxEntries) {
        Map<K, int> map;
        const int entries = Between(0, maxEntries);
        for (int i = 0; i < entries; ++i) {
            const K key = static_cast<K>(Between(minKey, maxKey));
            if (!map.ContainsKey(key)) {
                map.Add(key, AnyInt());
            }
        }
        if (Chance(30)) {
            map.Version = Between(0, 50);
        }
        return map;
    }

    template <class T> void Bookkeeping(List<T>& list) {
        if (Chance(30)) {
            // Capacity is built up from the count so it can't fall below it, a state load-json
            // refuses. Call this after the last Add, so that no later growth alters the drawn
            // numbers.
            list.Capacity = list.Count() + Between(0, 300);
        }
        if (Chance(30)) {
            list.Version = Between(0, 99);
        }
    }

    // Now and then a null collection, null entries or a talent's null conditions.
    void Nulls(Player& p) {
        MaybeNull(p.Talents);
        MaybeNull(p.Inventory);
        MaybeNull(p.ZonesStatus);
        for (TalentsPlayer& t : p.Talents) {
            MaybeNull(t.UnlockConditions);
        }
        if (Chance(20)) {
            // The upper bound is the count itself, not the last index: with 18 talents, position
            // 18 appends a null while 0 to 17 replace an entry. A list made null just above passes
            // through unchanged.
            p.Talents = WithNullAt(p.Talents, Between(0, p.Talents.Count()));
        }
        if (Chance(20)) {
            p.Inventory = WithNullAt(p.Inventory, Between(0, p.Inventory.Count()));
        }
    }

private:
    template <class Collection> void MaybeNull(Collection& collection) {
        if (Chance(5)) {
            // The reset has to come before the flag, because assigning a fresh collection would
            // overwrite it. Entries, capacity and version drawn earlier are dropped with it.
            collection = {};
            collection.StoredNull = true;
        }
    }

    std::mt19937 engine_;
};

} // namespace

std::filesystem::path DataFile(const std::string& name) {
    return std::filesystem::path(SAVE_TEST_DATA) / name;
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    // Stream buffer iterators hand over each byte as it is, whereas formatted extraction would
    // skip those that look like white space.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::string ReferenceLibrary() {
    return StoredTypes::LibraryIdentity(StoredTypes::ReferenceLibrary);
}

Player NewPlayer() {
    return *DataManagement::CreateNewPlayer();
}

Player PlayedPlayer() {
    Player p = NewPlayer();
    p.LastVersion = 5;
    p.SelectedLanguage = Culture::English;
    p.EnableSound = false;
    p.Name = "Ñandú á€";
    p.Level = 23;
    p.CurrentExp = 4711;
    p.CurrentHealth = 215;
    p.CurrentMana = 330;
    p.CarriedHealthPotions = 6;
    p.CarriedManaPotions = 4;
    p.IsAlive = true;
    p.SpellFreeShotsAvailable = 2;
    p.IsBlessed = true;
    p.MasterOfLifeAvailableCharges = 1;
    // Looked up by talent Id, not by position in the list: the entry at position 4 has Id 3 and so
    // gets level 3.
    const int levels[] = {0, 40, 12, 3, 2, 1, 5, 0, 20, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0};
    for (TalentsPlayer& t : p.Talents) {
        t.CurrentLevel = levels[t.Id];
        // Talents without conditions keep the text they had, which for the first one is null; the
        // dump test checks that.
        if (!t.UnlockConditions.Empty()) {
            t.unlockRequisit = Requisite(t);
        }
    }
    // Looked up by item id. Zero and negative quantities are included on purpose; id 7 gets the -1
    // that the dump test looks for.
    const int quantities[] = {1234, 7, -2, 0, 15, 3, 1, -1, 9, 3};
    for (ItemDrop& row : p.Inventory) {
        row.Quantity = quantities[static_cast<int>(row.Id)];
    }
    // The dump test expects this map at version 10, which is its 7 crypts plus these three calls,
    // so another Set here would upset that number.
    p.ZonesStatus.Set(ZoneTypes::CriptSkeletons, 10);
    p.ZonesStatus.Set(ZoneTypes::CriptBeasts, 4);
    p.ZonesStatus.Set(ZoneTypes::Cript2, 1);
    return p;
}

const std::vector<std::string>& ShapeNames() {
    static const std::vector<std::string> names{
        "null-talents",    "null-inventory", "null-zones", "null-collections",
        "null-conditions", "null-entries",   "padded"};
    return names;
}

// Starts from the played record and changes only what the name asks for; "null-collections" passes
// through the first three branches. A name that matches no branch gives the played record without
// an error, so a new entry in ShapeNames needs its branch here.
Player ShapedPlayer(const std::string& name) {
    Player p = PlayedPlayer();
    if (name == "null-talents" || name == "null-collections") {
        p.Talents = {};
        p.Talents.StoredNull = true;
    }
    if (name == "null-inventory" || name == "null-collections") {
        p.Inventory = {};
        p.Inventory.StoredNull = true;
    }
    if (name == "null-zones" || name == "null-collections") {
        p.ZonesStatus = {};
        p.ZonesStatus.StoredNull = true;
    }
    if (name == "null-conditions") {
        // Position 4 has one condition and position 0 has none, so the null replaces both a filled
        // and an empty map.
        for (int talent : {4, 0}) {
            p.Talents[talent].UnlockConditions = {};
            p.Talents[talent].UnlockConditions.StoredNull = true;
        }
    }
    if (name == "null-entries") {
        p.Talents = WithNullAt(p.Talents, 3);
        // The inventory has ten rows, so 0 and 9 are the first and the last; the count stays at
        // ten and the version rises by two.
        p.Inventory = WithNullAt(WithNullAt(p.Inventory, 0), 9);
    }
    if (name == "padded") {
        // Lists made with a capacity: one growth for all, and the talents copied in by one range insert.
        List<ItemDrop> items;
        for (int id = 0; id <= 9; ++id) {
            items.Add(ItemDrop(static_cast<ItemTypes>(id), id * 3));
        }
        items.Capacity = 400000;
        p.Inventory = items;
        List<TalentsPlayer> talents;
        for (const TalentsPlayer& t : p.Talents) {
            talents.Add(t);
        }
        // Overwrites what the one-by-one copying left, since the shape stands for a single insert.
        // It is set before AddNull so that whatever the append does to the version comes on top of
        // 1.
        talents.Version = 1;
        talents.AddNull();
        talents.Capacity = 70000;
        p.Talents = talents;
    }
    return p;
}

Player RandomPlayer(unsigned seed) {
    Draw draw(seed);
    Player p{Player::Blank{}};
    p.LastVersion = draw.AnyInt();
    p.SelectedLanguage = static_cast<Culture>(draw.Between(0, 2));
    p.EnableSound = draw.Chance(50);
    const int talents = draw.Between(0, 40);
    for (int i = 0; i < talents; ++i) {
        // The ranges of enum values here and below reach past the defined members, to cover values
        // that have no name.
        TalentsPlayer t(static_cast<Dictionary>(draw.Between(0, 110)),
                        static_cast<Dictionary>(draw.Between(0, 110)));
        t.Id = draw.Between(0, 19);
        t.CurrentLevel = draw.AnyInt();
        t.MaxLevel = draw.AnyInt();
        t.RankSet = draw.Between(0, 6);
        t.unlockRequisit = draw.Text();
        t.UnlockConditions = draw.AnyMap<TalentsTypes>(0, 20, 12);
        p.Talents.Add(std::move(t));
    }
    draw.Bookkeeping(p.Talents);
    p.ZonesStatus = draw.AnyMap<ZoneTypes>(0, 8, 9);
    const int items = draw.Between(0, 20);
    for (int i = 0; i < items; ++i) {
        p.Inventory.Add(ItemDrop(static_cast<ItemTypes>(draw.Between(0, 11)), draw.AnyInt()));
    }
    draw.Bookkeeping(p.Inventory);
    // Must follow the bookkeeping: a collection made null here loses its drawn numbers, and a list
    // given a null entry keeps its capacity and moves its version on by one.
    draw.Nulls(p);
    p.Name = draw.Text();
    for (int* field : {&p.Level, &p.CurrentExp, &p.CurrentHealth, &p.CurrentMana, &p.CarriedHealthPotions,
                       &p.CarriedManaPotions, &p.SpellFreeShotsAvailable, &p.MasterOfLifeAvailableCharges}) {
        *field = draw.AnyInt();
    }
    p.IsAlive = draw.Chance(50);
    p.IsBlessed = draw.Chance(50);
    return p;
}

} // namespace SaveFixtures
