#!/usr/bin/env python3
"""Builds content/catalogue.json from the tables in catalogue_data.py, and reports the case economy.

    tools/gen_catalogue.py             write content/catalogue.json
    tools/gen_catalogue.py --economy   print the economy tables (docs/economy.md) of the committed catalogue

Deterministic: every random choice comes from a hash of a fixed key, so the output depends only on
the tables. Standard library only."""

import argparse
import hashlib
import json
import os
import sys

from catalogue_data import (
    AVATAR_MOTIFS, BLADES, CASE_TYPES, CHARM_SHAPES, CHARM_WORDS, COLLECTION_PLANS, COLLECTIONS,
    DISPLAY_NAMES, FINISH_BY_RARITY, FIXED_ITEMS, GUNS, PATTERN_MOTIFS, PRESTIGE_ITEMS, RARITIES,
    RARITY_COLORS, SKIN_STYLES_BY_RARITY, SKIN_WORDS, STICKER_MOTIFS, TITLE_GRADES, TITLE_RANKS, TYPES,
)
from economy import COIN_PER_GOLD, base_price_rows, case_value, craft_ratios, nice_price, price_in_gold

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "content", "catalogue.json")


class Rng:
    """SplitMix64 seeded from a text key: the same key always gives the same sequence."""

    def __init__(self, key):
        self.state = int.from_bytes(hashlib.sha256(key.encode()).digest()[:8], "little")

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def uniform(self, low, high):
        return low + (high - low) * (self.next() / 2.0**64)

    def choice(self, values):
        return values[self.below(len(values))]

    def seed(self):
        return self.next() & 0x7FFFFFFF

    def shuffled(self, values):
        out = list(values)
        for i in range(len(out) - 1, 0, -1):
            j = self.below(i + 1)
            out[i], out[j] = out[j], out[i]
        return out


# Base price ranges in Gold per kind and rarity (Common..Arcane); None where the kind never occurs.
PRICE_RANGES = {
    "gun": [(1.0, 3.5), (4, 11), (14, 40), (55, 160), (240, 700), (1800, 5200)],
    "blade": [None, None, None, None, (900, 1600), (2600, 9500)],
    "gloves": [None, None, None, None, (700, 1300), (2200, 7000)],
    "graffiti": [(1.5, 4), (4, 9), (8, 20), (30, 80), (150, 300), (700, 1800)],
    "sticker": [None, None, (3, 9), (18, 45), (110, 260), (700, 1600)],
    "charm": [None, None, (4, 12), (25, 60), (130, 320), (800, 1900)],
}


def kind_of(item_type):
    if item_type in GUNS:
        return "gun"
    if item_type == "Gloves":
        return "gloves"
    if item_type == "Graffity":
        return "graffiti"
    return {"Sticker": "sticker", "Charm": "charm"}.get(item_type, "blade")


def color(hex_text, shift):
    """A palette colour nudged by shift (-1..1) toward black or white, for per-item variety."""
    channels = [int(hex_text[i:i + 2], 16) for i in (1, 3, 5)]
    target = 255 if shift > 0 else 0
    mixed = [round(c + (target - c) * abs(shift)) for c in channels]
    return "#" + "".join(f"{c:02x}" for c in mixed)


def art(name, style, palette, seed, **extra):
    entry = {"sprite": name, "style": style, "palette": palette, "seed": seed}
    entry.update({k: v for k, v in extra.items() if v not in (None, "")})
    return entry


def item_palette(rng, base, rarity):
    count = min(2 + rarity, 5)
    picks = rng.shuffled(base)[:count]
    return [color(c, rng.uniform(-0.25, 0.25)) for c in picks]


