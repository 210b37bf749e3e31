"""Authored tables behind content/catalogue.json: collections, their themes and layouts, the names
that the game's rewards fix, display names, titles and avatars. gen_catalogue.py turns these into
the catalogue; nothing here is random."""

# Enumerator texts in value order.
COLLECTIONS = [
    "Fable", "Scorpion", "Empire", "Sharp", "Rainbow", "Furious", "Rival", "Origin", "Competitive",
    "Halloween2019", "NewYear2021", "CursedSouls", "TravellersBag", "Revival", "Halloween2020",
    "Nameless", "ProjectZ9", "DragonRise", "HotWinterParty2023", "ProjectPandora", "_2Years",
    "Legends", "WinterFun2022", "Revenge", "Fireborn", "SpaceVision", "NewYear2020", "Assistance",
    "_5Years", "_4Years", "Sunstrike", "SubjectX", "FrostyChaos", "Shine", "Luxury",
]

TYPES = [
    "AKR", "AKR12", "AWM", "Butterfly", "DaggerKnife", "Deagle", "Graffity", "FabM", "Famas",
    "FiveSeven", "FlipKnife", "FnFal", "G22", "Gloves", "jKommando", "Karambit", "Kunai", "M4",
    "M4A1", "M9Bayonet", "M16", "M40", "M60", "M110", "MP5", "MP7", "P90", "P350", "Scorpion",
    "Sticker", "SM1014", "Tanto", "Tec9", "UMP45", "USP", "Charm", "MAC10", "SPAS", "Kukri",
    "Berettas", "Stiletto", "Fang",
]

RARITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Arcane", "Gold", "Silver"]
CASE_TYPES = ["Case", "Box", "StickerPack", "CharmPack"]

KNIVES = ["Butterfly", "DaggerKnife", "FlipKnife", "jKommando", "Karambit", "Kunai", "M9Bayonet",
          "Scorpion", "Gloves", "Graffity", "Tanto", "Kukri", "Stiletto", "Fang"]
BLADES = [t for t in KNIVES if t not in ("Gloves", "Graffity")]
GUNS = [t for t in TYPES if t not in KNIVES and t not in ("Sticker", "Charm")]

DISPLAY_NAMES = {
    "AKR": "AKR", "AKR12": "AKR12", "AWM": "AWM", "Butterfly": "Butterfly",
    "DaggerKnife": "Dual Daggers", "Deagle": "Desert Eagle", "Graffity": "Graffiti", "FabM": "FabM",
    "Famas": "FAMAS", "FiveSeven": "Five-Seven", "FlipKnife": "Flip Knife", "FnFal": "FN FAL",
    "G22": "G22", "Gloves": "Gloves", "jKommando": "jKommando", "Karambit": "Karambit",
    "Kunai": "Kunai", "M4": "M4", "M4A1": "M4A1", "M9Bayonet": "M9 Bayonet", "M16": "M16",
    "M40": "M40", "M60": "M60", "M110": "M110", "MP5": "MP5", "MP7": "MP7", "P90": "P90",
    "P350": "P350", "Scorpion": "Scorpion", "Sticker": "Sticker", "SM1014": "SM1014",
    "Tanto": "Tanto", "Tec9": "TEC-9", "UMP45": "UMP45", "USP": "USP", "Charm": "Charm",
    "MAC10": "MAC-10", "SPAS": "SPAS", "Kukri": "Kukri", "Berettas": "Berettas",
    "Stiletto": "Stiletto", "Fang": "Fang",
}

# Rarity colours in rarity order; Gold is the StatTrack orange of the item labels.
RARITY_COLORS = ["#a8b3bd", "#58a6e6", "#4a6cf0", "#9b4ff0", "#e04aa8", "#e8463c", "#eead3e", "#c9d2da"]

# Per collection: the title its cases carry, theme words for skin names, a palette (main colour
# first), a price tier, the items per rarity Common..Arcane for weapons, stickers and charms
# (Rare..Arcane), and the market flags.
W_FULL = [3, 3, 4, 3, 2, 2]
W_STD = [3, 3, 3, 2, 2, 1]
W_SMALL = [2, 2, 3, 2, 1, 1]
W_BOX = [4, 4, 2, 1, 1, 1]


def C(title, words, palette, tier, weapons=None, stickers=None, charms=None, no_stattrack=False,
      off_market=False):
    return {"title": title, "words": words, "palette": palette, "tier": tier,
            "weapons": weapons or [0] * 6, "stickers": stickers or [0] * 4,
            "charms": charms or [0] * 4, "CantBeStattrack": no_stattrack,
            "DontPresentOnMarket": off_market}


