#!/usr/bin/env python3
"""Sorts the sources of each target into unity batches whose names do not clash.

Usage: unity_apart.py LIST ROOT SIZE   (LIST: lines "<target>\t<folder>\t<source>",
                                        the folder being the target's own;
                                        ROOT: the repository;
                                        SIZE: the most sources a batch holds)

A unity build compiles several sources of a target as one translation unit,
so a file-local name (a constant, a helper function or a type in an
anonymous namespace, such as a component's trace source name) clashes with
the same name defined by another source of the batch, or declared by a
header that another source of the batch includes, and a local variable of
that name in another source shadows it. Reads the names each source and
each header below ROOT defines at file scope (at the start of a line:
sources are formatted without namespace indentation, and a macro call such
as MMU_PLAIN_EVENT(evName, ...) defines its first argument), the words of
each source and the headers each includes, directly or through other
headers, and prints one a line "<target>\t<source>\t<batch>": no word of a
source of a batch (a use, a local variable) is a file-local name of another,
nor is a name of a header it includes. A source keeps its own unit (an empty
batch) when a file-local name of it meets a header it includes itself, when
it includes a header of the project that cannot be found (generated, say),
when another target of the same folder compiles it too (a batch is a
property of the source in its folder), or when its classes use a class of
its anonymous namespace (see mixes_linkage). A name that is only declared
twice (an overload, a forward declaration, a function a header declares)
costs a source a batch, never a build. A type alias that every file
defining the name defines alike ("using Lines = std::vector<std::string>;"),
and that every file of the batch using the name defines so, meets no other:
the same alias declared again in a scope names the same type.
"""
import os
import pathlib
import re
import sys

TEMPLATE_HEAD = re.compile(r"^template\s*<")
UNSCOPED_ENUM = re.compile(r"^enum(?!\s+(?:class|struct)\b)[^;]*$")
ENUMERATOR = re.compile(r"^\s+([A-Za-z_]\w*)\s*(?:=|,|$)")
SKIPPED_STARTS = re.compile(
    r"^(namespace|using\s+namespace|extern|template|friend|return|public|private|protected|"
    r"static_assert|typedef\s+struct)\b")
TYPE = re.compile(r"^(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)")
DECLARATION_END = re.compile(r"[(={\[;]")
LAST_NAME = re.compile(r"(::\s*~?|~)?\b([A-Za-z_]\w*)\s*$")
MACRO_LIKE = re.compile(r"^[A-Z0-9_]+$")
# A macro call that defines its first argument: MMU_PLAIN_EVENT(evName, id, 8).
MACRO_CALL = re.compile(r"^([A-Z][A-Z0-9_]*)\(\s*([A-Za-z_]\w*)\s*[,)]")
# Test and benchmark macros name a suite or a function that is not file-local.
TEST_MACROS = re.compile(r"^(TEST|TYPED_TEST|INSTANTIATE_|GTEST_|BENCHMARK|REGISTER_TYPED_TEST)")
FIXTURE_TEST = re.compile(r"^(TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*([A-Za-z_]\w*)")
HEADER_SUFFIXES = (".h", ".hpp", ".hh")
WORD = re.compile(r"[A-Za-z_]\w*")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ANONYMOUS_OPEN = re.compile(r"^namespace\s*\{")
ANONYMOUS_CLOSE = re.compile(r"^\}\s*//\s*namespace\s*$")
ALIAS = re.compile(r"^using\s+([A-Za-z_]\w*)\s*=\s*([^;]+);\s*$")
NOT_NAMES = {"operator", "const", "noexcept", "override", "final", "main"}


def after_template_head(line: str):
    """What follows "template <...>" on its line."""
    depth = 0
    for index, char in enumerate(line):
        if char == "<":
            depth += 1
        elif char == ">":
            depth -= 1
            if depth == 0:
                return line[index + 1 :].lstrip()
    return ""


def declared_name(line: str):
    """The name a line at file scope defines or declares, or None."""
    if not line or not (line[0].isalpha() or line[0] == "_"):
        return None
    if TEMPLATE_HEAD.match(line):
        line = after_template_head(line)  # template <typename T> T* make()
    if SKIPPED_STARTS.match(line):
        return None
    match = MACRO_CALL.match(line)
    if match:
        return None if TEST_MACROS.match(match.group(1)) else match.group(2)
    match = TYPE.match(line)
    if match:
        return match.group(1)
    end = DECLARATION_END.search(line)
    if not end:
        return None
    match = LAST_NAME.search(line[: end.start()])
    if not match or match.group(1):
        return None  # a member defined out of its class, or nothing named
    name = match.group(2)
    if name in NOT_NAMES or MACRO_LIKE.match(name) and end.group() == "(":
        return None  # TEST(...), TEST_F(...) and other macro calls
    # A constant in capitals (constexpr std::uint8_t EOL = 0x80;) is a name.
    return name


