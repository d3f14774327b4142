"""The section "pictures": every picture a screen, the configuration or the picture catalogue names is drawn in the
archives of the data directory, and every stitch pattern shows its stitches."""
import pathlib
import struct
import zipfile

import core
import shipped

# The archives of the pictures list, by the word its rows begin with.
ARCHIVES = {"graphics": "ui_graphics.zip", "thumbnails": "ui_thumbnails.zip"}
# A picture with words on it is named so: the chosen language's archive is asked first, then the others.
LANGUAGE = "language::"
GERMAN = "ui_language_german.zip"
# The endings the screens' resource factory tries, in its order.
ENDINGS = (".png", ".bmp", ".gif")
# What the screens' resource factory writes when no archive holds a picture a screen asked for.
MISSED = "bitmap not found: "
# The thumbnail of a stitch pattern, drawn from its stitches: this and the file name without its ending.
STITCHES = "stitches_"


def read_list(path):
    """[(archive word, width, height, name, line)] of the pictures list ("<archive> <width> <height> <name>")."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split(" ", 3)
        if len(fields) == 4 and fields[1].isdigit() and fields[2].isdigit():
            rows.append((fields[0], int(fields[1]), int(fields[2]), fields[3], number))
    return rows


def read_catalogue_names(path):
    """[(name, line)] of the catalogue's "picture" rows; a name ending in "*" covers every name that begins so."""
    names = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.startswith("picture "):
            continue
        rest = line[len("picture "):].strip()
        if rest.startswith('"'):
            name = rest[1:].partition('"')[0]
        else:
            name = rest.split()[0] if rest else ""
        if name:
            names.append((name, number))
    return names


def archive_members(data_dir):
    """{archive file name: {member name: bytes of its head}} of the picture archives."""
    members = {}
    for archive in (*ARCHIVES.values(), GERMAN):
        path = pathlib.Path(data_dir) / archive
        found = {}
        try:
            with zipfile.ZipFile(path) as zipped:
                for info in zipped.infolist():
                    with zipped.open(info) as member:
                        found[info.filename] = member.read(32)
        except (OSError, zipfile.BadZipFile):
            pass
        members[archive] = found
    return members


def png_size(head):
    """(width, height) of a PNG file's header, None for anything else."""
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def drawn(members, name, archives=ARCHIVES.values()):
    """The archive and head of the first picture file of that name, as the resource factory finds it; None."""
    for archive in archives:
        for ending in ENDINGS:
            head = members.get(archive, {}).get(name + ending)
            if head is not None:
                return archive, head
    return None


def missed_names(files):
    """The names the running machine asked for and found in no archive, from its console lines."""
    names = []
    for path in files:
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            at = line.find(MISSED)
            if at >= 0:
                name = line[at + len(MISSED):].strip()
                if name and name not in names:
                    names.append(name)
    return names


def configured_images(documents):
    """[(name, where)] of the pictures the configuration names (its "Image" fields)."""
    images = []
    for where, root in documents:
        for element in root.iter("Image"):
            name = (element.text or "").strip().strip('"')
            if name:
                images.append((name, where))
    return images


def stitch_patterns(data_dir):
    """The file names (without their ending) of the stitch patterns at the top of the data directory and on the
    stick folder: the element trees holding patterns."""
    patterns = []
    data_dir = pathlib.Path(data_dir)
    for folder in (data_dir, data_dir / "SEW_PC_CARD"):
        if not folder.is_dir():
            continue
        for path in sorted(folder.iterdir()):
            if not path.is_file() or path.suffix.lower() != ".xml":
                continue
            root = shipped.parse(path.read_bytes())
            if root is not None and root.find("ElementTreePacker/Patterns") is not None:
                patterns.append((path.stem, path.relative_to(data_dir).as_posix()))
    return patterns


class PicturesSection(core.Section):
    name = "pictures"
    description = ("pictures the screens list and ask for, the configuration and the picture catalogue name, "
                   "and the stitch patterns' pictures, each drawn in the archives")

    def __init__(self, resources):
        self.resources = pathlib.Path(resources)

    def collect(self, context):
        members = archive_members(context.data_dir)
        items = []
        listed = read_list(self.resources / "pictures.txt")
        listed_names = {row[3] for row in listed}
        for word, width, height, name, number in listed:
            archive = ARCHIVES.get(word)
            where = f"pictures.txt:{number}"
            if archive is None:
                items.append(core.Item(name, name, where, f"the archive \"{word}\" is none of the screens'"))
                continue
            found = drawn(members, name, [archive])
            if found is None:
                items.append(core.Item(name, name, f"{where}, {width} x {height}", f"{archive} does not hold it"))
                continue
            size = png_size(found[1])
            facts = f"{where}, drawn in {archive}"
            gap = ""
            if size is None:
                gap = "not a PNG picture"
            elif size != (width, height):
                gap = f"drawn {size[0]} x {size[1]}, listed {width} x {height}"
            items.append(core.Item(name, name, facts, gap))

        files = context.record_files(self.name)
        if not files:
            items.append(core.Item("record", "record", "none", "no console of the running machine was given"))
        for name in missed_names(files):
            items.append(core.Item(name, name, "a screen asked for it", "no archive holds it (a red cross shows)"))

        for name, where in configured_images(list(shipped.xml_documents(context.data_dir))):
            words = name.startswith(LANGUAGE)
            base = name[len(LANGUAGE):] if words else name
            found = drawn(members, base, ARCHIVES.values())
            gap = "" if found else "no archive holds it"
            facts = f"named by {where}" + (f", drawn in {found[0]}" if found else "")
            if words and found:
                german = drawn(members, base, [GERMAN])
                facts += f" and {GERMAN}" if german else ""
                gap = "" if german else f"its words have no German picture in {GERMAN}"
            items.append(core.Item(name, name, facts, gap))

        for stem, where in stitch_patterns(context.data_dir):
            name = STITCHES + stem
            found = drawn(members, name, [ARCHIVES["thumbnails"]])
            items.append(core.Item(name, name, f"the pattern {where}" + (", drawn from its stitches" if found else ""),
                                   "" if found else "its button shows no picture of its stitches"))

        for name, number in read_catalogue_names(self.resources / "catalogue.txt"):
            where = f"catalogue.txt:{number}"
            if name.endswith("*"):
                covered = any(listed_name.lower().startswith(name[:-1].lower()) for listed_name in listed_names)
                items.append(core.Item(name, name, where, "" if covered else "no listed picture begins so"))
            else:
                known = any(listed_name.lower() == name.lower() for listed_name in listed_names)
                items.append(core.Item(name, name, where, "" if known else "no screen lists it, so it is not drawn"))
        return items