COLLECTION_PLANS = {
    "Fable": C("Fable", ["Bramble", "Lantern", "Thimble", "Hearth", "Willow", "Tinder", "Acorn", "Fernlight"],
               ["#6b8f4e", "#d9c27a", "#3e2f1c", "#a65d3f", "#f2ead0"], 0.85, W_FULL),
    "Scorpion": C("Scorpion", ["Stinger", "Dune", "Chitin", "Sirocco", "Mesa", "Scrub", "Quarry"],
                  ["#c08a3e", "#5a3a1e", "#e8d2a0", "#8c2f1b", "#2b1d12"], 0.9, W_BOX),
    "Empire": C("Empire", ["Regal", "Marble", "Legion", "Laurel", "Forum", "Citadel", "Banner"],
                ["#7a1f2b", "#d4af37", "#f3efe6", "#2a2a3a", "#9c6b3c"], 1.1, W_BOX),
    "Sharp": C("Sharp", ["Whetstone", "Splinter", "Shard", "Needle", "Facet", "Keel", "Flint"],
               ["#9fb3c8", "#1d2733", "#e6eef5", "#4f6d8a", "#c23b3b"], 1.0, W_STD),
    "Rainbow": C("Rainbow", ["Prism", "Spectra", "Chroma", "Drizzle", "Kaleido", "Arcus", "Pastel"],
                 ["#ff5d73", "#ffc857", "#3ddc97", "#4cc9f0", "#7b5cff"], 1.0, W_STD),
    "Furious": C("Furious", ["Rampage", "Torrent", "Riot", "Clamor", "Gale", "Seethe", "Havoc"],
                 ["#d7263d", "#1b1b1e", "#f46036", "#f2f2f2", "#5b0e14"], 1.05, W_BOX),
    "Rival": C("Rival", ["Duel", "Gambit", "Feint", "Parry", "Joust", "Countermove", "Wager"],
               ["#2e86ab", "#f24236", "#f6f5ae", "#1b1f3b", "#f5f7dc"], 1.0, W_STD),
    "Origin": C("Origin", ["Root", "Cradle", "Seedling", "Dawnlight", "Wellspring", "Kindling", "Firstborn"],
                ["#e07a5f", "#3d405b", "#81b29a", "#f2cc8f", "#f4f1de"], 0.9, W_STD),
    "Competitive": C("Competitive", ["Clutch", "Overtime", "Tiebreak", "Podium", "Bracket", "Scrim", "Ranked"],
                     ["#0b3c5d", "#328cc1", "#d9b310", "#1d2731", "#ffffff"], 1.05, W_SMALL, [3, 2, 1, 1]),
    "Halloween2019": C("Halloween 2019", ["Gourd", "Crypt", "Wraith", "Candlewick", "Cobweb", "Belfry", "Hollow"],
                       ["#ff7518", "#1a1a1a", "#6a0dad", "#39ff14", "#f5deb3"], 1.0, W_SMALL, [3, 2, 1, 1]),
    "NewYear2021": C("New Year 2021", ["Tinsel", "Sparkler", "Garland", "Midnight", "Confetti", "Snowglobe", "Ribbonfall"],
                     ["#0f4c81", "#e63946", "#f1faee", "#a8dadc", "#ffd166"], 1.0, W_SMALL, None, [3, 2, 1, 1]),
    "CursedSouls": C("Cursed Souls", ["Hex", "Wisp", "Shroud", "Lament", "Revenant", "Gravemoss", "Omen"],
                     ["#2d0b3a", "#6c2eb9", "#00f5d4", "#0d0d0d", "#c7c7c7"], 1.15, W_FULL),
    "TravellersBag": C("Travellers Bag", ["Compass", "Ticket", "Satchel", "Postcard", "Keyring", "Passport", "Milestone"],
                       ["#8d5524", "#c68642", "#e0ac69", "#2f4858", "#f6e7cb"], 1.0, None, None, [4, 3, 2, 1],
                       off_market=True),
    "Revival": C("Revival", ["Sprout", "Mend", "Kindle", "Echo", "Pulse", "Bloomtide", "Thaw"],
                 ["#2a9d8f", "#e9c46a", "#f4a261", "#264653", "#e76f51"], 0.95, W_BOX),
    "Halloween2020": C("Halloween 2020", ["Pumpkin", "Ghoul", "Cauldron", "Moonlit", "Spook", "Scarecrow", "Witchlight"],
                       ["#eb6123", "#2b2d42", "#8d99ae", "#b5179e", "#fff3b0"], 1.05, W_SMALL, [3, 2, 1, 1]),
    "Nameless": C("Nameless", ["Cipher", "Blankface", "Veil", "Null", "Mute", "Unsigned", "Redacted"],
                  ["#111111", "#d4af37", "#444444", "#efefef", "#7f7f7f"], 1.3, W_FULL),
    "ProjectZ9": C("Project Z9", ["Vector", "Module", "Lattice", "Quantum", "Sector", "Nanite", "Z9 Proto"],
                   ["#00b4d8", "#03045e", "#90e0ef", "#ff006e", "#caf0f8"], 1.1, W_STD),
    "DragonRise": C("Dragon Rise", ["Wyrm", "Scaleback", "Talon", "Drake", "Lair", "Emberwing", "Hoard"],
                    ["#9b2226", "#ee9b00", "#005f73", "#ca6702", "#e9d8a6"], 1.2, W_FULL),
    "HotWinterParty2023": C("Hot Winter Party 2023", ["Cocoa", "Sauna", "Mitten", "Snowball", "Bonfire", "Disco", "Fizz"],
                            ["#ff4d6d", "#ffb3c1", "#4361ee", "#fff0f3", "#3a0ca3"], 1.05, W_SMALL, None, [3, 2, 1, 1]),
    "ProjectPandora": C("Project Pandora", ["Relic", "Casket", "Curio", "Whisper", "Unsealed", "Keyhole", "Trinket"],
                        ["#3c1642", "#086375", "#1dd3b0", "#affc41", "#b2ff9e"], 1.15, W_STD),
    "_2Years": C("2 Years", ["Milestone", "Duo", "Toast", "Candle", "Pennant", "Keepsake", "Twofold"],
                 ["#ffbe0b", "#fb5607", "#ff006e", "#8338ec", "#3a86ff"], 1.0, W_STD, no_stattrack=True),
    "Legends": C("Legends", ["Saga", "Myth", "Valor", "Oath", "Bard", "Runestone", "Chronicle"],
                 ["#283618", "#bc6c25", "#fefae0", "#606c38", "#dda15e"], 1.25, W_FULL),
    "WinterFun2022": C("Winter Fun 2022", ["Sled", "Icicle", "Slope", "Flurry", "Snowman", "Rink", "Earmuff"],
                       ["#a2d2ff", "#ffffff", "#bde0fe", "#cdb4db", "#ffafcc"], 1.0, W_SMALL, [3, 2, 1, 1]),
    "Revenge": C("Revenge", ["Grudge", "Reckoning", "Spite", "Retort", "Payback", "Blight", "Ire"],
                 ["#540b0e", "#9e2a2b", "#e09f3e", "#fff3b0", "#335c67"], 1.1, W_STD),
    "Fireborn": C("Fireborn", ["Magma", "Blaze", "Kiln", "Forge", "Pyre", "Soot", "Cinderfall"],
                  ["#ff4800", "#ffb700", "#370617", "#d00000", "#faa307"], 1.15, W_STD),
    "SpaceVision": C("Space Vision", ["Nebula", "Orbit", "Comet", "Pulsar", "Quasar", "Stardust", "Zenith"],
                     ["#10002b", "#5a189a", "#e0aaff", "#3c096c", "#c77dff"], 1.2, W_FULL),
    "NewYear2020": C("New Year 2020", ["Firework", "Bellchime", "Glitter", "Countdown", "Eve", "Cracker", "Frostbow"],
                     ["#1d3557", "#e63946", "#f1faee", "#457b9d", "#ffd700"], 0.95, W_SMALL, None, [3, 2, 1, 1]),
    "Assistance": C("Assistance", ["Field Kit", "Medic", "Ration", "Signal", "Patchwork", "Relay", "Supply"],
                    ["#606c38", "#283618", "#fefae0", "#dda15e", "#bc6c25"], 0.8, [4, 4, 1, 0, 0, 0],
                    no_stattrack=True, off_market=True),
    "_5Years": C("5 Years", ["Jubilee", "Quintet", "Gala", "Crest", "Encore", "Fanfare", "Fivefold"],
                 ["#f9c74f", "#f94144", "#577590", "#90be6d", "#f3722c"], 1.2, W_STD, no_stattrack=True,
                 off_market=True),
    "_4Years": C("4 Years", ["Quartet", "Anthem", "Medley", "Parade", "Tribute", "Fourfold", "Streamer"],
                 ["#4d908e", "#f8961e", "#277da1", "#f9844a", "#43aa8b"], 1.1, W_STD, no_stattrack=True),
    "Sunstrike": C("Sunstrike", ["Solar", "Flare", "Mirage", "Daybreak", "Heatwave", "Glare", "Sunspot"],
                   ["#ffba08", "#f48c06", "#dc2f02", "#9d0208", "#ffe8a3"], 1.0, None, [4, 3, 2, 1]),
    "SubjectX": C("Subject X", ["Specimen", "Mutagen", "Vial", "Protocol", "Serum", "Sample", "Quarantine"],
                  ["#06d6a0", "#073b4c", "#118ab2", "#ef476f", "#ffd166"], 1.15, W_STD),
    "FrostyChaos": C("Frosty Chaos", ["Blizzard", "Rime", "Avalanche", "Shiver", "Permafrost", "Hailstone", "Sleet"],
                     ["#caf0f8", "#0077b6", "#03045e", "#ade8f4", "#ffffff"], 1.05, W_STD),
    "Shine": C("Shine", ["Gleam", "Sparkle", "Lustre", "Glint", "Polish", "Radiant", "Shimmer"],
               ["#fdf0d5", "#c9a227", "#e5e5e5", "#a3a3a3", "#fff8e1"], 1.1, None, [2, 2, 1, 1], [2, 2, 1, 1]),
    "Luxury": C("Luxury", ["Velvet", "Opal", "Ivory", "Onyx", "Silk", "Champagne", "Sovereign"],
                ["#0b090a", "#d4af37", "#f5f3f4", "#660708", "#b1a7a6"], 1.5, W_FULL),
}

