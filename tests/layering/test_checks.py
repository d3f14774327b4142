#!/usr/bin/env python3
"""Tests of the layering check and the link-circle check on small fixture trees,
and of the search for sources that cannot share a unity batch."""
import json
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECKS = HERE.parents[1] / "tools" / "check"
FIXTURES = HERE / "fixtures"
sys.path.insert(0, str(HERE.parents[1] / "cmake"))
sys.path.insert(0, str(CHECKS))
import check_layering  # noqa: E402
import unity_apart  # noqa: E402


def write_sources(root: pathlib.Path, files):
    """Writes each of `files` (name -> text) into ROOT/src, where the headers are looked for."""
    (root / "src").mkdir()
    for name, text in files.items():
        (root / "src" / name).write_text(text)


def rules_of(tree: pathlib.Path):
    """The repository's layer tables, cut to the folders a fixture tree has."""
    rules = check_layering.RULES
    has_src = lambda folder: (tree / "src" / folder).is_dir()  # noqa: E731
    return {
        "layers": [[name, [f for f in folders if has_src(f)]] for name, folders in rules["layers"]],
        "platform_order": [f for f in rules["platform_order"] if (tree / "platform" / f).is_dir()],
        "sdl_places": [place for place in rules["sdl_places"] if (tree / place).is_dir()],
        "shared_without_i": [f for f in rules["shared_without_i"] if has_src(f)],
        "implementations_ending_in_i": [f for f in rules["implementations_ending_in_i"] if has_src(f)],
    }


def run(script: str, fixture: str, rules=None):
    tree = FIXTURES / fixture
    command = [sys.executable, str(CHECKS / script)]
    with tempfile.TemporaryDirectory() as folder:
        if script == "check_layering.py":
            path = pathlib.Path(folder) / "rules.json"
            path.write_text(json.dumps(rules_of(tree) if rules is None else rules))
            command += ["--rules", str(path)]
        result = subprocess.run(command + [str(tree)], capture_output=True, text=True)
    return result.returncode, result.stdout


