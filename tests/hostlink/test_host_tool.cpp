// The host tool (vxk-hostlink) against a machine played by the test on a loopback socket: what it prints while it
// waits for an answer.
#include "AdxFormat.h"
#include "HostLinkFormat.h"
#include "SnapshotPicture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace hostlinktest {
namespace {

// A 1x1 picture as the machine answers a snapshot request: the 10-byte header, then the zlib stream of its pixels.
std::string pictureReply()
{
    const std::string pixels(4, '\x7f');
    uLongf size = compressBound(static_cast<uLong>(pixels.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(pixels.data()),
             static_cast<uLong>(pixels.size()));
    packed.resize(size);
    // flags, bits per pixel, width, height (16-bit), transparent colour (32-bit).
    return std::string("\x00\x20\x01\x00\x01\x00\x00\x00\x00\x00", 10) + packed;
}

// The parameter notification "4 <id> <value>": a 16-bit length, then the text.
std::string notification(const std::string& text)
{
    return std::string{static_cast<char>(text.size()), '\0'} + text;
}

// The machine's announcement that the parameter channel is open.
std::string parameterChannelOpen()
{
    return hostlink::encodeMessage(0, hostlink::encodeLongs({1, 1}));
}

// The notification `text` as a message of the parameter channel.
std::string toldOnChannel1(const std::string& text)
{
    return hostlink::encodeMessage(1, notification(text));
}

// The output of the tool, run with `arguments` against a machine that sends `machine` at once after it accepted the
// connection, and keeps it open until the tool ends.
std::string runTool(const std::string& arguments, const std::string& machine)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(local);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&local), sizeof(local)) != 0 ||
        ::listen(listener, 1) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size) != 0) {
        ADD_FAILURE() << "no listening socket";
        return {};
    }
    const std::string command =
        std::string(VXK_HOST_TOOL) + " --port " + std::to_string(ntohs(local.sin_port)) + " --quiet 200 " + arguments;
    std::FILE* tool = ::popen(command.c_str(), "r");
    const int connection = tool != nullptr ? ::accept(listener, nullptr, nullptr) : -1;
    std::string output;
    if (connection >= 0 &&
        ::send(connection, machine.data(), machine.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(machine.size())) {
        char buffer[4096];
        while (const std::size_t count = std::fread(buffer, 1, sizeof(buffer), tool)) {
            output.append(buffer, count);
        }
    } else {
        ADD_FAILURE() << "the tool did not connect";
    }
    if (tool != nullptr) {
        output += "exit " + std::to_string(WEXITSTATUS(::pclose(tool)));
    }
    if (connection >= 0) {
        ::close(connection);
    }
    ::close(listener);
    return output;
}

