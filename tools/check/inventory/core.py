"""What every section of the inventory shares: items, gaps, the accepted gaps of the exceptions file, the report."""
import dataclasses
import pathlib
import re


@dataclasses.dataclass
class Item:
    """One thing a section lists: its key (the name an exception uses), a
    title, what the section found about it, and the gap, if any."""
    key: str
    title: str
    facts: str
    gap: str = ""


@dataclasses.dataclass
class Context:
    """What the sections read: the built data directory, the records the
    running machine wrote, by record name (`--record NAME=FILE`), and the
    program's sources (for the names they give)."""
    data_dir: pathlib.Path
    records: dict
    source_dir: pathlib.Path = None

    def record_files(self, name):
        return self.records.get(name, [])


class Section:
    """A section lists the items of one kind. `name` is its heading in the
    exceptions file; `collect` returns its items, gaps marked."""
    name = ""
    description = ""

    def collect(self, context):
        raise NotImplementedError


HEADING = re.compile(r"^##\s+(\S+)\s*$")
ENTRY = re.compile(r"^-\s+`?([^`\s:]+)`?(.*?):\s+(\S.*)$")


def read_exceptions(path):
    """The accepted gaps: {section: {key: reason}}, and the faults of the
    file (an entry outside a section, without a reason, or given twice)."""
    accepted = {}
    faults = []
    section = None
    for number, line in enumerate(pathlib.Path(path).read_text(encoding="utf-8").splitlines(), 1):
        heading = HEADING.match(line)
        if heading:
            section = heading.group(1)
            accepted.setdefault(section, {})
            continue
        if not line.startswith("- "):
            continue
        entry = ENTRY.match(line)
        if section is None or entry is None:
            faults.append(f"{path}:{number}: not an entry \"- KEY ...: reason\" below a section heading")
            continue
        key, reason = entry.group(1), entry.group(3).strip()
        if key in accepted[section]:
            faults.append(f"{path}:{number}: {section} {key} is listed twice")
        accepted[section][key] = reason
    return accepted, faults


def judge(sections, context, accepted):
    """Runs every section. Returns the report lines and the failures: gaps
    that are not accepted, and accepted gaps that are no gap any more."""
    report = []
    failures = []
    for section in sections:
        items = section.collect(context)
        allowed = accepted.get(section.name, {})
        gaps = [item for item in items if item.gap]
        report.append(f"== {section.name}: {section.description}")
        report.append(f"   {len(items)} listed, {len(gaps)} with a gap, {len(allowed)} accepted")
        for item in items:
            mark = "  "
            if item.gap:
                mark = "ok" if item.key in allowed else "!!"
            report.append(f"{mark} {item.title}: {item.facts}" + (f"  GAP: {item.gap}" if item.gap else ""))
        for item in gaps:
            if item.key not in allowed:
                failures.append(f"{section.name}: {item.title}: {item.gap}")
        gap_keys = {item.key for item in gaps}
        for key, reason in allowed.items():
            if key not in gap_keys:
                failures.append(f"{section.name}: {key} is accepted (\"{reason}\") but is no gap: "
                                "take it out of the exceptions")
    for name in accepted:
        if name not in {section.name for section in sections}:
            failures.append(f"the exceptions name the section \"{name}\", which the inventory has not")
    return report, failures
