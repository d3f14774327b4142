"""The section "parameters": every parameter a screen binds, a script or component reads or asks for, with its owner and value."""
import core
import shipped

USES = ("bound", "listened", "read", "asked", "published", "carried")


def read_records(files):
    """{id: record} merged from the machine's listings (`CCmdPARParameterUseToTextfile`):
    the names of every use and of the owners joined, "untaken" and "valued"
    if any listing says so, the first value given."""
    merged = {}
    for path in files:
        for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) < 2 or not fields[0].isdigit():
                continue
            ident = int(fields[0])
            record = merged.setdefault(ident, {"name": fields[1], "served": [], "untaken": False, "valued": False,
                                               "value": None, **{use: [] for use in USES}})
            for field in fields[2:]:
                key, _, text = field.partition("=")
                if key in USES or key == "served":
                    for name in text.split(","):
                        if name and name != "-" and name not in record[key]:
                            record[key].append(name)
                elif key in ("untaken", "valued"):
                    record[key] = record[key] or text == "1"
                elif key == "value" and text != "-" and record["value"] is None:
                    record["value"] = text
    return merged


class ParametersSection(core.Section):
    name = "parameters"
    description = ("parameters a screen binds, a script or a component reads or asks for, "
                   "with the owners that serve them and their value at start")

    def collect(self, context):
        files = context.record_files(self.name)
        if not files:
            return [core.Item("record", "record", "none", "no listing of the running machine was given")]
        records = read_records(files)
        by_name = {record["name"]: ident for ident, record in records.items()}
        documents = list(shipped.xml_documents(context.data_dir))
        sets = shipped.parameter_sets(documents)
        scripted = {}
        items = []
        for use in shipped.script_uses(documents):
            ident = int(use.name[1:]) if use.name.startswith("#") else by_name.get(use.name)
            if ident is None:
                items.append(core.Item(use.name, use.name, f"named by {use.command} in {use.where}",
                                       "no parameter of that name"))
                continue
            scripted.setdefault(ident, []).append(use)
        for ident in sorted(records):
            item = self.judge(ident, records[ident], scripted.get(ident, []), sets.get(ident, []))
            if item is not None:
                items.append(item)
        return items

    @staticmethod
    def judge(ident, record, scripts, sets):
        runtime_use = any(record[use] for use in ("bound", "listened", "read", "asked"))
        if not runtime_use and not scripts:
            return None
        script_kinds = {use.kind for use in scripts}
        facts = []
        for use in ("bound", "listened", "read", "asked"):
            if record[use]:
                facts.append(f"{use} by {','.join(record[use])}")
        for kind in ("read", "asked", "published"):
            wheres = sorted({use.where for use in scripts if use.kind == kind})
            if wheres:
                facts.append(f"{kind} by the script{'s' if len(wheres) > 1 else ''} {', '.join(wheres)}")
        facts.append("owners " + (",".join(record["served"]) if record["served"] else "none"))
        if record["published"]:
            facts.append("published by " + ",".join(record["published"]))
        for where, owner, default in sets:
            facts.append(f"in the set {owner} ({where}) at {default}")
        if record["carried"]:
            facts.append("carried in the combination by " + ",".join(record["carried"]))
        valued = record["value"] is not None or record["valued"]
        facts.append("value " + (record["value"] if record["value"] is not None else
                                 "none now, one before" if valued else "none"))
        # A script that publishes a parameter gives its value (a measured
        # result): it is the owner, and the value comes when the script ran.
        published_by_script = "published" in script_kinds
        # The sewing controller owns what the combination carries: it takes
        # the changes or publishes the values the patterns give.
        owned = bool(record["served"] or record["published"] or record["carried"] or published_by_script)
        asked = bool(record["asked"] or "asked" in script_kinds)
        gap = ""
        if not owned:
            gap = "no component owns or publishes it"
        elif asked and not record["served"]:
            gap = "asked for, but no owner serves its changes"
        elif record["untaken"]:
            gap = "a change request found no owner"
        elif not valued and not published_by_script and not record["carried"]:
            # A parameter the combination carries has the value of the
            # pattern sewn, none while the pattern does not give it.
            gap = "no value at start"
        return core.Item(str(ident), f"{ident} {record['name']}", "; ".join(facts), gap)
