#!/usr/bin/env python3
"""Checks that every include follows the layers and the component libraries.

Usage: check_layering.py [--rules FILE] [ROOT]   (ROOT defaults to the repository)

FILE, a JSON object with the keys of RULES, replaces the repository's tables
below for a smaller tree (the fixtures of tests/layering).

The components are read from ROOT/src/CMakeLists.txt: each
`vxk_component(<name> DIRS <dir>... [USES <component>...] ...)` is one
library of its folders. The rules:

- Every folder a component names exists, and every folder of src/ belongs to
  exactly one component. A component may name folders below a folder of src/
  (UIM43/sewing, one folder per window of the user-interface application);
  then every file of that folder lies in one of them, none directly in it, and
  no named folder lies inside another.
- Every folder the tables below name exists: a layer's folders, the shared
  and implementation folders in src/, the platform's folders and the SDL
  places. Every folder of platform/ has its place in the platform's order.
- platform/ includes nothing from src/; a platform folder includes only
  itself and the ones before it in the platform's order (image before os,
  os before oxf...).
- SDL is included only by the window port (platform/window/).
- A header below an `internal/` folder is private to its library.
- A source in src/ includes, of another component, only an interface folder
  (one whose name ends in "I", such as SWCI, or MMU and VFM); CSI, the command-script
  interpreter, ends in "I" but is an implementation.
- The included folder lies in the same layer or a lower one (LAYERS, lowest
  first; every folder not named there is a subsystem, the top layer).
  Libraries whose folders lie below one folder of src/ may include one
  another's classes; their USES decide.
- The including component uses the included one (directly or through the
  components it uses), so the include is backed by a link.
app/ may include anything. Prints every offence and exits 1 when there is one.
"""
import json
import pathlib
import re
import sys

# The layers of src/, lowest first. A folder includes only folders of its own
# layer or of lower ones.
LAYERS = [
    ("OS services", {"OSSI", "OSSLinux"}),
    ("memory and basic types", {"MMU", "BTI"}),
    ("trace", {"TCSI"}),
    ("file access", {"FSAI", "FSAWin32"}),
    ("serialisation", {"SERI"}),
    # The point interfaces include the serialisable ramp strategies, and
    # their script commands and messages the command framework.
    ("messages, threads and I/O points", {"MSGI", "CMDI", "THMI", "THM", "IOPI", "IOPMgr"}),
    ("system manager", {"SYMI", "SYM"}),
    ("persistence interfaces", {"PLAI"}),
    ("parameters", {"PARI"}),
    # Catalog nodes and device requests carry parameter sets.
    ("catalogs and storage devices", {"PCC", "SDDI", "SDD", "SDDWin32"}),
    # The storage handler mounts the machine's internal storage as devices.
    ("persistence and internal storage", {"PLA"}),
]
SUBSYSTEMS = "subsystems"
# The platform's own order: a folder includes only itself and the ones before it.
PLATFORM_ORDER = ["image", "os", "oxf", "kit", "window"]
SDL_PLACES = ("platform/window/",)
# VFM: every component that binds machine functions builds its own key-code
# handler and callbacks from it.
# USPModel: the stitch-pattern element model, which the processor, the
# editors and the screens all hold trees of.
# UIF and UICUtil: the widget toolkit and the shared screens and resources,
# which every screen of the user-interface application builds on.
# UICSew and UICEby: the sewing and embroidery screens' applications and
# window bases, which the user-interface application's screen areas derive from.
# PCC: the catalog tree, which every storage device and its clients share.
# UHD: the stepper command runner, its commands and executors and the input
# pollers, which every stepper axis and sensor component builds its own from.
# EMMCmd: the generic module classes (design data, drive-speed items, the
# command creator) that each embroidery module generation derives its own from.
# UICStp: the setup screens' models, which the setup and service screen
# areas hold.
# UICSrc: the service screens' controller and window base, from which the
# user-interface application's service area and window derive.
# HGD: the hoop descriptions, which the embroidery module's hoop object and
# the screens hold.
# PDU: the adjustment and step tables, which the stepper axes hold in their
# own configurations.
# ESPRecalc: the stitch recalculation engine, one call and its provider
# interface, which the embroidery stitch processor feeds.
# UICSim: the simulator panel's models, actions and window base, which each
# machine's panel builds its own window from.
SHARED_WITHOUT_I = {"MMU", "VFM", "TWD", "UIF", "UICUtil", "UICSew", "UICEby", "USPModel", "PCC", "UHD", "EMMCmd", "PDU", "HGD", "UICStp", "UICSrc", "ESPRecalc",
                    "UICSim"}
IMPLEMENTATIONS_ENDING_IN_I = {"CSI"}

