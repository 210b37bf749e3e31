"""Expected value of one case opening, computed the way the game draws and prices a drop: integer
weights out of 10001 draws per strip cell (the last table entry also wins a draw of 0), a uniform
item within the drawn rarity, a one-in-ten StatTrack chance for guns of Rare and up, and the price
roll (base x 100, x 7.3 for StatTrack, up to x 2.1, whole hundredths, single precision)."""

import math
import struct

from catalogue_data import GUNS, RARITIES

# Boxes are paid in Coin. The clicker pays 1 Coin but 0.25 Gold per tap and level, and Coin buys
# nothing but boxes, so Coin is priced at a quarter of a Gold.
COIN_PER_GOLD = 4

STANDARD_CHANCES = {
    "Case": [0, 0, 53, 30, 15, 2],
    "Box": [56.78, 37.85, 3.79, 1.42, 0.14, 0.02],
    "StickerPack": [0, 0, 82.3, 15.4, 2.1, 0.2],
    "CharmPack": [0, 0, 72.1, 24.1, 3.6, 0.2],
}


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def roll_mean(base, stattrack):
    """Mean of the price roll: r uniform over [low, high) in hundredths."""
    p = f32(base)
    b = f32(f32(p * f32(7.3)) * 100) if stattrack else f32(p * 100)
    low = math.trunc(b)
    high = math.trunc(f32(b * f32(2.1))) + 1
    if high <= low:
        return low / 100
    return (low + high - 1) / 2 / 100


def weights(table):
    return [math.floor(f32(f32(c) * 100) + 0.5) for c in table]


def draw_chances(table):
    """Chance per rarity of one strip cell, a drawn integer in [0, 10001) walked from the rarest."""
    w = weights(table)
    chances = [x / 10001 for x in w]
    chances[-1] += 1 / 10001
    return chances


def item_value(item, cant_stattrack):
    rarity = RARITIES.index(item["rarity"])
    base = item["price"][0]
    if rarity >= 2 and item["type"] in GUNS and not cant_stattrack:
        return 0.9 * roll_mean(base, False) + 0.1 * roll_mean(base, True)
    return roll_mean(base, False)


def chances_of(case):
    if case.get("useCustomChances"):
        return case["customChances"][:6]
    return STANDARD_CHANCES[case["caseType"]]


def droppable(case, collection):
    by_rarity = [[] for _ in range(6)]
    for rarity in range(6):
        for name in case["includes"]:
            for item in collection["collection"]:
                if item["name"] == name and RARITIES.index(item["rarity"]) == rarity:
                    by_rarity[rarity].append(item)
                    break
    return by_rarity


def case_value(case, collection):
    """(expected value in Gold, chance per rarity, mean value per rarity) of one opening."""
    chances = draw_chances(chances_of(case))
    lists = droppable(case, collection)
    means = []
    for rarity, chance in enumerate(chances):
        items = lists[rarity]
        means.append(sum(item_value(i, collection["CantBeStattrack"]) for i in items) / len(items) if items else 0.0)
    ev = sum(c * m for c, m in zip(chances, means))
    return ev, chances, means


def price_in_gold(case):
    return case["price"] / COIN_PER_GOLD if case["caseType"] == "Box" else case["price"]


def nice_price(value):
    step = 1 if value < 50 else 5 if value < 100 else 10 if value < 1000 else 50
    return max(step, int(round(value / step)) * step)


def craft_ratios(catalogue):
    """Per input rarity: the mean value of a craft result over ten times the mean value of an input,
    averaged over the collections where that craft is possible (ten inputs from one collection)."""
    ratios = {}
    for rarity in range(5):
        per_collection = []
        for entry in catalogue["mainDB_"]:
            items = entry["collection"]
            inputs = [i for i in items if RARITIES.index(i["rarity"]) == rarity and i["type"] in GUNS]
            outputs = [i for i in items if RARITIES.index(i["rarity"]) == rarity + 1
                       and i["type"] not in ("Sticker", "Charm")]
            if inputs and outputs:
                given = 10 * sum(item_value(i, entry["CantBeStattrack"]) for i in inputs) / len(inputs)
                taken = sum(roll_mean(i["price"][0], False) for i in outputs) / len(outputs)
                per_collection.append(taken / given)
        ratios[RARITIES[rarity]] = (len(per_collection), sum(per_collection) / len(per_collection),
                                    min(per_collection), max(per_collection))
    return ratios


def base_price_rows(catalogue):
    """Minimum / mean / maximum base price per rarity and kind, as table rows."""
    kinds = ["Guns", "Knives", "Gloves", "Graffiti", "Stickers", "Charms"]
    named = {"Gloves": "Gloves", "Graffity": "Graffiti", "Sticker": "Stickers", "Charm": "Charms"}
    prices = {}
    for entry in catalogue["mainDB_"]:
        for item in entry["collection"]:
            kind = "Guns" if item["type"] in GUNS else named.get(item["type"], "Knives")
            prices.setdefault((item["rarity"], kind), []).append(item["price"][0])
    rows = ["| Rarity | " + " | ".join(kinds) + " |", "|---|" + "---|" * len(kinds)]
    for rarity in RARITIES:
        cells = []
        for kind in kinds:
            values = prices.get((rarity, kind))
            cells.append(f"{min(values):.0f} / {sum(values) / len(values):.0f} / {max(values):.0f}" if values else "")
        rows.append(f"| {rarity} | " + " | ".join(cells) + " |")
    return rows