# Second words of skin names, shared by every collection.
SKIN_WORDS = [
    "Lattice", "Drift", "Static", "Ledger", "Runner", "Weave", "Circuit", "Tide", "Spiral", "Signal",
    "Mosaic", "Fracture", "Harbor", "Rift", "Current", "Shade", "Canopy", "Cascade", "Thread",
    "Crest", "Ripple", "Quill", "Vane", "Ward", "Glyph", "Trace", "Haze", "Bark", "Frame", "Ember",
    "Grain", "Marrow", "Tangle", "Hinge", "Rune", "Bloom", "Spindle", "Gauge", "Ridge", "Lumen",
    "Cobble", "Braid", "Socket", "Plume", "Facet", "Wake", "Sigil", "Prowl", "Murmur", "Tether",
]

STICKER_MOTIFS = [
    "Grin", "Target", "Crown", "Lightning", "Eyeball", "Paw", "Heartbeat", "Skullcap", "Star Burst",
    "Moon Face", "Rocket", "Fist", "Wing", "Ghost", "Dice", "Anchor", "Cactus", "Comet Tail",
    "Wave", "Flame",
]

CHARM_SHAPES = ["cube", "orb", "dice", "skull", "star", "gem", "coin", "ring", "bell", "fish", "key", "heart"]
CHARM_WORDS = ["Tiny", "Lucky", "Pocket", "Little", "Spinning", "Dangling", "Glowing", "Rattling"]

