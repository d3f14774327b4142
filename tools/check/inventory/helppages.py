"""The section "help-pages": every help page the program's windows, screens and actions and the shipped configuration name, in both language archives, with text, the German one in German, its links leading to pages."""
import html
import pathlib
import re
import zipfile

import core
import shipped

ARCHIVES = (("English", "ui_language_english.zip"), ("German", "ui_language_german.zip"))

# How the program's sources name pages: a message box's "htm://" text, a page
# file's name, and the help keys of the widgets ("w4744", "t303", "m30", "W5037").
NAMED_IN_SOURCES = (re.compile(r'"htm://([^"\s]+)"'), re.compile(r'"([A-Za-z0-9_]+\.htm)"'),
                    re.compile(r'"([wWmMtT][0-9]{3,4})"'))
PAGE_VALUE = re.compile(r"^[A-Za-z0-9_]+\.htm$")
LINK = re.compile(r'href\s*=\s*["\']?([^"\'\s>]+)')
TAG = re.compile(r"<[^>]*>")
TITLE = re.compile(r"<b>(.*?)</b>", re.S)


def entry_name(name):
    """The name the archives hold a page under, as the help panel looks it up:
    without directory, and ".htm" added to a name without "."."""
    name = name.rsplit("/", 1)[-1]
    return name if "." in name else name + ".htm"


def text_of(page):
    """What a page shows: its texts without the markup, entities decoded, blanks joined."""
    return " ".join(html.unescape(TAG.sub(" ", page)).split())


def read_archive(path):
    """{entry: text} of the pages (".htm") of a language archive; {} without one."""
    try:
        with zipfile.ZipFile(path) as archive:
            return {name: archive.read(name).decode("latin-1") for name in archive.namelist()
                    if name.lower().endswith(".htm")}
    except (OSError, zipfile.BadZipFile):
        return {}


def names_in_sources(source_dir):
    """{entry: [file]} of the page names the program's sources give."""
    found = {}
    for path in sorted(pathlib.Path(source_dir).rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        relative = path.relative_to(source_dir).as_posix()
        text = path.read_text(encoding="utf-8", errors="replace")
        for pattern in NAMED_IN_SOURCES:
            for match in pattern.finditer(text):
                where = found.setdefault(entry_name(match.group(1)), [])
                if relative not in where:
                    where.append(relative)
    return found


def names_in_data(data_dir):
    """{entry: [where]} of the help pages the shipped configuration names: a
    hoop's "HelpText", an advisor entry's "Help", and a value that is a page's
    name (the advisors' pages of their recommendations)."""
    found = {}
    for where, root in shipped.xml_documents(data_dir):
        for element in root.iter():
            text = (element.text or "").strip().strip('"')
            if text and (element.tag in ("Help", "HelpText") or PAGE_VALUE.match(text)):
                places = found.setdefault(entry_name(text), [])
                if where not in places:
                    places.append(where)
    return found


def names_in_records(files):
    """{entry: [window]} of the help pages the running machine's windows named
    (listings of "<window>\\t<page>" lines)."""
    found = {}
    for path in files:
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            if not line or line.startswith("#") or "\t" not in line:
                continue
            window, page = line.split("\t", 1)
            where = found.setdefault(entry_name(page.strip()), [])
            if window not in where:
                where.append(window)
    return found


class HelpPagesSection(core.Section):
    name = "help-pages"
    description = ("help pages the windows' widgets, the screens and the actions name (and the pages they link "
                   "to), each in both language archives, with text, the German one in German")

    def collect(self, context):
        files = context.record_files(self.name)
        if not files:
            return [core.Item("record", "record", "none", "no listing of the windows' help pages was given")]
        named = {}
        for entry, windows in names_in_records(files).items():
            named.setdefault(entry, []).extend(f"the {window} window" for window in windows)
        for entry, sources in names_in_sources(context.source_dir).items():
            named.setdefault(entry, []).extend(sources)
        for entry, places in names_in_data(context.data_dir).items():
            named.setdefault(entry, []).extend(places)
        pages = [read_archive(context.data_dir / archive) for _, archive in ARCHIVES]

        # The pages the named ones link to are reached too.
        queue = list(named)
        while queue:
            entry = queue.pop()
            for language in pages:
                for target in LINK.findall(language.get(entry, "")):
                    target = entry_name(target)
                    if target not in named:
                        named[target] = []
                        queue.append(target)
                    if f"a link of {entry}" not in named[target]:
                        named[target].append(f"a link of {entry}")

        items = []
        for entry in sorted(named, key=str.lower):
            gaps = []
            titles = []
            texts = []
            for (language, _), archive in zip(ARCHIVES, pages):
                page = archive.get(entry)
                if page is None:
                    gaps.append(f"no page in {language}")
                    texts.append(None)
                    continue
                title = TITLE.search(page)
                titles.append(f"{language} \"{text_of(title.group(1)) if title else ''}\"")
                texts.append(text_of(page))
                if not texts[-1]:
                    gaps.append(f"the {language} page shows no text")
                for target in LINK.findall(page):
                    if entry_name(target) not in archive:
                        gaps.append(f"the {language} page's link to {target} leads to no page")
            if texts[0] and texts[1] and texts[0] == texts[1]:
                gaps.append("the German page is the English one")
            facts = "named by " + ", ".join(named[entry] or ["-"]) + ("; " + ", ".join(titles) if titles else "")
            items.append(core.Item(entry, entry, facts, "; ".join(gaps)))
        return items
