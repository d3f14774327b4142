// A data directory the machine ran on, holding files as an older build shipped them, brought up to date with the
// built template by the refresh `./run` does (tools/appdata/refresh.py): the shipped files follow the template,
// the machine's own stay as they were, and the program starts on it again and keeps its EEPROM.
#include "CProgramRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kManifest = ".shipped.sha256";
constexpr const char* kVersionLine = "+++++++ SimulatorVelmoraQ71_V38.01.40 Rev: 55331 ";
constexpr const char* kEepromFormatted = "EEPROM will be formatted";

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The refresh of `data` from the built template, as the build runs it; its exit code (-1 when it did not run),
// its console in `output`.
int refresh(const fs::path& data, std::string& output)
{
    const fs::path log = data.parent_path() / "refresh.log";
    std::vector<std::string> arguments = {VXK_PYTHON, VXK_REFRESH_TOOL,
                                          (blackbox::CProgramRun::buildDirectory() / "AppData.template").string(),
                                          data.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    output = readFile(log);
    return WEXITSTATUS(status);
}

// The manifest's hash of each path.
std::map<std::string, std::string> readManifest(const fs::path& data)
{
    std::map<std::string, std::string> entries;
    std::istringstream lines(readFile(data / kManifest));
    for (std::string line; std::getline(lines, line);) {
        if (line.size() > 66) {
            entries[line.substr(66)] = line.substr(0, 64);
        }
    }
    return entries;
}

void writeManifest(const fs::path& data, const std::map<std::string, std::string>& entries)
{
    std::string text;
    for (const auto& [path, hash] : entries) {
        text += hash + "  " + path + "\n";
    }
    writeFile(data / kManifest, text);
}

std::size_t linesContaining(const std::vector<std::string>& lines, const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

bool endsInOrder(blackbox::CProgramRun& run)
{
    if (!run.sendSignal(SIGTERM)) {
        return false;
    }
    const auto status = run.waitForExit();
    return status && status->exited && status->exitCode == 0;
}

}  // namespace

TEST(RefreshedDataDirectory, followsTheTemplateKeepsTheMachinesFilesAndStartsAgain)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    const fs::path data = run.dataDirectory();
    const fs::path shipped = blackbox::CProgramRun::buildDirectory() / "AppData.template";
    std::string output;
    // A copy of the template made before there was a manifest, with the language the user chose: adopted.
    ASSERT_EQ(refresh(data, output), 0) << output;
    EXPECT_NE(output.find("kept MAC1.xml, changed here"), std::string::npos) << output;
    // The machine runs on it: it reads in its import files, writes its archives and formats its EEPROM.
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kVersionLine));
    ASSERT_TRUE(endsInOrder(run));
    ASSERT_FALSE(fs::exists(data / "MAC1.xml"));
    const std::vector<std::string> machineFiles = {"EEPROM", "ClassCatalog.oba", "ClassCatalogSource.xml",
                                                   "ParameterSets.oba"};
    std::map<std::string, std::string> written;
    for (const std::string& name : machineFiles) {
        ASSERT_TRUE(fs::exists(data / name)) << name;
        written[name] = readFile(data / name);
    }

    // As an older build left it: the help pages and the key map as shipped then (another shipped file's bytes,
    // with its hash in the manifest), and an archive shipped then that the template no longer has.
    auto manifest = readManifest(data);
    const std::map<std::string, std::string> older = {{"ui_language_english.zip", "ui_language_german.zip"},
                                                      {"VFM::CKeyCodeMap1.xml", "StepperRampStrategies.xml"},
                                                      {"ui_skin_3.zip", "ui_skin_1.zip"}};
    for (const auto& [name, olderBytes] : older) {
        ASSERT_TRUE(manifest.count(olderBytes)) << olderBytes;
        fs::copy_file(shipped / olderBytes, data / name, fs::copy_options::overwrite_existing);
        manifest[name] = manifest[olderBytes];
    }
    ASSERT_FALSE(fs::exists(shipped / "ui_skin_3.zip"));
    writeManifest(data, manifest);

    ASSERT_EQ(refresh(data, output), 0) << output;
    EXPECT_NE(output.find("shipped files 2 updated, 1 removed"), std::string::npos) << output;
    EXPECT_EQ(readFile(data / "ui_language_english.zip"), readFile(shipped / "ui_language_english.zip"));
    EXPECT_EQ(readFile(data / "VFM::CKeyCodeMap1.xml"), readFile(shipped / "VFM::CKeyCodeMap1.xml"));
    EXPECT_FALSE(fs::exists(data / "ui_skin_3.zip"));
    // The import files the storage read in stay away; the machine's files are as it wrote them.
    EXPECT_FALSE(fs::exists(data / "MAC1.xml"));
    for (const std::string& name : machineFiles) {
        EXPECT_EQ(readFile(data / name), written[name]) << name;
    }

    // The program starts on the refreshed directory, on the EEPROM it formatted the first time.
    ASSERT_TRUE(run.restart());
    ASSERT_EQ(run.waitForLines(kVersionLine, 2), 2u);
    ASSERT_TRUE(endsInOrder(run));
    const auto lines = run.lines();
    EXPECT_EQ(linesContaining(lines, kEepromFormatted), 1u) << ::testing::PrintToString(lines);
    EXPECT_EQ(linesContaining(lines, "could not be loaded"), 0u) << ::testing::PrintToString(lines);
    EXPECT_EQ(linesContaining(lines, "Assertion failed! ("), 0u) << ::testing::PrintToString(lines);
}
