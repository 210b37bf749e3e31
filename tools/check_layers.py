#!/usr/bin/env python3
"""Checks the #include lines of src/ against the layers of docs/ARCHITECTURE.md and the library list
of src/CMakeLists.txt, and that the engine (src/platform/) names no game. Prints one line per broken
rule and exits 1; silent and 0 when all hold.

Usage: tools/check_layers.py [SOURCE_ROOT]   (the repository root; default: this script's parent)
"""
import os
import re
import sys

# The game's folders below the scene: every folder of src/ but these. Of them, the shared ones serve
# every screen; the others are the rooms of the game (one per subsystem), which a scene feature folder
# may use only as the table below says.
NOT_GAME_FOLDERS = {"platform", "scene", "app", "main"}
# What scene/common/ may include besides FEATURE_BASE: the inventory, for the item cells and the
# selection list that the inventory and craft screens share and for the tab bar the inventory
# switches; overview and minigames, for the 3D model set whose places the overview and the range
# give (ModelLayouts, StickersPosition, CameraPosition).
SHARED_GAME_FOLDERS = {"inventory", "overview", "minigames"}
GAME_FOLDERS = set()  # filled from src/ by check()

# What every scene/<feature>/ folder may include besides its own files and the rooms of the table.
# ads for the analytics event a control reports.
FEATURE_BASE = {"catalogue", "localization", "ui", "art", "ads", "scene/common"}
# scene/<feature>/ -> the game folders besides FEATURE_BASE its screens build and wire. A feature
# folder not listed may use the room of its own name. A call from one room up into another is wired
# in the composition root (src/scene/*.cpp), never in a feature folder.
FEATURE_GAME_FOLDERS = {
    "account": set(),  # the account panel's manager lives in the catalogue
    "ads": {"ads"},
    "cases": {"cases"},
    "craft": {"craft", "inventory"},  # the craft panel lists the inventory's candidates
    "inventory": {"inventory"},
    # The casino plays the case strip's sounds; the range works out its standard rifle's slots and muzzle
    # as the overview's models do.
    "minigames": {"minigames", "cases", "overview"},
    "overview": {"overview"},
    "settings": {"sound"},
    "shop": {"market"},
    "stats": {"history"},  # the statistics screen is drawn from the drop history
    "achievements": {"history"},  # so are the achievements
}

# The window, the GL renderer, fonts and the sound device.
WINDOW_AND_GL = "platform/render"

# The game's own names (app/Identity.cpp hands them to the engine): the engine layer names none of them,
# so that it serves any game and a renamed game needs no edit below src/platform/.
GAME_NAMES = re.compile(r"brasklin|quillmont", re.I)

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
MODULE = re.compile(r"brasklin_module\(\s*([\w/]+)((?:\s+DEPENDS)?[^)]*)\)", re.S)


def folder_of(path):
    """The library folder of a path below src/: platform/<part>, scene/<feature>, or the top folder."""
    parts = path.split("/")
    if parts[0] in ("platform", "scene") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def library_of(folder):
    """The library a folder's files belong to: every scene folder is the one scene library."""
    return "scene" if folder.startswith("scene") else folder


def is_platform(folder):
    return folder.startswith("platform/")


def rule_broken(source, target):
    """The rule an include from folder `source` of folder `target` breaks, or None."""
    if target == source:
        return None
    if target == WINDOW_AND_GL and source not in ("app", WINDOW_AND_GL):
        return "only app includes the window and GL classes (platform/render)"
    if target.startswith("scene") and not source.startswith("scene") and source != "app":
        return "nothing but app includes scene"
    if target == "app" and source not in ("app", "main"):
        return "nothing but app includes app"
    if target == "main":
        return "nothing includes main"
    if is_platform(source):
        return None if is_platform(target) else "platform includes only platform"
    if source == "ui" and target in GAME_FOLDERS:
        return "ui includes no game folder"
    if source.startswith("scene/"):
        feature = source.split("/", 1)[1]
        if feature == "common":
            allowed = FEATURE_BASE | SHARED_GAME_FOLDERS
        else:
            allowed = FEATURE_BASE | FEATURE_GAME_FOLDERS.get(feature, {feature} & GAME_FOLDERS)
        if is_platform(target) or target in allowed:
            return None
        if target.startswith("scene"):
            return "a scene feature folder includes only itself and scene/common (wire features together in src/scene/)"
        return ("scene/%s uses only %s (FEATURE_GAME_FOLDERS in tools/check_layers.py)"
                % (feature, ", ".join(sorted(allowed - FEATURE_BASE)) or "no room"))
    return None