def make_item(collection, item_type, name, rarity, price, rng):
    plan = COLLECTION_PLANS[collection]
    r = RARITIES.index(rarity)
    skin = name[len(DISPLAY_NAMES[item_type]):].strip().strip('"')
    prefix = f"item/{collection}/{item_type}/{skin}"
    palette = item_palette(rng, plan["palette"], r)
    kind = kind_of(item_type)
    if kind == "sticker":
        motif = next((m for m in STICKER_MOTIFS if skin.endswith(m)), skin)
        texture = art(prefix + "/art", "sticker", palette, rng.seed(), subject=motif, detail=min(r, 5),
                      finish=FINISH_BY_RARITY[r])
    elif kind == "charm":
        texture = art(prefix + "/art", "charm", palette, rng.seed(), detail=min(r, 5), finish=FINISH_BY_RARITY[r])
    else:
        texture = art(prefix + "/skin", rng.choice(SKIN_STYLES_BY_RARITY[r]), palette, rng.seed(),
                      subject=item_type, detail=min(r, 5), finish=FINISH_BY_RARITY[r])
    item = {
        "name": name, "type": item_type, "rarity": rarity, "collection": collection,
        "icon": art(prefix + "/icon", "icon", palette[:2], rng.seed(), subject=item_type, source=texture["sprite"],
                    detail=min(r, 5)),
        "texture": texture,
        "pattern": None,
        "price": [round(price, 2), round(price * 2.1, 2)],
        "newUV": kind in ("gun", "blade") and rng.below(5) < 2,
    }
    pattern_odds = [0, 0, 3, 6, 8, 10, 10, 10][r]
    if kind not in ("sticker", "charm") and rng.below(10) < pattern_odds:
        item["pattern"] = art(prefix + "/pattern", "pattern", [color(palette[-1], 0.3), color(palette[0], -0.3)],
                              rng.seed(), subject=rng.choice(PATTERN_MOTIFS), detail=min(r, 5))
    if kind == "charm":
        shape = texture["subject"] = rng.choice(CHARM_SHAPES)
        item["mesh"] = {"mesh": prefix + "/mesh", "style": "mesh", "palette": palette[:1], "seed": rng.seed(),
                        "subject": shape}
    return item


GUN_WEIGHTS = {"AKR": 3, "M4": 3, "AWM": 3, "Deagle": 2, "M4A1": 2, "USP": 2, "AKR12": 2}


def rotation(values):
    while True:
        yield from values


# Top-rarity knife-class slots take turns, so every blade, gloves and graffiti occur.
TOP_TIER_ROTATION = rotation(Rng("top tier").shuffled(BLADES + ["Gloves", "Graffity"]))


class CollectionBuilder:
    """Fills one collection: fixed items first, then invented ones per layout slot."""

    def __init__(self, collection):
        self.collection = collection
        self.plan = COLLECTION_PLANS[collection]
        self.rng = Rng("collection/" + collection)
        self.items = []
        self.names = set()
        self.words = self.rng.shuffled(SKIN_WORDS)

    def add(self, item_type, name, rarity, price):
        assert name not in self.names, name
        self.names.add(name)
        self.items.append(make_item(self.collection, item_type, name, rarity, price, self.rng))

    def invent_skin(self, item_type):
        display = DISPLAY_NAMES[item_type]
        for attempt in range(200):
            theme = self.plan["words"][self.rng.below(len(self.plan["words"]))]
            second = self.words[(len(self.items) + attempt) % len(self.words)]
            name = f'{display} "{theme} {second}"'
            if name not in self.names:
                return name
        raise RuntimeError("no free skin name in " + self.collection)

    def price(self, item_type, rarity):
        low, high = PRICE_RANGES[kind_of(item_type)][rarity]
        return max(1.0, self.rng.uniform(low, high) * self.plan["tier"])

    def weapon_type(self, rarity, top):
        if rarity == top:
            return "Graffity" if top < 5 else next(TOP_TIER_ROTATION)
        if rarity == 4 and self.rng.below(4) == 0:
            return self.rng.choice(["Gloves", "Gloves"] + BLADES)
        if rarity in (2, 3) and self.rng.below(8) == 0:
            return "Graffity"
        # The guns every player knows carry more of the expensive skins.
        weighted = []
        for gun in GUNS:
            weight = GUN_WEIGHTS.get(gun, 1)
            weighted += [gun] * (2 * weight - 1 if rarity >= 3 else weight)
        return self.rng.choice(weighted)

    def build(self):
        for collection, item_type, name, rarity, price in FIXED_ITEMS + PRESTIGE_ITEMS:
            if collection == self.collection:
                self.add(item_type, name, rarity, price)
        layout = self.plan["weapons"]
        top = max((r for r, n in enumerate(layout) if n), default=-1)
        for rarity, count in enumerate(layout):
            for _ in range(count):
                item_type = self.weapon_type(rarity, top)
                self.add(item_type, self.invent_skin(item_type), RARITIES[rarity], self.price(item_type, rarity))
        self.add_packs("Sticker", self.plan["stickers"], STICKER_MOTIFS,
                       lambda motif: f"{self.rng.choice(self.plan['words'])} {motif}")
        self.add_packs("Charm", self.plan["charms"], CHARM_WORDS,
                       lambda word: f"{word} {self.rng.choice(self.plan['words'])}")
        self.items.sort(key=lambda item: RARITIES.index(item["rarity"]))
        return self.items

    def add_packs(self, item_type, layout, words, compose):
        pool = self.rng.shuffled(words)
        for offset, count in enumerate(layout):
            rarity = offset + 2
            for _ in range(count):
                for attempt in range(50):
                    base = pool[(len(self.items) + attempt) % len(pool)]
                    name = f'{item_type} "{compose(base)}"'
                    if name not in self.names:
                        break
                self.add(item_type, name, RARITIES[rarity], self.price(item_type, rarity))


