// The inventory of the shipped machine: the program on the shipped data directory shows every window (sewing, embroidery, setup, service, stitch regulator), writes what it did with each parameter and which pictures it missed, and the inventory finds no gap but those docs/inventory-exceptions.md accepts.
#include "HostLinkProgramTest.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hostlinkbb {
namespace {

namespace fs = std::filesystem;

// SEW_COMBINATION_OVERALL_LENGTH and SEW_COMBINATION_OVERALL_WIDTH, which the
// sewing controller publishes from the combination's stitches.
constexpr std::array<std::int32_t, 2> kCombinationSize = {552, 554};
// The stitches of the start pattern are made once the sewing window showed.
constexpr std::chrono::milliseconds kPublishLimit{20000};

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `arguments` (the program first) with its output in `output`; the exit
// code, -1 when it did not run or ended by a signal.
int runTool(const std::vector<std::string>& arguments, const fs::path& output)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

class ShippedInventory : public HostLinkProgramTest {
protected:
    // The look inspector's answers (the help pages a window names) are Info lines.
    void SetUp() override { m_link.run().writeTraceLevels("UICM2=4"); }
    // Appends a line "<window>\t<page>" to `listing` for each help page the
    // screen's windows name now.
    void listHelpKeys(hostlink::CHostLinkClient& host, const std::string& window, std::string& listing)
    {
        for (const std::string& line : askInspector(host, "CCmdUICListHelpKeys", "keys ")) {
            if (line.rfind("key ", 0) == 0) {
                listing += window + "\t" + line.substr(4) + "\n";
            }
        }
    }
    // The machine's record of parameter uses, written by the script command.
    std::string useListing(hostlink::CHostLinkClient& host)
    {
        std::string listing;
        [&] {
            ASSERT_EQ(
                runFile(host, "inventory.xml",
                        testsupport::element("CCmdPARParameterUseToTextfile", "<Filename>ParameterUse.txt</Filename>")),
                "onCmdExecuterSuccessful");
            listing = readFile(m_link.run().dataDirectory() / "ParameterUse.txt");
        }();
        return listing;
    }
    // What the inventory judges of a listing: per id, whether it is used,
    // served, published and has a value (the values themselves may move).
    static std::string shape(const std::string& listing)
    {
        std::istringstream lines(listing);
        std::string shape;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t value = line.find("\tvalue=");
            if (value == std::string::npos) {
                continue;
            }
            shape += line.substr(0, value) + (line.compare(value, 8, "\tvalue=-") == 0 ? " -" : " +") + '\n';
        }
        return shape;
    }
    // Whether the listing names a component that published `id`.
    static bool isPublished(const std::string& listing, std::int32_t id)
    {
        const std::string start = std::to_string(id) + '\t';
        std::istringstream lines(listing);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(start, 0) == 0) {
                const std::size_t field = line.find("\tpublished=");
                return field != std::string::npos && line.compare(field, 13, "\tpublished=-") != 0;
            }
        }
        return false;
    }
    // Waits until each of `ids` is published: the listing says so, or the
    // host (listening to them since it connected) hears it. False when one
    // is not within the limit.
    bool awaitPublished(hostlink::CHostLinkClient& host, std::set<std::int32_t> ids, const std::string& listing)
    {
        std::erase_if(ids, [&](std::int32_t id) { return isPublished(listing, id); });
        while (!ids.empty()) {
            const std::optional<std::string> received =
                host.receiveMessageOn(1, static_cast<int>(blackbox::scaledLimit(kPublishLimit).count()));
            if (!received.has_value()) {
                return false;
            }
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                std::erase_if(ids,
                              [&](std::int32_t id) { return notice.rfind("4 " + std::to_string(id) + ' ', 0) == 0; });
            }
        }
        return true;
    }
};

// Each window builds its whole tree when its run mode first starts, so after
// this walk every widget of the machine has bound its parameters.
TEST_F(ShippedInventory, everyParameterUsed_hasItsOwnerAndItsValue_andEveryPictureNamedIsDrawn_butTheAcceptedGaps)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 6}, {1});
    ASSERT_NE(host, nullptr);
    for (const std::int32_t id : kCombinationSize) {
        ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, id})));
    }
    // The help pages are listed once each window shows.
    std::string helpKeys = "# <window>\t<help page its widgets name>\n";
    ASSERT_EQ(enter(*host, "Embroidery", ""), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(listHelpKeys(*host, "embroidery", helpKeys));
    ASSERT_EQ(enter(*host, "Sewing", ""), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(listHelpKeys(*host, "sewing", helpKeys));
    ASSERT_EQ(enter(*host, "Setup", "Idle"), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(listHelpKeys(*host, "setup", helpKeys));
    ASSERT_EQ(enter(*host, "Service", "Idle"), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(listHelpKeys(*host, "service", helpKeys));
    ASSERT_EQ(enter(*host, "Sewing", "Default"), "onCmdExecuterSuccessful");
    // The regulator's foot: the machine changes to its mode and its screen;
    // taken off, back to sewing, where the record is taken.
    ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"ZrgFootSensor\"</itemId><value>1 </value>"));
    ASSERT_EQ(awaitMode(*host, "StitchRegulator"), "onCmdExecuterSuccessful");
    ASSERT_NO_FATAL_FAILURE(listHelpKeys(*host, "stitch regulator", helpKeys));
    ASSERT_TRUE(inject(*host, "CMsgPFEChangeItemValue", "<itemId>\"ZrgFootSensor\"</itemId><value>0 </value>"));
    ASSERT_EQ(awaitMode(*host, "Sewing"), "onCmdExecuterSuccessful");

    // The combination's overall size comes with the start pattern's stitches,
    // which may be made after the windows showed: the record waits for it.
    std::string listing;
    ASSERT_NO_FATAL_FAILURE(listing = useListing(*host));
    ASSERT_TRUE(awaitPublished(*host, {kCombinationSize.begin(), kCombinationSize.end()}, listing))
        << "the sewing controller did not publish the combination's size";
    // What the components publish as they settle may come after the windows
    // showed: the record is taken until two in a row say the same.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const std::string earlier = listing;
        ASSERT_NO_FATAL_FAILURE(listing = useListing(*host));
        if (attempt > 0 && shape(listing) == shape(earlier)) {
            break;
        }
        std::this_thread::sleep_for(blackbox::scaledLimit(std::chrono::milliseconds(500)));
    }
    const fs::path out = blackbox::CProgramRun::buildDirectory() / "inventory";
    fs::create_directories(out);
    std::ofstream(out / "ParameterUse.txt", std::ios::binary) << listing;
    // What the machine wrote on its console while it showed the windows: the pictures its screens asked for and
    // found in no archive.
    {
        std::ofstream console(out / "Console.txt", std::ios::binary);
        for (const std::string& line : m_link.run().lines()) {
            console << line << '\n';
        }
    }

    const int code = runTool({VXK_PYTHON, VXK_INVENTORY_TOOL, "--data",
                              (blackbox::CProgramRun::buildDirectory() / "AppData.template").string(), "--record",
                              "parameters=" + (out / "ParameterUse.txt").string(), "--record",
                              "pictures=" + (out / "Console.txt").string(), "--report", (out / "report.txt").string()},
                             out / "failures.txt");
    EXPECT_EQ(code, 0) << readFile(out / "failures.txt") << "(the whole inventory: " << (out / "report.txt") << ")";
}

}  // namespace
}  // namespace hostlinkbb
