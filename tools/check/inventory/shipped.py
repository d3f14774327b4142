"""Reading the shipped data directory: the XML of its archives and loose files, the parameter sets, the parameters scripts name."""
import dataclasses
import pathlib
import xml.etree.ElementTree as ElementTree
import zipfile

# Script commands by what they do with the parameter they name ("ParamName",
# or "Parameter" for the range check); any other command that names one reads it.
PUBLISHING = {"CCmdPARParameterChanged", "CCmdPARVariableToParameterChanged", "CCmdPARTextToParameterChanged",
              "CCmdPARVariableToTraceParameter"}
ASKING = {"CCmdPARChangeParameter", "CCmdPARChangeParameterConfirmed", "CCmdPARVariableToParameter",
          "CCmdPARVariableToParameterConfirmed", "CCmdPARPushPopParameter"}
# Messages a script sends (`CCmdMsg`) that carry a parameter.
MESSAGES = {"CMsgPARChangeParameter": "asked", "CMsgPARParameterChanged": "published"}


@dataclasses.dataclass
class ScriptUse:
    name: str      # the key name, or "#<id>" for a message's parameter
    kind: str      # "published", "asked" or "read"
    command: str   # the command's (or message's) class
    where: str     # "archive.zip|entry.xml" or the file below the data directory


def xml_documents(data_dir):
    """(where, parsed root) of every XML file of the data directory: loose
    files and the entries of its ZIP archives. Files that are no XML are left out."""
    data_dir = pathlib.Path(data_dir)
    for path in sorted(data_dir.rglob("*")):
        relative = path.relative_to(data_dir).as_posix()
        if path.suffix.lower() == ".xml" and path.is_file():
            root = parse(path.read_bytes())
            if root is not None:
                yield relative, root
        elif path.suffix.lower() == ".zip" and path.is_file():
            try:
                archive = zipfile.ZipFile(path)
            except zipfile.BadZipFile:
                continue
            with archive:
                for entry in sorted(archive.namelist()):
                    if entry.lower().endswith(".xml"):
                        root = parse(archive.read(entry))
                        if root is not None:
                            yield f"{relative}|{entry}", root


def parse(data):
    try:
        return ElementTree.fromstring(data)
    except ElementTree.ParseError:
        return None


def class_of(element):
    return element.get("v") or element.get("TYPE") or element.tag


def script_uses(documents):
    """Every parameter a command or message of the documents names."""
    uses = []
    for where, root in documents:
        for element in root.iter():
            kind_of_class = class_of(element)
            if kind_of_class in MESSAGES:
                for found in element.iter("ID"):
                    if found.text and found.text.strip().lstrip("-").isdigit():
                        uses.append(ScriptUse("#" + found.text.strip(), MESSAGES[kind_of_class], kind_of_class, where))
                continue
            if not kind_of_class.startswith("CCmd"):
                continue
            for child in element:
                if child.tag not in ("ParamName", "Parameter") or not child.text or not child.text.strip():
                    continue
                kind = ("published" if kind_of_class in PUBLISHING else
                        "asked" if kind_of_class in ASKING else "read")
                uses.append(ScriptUse(child.text.strip().strip('"'), kind, kind_of_class, where))
    return uses


def parameter_sets(documents):
    """{id: [(where, set class, default text)]} of the hand-written parameter
    sets: objects whose "ParameterSet" holds a "Content" that lists parameters."""
    sets = {}
    for where, root in documents:
        for owner in root:
            for content in owner.findall("ParameterSet/Content"):
                for element in content:
                    if element.get("v") != "Parameter":
                        continue
                    found = element.find("ID")
                    if found is None or not (found.text or "").strip().isdigit():
                        continue
                    default = element.find("Def")
                    sets.setdefault(int(found.text), []).append(
                        (where, owner.tag, (default.text or "").strip() if default is not None else "-"))
    return sets