def collection_entry(collection, items):
    plan = COLLECTION_PLANS[collection]
    rng = Rng("badge/" + collection)
    return {
        "collectionName": collection,
        "collectionBG": art(f"collection/{collection}/backdrop", "backdrop", plan["palette"], rng.seed(),
                            subject=plan["title"]),
        "collectionIcon": art(f"collection/{collection}/badge", "badge", plan["palette"][:3], rng.seed(),
                              subject=plan["title"]),
        "CantBeStattrack": plan["CantBeStattrack"],
        "DontPresentOnMarket": plan["DontPresentOnMarket"],
        "collection": items,
    }


# Cases that differ from the rule "Gold-paid, standard table, about 15 % house edge".
CUSTOM_CHANCES = {
    '"Legends" Case': [0, 0, 50, 30, 17, 3],
    '"Luxury" Case': [0, 0, 45, 32, 19, 4],
    '"Rainbow" Case': [0, 0, 60, 30, 10],
    '"Revival" Box': [55, 35, 7, 3],
    '"Assistance" Box': [60, 40],
    '"Sunstrike" Sticker Pack': [0, 0, 70, 22, 7, 1],
}
GENEROUS = {'"Fable" Case': 1.10, '"Origin" Case': 1.04, '"Assistance" Box': 1.08,
            '"Sunstrike" Sticker Pack': 1.02}
BOX_COLLECTIONS = ["Fable", "Scorpion", "Empire", "Furious", "Revival", "Assistance"]
SUFFIX = {"Case": "Case", "Box": "Box", "StickerPack": "Sticker Pack", "CharmPack": "Charm Pack"}


def case_entry(collection, case_type, names, entry):
    plan = COLLECTION_PLANS[collection]
    name = f'"{plan["title"]}" {SUFFIX[case_type]}'
    rng = Rng("case/" + name)
    case = {
        "name": name,
        "icon": art(f"case/{plan['title']} {SUFFIX[case_type]}/icon", "case", plan["palette"][:3], rng.seed(),
                    subject=case_type, source=f"collection/{collection}/badge"),
        "collection": collection, "caseType": case_type, "price": 0,
        "useCustomChances": name in CUSTOM_CHANCES, "customChances": CUSTOM_CHANCES.get(name, []),
        "includes": names,
    }
    ev = case_value(case, entry)[0] * (COIN_PER_GOLD if case_type == "Box" else 1)
    case["price"] = nice_price(ev / GENEROUS.get(name, rng.uniform(0.80, 0.90)))
    return case


def build_cases(entries):
    cases = []
    for collection, entry in zip(COLLECTIONS, entries):
        items = entry["collection"]

        def names(accept):
            return [i["name"] for i in items if RARITIES.index(i["rarity"]) < 6 and accept(i)]

        weapons = names(lambda i: i["type"] not in ("Sticker", "Charm") and RARITIES.index(i["rarity"]) >= 2)
        if weapons and collection != "Assistance":
            cases.append(case_entry(collection, "Case", weapons, entry))
        if collection in BOX_COLLECTIONS:
            cases.append(case_entry(collection, "Box", names(lambda i: i["type"] not in ("Sticker", "Charm")), entry))
        stickers = names(lambda i: i["type"] == "Sticker")
        if stickers:
            cases.append(case_entry(collection, "StickerPack", stickers, entry))
        charms = names(lambda i: i["type"] == "Charm")
        if charms:
            cases.append(case_entry(collection, "CharmPack", charms, entry))
    return cases