class LayeringCheck(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(run("check_layering.py", "good"), (0, ""))

    def test_each_fault_fails_with_its_line(self):
        cases = [
            ("wrong_direction", "src/BTI/CByteArray.h: includes TCSI/Trace.h of the higher layer trace"),
            ("sdl_outside_window", "src/SWC/CSewingMGR.cpp: includes SDL2/SDL.h; SDL belongs to the window port only"),
            ("missing_folder", "src/CMakeLists.txt: component CMD names the missing folder CMD"),
            ("platform_includes_src", "platform/oxf/OMReactive.h: platform/ includes TCSI/Trace.h from src/"),
            ("private_header", "src/TCSI/Trace.h: includes SWC/internal/CStep.h, private to SWC"),
            ("implementation_include", "src/VFM/CFeed.cpp: includes SWC/CSewingMGR.h, an implementation of SWC"),
            ("unused_component", "src/TCSI/Trace.h: includes BTI/CByteArray.h, but TCSI does not use BTI"),
            ("loose_file", "src/UI/CLoose.h: file outside the folders named in src/CMakeLists.txt"),
            ("nested_folder", "src/CMakeLists.txt: folder UI/sewing/tables of UIT lies inside UI/sewing of UI"),
            ("window_upwards", "src/UI/shared/CRoot.h: includes UI/sewing/CWinSewing.h, but UIShared does not use UISewing"),
        ]
        for fixture, line in cases:
            with self.subTest(fixture=fixture):
                code, output = run("check_layering.py", fixture)
                self.assertEqual(code, 1)
                self.assertIn(line, output)

    def test_every_table_entry_names_a_folder_of_the_tree(self):
        good = rules_of(FIXTURES / "good")
        cases = [
            (
                {**good, "layers": good["layers"] + [["kit ports", ["KITPORT"]]]},
                "tools/check/check_layering.py: the layer kit ports names the missing folder src/KITPORT",
            ),
            (
                {**good, "shared_without_i": good["shared_without_i"] + ["GONE"]},
                "tools/check/check_layering.py: SHARED_WITHOUT_I names the missing folder src/GONE",
            ),
            (
                {**good, "platform_order": ["image"] + good["platform_order"]},
                "tools/check/check_layering.py: the platform's order names the missing folder platform/image",
            ),
            (
                {**good, "sdl_places": good["sdl_places"] + ["platform/kit/port/"]},
                "tools/check/check_layering.py: the SDL places name the missing folder platform/kit/port/",
            ),
            (
                {**good, "platform_order": [f for f in good["platform_order"] if f != "window"]},
                "platform/window: folder in no place of the platform's order",
            ),
        ]
        for rules, line in cases:
            with self.subTest(line=line):
                code, output = run("check_layering.py", "good", rules)
                self.assertEqual(code, 1)
                self.assertIn(line, output)


class LinkCycleCheck(unittest.TestCase):
    def test_libraries_along_layers_pass(self):
        self.assertEqual(run("check_link_cycles.py", "link_layers"), (0, ""))

    def test_libraries_that_link_each_other_fail(self):
        code, output = run("check_link_cycles.py", "link_circle")
        self.assertEqual(code, 1)
        self.assertIn("libraries that link one another in a circle: vxk_frame vxk_serial", output)


class UnityApart(unittest.TestCase):
    def test_names_defined_at_file_scope(self):
        cases = [
            ("constexpr const char* kSource = \"CFoo\";", {"kSource"}),
            ("std::atomic<OMThread*> g_mainThread{nullptr};", {"g_mainThread"}),
            ("bool isSpace(char c)", {"isSpace"}),
            ("MMU::Rc<CItem> makeItem(int id)", {"makeItem"}),
            ("struct CloseDir {", {"CloseDir"}),
            ("class CWriterRun : public CBase {", {"CWriterRun"}),
            ("enum class EStep : std::uint8_t {", {"EStep"}),
            ("using Times = std::vector<int>;", {"Times"}),
            ("const std::map<int, std::string> kNames = {", {"kNames"}),
            ("constexpr std::uint8_t EOL = EBYI::CEBYStitches::kEndOfLayer;", {"EOL"}),
            # Not file-local names: members defined out of their class,
            # macro calls, operators, declarations of others, code inside.
            ("void CFoo::bar() const", set()),
            ("CFoo::~CFoo()", set()),
            ("IOPI::CPoint* CFactory::create(int id)", set()),
            ("TEST(ZipReader, RefusesATruncatedFile)", set()),
            ("TEST_F(OxfFixture, TimesOut)", set()),
            ("bool operator==(const SItem& a, const SItem& b)", set()),
            ("extern char** environ;", set()),
            ("using namespace std::chrono_literals;", set()),
            ("namespace {", set()),
            ("template <typename T>", set()),
            ("int main(int argc, char** argv)", set()),
            ("    int indented = 0;", set()),
            ("}  // namespace", set()),
            ("#define VXK_X(a) (a)", set()),
            ("template <typename T> SERI::IComplexType* make()", {"make"}),
            ("template <typename T, typename = std::enable_if_t<std::is_enum_v<T>>> T cast(int v)", {"cast"}),
            # A macro call defines its first argument; test macros do not.
            ("MMU_PLAIN_EVENT(evTick, evTickId, 32);", {"evTick"}),
            ("INSTANTIATE_TEST_SUITE_P(Bytes, ZipCases, ::testing::ValuesIn(kCases));", set()),
        ]
        for line, names in cases:
            with self.subTest(line=line):
                self.assertEqual(unity_apart.defined_names(line)[1], names)

    def test_file_local_names_are_those_of_anonymous_namespaces_and_statics(self):
        text = (
            "namespace SERI {\n\nnamespace {\n\nbool isSpace(char c)\n{\n}\n\n}  // namespace\n\n"
            "bool isDigit(char c)\n{\n}\n\n}  // namespace SERI\n\nstatic int g_count = 0;\n"
        )
        self.assertEqual(
            unity_apart.defined_names(text), ({"isSpace", "g_count"}, {"isSpace", "isDigit", "g_count"}, {})
        )

    def test_an_alias_defined_twice_alike_is_one_type_and_twice_apart_none(self):
        text = (
            "namespace {\n\nusing Lines = std::vector<std::string>;\nusing Lines =  std::vector<std::string>;\n"
            "using Key = int;\nusing Key = long;\n\n}  // namespace\n"
        )
        self.assertEqual(unity_apart.defined_names(text)[2], {"Lines": "std::vector<std::string>", "Key": None})

    def test_enumerators_of_an_unscoped_enum_are_names_of_its_scope(self):
        text = (
            "namespace {\n\nenum EParameter : std::int32_t {\n    kSinceLubrication = 490,\n"
            "    kFlashFree,\n};\n\nenum class EMode {\n    kIdle,\n};\n\n}  // namespace\n"
        )
        self.assertEqual(unity_apart.defined_names(text)[0], {"EParameter", "kSinceLubrication", "kFlashFree", "EMode"})

    def test_sources_share_a_batch_only_where_their_names_do_not_meet(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            files = {
                "events.h": "MMU_PLAIN_EVENT(evTick, evTickId, 32);\nvoid registerCreators();\n",
                "uses_events.h": '#include "events.h"\n',
                "a.cpp": "namespace {\nconstexpr const char* kSource = \"A\";\n}\n",
                # Its kSource meets the one of a.cpp: the next batch.
                "b.cpp": "namespace {\nconstexpr const char* kSource = \"B\";\n}\n",
                "c.cpp": "namespace {\nbool isSpace(char c)\n{\n    return c == ' ';\n}\n}\n",
                # Its own kSource would shadow those of a.cpp and b.cpp: not their batches.
                "d.cpp": "void CD::run()\n{\n    const int kSource = 0;\n}\n",
                # Its own evTick meets the one of the header it includes: alone.
                "e.cpp": '#include "events.h"\nnamespace {\nMMU_PLAIN_EVENT(evTick, evTickId, 32);\n}  // namespace\n',
                # It defines what a header declares: no file-local name.
                "f.cpp": "namespace SERI {\nvoid registerCreators()\n{\n}\n}  // namespace SERI\n",
                # It defines isSpace for everyone, which c.cpp keeps to itself.
                "g.cpp": "namespace SERI {\nbool isSpace(char c)\n{\n}\n}  // namespace SERI\n",
                # Its class outside holds a state class of its anonymous namespace.
                "h.cpp": "namespace {\nclass CWaiting : public OMState {\n};\n}  // namespace\n"
                "class CTask::CAutomaton : public OMReactive {\n    CWaiting m_waiting;\n};\n",
                # Its fixture tests derive from a fixture of its anonymous namespace.
                "i.cpp": "namespace {\nclass KitTree : public ::testing::Test {};\n}  // namespace\n"
                "TEST_F(KitTree, Draws)\n{\n}\n",
                # A helper class of its own, and a fixture from a header.
                "j.cpp": "namespace {\nclass CProbe {\n};\n}  // namespace\nTEST_F(OxfFixture, Probes)\n{\n}\n",
                # It sees evTick through a header of a header.
                "k.cpp": '#include "uses_events.h"\n',
                # Its own evTick meets the one k.cpp sees: not k.cpp's batch.
                "l.cpp": "namespace {\nMMU_PLAIN_EVENT(evTick, evTickId, 32);\n}  // namespace\n",
                # A header that cannot be found may hold any name: alone.
                "m.cpp": '#include "generated.h"\n',
                # Two targets of one folder compile it: alone in both.
                "n.cpp": "int shared()\n{\n}\n",
                "o.cpp": "namespace {\nconstexpr const char* kSource = \"O\";\n}\n",
            }
            write_sources(root, files)
            path = lambda name: str(root / "src" / name)  # noqa: E731
            listed = "abcdefghijklmn"
            entries = [("lib", "src", path(f"{name}.cpp")) for name in listed]
            entries += [
                ("lib", "src", path("generated_later.cpp")),
                ("neighbour", "src", path("n.cpp")),
                # Another folder's target of its own.
                ("other", "tests", path("b.cpp")),
                ("other", "tests", path("n.cpp")),
                ("lib", "src", path("o.cpp")),
            ]
            expected = dict(zip(listed, [0, 1, 0, None, None, 0, 1, None, None, 0, 0, 1, None, None]))
            result = unity_apart.batches(entries, 16, unity_apart.Headers(folder))
            batch = lambda index: "" if index is None else f"batch{index}"  # noqa: E731
            self.assertEqual(
                result,
                [("lib", path(f"{name}.cpp"), batch(expected[name])) for name in listed]
                + [
                    ("neighbour", path("n.cpp"), ""),
                    ("other", path("b.cpp"), "batch0"),
                    ("other", path("n.cpp"), "batch0"),
                    # Its kSource meets all three batches; a batch of one is a unit of its own.
                    ("lib", path("o.cpp"), ""),
                ],
            )

    def test_an_alias_that_every_source_writing_its_name_defines_alike_meets_none(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            lines = "using Lines = std::vector<std::string>;\n"
            files = {
                "lines.h": "namespace kit {\n" + lines + "}  // namespace kit\n",
                "a.cpp": "namespace {\n" + lines + "}  // namespace\n",
                # The same alias: a's batch.
                "b.cpp": "namespace {\n" + lines + "Lines read();\n}  // namespace\n",
                # The same alias, and a header that defines it alike: a's batch.
                "c.cpp": '#include "lines.h"\nnamespace {\n' + lines + "}  // namespace\n",
                # Another type of the name: the next batch.
                "d.cpp": "namespace {\nusing Lines = std::list<std::string>;\n}  // namespace\n",
                # The name written without an alias of its own (say, a local variable): not a's batch, nor d's.
                "e.cpp": "void CE::run()\n{\n    int Lines = 0;\n}\n",
                # Nothing of the name: a's batch.
                "f.cpp": "int own()\n{\n}\n",
            }
            write_sources(root, files)
            listed = ["a.cpp", "b.cpp", "c.cpp", "d.cpp", "e.cpp", "f.cpp"]
            entries = [("lib", "src", str(root / "src" / name)) for name in listed]
            result = unity_apart.batches(entries, 16, unity_apart.Headers(folder))
            # A batch of one is a unit of its own.
            self.assertEqual([batch for _, _, batch in result], ["batch0", "batch0", "batch0", "", "", "batch0"])

    def test_a_full_batch_opens_the_next(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            entries = []
            for index in range(5):
                (root / f"s{index}.cpp").write_text(f"int own{index}()\n{{\n}}\n")
                entries.append(("lib", "src", str(root / f"s{index}.cpp")))
            result = unity_apart.batches(entries, 2, unity_apart.Headers(folder))
            self.assertEqual([batch for _, _, batch in result], ["batch0", "batch0", "batch1", "batch1", ""])


class BuildCost(unittest.TestCase):
    SCRIPT = str(CHECKS / "build-cost.sh")

    def test_a_run_keeps_the_status_and_the_report_is_one_line(self):
        with tempfile.TemporaryDirectory() as folder:
            build = subprocess.run([self.SCRIPT, "run", folder, "build", "--", "true"])
            suite = subprocess.run([self.SCRIPT, "run", folder, "suite", "--", "sh", "-c", "exit 3"])
            report = subprocess.run([self.SCRIPT, "report", folder], capture_output=True, text=True)
        self.assertEqual((build.returncode, suite.returncode, report.returncode), (0, 3, 0))
        self.assertRegex(
            report.stdout,
            r"^Cost: build \d+\.\d CPU-minutes \(\d+\.\d min wall\), suite \d+ s wall \(\d+ s CPU\)\n$",
        )

    def test_what_was_not_measured_is_said(self):
        with tempfile.TemporaryDirectory() as folder:
            report = subprocess.run([self.SCRIPT, "report", folder], capture_output=True, text=True)
        self.assertEqual(report.stdout, "Cost: build not measured, suite not measured\n")
        self.assertEqual(report.stderr, "")

    def test_a_wrong_call_is_refused(self):
        for arguments in (["run", "/tmp", "lunch", "--", "true"], ["run", "/tmp", "build", "true"], ["measure"]):
            with self.subTest(arguments=arguments):
                result = subprocess.run([self.SCRIPT, *arguments], capture_output=True, text=True)
                self.assertEqual(result.returncode, 2)
                self.assertIn("usage:", result.stderr)


if __name__ == "__main__":
    unittest.main()
