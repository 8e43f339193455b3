// The game's stored classes as the platform's serializer sees them; the library is named GameModel.
using System;
using System.Collections.Generic;

namespace Assets.Scriptts.Models
{
    public enum Culture { Spanish = 0, English = 1 }

    public enum ItemTypes
    {
        SpecialCoins = 0, LuminicGem = 1, SpectralRock = 2, ElementalRock = 3, BonePart = 4,
        SpectralFeather = 5, DeadEye = 6, HealthPotion = 7, ManaPotion = 8, TalentPoint = 9
    }

    public enum ZoneTypes { CriptSkeletons = 0, CriptBeasts = 1, Cript2 = 2, Cript3 = 3, Cript4 = 4, Cript5 = 5, Cript6 = 6 }

    public enum TalentsTypes
    {
        PowerGrowth = 1, UndeadArmor = 2, DefensivePosition = 3, AccurateShots = 4, ExpertCollector = 5,
        BigSockets = 6, GoodAlchemist = 7, BodyAndSoul = 8, SoulDrain = 9, TheBestDefense = 10,
        SecondaryEffects = 11, BloodIsLife = 12, WinterHasCome = 13, MasterShooter = 14, Blessed = 15,
        MasterOfDeath = 16, MasterOfLife = 17, MasterAlchemist = 18
    }

    public enum Dictionary
    {
        TalentNamePowerGrowth = 0, TalentNameUndeadArmor = 1, TalentNameExpertCollector = 2,
        TalentNameBigSockets = 3, TalentNameDefensivePosition = 4, TalentNameAccurateShots = 5,
        TalentNameGoodAlchemist = 6, TalentNameBodyAndSoul = 7, TalentNameSoulDrain = 8,
        TalentNameTheBestDefense = 9, TalentNameSecondaryEffects = 10, TalentNameBloodIsLife = 11,
        TalentNameWinterHasCome = 12, TalentNameMasterShooter = 13, TalentNameBlessed = 14,
        TalentNameMasterOfDeath = 15, TalentNameMasterOfLife = 16, TalentNameMasterAlchemist = 17,
        TalentDescriptionPowerGrowth = 18, TalentDescriptionUndeadArmor = 19,
        TalentDescriptionExpertCollector = 20, TalentDescriptionBigSockets = 21,
        TalentDescriptionDefensivePosition = 22, TalentDescriptionAccurateShots = 23,
        TalentDescriptionGoodAlchemist = 24, TalentDescriptionBodyAndSoul = 25,
        TalentDescriptionSoulDrain = 26, TalentDescriptionTheBestDefense = 27,
        TalentDescriptionSecondaryEffects = 28, TalentDescriptionBloodIsLife = 29,
        TalentDescriptionWinterHasCome = 30, TalentDescriptionMasterShooter = 31,
        TalentDescriptionBlessed = 32, TalentDescriptionMasterOfDeath = 33,
        TalentDescriptionMasterOfLife = 34, TalentDescriptionMasterAlchemist = 35,
        LootNameSpecialCoin = 36, LootNameLuminicGem = 37, LootNameSpectralRock = 38,
        LootNameElementalRock = 39, LootNameBonePart = 40, LootNameSpectralFeather = 41,
        LootNameDeadEye = 42, LootDescriptionSpecialCoin = 43, LootDescriptionLuminicGem = 44,
        LootDescriptionSpectralRock = 45, LootDescriptionElementalRock = 46,
        LootDescriptionBonePart = 47, LootDescriptionSpectralFeather = 48,
        LootDescriptionDeadEye = 49, ConsumibleNameHealthPotion = 50, ConsumibleNameManaPotion = 51,
        ConsumibleDescriptionHealthPotion = 52, ConsumibleDescriptionManaPotion = 53, ShopTitle = 54,
        ShopTitleTalentOne = 55, ShopTitleTalentTen = 56, ShopTitleHealthPotionOne = 57,
        ShopTitleHealthPotionTen = 58, ShopTitleManaPotionOne = 59, ShopTitleManaPotionTen = 60,
        ShopDescriptionTalentOne = 61, ShopDescriptionTalentTen = 62,
        ShopDescriptionHealthPotionOne = 63, ShopDescriptionHealthPotionTen = 64,
        ShopDescriptionManaPotionOne = 65, ShopDescriptionManaPotionTen = 66,
        ShopMenuHealthPotions = 68, ShopMenuManaPotions = 69, ShopMenuTalents = 70,
        ZoneName0 = 74, ZoneName1 = 75, ZoneName2 = 76, ZoneName3 = 77, ZoneName4 = 78, ZoneName5 = 79,
        ZoneName6 = 80, ZoneDescription0 = 81, ZoneDescription1 = 82, ZoneDescription2 = 83,
        ZoneDescription3 = 84, ZoneDescription4 = 85, ZoneDescription5 = 86, ZoneDescription6 = 87,
        OthersRequire = 88, OthersPointsOn = 89, OthersZoneRequire = 90, OthersZoneCript = 91,
        SettingsLanguageLabel = 92, SettingsExitGameLabel = 93, SettingsSoundLabel = 94,
        OthersCloseLabel = 95, SettingsCreditsLabel = 96, SettingsAboutLabel = 97, OthersCredits = 98,
        OthersAbout = 99, OthersNoMana = 100
    }