def defined_names(text: str):
    """(file-local names, all names, aliases) that a source defines at file
    scope; aliases: name -> the type of each "using <name> = <type>;" on one
    line (None for a name defined so twice with two types).

    File-local: in an anonymous namespace (from "namespace {" to its
    "}  // namespace") or declared static."""
    local, names, aliases = set(), set(), {}
    anonymous = False
    enumerators = False  # inside an unscoped enum, whose names are the scope's
    for line in text.splitlines():
        if enumerators:
            if line.startswith("}"):
                enumerators = False
                continue
            match = ENUMERATOR.match(line)
            if match:
                names.add(match.group(1))
                if anonymous:
                    local.add(match.group(1))
            continue
        if UNSCOPED_ENUM.match(line):
            enumerators = True
        if ANONYMOUS_OPEN.match(line):
            anonymous = True
            continue
        if anonymous and ANONYMOUS_CLOSE.match(line):
            anonymous = False
            continue
        name = declared_name(line)
        if name is None:
            continue
        names.add(name)
        if anonymous or line.startswith("static "):
            local.add(name)
        alias = ALIAS.match(line)
        if alias and alias.group(1) == name:
            aliased = " ".join(alias.group(2).split())
            aliases[name] = aliased if aliases.get(name, aliased) == aliased else None
    return local, names, aliases


def mixes_linkage(text: str):
    """Whether a source defines a class in its anonymous namespace and another
    outside it, or a fixture test of a fixture in it. The compiler warns when a class of an included file uses a
    type of an anonymous namespace (-Wsubobject-linkage), and in a batch every
    source is an included file, so such a source keeps its own unit."""
    local_classes = set()
    own_class = fixture_test = False
    anonymous = False
    for line in text.splitlines():
        if ANONYMOUS_OPEN.match(line):
            anonymous = True
        elif anonymous and ANONYMOUS_CLOSE.match(line):
            anonymous = False
        elif line.startswith(("class ", "struct ")) and ("{" in line or not line.rstrip().endswith(";")):
            if anonymous:
                local_classes.add(TYPE.match(line).group(1) if TYPE.match(line) else "")
            else:
                own_class = True
        elif not anonymous:
            match = FIXTURE_TEST.match(line)
            # The test is a class derived from its fixture.
            fixture_test = fixture_test or bool(match and match.group(2) in local_classes)
    return bool(local_classes) and own_class or fixture_test


def names_of(path):
    """(file-local names, all names, aliases, mixes_linkage, quoted includes,
    every word that may name something) of a file, or None."""
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            text = file.read()
    except OSError:
        return None
    return (*defined_names(text), mixes_linkage(text), INCLUDE.findall(text), set(WORD.findall(text)))


