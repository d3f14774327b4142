// The embroidery component in the running program: the module check while it calibrates, the embroidery scripts it
// starts, the first mode that follows, and the thread tension it requests on entering embroidery.
#include "HostLinkProgramTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr const char* kNotPossible =
    "EBY/Warning/Default> Embroidery is not possible: embroideryscripts.zip will not be loaded";
constexpr const char* kNoCheckScript =
    "EBY/Error/Default> Embroidery is not possible: could not load script _check_module_connection.xml";

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string traceScript(const std::string& text)
{
    return "<root><CCmdComposite><Commands><Element v=\"CCmdTrace\"><Level>Error</Level><Text>" + text +
           "</Text></Element></Commands></CCmdComposite></root>";
}

class EmbroideryComponentProgram : public HostLinkProgramTest {
protected:
    void SetUp() override { m_link.run().writeTraceLevels("SYM=4"); }
    void TearDown() override
    {
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Packs the archive anew: the shipped members (the check only when
    // `withCheck`) and "x.xml" and "_y.xml", which trace when they run.
    void repackScripts(bool withCheck)
    {
        const std::filesystem::path folder = m_link.run().sandbox() / "embroideryscripts";
        std::filesystem::create_directories(folder);
        const std::filesystem::path shipped = std::filesystem::path(VXK_SOURCE_DATA_DIR) / "embroideryscripts.zip";
        std::string members = "x.xml _y.xml";
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (!withCheck && name == "_check_module_connection.xml") {
                continue;
            }
            std::filesystem::copy_file(entry.path(), folder / name);
            members += " " + name;
        }
        std::ofstream(folder / "x.xml") << traceScript("x ran");
        std::ofstream(folder / "_y.xml") << traceScript("y ran");
        const std::filesystem::path archive = m_link.run().dataDirectory() / "embroideryscripts.zip";
        std::filesystem::remove(archive);
        const std::string command = "cd '" + folder.string() + "' && zip -q '" + archive.string() + "' " + members;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // Replaces the shipped default of a parameter of the set "EBY".
    void setDefault(const std::string& id, const std::string& from, const std::string& to)
    {
        const std::filesystem::path set = m_link.run().dataDirectory() / "EBY1.xml";
        std::string text = readText(set);
        const std::string old = "<ID>" + id + "</ID><Def>" + from + "</Def>";
        const std::size_t at = text.find(old);
        ASSERT_NE(at, std::string::npos) << old;
        text.replace(at, old.size(), "<ID>" + id + "</ID><Def>" + to + "</Def>");
        std::ofstream(set, std::ios::binary) << text;
    }
    // A failure here is fatal to the test: call it inside ASSERT_NO_FATAL_FAILURE
    // (without a host the test cannot go on).
    void startAndConnect()
    {
        m_host = startAndConnectOnceStarted({2});
        ASSERT_NE(m_host, nullptr);
    }
    // Runs `commands` as a composite from the data directory's file `name`; how it ended.
    std::string runFile(const std::string& name, const std::string& commands)
    {
        if (m_host == nullptr) {
            return "no host";
        }
        return HostLinkProgramTest::runFile(*m_host, name, commands);
    }
    std::string moduleIsFulfilled()
    {
        return runFile("fulfilled.xml",
                       "<Element v=\"CCmdCCVConditionItemIsFulfilled\"><ConditionItemName>"
                       "AttachEmbroideryModule</ConditionItemName></Element>");
    }
    static std::string changeMode(const std::string& runMode, const std::string& subMode)
    {
        return "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>" + runMode + "</RunMode><SubMode>" + subMode +
               "</SubMode></Element><Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>10000</TimeoutMs><RunMode>" +
               runMode + "</RunMode><SubMode>" + subMode + "</SubMode></Element>";
    }
    bool anyLine(const std::string& text)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::size_t countLines(const std::string& text)
    {
        const std::vector<std::string> lines = m_link.run().lines();
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    // Waits until at least `count` lines hold `text`.
    bool waitForCount(const std::string& text, std::size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (countLines(text) < count) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
};

TEST_F(EmbroideryComponentProgram, shippedData_withoutModule_embroideryIsNotPossible_andTheMachineStartsInSewing)
{
    ASSERT_NO_FATAL_FAILURE(startAndConnect());
    EXPECT_TRUE(m_link.run().waitForLine(kNotPossible));
    EXPECT_TRUE(anyLine("******** Entering Sewing *********"));
    EXPECT_EQ(moduleIsFulfilled(), "onCmdExecuterFailed");
}

TEST_F(EmbroideryComponentProgram, withTheModuleAttached_theScriptsRun_andTheMachineStartsInEmbroidery)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    ASSERT_NO_FATAL_FAILURE(repackScripts(true));
    ASSERT_NO_FATAL_FAILURE(startAndConnect());
    EXPECT_TRUE(m_link.run().waitForLine("embroideryscripts.zip|x.xml/Error/Default> CCmdTrace: x ran"));
    EXPECT_TRUE(anyLine("******** Entering Embroidery *********"));
    EXPECT_EQ(moduleIsFulfilled(), "onCmdExecuterSuccessful");
    EXPECT_FALSE(anyLine("Embroidery is not possible"));
    EXPECT_FALSE(anyLine("y ran"));
}

TEST_F(EmbroideryComponentProgram, withoutTheCheckScript_theCalibrateStepEndsAtOnce_andNoScriptRuns)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    ASSERT_NO_FATAL_FAILURE(repackScripts(false));
    ASSERT_NO_FATAL_FAILURE(startAndConnect());
    EXPECT_TRUE(anyLine(kNoCheckScript));
    EXPECT_TRUE(anyLine("******** Entering Sewing *********"));
    EXPECT_EQ(moduleIsFulfilled(), "onCmdExecuterFailed");
    EXPECT_FALSE(anyLine("x ran"));
}

// The request of `VXK_THREAD_TENSION` shows in its send line (the thread tension serves it; a host's
// subscription serves no id, so it is not given change requests).
TEST_F(EmbroideryComponentProgram, enteringEmbroideryFromSewing_requestsTheTensionWithItsOffsets)
{
    m_link.run().writeTraceLevels("SYM=4 CMsgPARChangeParameter=4");
    ASSERT_NO_FATAL_FAILURE(attachModule());
    ASSERT_NO_FATAL_FAILURE(setDefault("16", "0.0", "0.05"));
    ASSERT_NO_FATAL_FAILURE(setDefault("687", "0.0", "0.025"));
    ASSERT_NO_FATAL_FAILURE(startAndConnect());
    // The shipped tension 0.4 with both offsets.
    const std::string request = ">>> EBY: VXK_THREAD_TENSION=4.750000e-01";
    const std::string anyRequest = ">>> EBY: VXK_THREAD_TENSION";
    // The component's part of a mode change has ended when its start step has run.
    const std::string started = "EBY->doStart()";
    // The start-up's mode (embroidery, the module being attached) is
    // announced after the start line; a change asked for before keeps the
    // sub-mode of no mode yet.
    ASSERT_EQ(runFile("started.xml",
                      "<Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>10000</TimeoutMs><RunMode>Embroidery</RunMode>"
                      "<SubMode></SubMode></Element>"),
              "onCmdExecuterSuccessful");
    std::size_t starts = countLines(started);
    ASSERT_EQ(runFile("sewing.xml", changeMode("Sewing", "")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForCount(started, starts + 1));
    starts = countLines(started);
    const std::size_t before = countLines(anyRequest);
    ASSERT_EQ(runFile("embroidery.xml", changeMode("Embroidery", "")), "onCmdExecuterSuccessful");
    EXPECT_TRUE(waitForCount(request, before + 1));
    ASSERT_TRUE(waitForCount(started, starts + 1));
    EXPECT_EQ(countLines(anyRequest), before + 1);

    ASSERT_EQ(runFile("sewing2.xml", changeMode("Sewing", "")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForCount(started, starts + 2));
    ASSERT_EQ(runFile("other.xml", changeMode("Embroidery", "SettingsEmbroidery")), "onCmdExecuterSuccessful");
    ASSERT_TRUE(waitForCount(started, starts + 3));
    EXPECT_EQ(countLines(anyRequest), before + 1);
}

// The Corvel module's commands by their generic names: calibration ends on the positioning's report of (0, 0), a
// hoop move ends on the report of its target and a second one there at once, and without an attached hoop the
// correction offsets store nothing and still succeed.
TEST_F(EmbroideryComponentProgram, theCorvelModuleCommands_calibrateMoveAndStoreOffsets)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    ASSERT_NO_FATAL_FAILURE(startAndConnect());
    EXPECT_EQ(runFile("calibrate.xml", "<Element v=\"CCmdEMMCalibrateModule\"></Element>"), "onCmdExecuterSuccessful");
    const std::string move =
        "<Element v=\"CCmdEMMMoveModuleToHoopPosition\"><PositionX>100</PositionX>"
        "<PositionY>100</PositionY><TimeoutMs>5000</TimeoutMs></Element>";
    EXPECT_EQ(runFile("move.xml", move), "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("again.xml", move), "onCmdExecuterSuccessful");
    EXPECT_EQ(runFile("moving.xml", "<Element v=\"CCmdEMMGetEbyModuleMovingState\"></Element>"), "onCmdExecuterFailed");
    EXPECT_EQ(runFile("offsets.xml", "<Element v=\"CCmdEMMSetModuleCorrectionOffsets\"></Element>"),
              "onCmdExecuterSuccessful");
    EXPECT_FALSE(anyLine("Assertion"));
}

}  // namespace
}  // namespace hostlinkbb
