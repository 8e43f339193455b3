// The platform's side of the save-file interop tests: writes, reads, rewrites and times player records
// with the platform's own serializer.
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;
using System.Text.RegularExpressions;
using Assets.Scriptts.Models;

// Maps whatever library name a file carries onto this assembly, as the game's reader accepts any name.
sealed class AnyLibraryBinder : SerializationBinder
{
    static readonly Regex GameLibrary =
        new Regex(@"(?<=^|, )[^,\[\]]+(?=, Version=0\.0\.0\.0, Culture=neutral, PublicKeyToken=null)");
    readonly string model = typeof(Player).Assembly.GetName().Name;

    public override Type BindToType(string assemblyName, string typeName)
    {
        string assembly = GameLibrary.Replace(assemblyName, model);
        string type = GameLibrary.Replace(typeName, model);
        return Type.GetType(type + ", " + assembly, true);
    }
}

static class SavePeer
{
    static readonly string[] EnglishTalentNames = {
        "", "Power Growth", "Undead Armor", "Defensive Position", "Accurate Shots", "Expert Collector",
        "Big Pockets", "Good Alchemist", "Body and Soul", "Soul Drain", "The Best Defense", "Secondary Effects",
        "Blood is Life", "Winter has Come", "Master Shooter", "Blessed", "Master of Death", "Master of Life",
        "Master Alchemist"
    };