class Headers:
    """The project's headers (build folders aside): the names each defines at
    file scope and the headers it includes."""

    def __init__(self, root):
        self.scanned = {}  # path -> (names, includes)
        self.by_suffix = {}  # "SERI/ISerContext.h" -> [paths]
        root = pathlib.Path(root)
        for folder in sorted(root.iterdir()):
            if not folder.is_dir() or folder.name.startswith((".", "build")):
                continue
            for path in sorted(folder.rglob("*")):
                if path.suffix in HEADER_SUFFIXES and path.is_file():
                    scanned = names_of(path)
                    if scanned is None:
                        continue
                    key = os.path.normpath(str(path.resolve()))
                    self.scanned[key] = (scanned[1], scanned[4], scanned[2])
                    parts = pathlib.PurePath(key).parts
                    for start in range(1, len(parts)):
                        self.by_suffix.setdefault("/".join(parts[start:]), []).append(key)
        self.defined_by = {}  # name -> the headers that define it
        for header, (names, _, _) in self.scanned.items():
            for name in names:
                self.defined_by.setdefault(name, set()).add(header)
        self.resolved = {}

    def resolve(self, includer, include):
        """The headers an #include "..." of a file may mean: the one beside
        it, else every header whose path ends so; None when there is none."""
        key = (os.path.dirname(includer), include)
        if key not in self.resolved:
            beside = os.path.normpath(os.path.join(key[0], include))
            if beside in self.scanned:
                self.resolved[key] = [beside]
            else:
                self.resolved[key] = self.by_suffix.get(os.path.normpath(include))
        return self.resolved[key]

    def reach(self, source, includes):
        """The headers a source includes, directly or not, or None when one of
        them cannot be found."""
        seen = set()
        pending = [(source, include) for include in includes]
        while pending:
            includer, include = pending.pop()
            found = self.resolve(includer, include)
            if found is None:
                return None
            for header in found:
                if header not in seen:
                    seen.add(header)
                    pending.extend((header, nested) for nested in self.scanned[header][1])
        return seen

    def names_seen(self, names, own, reached, aliases=None, alike=None):
        """Which of the names a file defines itself (own) or finds in the
        headers it reaches; with `aliases` (name -> type), a name that is an
        alias of that type wherever `alike` (name -> type) and the headers
        reached define it meets none."""
        return {
            name
            for name in names
            if (name in own or not self.defined_by.get(name, set()).isdisjoint(reached))
            and not self.same_alias(name, aliases, alike, reached)
        }

    def same_alias(self, name, aliases, alike, reached):
        """Whether `name` is an alias of one type in `aliases`, in `alike`
        (when it is a word there) and in each header reached that defines
        it."""
        if aliases is None or aliases.get(name) is None:
            return False
        if alike is not None and name in alike and alike[name] != aliases[name]:
            return False
        return all(
            self.scanned[header][2].get(name) == aliases[name]
            for header in self.defined_by.get(name, set()) & reached
        )


def batches(entries, size, headers):
    """(target, source, batch) for each entry, in order; batch is "" for a
    source that keeps its own unit.

    entries: (target, folder of the target, source). A source joins the first
    batch of its target with room whose sources neither write (at any scope:
    a local variable of the same name would shadow it) nor see through their
    headers one of its file-local names, and whose file-local names it neither
    writes nor sees; an alias that means one type wherever it is written
    meets nothing."""
    compilers = {}
    for target, folder, source in entries:
        compilers.setdefault((folder, source), set()).add(target)
    # target -> [(file-local names, words, headers reached, sources, the type
    # each word means as an alias wherever it is written, else None)]
    open_batches = {}
    result = []
    for target, folder, source in entries:
        scanned = names_of(source)
        if scanned is None:
            continue  # generated later; it has no neighbour of its own
        local, _, aliases, mixed, includes, words = scanned
        reached = headers.reach(source, includes)
        shared = len(compilers[(folder, source)]) > 1
        if reached is None or mixed or shared or headers.names_seen(local, set(), reached, aliases):
            result.append((target, source, ""))
            continue
        alike = {word: aliases.get(word) for word in words}
        target_batches = open_batches.setdefault(target, [])
        for index, batch in enumerate(target_batches):
            batch_local, batch_words, batch_reached, members, batch_alike = batch
            if (
                len(members) < size
                and not headers.names_seen(local, batch_words, batch_reached, aliases, batch_alike)
                and not headers.names_seen(batch_local, words, reached, batch_alike, alike)
            ):
                break
        else:
            index = len(target_batches)
            target_batches.append((set(), set(), set(), [], {}))
            batch = target_batches[index]
        batch[0].update(local)
        batch[1].update(words)
        batch[2].update(reached)
        batch[3].append(source)
        for word, aliased in alike.items():
            batch[4][word] = aliased if batch[4].get(word, aliased) == aliased else None
        result.append((target, source, f"batch{index}"))
    # A batch of one is a unit of its own.
    sizes = {
        (target, index): len(batch[3]) for target, kept in open_batches.items() for index, batch in enumerate(kept)
    }
    return [
        (target, source, batch if batch and sizes[(target, int(batch[5:]))] > 1 else "")
        for target, source, batch in result
    ]


def main(argv):
    if len(argv) != 4 or not argv[3].isdigit() or int(argv[3]) < 1:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    entries = []
    with open(argv[1], encoding="utf-8") as listing:
        for line in listing:
            fields = line.rstrip("\n").split("\t")
            if len(fields) == 3 and fields[2]:
                entries.append(tuple(fields))
    for target, source, batch in batches(entries, int(argv[3]), Headers(argv[2])):
        print(f"{target}\t{source}\t{batch}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