# The names the rewards grant, each fixed to its collection: (collection, type, name, rarity, price).
FIXED_ITEMS = [
    ("Origin", "AWM", "AWM \"Phoenix\"", "Rare", 32.0),
    ("Nameless", "AWM", "AWM \"Treasure Hunter\"", "Legendary", 640.0),
    ("Legends", "DaggerKnife", "Dual Daggers \"Jaws\"", "Legendary", 1450.0),
    ("Nameless", "DaggerKnife", "Dual Daggers\"Harmony\"", "Arcane", 8800.0),
    ("Sharp", "Deagle", "Desert Eagle \"Glory\"", "Rare", 28.0),
    ("Nameless", "Deagle", "Desert Eagle \"Aureate\"", "Legendary", 720.0),
    ("Sunstrike", "Sticker", "Sticker \"Sultry\"", "Rare", 6.5),
    ("Halloween2019", "Sticker", "Sticker \"Gold Skull\"", "Legendary", 240.0),
]

# Market-only rarities: never in a case, bought on the trading place.
PRESTIGE_ITEMS = [
    ("Luxury", "AKR", "AKR \"Sovereign Crown\"", "Gold", 15000.0),
    ("Luxury", "M4", "M4 \"Silk Argent\"", "Silver", 9000.0),
]

TITLE_RANKS = ["Recruit", "Private", "Scout", "Corporal", "Sergeant", "Operator", "Veteran", "Vanguard",
               "Commander", "Warlord"]
TITLE_GRADES = ["I", "II", "III", "IV", "V"]

AVATAR_MOTIFS = ["fox", "owl", "wolf", "visor", "mask", "crown", "bolt", "skull", "raven", "bear",
                 "cobra", "comet", "gear", "shark", "lynx", "ghost"]

SKIN_STYLES_BY_RARITY = [
    ["solid", "noise"],
    ["camo", "stripes", "noise"],
    ["gradient", "geometric", "marks", "stripes"],
    ["hexgrid", "splatter", "waves", "marble"],
    ["flames", "circuit", "metallic", "marble"],
    ["metallic", "flames", "circuit", "marble"],
    ["metallic"],
    ["metallic"],
]
FINISH_BY_RARITY = ["matte", "matte", "gloss", "gloss", "metallic", "holo", "foil", "foil"]
PATTERN_MOTIFS = ["swirl", "dots", "lines", "cells", "blots", "rays", "scales"]