# The tables of the repository; --rules gives a smaller tree its own.
RULES = {
    "layers": [[name, sorted(folders)] for name, folders in LAYERS],
    "platform_order": PLATFORM_ORDER,
    "sdl_places": list(SDL_PLACES),
    "shared_without_i": sorted(SHARED_WITHOUT_I),
    "implementations_ending_in_i": sorted(IMPLEMENTATIONS_ENDING_IN_I),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
COMPONENT = re.compile(r"\bvxk_component\s*\(([^)]*)\)", re.S)
KEYWORDS = {"DIRS", "USES", "LIBS"}
# Where the tables live, for the lines that name a stale entry.
TABLES = "tools/check/check_layering.py"


def use_rules(rules: dict) -> None:
    """Takes the tables of `rules` (the keys of RULES) in place of the repository's."""
    global LAYERS, PLATFORM_ORDER, SDL_PLACES, SHARED_WITHOUT_I, IMPLEMENTATIONS_ENDING_IN_I
    unknown = set(rules) - set(RULES)
    if unknown:
        raise ValueError("unknown rules: " + " ".join(sorted(unknown)))
    merged = {**RULES, **rules}
    LAYERS = [(name, set(folders)) for name, folders in merged["layers"]]
    PLATFORM_ORDER = list(merged["platform_order"])
    SDL_PLACES = tuple(merged["sdl_places"])
    SHARED_WITHOUT_I = set(merged["shared_without_i"])
    IMPLEMENTATIONS_ENDING_IN_I = set(merged["implementations_ending_in_i"])


def stale_entries(root: pathlib.Path):
    """Answers a line for every folder the tables name that the tree lacks,
    and for every folder of platform/ that has no place in its order."""
    bad = []
    src, platform = root / "src", root / "platform"
    for name, folders in LAYERS:
        for folder in sorted(folders):
            if not (src / folder).is_dir():
                bad.append(f"{TABLES}: the layer {name} names the missing folder src/{folder}")
    for table, folders in (("SHARED_WITHOUT_I", SHARED_WITHOUT_I), ("IMPLEMENTATIONS_ENDING_IN_I", IMPLEMENTATIONS_ENDING_IN_I)):
        for folder in sorted(folders):
            if not (src / folder).is_dir():
                bad.append(f"{TABLES}: {table} names the missing folder src/{folder}")
    for folder in PLATFORM_ORDER:
        if not (platform / folder).is_dir():
            bad.append(f"{TABLES}: the platform's order names the missing folder platform/{folder}")
    for place in SDL_PLACES:
        if not (root / place).is_dir():
            bad.append(f"{TABLES}: the SDL places name the missing folder {place}")
    if platform.is_dir():
        for folder in sorted(p.name for p in platform.iterdir() if p.is_dir()):
            if folder not in PLATFORM_ORDER:
                bad.append(f"platform/{folder}: folder in no place of the platform's order")
    return bad


def layer_of(folder: str) -> int:
    for index, (_, folders) in enumerate(LAYERS):
        if folder in folders:
            return index
    return len(LAYERS)


def layer_name(index: int) -> str:
    return LAYERS[index][0] if index < len(LAYERS) else SUBSYSTEMS


def read_components(cmake: pathlib.Path):
    """Answers {name: (dirs, uses)} of the vxk_component calls."""
    text = "\n".join(line.split("#", 1)[0] for line in cmake.read_text().splitlines())
    components = {}
    for match in COMPONENT.finditer(text):
        words = match.group(1).split()
        name, lists, current = words[0], {"DIRS": [], "USES": [], "LIBS": []}, None
        for word in words[1:]:
            if word in KEYWORDS:
                current = word
            elif current is not None:
                lists[current].append(word)
        components[name] = (lists["DIRS"], lists["USES"])
    return components


def includes(path: pathlib.Path):
    for match in INCLUDE.finditer(path.read_text(errors="replace")):
        yield match.group(1), match.group(2)


def sources(folder: pathlib.Path):
    if folder.is_dir():
        for path in sorted(folder.rglob("*")):
            if path.suffix in (".h", ".hpp", ".cpp", ".c"):
                yield path


def is_sdl(target: str) -> bool:
    return target.split("/")[0].upper().startswith("SDL")


def check(root: pathlib.Path):
    bad = stale_entries(root)
    src, platform = root / "src", root / "platform"
    src_folders = {p.name for p in src.iterdir() if p.is_dir()} if src.is_dir() else set()

    components = read_components(src / "CMakeLists.txt") if (src / "CMakeLists.txt").exists() else {}
    owner = {}
    for name, (dirs, _) in components.items():
        for folder in dirs:
            if not (src / folder).is_dir():
                bad.append(f"src/CMakeLists.txt: component {name} names the missing folder {folder}")
            elif folder in owner:
                bad.append(f"src/CMakeLists.txt: folder {folder} is in {owner[folder]} and {name}")
            else:
                owner[folder] = name
        for used in components[name][1]:
            if used not in components:
                bad.append(f"src/CMakeLists.txt: component {name} uses the unknown component {used}")
    for folder in sorted(owner):
        outer = folder.rsplit("/", 1)[0] if "/" in folder else None
        while outer is not None:
            if outer in owner:
                bad.append(f"src/CMakeLists.txt: folder {folder} of {owner[folder]} lies inside {outer} of {owner[outer]}")
            outer = outer.rsplit("/", 1)[0] if "/" in outer else None
    # Folders of src/ whose own files are split over folders named below them.
    split = {folder.split("/")[0] for folder in owner if "/" in folder}
    for folder in sorted(src_folders - owner.keys() - split):
        bad.append(f"src/{folder}: folder of no component in src/CMakeLists.txt")

    def component_of(relative: str):
        """The component whose folder holds the path (relative to src/), the deepest one first."""
        parts = relative.split("/")
        for length in range(len(parts) - 1, 0, -1):
            folder = "/".join(parts[:length])
            if folder in owner:
                return owner[folder]
        return None

    for top in sorted(split - owner.keys()):
        for path in sources(src / top):
            if component_of(str(path.relative_to(src))) is None:
                bad.append(f"src/{path.relative_to(src)}: file outside the folders named in src/CMakeLists.txt")

    def uses_closure(name: str):
        seen, todo = set(), [name]
        while todo:
            for used in components.get(todo.pop(), ((), ()))[1]:
                if used not in seen:
                    seen.add(used)
                    todo.append(used)
        return seen

    closures = {name: uses_closure(name) for name in components}

    def where(path: pathlib.Path) -> str:
        return str(path.relative_to(root))

    # platform/
    for path in sources(platform):
        own = path.relative_to(platform).parts[0]
        for kind, target in includes(path):
            first = target.split("/")[0]
            if kind == '"' and first in src_folders:
                bad.append(f"{where(path)}: platform/ includes {target} from src/")
            elif kind == '"' and first in PLATFORM_ORDER and own in PLATFORM_ORDER:
                if PLATFORM_ORDER.index(first) > PLATFORM_ORDER.index(own):
                    bad.append(f"{where(path)}: platform/{own} includes {target} of the higher platform/{first}")
            if "/internal/" in target and first != own:
                bad.append(f"{where(path)}: includes {target}, private to {first}")

    # SDL anywhere outside the window port.
    for base in (src, platform, root / "app"):
        for path in sources(base):
            if where(path).startswith(SDL_PLACES):
                continue
            for _, target in includes(path):
                if is_sdl(target):
                    bad.append(f"{where(path)}: includes {target}; SDL belongs to the window port only")

    # src/
    for path in sources(src):
        own = path.relative_to(src).parts[0]
        component = component_of(str(path.relative_to(src)))
        for kind, target in includes(path):
            first = target.split("/")[0]
            if kind != '"' or first not in src_folders or (first == own and own not in split):
                continue
            other = component_of(target)
            if "/internal/" in target and other != component:
                bad.append(f"{where(path)}: includes {target}, private to {other}")
                continue
            if other == component:
                continue
            # The libraries of one split folder (a window each) build on one
            # another's classes: only their USES decide.
            interface = first == own or (
                (first.endswith("I") or first in SHARED_WITHOUT_I) and first not in IMPLEMENTATIONS_ENDING_IN_I
            )
            if not interface:
                bad.append(f"{where(path)}: includes {target}, an implementation of {other}; use its interface")
            elif layer_of(first) > layer_of(own):
                bad.append(
                    f"{where(path)}: includes {target} of the higher layer {layer_name(layer_of(first))} "
                    f"from the layer {layer_name(layer_of(own))}"
                )
            elif component is not None and other is not None and other not in closures[component]:
                bad.append(f"{where(path)}: includes {target}, but {component} does not use {other} in src/CMakeLists.txt")
    return bad


def main() -> int:
    arguments = sys.argv[1:]
    if arguments[:1] == ["--rules"]:
        if len(arguments) < 2:
            print("usage: check_layering.py [--rules FILE] [ROOT]", file=sys.stderr)
            return 2
        use_rules(json.loads(pathlib.Path(arguments[1]).read_text()))
        arguments = arguments[2:]
    if len(arguments) > 1:
        print("usage: check_layering.py [--rules FILE] [ROOT]", file=sys.stderr)
        return 2
    root = pathlib.Path(arguments[0]).resolve() if arguments else pathlib.Path(__file__).resolve().parents[2]
    bad = check(root)
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