    [Serializable]
    public class ItemDrop
    {
        public ItemTypes Id { get; set; }
        public int Quantity { get; set; }

        public ItemDrop(ItemTypes id, int quantity)
        {
            Id = id;
            Quantity = quantity;
        }
    }

    [Serializable]
    public class TalentsPlayer
    {
        public int Id { get; set; }
        private Dictionary nameId;
        private Dictionary descriptionId;
        public int CurrentLevel { get; set; }
        public int MaxLevel { get; set; }
        public int RankSet { get; set; }
        private string unlockRequisit;
        public System.Collections.Generic.Dictionary<TalentsTypes, int> UnlockConditions { get; set; }

        public TalentsPlayer(Dictionary nameId, Dictionary descriptionId)
        {
            this.nameId = nameId;
            this.descriptionId = descriptionId;
            UnlockConditions = new System.Collections.Generic.Dictionary<TalentsTypes, int>();
        }

        public Dictionary NameId { get { return nameId; } set { nameId = value; } }
        public Dictionary DescriptionId { get { return descriptionId; } set { descriptionId = value; } }
        public string StoredUnlockRequisit { get { return unlockRequisit; } set { unlockRequisit = value; } }
    }

    [Serializable]
    public class Player
    {
        public int LastVersion { get; set; }
        public Culture SelectedLanguage { get; set; }
        public bool EnableSound { get; set; }
        public List<TalentsPlayer> Talents { get; set; }
        public System.Collections.Generic.Dictionary<ZoneTypes, int> ZonesStatus { get; set; }
        public List<ItemDrop> Inventory { get; set; }
        public string Name { get; set; }
        public int Level { get; set; }
        public int CurrentExp { get; set; }
        public int CurrentHealth { get; set; }
        public int CurrentMana { get; set; }
        public int CarriedHealthPotions { get; set; }
        public int CarriedManaPotions { get; set; }
        public bool IsAlive { get; set; }
        public int SpellFreeShotsAvailable { get; set; }
        public bool IsBlessed { get; set; }
        public int MasterOfLifeAvailableCharges { get; set; }

        // Rows of the talent tree: Id, MaxLevel, RankSet, then (talent, level) conditions in order.
        static readonly int[][] TalentRows = {
            new[] { 1, 999, 1 }, new[] { 2, 999, 1 }, new[] { 5, 3, 1 }, new[] { 6, 999, 1 },
            new[] { 3, 3, 2, 2, 10 }, new[] { 4, 2, 2, 1, 10 }, new[] { 7, 5, 2, 6, 5 }, new[] { 8, 500, 2 },
            new[] { 9, 2, 3, 8, 15, 1, 5 }, new[] { 10, 3, 3, 3, 3, 1, 10 }, new[] { 11, 5, 3, 7, 5 },
            new[] { 12, 5, 4, 1, 20, 2, 5, 8, 10 }, new[] { 13, 4, 4 }, new[] { 14, 5, 4, 1, 40, 4, 2 },
            new[] { 15, 5, 4, 2, 15, 8, 20, 3, 3, 10, 3 }, new[] { 16, 1, 5, 1, 25, 14, 5 },
            new[] { 17, 1, 5, 2, 25, 3, 3 }, new[] { 18, 1, 5, 6, 15, 7, 5, 5, 3 }
        };

        public Player()
        {
            InitializeTalents();
            InitializeInventory();
            InitializeZonesStatus();
        }

        void InitializeTalents()
        {
            if (Talents == null) Talents = new List<TalentsPlayer>();
            if (Talents.Count > 0) return;
            for (int row = 0; row < TalentRows.Length; ++row)
            {
                var t = new TalentsPlayer((Dictionary)row, (Dictionary)(row + 18));
                t.Id = TalentRows[row][0];
                t.CurrentLevel = 0;
                t.MaxLevel = TalentRows[row][1];
                t.RankSet = TalentRows[row][2];
                Talents.Add(t);
            }
            foreach (var row in TalentRows)
            {
                var t = Talents.Find(x => x.Id == row[0]);
                for (int i = 3; i < row.Length; i += 2) t.UnlockConditions.Add((TalentsTypes)row[i], row[i + 1]);
            }
        }

        void InitializeInventory()
        {
            if (Inventory == null) Inventory = new List<ItemDrop>();
            if (Inventory.Count > 0) return;
            for (int i = 0; i <= 9; ++i) Inventory.Add(new ItemDrop((ItemTypes)i, 0));
        }

        void InitializeZonesStatus()
        {
            if (ZonesStatus == null) ZonesStatus = new System.Collections.Generic.Dictionary<ZoneTypes, int>();
            if (ZonesStatus.Count > 0) return;
            for (int i = 0; i <= 6; ++i) ZonesStatus.Add((ZoneTypes)i, 0);
        }

        public void SetValueItemInventory(ItemTypes id, int quantity)
        {
            Inventory.Find(x => x.Id == id).Quantity = quantity;
        }
    }
}