def read_includes(src):
    """{file below src/: [(line number, included path)]}"""
    found = {}
    for directory, _, names in os.walk(src):
        for name in sorted(names):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8") as text:
                found[rel] = [(number, m.group(1)) for number, line in enumerate(text, 1)
                              if (m := INCLUDE.match(line))]
    return found


def game_names_in_engine(src):
    """One problem line for every line below src/platform/ that names the game."""
    problems = []
    for directory, _, names in os.walk(os.path.join(src, "platform")):
        for name in sorted(names):
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    if m := GAME_NAMES.search(line):
                        problems.append('src/%s:%d: "%s": the engine names no game (the app hands names in)'
                                        % (os.path.relpath(path, src).replace(os.sep, "/"), number, m.group(0)))
    return problems


def read_modules(cmake_file):
    """{library folder: set of the game and engine library folders it declares}"""
    with open(cmake_file, encoding="utf-8") as text:
        content = re.sub(r"#[^\n]*", "", text.read())
    modules = {}
    for m in MODULE.finditer(content):
        deps = {d[len("brasklin_"):].replace("platform_", "platform/", 1)
                for d in m.group(2).split() if d.startswith("brasklin_")}
        modules[m.group(1)] = deps
    return modules


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state = {}

    def visit(node, trail):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return trail[trail.index(nxt):] + [nxt] if nxt in trail else [node, nxt]
            if nxt not in state and (cycle := visit(nxt, trail + [nxt])):
                return cycle
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state and (cycle := visit(node, [node])):
            return cycle
    return None


def check(root):
    src = os.path.join(root, "src")
    GAME_FOLDERS.clear()
    GAME_FOLDERS.update(name for name in os.listdir(src)
                        if os.path.isdir(os.path.join(src, name)) and name not in NOT_GAME_FOLDERS)
    problems = []
    uses = {}
    for rel, includes in sorted(read_includes(src).items()):
        source = folder_of(rel)
        for number, included in includes:
            if "/" not in included:
                problems.append('src/%s:%d: "%s": include from src/ (folder/File.h)' % (rel, number, included))
                continue
            target = folder_of(included)
            if rule := rule_broken(source, target):
                problems.append('src/%s:%d: "%s": %s' % (rel, number, included, rule))
            if library_of(target) != library_of(source):
                uses.setdefault(library_of(source), set()).add(library_of(target))

    modules = read_modules(os.path.join(src, "CMakeLists.txt"))

    def has_files(library):
        return any(n.endswith((".h", ".cpp")) for _, _, ns in os.walk(os.path.join(src, library)) for n in ns)

    # A room not written yet may be declared ahead by those who will use it.
    written = {library for library in modules if has_files(library)}
    for library, declared in sorted(modules.items()):
        if library == "main" or library not in written:
            continue
        used = uses.get(library, set())
        for missing in sorted(used - declared):
            problems.append("src/CMakeLists.txt: %s includes %s but does not declare brasklin_%s"
                            % (library, missing, missing.replace("/", "_")))
        for unused in sorted((declared & written) - used):
            problems.append("src/CMakeLists.txt: %s declares brasklin_%s but includes nothing of it"
                            % (library, unused.replace("/", "_")))
    for library in sorted(set(uses) - set(modules) - {"main"}):
        problems.append("src/CMakeLists.txt: src/%s has no brasklin_module line" % library)

    if cycle := find_cycle(uses):
        problems.append("the libraries include each other in a loop: " + " -> ".join(cycle))
    return problems + game_names_in_engine(src)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for line in problems:
        print(line)
    if problems:
        print("%d layering problem(s); the rules are in docs/ARCHITECTURE.md (Layers and rooms)" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