    static int Main(string[] args)
    {
        try
        {
            return Run(args);
        }
        catch (Exception e)
        {
            Console.Error.WriteLine("savepeer: " + e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static int Run(string[] args)
    {
        string command = args.Length > 0 ? args[0] : "";
        switch (command)
        {
            case "new": Write(NewPlayer(), args[1]); return 0;
            case "played": Write(PlayedPlayer(), args[1]); return 0;
            case "shape": Write(Shaped(args[1]), args[2]); return 0;
            case "dump": Print(Read(args[1]), Console.OpenStandardOutput()); return 0;
            case "load": Write(Parse(File.ReadAllText(args[1], Encoding.UTF8)), args[2]); return 0;
            case "resave": Write(Read(args[1]), args[2]); return 0;
            case "bench": Bench(args[1], int.Parse(args[2])); return 0;
        }
        Console.Error.WriteLine("usage: savepeer new OUT | played OUT | shape NAME OUT | dump FILE | load TEXT OUT | resave IN OUT | bench FILE N");
        return 2;
    }

    // The first-launch record, built as the game's new-record path builds it.
    static Player NewPlayer()
    {
        var p = new Player();
        p.Level = 1;
        p.SetValueItemInventory(ItemTypes.HealthPotion, 1);
        p.SetValueItemInventory(ItemTypes.ManaPotion, 3);
        p.SetValueItemInventory(ItemTypes.SpecialCoins, 20);
        p.EnableSound = true;
        return p;
    }

    // A record after some play: every field away from its first-launch value.
    static Player PlayedPlayer()
    {
        var p = NewPlayer();
        p.LastVersion = 5;
        p.SelectedLanguage = Culture.English;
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
        int[] levels = { 0, 40, 12, 3, 2, 1, 5, 0, 20, 0, 1, 0, 0, 2, 0, 0, 0, 0, 0 };
        foreach (var t in p.Talents) t.CurrentLevel = levels[t.Id];
        foreach (var t in p.Talents)
            if (t.UnlockConditions.Count > 0) t.StoredUnlockRequisit = Requisite(t);
        int[] quantities = { 1234, 7, -2, 0, 15, 3, 1, -1, 9, 3 };
        foreach (var row in p.Inventory) row.Quantity = quantities[(int)row.Id];
        p.ZonesStatus[ZoneTypes.CriptSkeletons] = 10;
        p.ZonesStatus[ZoneTypes.CriptBeasts] = 4;
        p.ZonesStatus[ZoneTypes.Cript2] = 1;
        return p;
    }

    // Records that other writers of this class leave behind: null collections and entries, lists whose
    // capacity is far past their count.
    static Player Shaped(string name)
    {
        var p = PlayedPlayer();
        switch (name)
        {
            case "null-talents": p.Talents = null; break;
            case "null-inventory": p.Inventory = null; break;
            case "null-zones": p.ZonesStatus = null; break;
            case "null-collections": p.Talents = null; p.Inventory = null; p.ZonesStatus = null; break;
            case "null-conditions": p.Talents[4].UnlockConditions = null; p.Talents[0].UnlockConditions = null; break;
            case "null-entries": p.Talents[3] = null; p.Inventory[0] = null; p.Inventory[9] = null; break;
            case "padded":
                p.Inventory = new List<ItemDrop>(400000);
                for (int i = 0; i <= 9; ++i) p.Inventory.Add(new ItemDrop((ItemTypes)i, i * 3));
                var talents = new List<TalentsPlayer>(70000);
                talents.AddRange(p.Talents);
                talents.Add(null);
                p.Talents = talents;
                break;
            default: throw new ArgumentException("no shape " + name);
        }
        return p;
    }

    static string Requisite(TalentsPlayer t)
    {
        var text = new StringBuilder("Requires:");
        foreach (var c in t.UnlockConditions)
            text.AppendFormat("\n-{0} {1} '{2}'", c.Value, "points on", EnglishTalentNames[(int)c.Key]);
        return text.ToString();
    }

    static void Write(Player p, string path)
    {
        using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, p);
    }

    static Player Read(string path)
    {
        using (var file = File.OpenRead(path)) return Deserialize(file);
    }

    static Player Deserialize(Stream stream)
    {
        var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
        object root = formatter.Deserialize(stream);
        var player = root as Player;
        if (player == null) throw new InvalidDataException("root is " + root.GetType().FullName + ", not a player record");
        return player;
    }

    // One line per stored field, as key=value; strings null or quoted with C escapes.
    static void Print(Player p, Stream output)
    {
        var w = new StreamWriter(output, new UTF8Encoding(false)) { NewLine = "\n" };
        w.WriteLine("LastVersion=" + p.LastVersion);
        w.WriteLine("SelectedLanguage=" + p.SelectedLanguage);
        w.WriteLine("EnableSound=" + Bool(p.EnableSound));
        if (p.Talents == null) w.WriteLine("Talents=null");
        else w.WriteLine("Talents.Count=" + p.Talents.Count);
        for (int i = 0; p.Talents != null && i < p.Talents.Count; ++i)
        {
            var t = p.Talents[i];
            if (t == null) { w.WriteLine("Talents[" + i + "]=null"); continue; }
            string k = "Talents[" + i + "].";
            w.WriteLine(k + "Id=" + t.Id);
            w.WriteLine(k + "nameId=" + t.NameId);
            w.WriteLine(k + "descriptionId=" + t.DescriptionId);
            w.WriteLine(k + "CurrentLevel=" + t.CurrentLevel);
            w.WriteLine(k + "MaxLevel=" + t.MaxLevel);
            w.WriteLine(k + "RankSet=" + t.RankSet);
            w.WriteLine(k + "unlockRequisit=" + Quote(t.StoredUnlockRequisit));
            PrintMap(w, k + "UnlockConditions", t.UnlockConditions);
        }
        PrintMap(w, "ZonesStatus", p.ZonesStatus);
        if (p.Inventory == null) w.WriteLine("Inventory=null");
        else w.WriteLine("Inventory.Count=" + p.Inventory.Count);
        for (int i = 0; p.Inventory != null && i < p.Inventory.Count; ++i)
        {
            if (p.Inventory[i] == null) { w.WriteLine("Inventory[" + i + "]=null"); continue; }
            w.WriteLine("Inventory[" + i + "].Id=" + p.Inventory[i].Id);
            w.WriteLine("Inventory[" + i + "].Quantity=" + p.Inventory[i].Quantity);
        }
        w.WriteLine("Name=" + Quote(p.Name));
        w.WriteLine("Level=" + p.Level);
        w.WriteLine("CurrentExp=" + p.CurrentExp);
        w.WriteLine("CurrentHealth=" + p.CurrentHealth);
        w.WriteLine("CurrentMana=" + p.CurrentMana);
        w.WriteLine("CarriedHealthPotions=" + p.CarriedHealthPotions);
        w.WriteLine("CarriedManaPotions=" + p.CarriedManaPotions);
        w.WriteLine("IsAlive=" + Bool(p.IsAlive));
        w.WriteLine("SpellFreeShotsAvailable=" + p.SpellFreeShotsAvailable);
        w.WriteLine("IsBlessed=" + Bool(p.IsBlessed));
        w.WriteLine("MasterOfLifeAvailableCharges=" + p.MasterOfLifeAvailableCharges);
        w.Flush();
    }

    static void PrintMap<K>(StreamWriter w, string key, System.Collections.Generic.Dictionary<K, int> map)
    {
        if (map == null) { w.WriteLine(key + "=null"); return; }
        w.WriteLine(key + ".Count=" + map.Count);
        int i = 0;
        foreach (var pair in map) w.WriteLine(key + "[" + i++ + "]=" + pair.Key + ":" + pair.Value);
    }

    static string Bool(bool b) { return b ? "true" : "false"; }

    static string Quote(string s)
    {
        if (s == null) return "null";
        var q = new StringBuilder("\"");
        foreach (char c in s)
        {
            switch (c)
            {
                case '"': q.Append("\\\""); break;
                case '\\': q.Append("\\\\"); break;
                case '\n': q.Append("\\n"); break;
                case '\r': q.Append("\\r"); break;
                case '\t': q.Append("\\t"); break;
                default:
                    if (c < 0x20) q.AppendFormat("\\u{0:x4}", (int)c);
                    else q.Append(c);
                    break;
            }
        }
        return q.Append('"').ToString();
    }

    static string Unquote(string s)
    {
        if (s == "null") return null;
        if (s.Length < 2 || s[0] != '"' || s[s.Length - 1] != '"') throw new FormatException("not a quoted string: " + s);
        var u = new StringBuilder();
        for (int i = 1; i < s.Length - 1; ++i)
        {
            char c = s[i];
            if (c != '\\') { u.Append(c); continue; }
            char e = s[++i];
            switch (e)
            {
                case 'n': u.Append('\n'); break;
                case 'r': u.Append('\r'); break;
                case 't': u.Append('\t'); break;
                case 'u': u.Append((char)int.Parse(s.Substring(i + 1, 4), NumberStyles.HexNumber)); i += 4; break;
                default: u.Append(e); break;
            }
        }
        return u.ToString();
    }

    // The inverse of Print; collections are rebuilt with Add, as the game builds them.
    static Player Parse(string text)
    {
        var f = new Dictionary<string, string>();
        foreach (var line in text.Split('\n'))
        {
            if (line.Length == 0) continue;
            int eq = line.IndexOf('=');
            f[line.Substring(0, eq)] = line.Substring(eq + 1);
        }
        var p = new Player();
        p.Talents = f.ContainsKey("Talents") ? null : new List<TalentsPlayer>();
        p.Inventory = f.ContainsKey("Inventory") ? null : new List<ItemDrop>();
        p.LastVersion = int.Parse(f["LastVersion"]);
        p.SelectedLanguage = Enum<Culture>(f["SelectedLanguage"]);
        p.EnableSound = f["EnableSound"] == "true";
        int talents = p.Talents == null ? 0 : int.Parse(f["Talents.Count"]);
        for (int i = 0; i < talents; ++i)
        {
            if (f.ContainsKey("Talents[" + i + "]")) { p.Talents.Add(null); continue; }
            string k = "Talents[" + i + "].";
            var t = new TalentsPlayer(Enum<Dictionary>(f[k + "nameId"]), Enum<Dictionary>(f[k + "descriptionId"]));
            t.Id = int.Parse(f[k + "Id"]);
            t.CurrentLevel = int.Parse(f[k + "CurrentLevel"]);
            t.MaxLevel = int.Parse(f[k + "MaxLevel"]);
            t.RankSet = int.Parse(f[k + "RankSet"]);
            t.StoredUnlockRequisit = Unquote(f[k + "unlockRequisit"]);
            t.UnlockConditions = ParseMap<TalentsTypes>(f, k + "UnlockConditions");
            p.Talents.Add(t);
        }
        p.ZonesStatus = ParseMap<ZoneTypes>(f, "ZonesStatus");
        int items = p.Inventory == null ? 0 : int.Parse(f["Inventory.Count"]);
        for (int i = 0; i < items; ++i)
            if (f.ContainsKey("Inventory[" + i + "]")) p.Inventory.Add(null);
            else p.Inventory.Add(new ItemDrop(Enum<ItemTypes>(f["Inventory[" + i + "].Id"]), int.Parse(f["Inventory[" + i + "].Quantity"])));
        p.Name = Unquote(f["Name"]);
        p.Level = int.Parse(f["Level"]);
        p.CurrentExp = int.Parse(f["CurrentExp"]);
        p.CurrentHealth = int.Parse(f["CurrentHealth"]);
        p.CurrentMana = int.Parse(f["CurrentMana"]);
        p.CarriedHealthPotions = int.Parse(f["CarriedHealthPotions"]);
        p.CarriedManaPotions = int.Parse(f["CarriedManaPotions"]);
        p.IsAlive = f["IsAlive"] == "true";
        p.SpellFreeShotsAvailable = int.Parse(f["SpellFreeShotsAvailable"]);
        p.IsBlessed = f["IsBlessed"] == "true";
        p.MasterOfLifeAvailableCharges = int.Parse(f["MasterOfLifeAvailableCharges"]);
        return p;
    }

    static System.Collections.Generic.Dictionary<K, int> ParseMap<K>(Dictionary<string, string> f, string key)
    {
        if (f.ContainsKey(key)) return null;
        var map = new System.Collections.Generic.Dictionary<K, int>();
        int count = int.Parse(f[key + ".Count"]);
        for (int i = 0; i < count; ++i)
        {
            string[] pair = f[key + "[" + i + "]"].Split(':');
            map.Add(Enum<K>(pair[0]), int.Parse(pair[1]));
        }
        return map;
    }

    static T Enum<T>(string text) { return (T)System.Enum.Parse(typeof(T), text); }

    // Average microseconds per serialize and per deserialize of the file's record, in memory, with the
    // formatter as the game would use it (no binder: the file names this library).
    // Medians over five repetitions of rounds / 5 each, the statistic the game's side reports.
    static void Bench(string path, int rounds)
    {
        const int repetitions = 5;
        byte[] bytes = File.ReadAllBytes(path);
        var formatter = new BinaryFormatter();
        var p = (Player)formatter.Deserialize(new MemoryStream(bytes));
        for (int i = 0; i < rounds / 10 + 1; ++i)
        {
            formatter.Serialize(new MemoryStream(), p);
            formatter.Deserialize(new MemoryStream(bytes));
        }
        int each = Math.Max(1, rounds / repetitions);
        var serialize = new double[repetitions];
        var deserialize = new double[repetitions];
        var clock = new Stopwatch();
        for (int r = 0; r < repetitions; ++r)
        {
            clock.Restart();
            for (int i = 0; i < each; ++i) formatter.Serialize(new MemoryStream(bytes.Length), p);
            serialize[r] = clock.Elapsed.TotalMilliseconds * 1000.0 / each;
            clock.Restart();
            for (int i = 0; i < each; ++i) formatter.Deserialize(new MemoryStream(bytes));
            deserialize[r] = clock.Elapsed.TotalMilliseconds * 1000.0 / each;
        }
        Array.Sort(serialize);
        Array.Sort(deserialize);
        Console.WriteLine(string.Format(CultureInfo.InvariantCulture,
            "serialize_us={0:F1} deserialize_us={1:F1} bytes={2} rounds={3} deserialize_spread_us={4:F1}-{5:F1}",
            serialize[repetitions / 2], deserialize[repetitions / 2], bytes.Length, each * repetitions,
            deserialize[0], deserialize[repetitions - 1]));
    }
}