// Every message that arrives while the tool waits for a picture or a tap's answer is printed, in arrival order; the
// picture is the answer to its own request, not a tap's answer that came before it.
TEST(HostTool, whatArrivesWhileAnAnswerIsAwaited_isPrintedInArrivalOrder)
{
    const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("host-tool-" + std::to_string(::getpid()) + ".png");
    const std::string announced = hostlink::encodeMessage(0, hostlink::encodeLongs({1, 1})) +
                                  hostlink::encodeMessage(0, hostlink::encodeLongs({1, 85}));
    const std::string told = hostlink::encodeMessage(1, notification("4 81 0"));
    const std::string tapAnswer = hostlink::encodeMessage(85, hostlink::encodeLong(0));
    const std::string reply = hostlink::encodeMessage(85, pictureReply());
    const std::string written = "snapshot 1x1 written to " + picture.string() + "\n";
    // A data-exchange notification in two datagrams, the value told between them.
    const std::string state = hostlink::frameAdx(hostlink::adxRecord("MachineState", hostlink::adxIntRecord("Id", 7)));
    const std::string stateCut = hostlink::encodeDatagram(hostlink::SDatagram{4, 0, false, state.substr(0, 6)}) + told +
                                 hostlink::encodeDatagram(hostlink::SDatagram{4, 0, true, state.substr(6)});
    struct SCase {
        const char* name;
        std::string arguments;
        std::string machine;
        // Lines (or their beginnings) that must come in this order.
        std::vector<std::string> inOrder;
    };
    const std::vector<SCase> cases = {
        {"a value told while the picture is awaited",
         "listen 81 snapshot " + picture.string(),
         announced + told + reply,
         {"datagram channel=1 flag=0 last=1 length=8 payload=0600", "notification 4 81 0\n", written, "exit 0"}},
        {"whole messages",
         "--messages listen 81 snapshot " + picture.string(),
         announced + told + reply,
         {"message channel=1 length=8", "notification 4 81 0\n", written, "exit 0"}},
        {"a tap's answer, then a value, then the picture",
         "tap 5 6 snapshot " + picture.string(),
         announced + tapAnswer + told + reply,
         {"datagram channel=85 flag=0 last=1 length=4 payload=00000000\n", "notification 4 81 0\n", written, "exit 0"}},
        {"a data-exchange message put together from its datagrams",
         "listen 81 snapshot " + picture.string(),
         announced + stateCut + reply,
         {"datagram channel=4 flag=0 last=0", "notification 4 81 0\n", "datagram channel=4 flag=0 last=1",
          "adx MachineState { Id 7 }\n", written, "exit 0"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(picture);
        const std::string output = runTool(c.arguments, c.machine);
        std::size_t at = 0;
        for (const std::string& line : c.inOrder) {
            const std::size_t found = output.find(line, at);
            if (found == std::string::npos) {
                ADD_FAILURE() << "'" << line << "' after " << at << " in\n" << output;
                break;
            }
            at = found + line.size();
        }
        EXPECT_EQ(output.find("notification", output.find("notification") + 1), std::string::npos)
            << "the value is printed once:\n"
            << output;
        EXPECT_TRUE(std::filesystem::exists(picture));
    }
    std::filesystem::remove(picture);
}

// The answer to a change is the first notification of its id after the replies to the listens of that id sent before
// the change: the machine answers one host in order, and those replies (the value before the change) may come after
// the change went. A listen of an id without a value has no reply, so a notification without a value answers the
// change.
TEST(HostTool, theAnswerToAChange_isNotTheReplyToAListenBeforeIt)
{
    struct SCase {
        const char* name;
        std::string arguments;
        std::string machine;
        // The outcome line after the notification it comes from, and what follows.
        std::string answer;
    };
    const std::vector<SCase> cases = {
        {"taken, the listen's reply after the change went", "listen 14 change 14 1",
         toldOnChannel1("4 14 0.450000") + toldOnChannel1("4 14 1.000000"),
         "notification 4 14 1.000000\nchange 14 1: taken\nexit 0"},
        {"two listens before the change", "listen 14 listen 14 change 14 1",
         toldOnChannel1("4 14 0.450000") + toldOnChannel1("4 14 0.450000") + toldOnChannel1("4 14 1.000000"),
         "notification 4 14 1.000000\nchange 14 1: taken\nexit 0"},
        {"kept", "listen 55 change 55 0", toldOnChannel1("4 55 1") + toldOnChannel1("4 55 1"),
         "notification 4 55 1\nchange 55 0: kept 1\nexit 0"},
        {"the listen of another id", "listen 81 change 14 1",
         toldOnChannel1("4 81 0") + toldOnChannel1("4 14 0.450000"),
         "notification 4 14 0.450000\nchange 14 1: kept 0.450000\nexit 0"},
        {"a listen after the change", "change 55 0 listen 55", toldOnChannel1("4 55 1") + toldOnChannel1("4 55 1"),
         "notification 4 55 1\nchange 55 0: kept 1\ndatagram channel=1"},
        {"an id without a value, its listen not answered", "listen 800 change 800 1", toldOnChannel1("4 800 "),
         "notification 4 800 \nchange 800 1: kept no value\nexit 0"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = runTool(c.arguments, parameterChannelOpen() + c.machine);
        EXPECT_NE(output.find(c.answer), std::string::npos) << output;
        const std::size_t outcome = output.find("change ");
        EXPECT_EQ(output.find("change ", outcome + 1), std::string::npos) << "one outcome:\n" << output;
    }
}

// Several changes of a listened id are answered in the order they went, each
// by the next notification of the id after the replies to the listens sent
// before it; without a listen only a change not taken is answered, so the
// latest change awaits its answer alone.
TEST(HostTool, severalChangesOfOneId_areAnsweredInOrder)
{
    struct SCase {
        const char* name;
        std::string arguments;
        std::string machine;
        std::vector<std::string> outcomes;
    };
    const std::vector<SCase> cases = {
        {"both taken",
         "listen 475 change 475 11 change 475 12",
         toldOnChannel1("4 475 0") + toldOnChannel1("4 475 11") + toldOnChannel1("4 475 12"),
         {"change 475 11: taken", "change 475 12: taken"}},
        {"the second kept",
         "listen 475 change 475 11 change 475 12",
         toldOnChannel1("4 475 0") + toldOnChannel1("4 475 11") + toldOnChannel1("4 475 11"),
         {"change 475 11: taken", "change 475 12: kept 11"}},
        {"a listen between them",
         "listen 475 change 475 11 listen 475 change 475 12",
         toldOnChannel1("4 475 0") + toldOnChannel1("4 475 11") + toldOnChannel1("4 475 11") +
             toldOnChannel1("4 475 12"),
         {"change 475 11: taken", "change 475 12: taken"}},
        {"not listened", "change 55 0 change 55 1", toldOnChannel1("4 55 1"), {"change 55 1: taken"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string output = runTool(c.arguments, parameterChannelOpen() + c.machine);
        std::vector<std::string> outcomes;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("change ", 0) == 0) {
                outcomes.push_back(line);
            }
        }
        EXPECT_EQ(outcomes, c.outcomes) << output;
    }
}

}  // namespace
}  // namespace hostlinktest