def titles_and_badges():
    titles, badges = [], []
    tier_palettes = [["#8d99ae", "#2b2d42"], ["#52b788", "#1b4332"], ["#4895ef", "#14213d"],
                     ["#9d4edd", "#240046"], ["#f77f00", "#3d0c02"], ["#ffd60a", "#6a040f"]]
    for level in range(50):
        rank, grade = TITLE_RANKS[level // 5], TITLE_GRADES[level % 5]
        name = "Brasklin Legend" if level == 49 else f"{rank} {grade}"
        points = 500 + level * 250 + level * level * 10
        titles.append({"name": name, "poitnsToUp": points})
        tier = min(level // 9, 5)
        badges.append(art(f"title/{level + 1:02d}", "rank", tier_palettes[tier], Rng(f"title/{level}").seed(),
                          subject=str(level + 1), detail=tier, finish=FINISH_BY_RARITY[tier]))
    return titles, badges


def build():
    entries = [collection_entry(c, CollectionBuilder(c).build()) for c in COLLECTIONS]
    used = {item["type"] for entry in entries for item in entry["collection"]}
    assert used == set(TYPES), sorted(set(TYPES) - used)
    titles, badges = titles_and_badges()
    rng = Rng("catalogue")
    return {
        "typeDisplayNames": DISPLAY_NAMES,
        "rarityColor": RARITY_COLORS,
        "currency": [art("currency/Gold", "currency", ["#f5c542", "#a8761d"], rng.seed(), subject="Gold", finish="metallic"),
                     art("currency/Coin", "currency", ["#c0c7cf", "#5d6670"], rng.seed(), subject="Coin", finish="metallic")],
        "avatars": [art(f"avatar/{i:02d}", "avatar", [color(RARITY_COLORS[i % 6], -0.2), "#f1f1f1"], rng.seed(),
                        subject=motif) for i, motif in enumerate(AVATAR_MOTIFS)],
        "userTitles": badges,
        "titles": titles,
        "patternMasks": [art(f"mask/{t}", "mask", ["#ffffff", "#000000"], rng.seed(), subject=t) for t in TYPES],
        "mainDB_": entries,
        "caseDB_": build_cases(entries),
    }


def write_json(catalogue, path):
    """One item, case or descriptor list per line: readable diffs without a megabyte of indentation."""
    def line(value):
        return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))

    out = ["{"]
    keys = list(catalogue)
    for k, key in enumerate(keys):
        value = catalogue[key]
        tail = "," if k + 1 < len(keys) else ""
        if key == "mainDB_":
            out.append(f'  "{key}": [')
            for c, entry in enumerate(value):
                head = {k2: v for k2, v in entry.items() if k2 != "collection"}
                out.append("    " + line(head)[:-1] + ', "collection": [')
                out.extend("      " + line(item) + ("," if i + 1 < len(entry["collection"]) else "")
                           for i, item in enumerate(entry["collection"]))
                out.append("    ]}" + ("," if c + 1 < len(value) else ""))
            out.append("  ]" + tail)
        elif isinstance(value, list):
            out.append(f'  "{key}": [')
            out.extend("    " + line(v) + ("," if i + 1 < len(value) else "") for i, v in enumerate(value))
            out.append("  ]" + tail)
        else:
            out.append(f'  "{key}": {line(value)}{tail}')
    out.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def economy_report(catalogue):
    by_name = {c["collectionName"]: c for c in catalogue["mainDB_"]}
    rows = [f"| Case | Type | Price | Currency | EV (Gold) | EV / price (1 Gold = {COIN_PER_GOLD} Coin) | Arcane chance |",
            "|---|---|---:|---|---:|---:|---:|"]
    totals = {}
    for case in catalogue["caseDB_"]:
        ev, chances, _ = case_value(case, by_name[case["collection"]])
        currency = "Coin" if case["caseType"] == "Box" else "Gold"
        ratio = ev / price_in_gold(case)
        arcane = chances[5] if len(chances) == 6 else 0.0
        rows.append(f'| {case["name"]} | {case["caseType"]} | {case["price"]} | {currency} | {ev:.2f} | '
                    f'{ratio:.3f} | {arcane * 100:.2f} % |')
        totals.setdefault(case["caseType"], []).append(ratio)
    rows.append("")
    rows.append("| Type | Cases | Mean EV / price | Lowest | Highest |")
    rows.append("|---|---:|---:|---:|---:|")
    for case_type in CASE_TYPES:
        ratios = totals.get(case_type, [])
        if ratios:
            rows.append(f"| {case_type} | {len(ratios)} | {sum(ratios) / len(ratios):.3f} | {min(ratios):.3f} | "
                        f"{max(ratios):.3f} |")
    rows += [""] + base_price_rows(catalogue)
    rows += ["", "| Craft from | Collections | Mean result / inputs | Lowest | Highest |", "|---|---:|---:|---:|---:|"]
    for rarity, (count, mean, low, high) in craft_ratios(catalogue).items():
        rows.append(f"| {rarity} | {count} | {mean:.3f} | {low:.3f} | {high:.3f} |")
    return "\n".join(rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--economy", action="store_true", help="report on the committed catalogue")
    args = parser.parse_args()
    if args.economy:
        with open(OUTPUT, encoding="utf-8") as f:
            print(economy_report(json.load(f)))
        return 0
    catalogue = build()
    write_json(catalogue, OUTPUT)
    items = sum(len(c["collection"]) for c in catalogue["mainDB_"])
    print(f"wrote {OUTPUT}: {len(catalogue['mainDB_'])} collections, {items} items, "
          f"{len(catalogue['caseDB_'])} cases", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
