"""Runs the built program in a sandbox of its own, as the black-box tests do.

The sandbox is a temporary folder with a copy of the program, a copy of the
built data-directory template as "AppData" beside it and the run's own
XDG_CONFIG_HOME, whose settings store gives the host link a free port. The
program's console is read in the background; `stop` ends it with SIGTERM.
"""
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time

PROGRAM = "SimulatorVelmoraQ71"
VERSION_LINE = "+++++++ SimulatorVelmoraQ71_"
HOST_LINK_KEY = "Software\\Velmora\\Vxk\\UCSWin32"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def settings_text(port):
    dword = port.to_bytes(4, "little").hex()
    return f'vxk-settings 1\nkey "{HOST_LINK_KEY}"\nvalue "Port" dword {dword}\nend\n'


class ProgramRun:
    def __init__(self, build_dir, display=None):
        self.folder = tempfile.mkdtemp(prefix="vxk-bench-")
        shutil.copy2(os.path.join(build_dir, PROGRAM), self.folder)
        shutil.copytree(os.path.join(build_dir, "AppData.template"), os.path.join(self.folder, "AppData"))
        config = os.path.join(self.folder, "config")
        os.makedirs(os.path.join(config, "Velmora", "Vxk"))
        self.build_dir = build_dir
        self.port = free_port()
        with open(os.path.join(config, "Velmora", "Vxk", "registry"), "w") as registry:
            registry.write(settings_text(self.port))
        self.env = dict(os.environ, XDG_CONFIG_HOME=config)
        self.env.pop("WAYLAND_DISPLAY", None)
        if display is None:
            self.env.pop("DISPLAY", None)
            self.env["SDL_VIDEODRIVER"] = "dummy"
        else:
            self.env["DISPLAY"] = display
            self.env.pop("SDL_VIDEODRIVER", None)
        self.lines = []
        self.process = None
        self._started = threading.Event()

    def start(self, limit_s=60.0):
        """Starts the program; true once its version line is on the console."""
        self.process = subprocess.Popen([os.path.join(self.folder, PROGRAM)], cwd=self.folder, env=self.env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
        threading.Thread(target=self._read, daemon=True).start()
        return self._started.wait(limit_s)

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.rstrip("\n"))
            if VERSION_LINE in line:
                self._started.set()

    @property
    def pid(self):
        return self.process.pid

    def attach_module(self):
        """Before the start: the simulated machine comes up with its embroidery module attached."""
        network = os.path.join(self.folder, "AppData", "Emulator", "SimulatedMachine1.xml")
        with open(network, encoding="utf-8") as source:
            text = source.read()
        item = ('<Value>EmbroideryModule</Value></Value></e><e><Key>InitialValue</Key><Value '
                'v="Attribute"><Type>Float</Type><Value>0.0</Value>')
        if item not in text:
            raise RuntimeError("the simulated machine names no embroidery module")
        with open(network, "w", encoding="utf-8") as target:
            target.write(text.replace(item, item[:-len("0.0</Value>")] + "1.0</Value>", 1))

    def host(self, *actions, quiet_ms=300):
        """Runs the host-link tool of the build against the program with `actions`; its output."""
        tool = os.path.join(self.build_dir, "tools", "hostlink", "vxk-hostlink")
        done = subprocess.run([tool, "--port", str(self.port), "--quiet", str(quiet_ms), *actions],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=120)
        return done.stdout

    def run_commands(self, name, commands):
        """Runs the command elements `commands` as a script from the data directory's file `name`; the result."""
        with open(os.path.join(self.folder, "AppData", name), "w", encoding="utf-8") as script:
            script.write(f"<root><CCmdComposite><Commands>{commands}</Commands></CCmdComposite></root>")
        request = os.path.join(self.folder, name + ".object")
        with open(request, "w", encoding="utf-8") as started:
            started.write('<OBJECT><CCmdComposite ID="0" VERSION="0"><Commands SIZE="1"><Element '
                          f'TYPE="CCmdFromFile"><FileName>"{name}"</FileName></Element></Commands></CCmdComposite>'
                          '</OBJECT>')
        return self.host("script", request)

    def enter_mode(self, mode, sub_mode=""):
        """Changes to run mode `mode` and waits (up to 10 s) until it is the current one; true when it is."""
        change = (f"<CCmdMACChangeSystemMode><RunMode>{mode}</RunMode><SubMode>{sub_mode}</SubMode>"
                  "</CCmdMACChangeSystemMode>")
        check = (f"<CCmdMACCheckSystemMode><TimeoutMs>10000</TimeoutMs><RunMode>{mode}</RunMode><SubMode></SubMode>"
                 "</CCmdMACCheckSystemMode>")
        # Right after the start the mode master may still refuse a change.
        for _ in range(20):
            if "onCmdExecuterSuccessful" in self.run_commands("bench_mode.xml", change + check):
                return True
            time.sleep(0.25)
        return False

    def set_regulator_foot(self, attached):
        """The simulated stitch-regulator foot attached or removed, as its panel button does."""
        value = 1 if attached else 0
        self.host("inject", f'<Message TYPE="CMsgPFEChangeItemValue"><itemId>"ZrgFootSensor"</itemId>'
                  f'<value>{value} </value></Message>')

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def status_kib(pid, field):
    """A figure of /proc/<pid>/status in KiB ("VmRSS", "VmHWM"), or 0."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def thread_count(pid):
    return len(os.listdir(f"/proc/{pid}/task"))


def cpu_seconds(pid):
    """CPU time of all threads of `pid` so far, in seconds (nanosecond figures of the scheduler)."""
    total = 0
    task_dir = f"/proc/{pid}/task"
    for task in os.listdir(task_dir):
        try:
            with open(f"{task_dir}/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total / 1e9


def mapped_libraries(pid, words):
    """The mapped files of `pid` whose name holds one of `words`."""
    found = set()
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            parts = line.split()
            if len(parts) >= 6 and any(word in os.path.basename(parts[5]) for word in words):
                found.add(parts[5])
    return sorted(found)


class VirtualDisplay:
    """An Xvfb server on a free display number, or none when Xvfb is not installed."""

    def __init__(self):
        self.process = None
        self.display = None
        if shutil.which("Xvfb") is None:
            return
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                                         "-nolisten", "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if number:
            self.display = ":" + number
        else:
            self.close()

    def close(self):
        if self.process is not None:
            self.process.terminate()
            self.process.wait()
            self.process = None


def default_build_dir():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    for name in ("build-release", "build"):
        if os.path.exists(os.path.join(root, name, PROGRAM)):
            return os.path.join(root, name)
    return os.path.join(root, "build")


def wait(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(min(1.0, end - time.monotonic()))
