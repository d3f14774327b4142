// vxk-hostlink: talk to the machine's host link by hand: connect, send datagrams or messages, print what comes back.
#include "AdxFormat.h"
#include "CHostLinkClient.h"
#include "HostLinkFormat.h"
#include "SnapshotPicture.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: vxk-hostlink [options] action...\n"
    "Connects to the machine's host link, runs the actions in order, then prints\n"
    "what arrives until nothing has come for the quiet time.\n"
    "\n"
    "options:\n"
    "  --address A     IPv4 address of the machine (default 127.0.0.1)\n"
    "  --port P        TCP port (default 58099)\n"
    "  --quiet MS      quiet time that ends the program (default 500)\n"
    "  --messages      print whole messages instead of single datagrams\n"
    "  --longs         also print payloads as 32-bit little-endian longs\n"
    "  --texts         also print payloads made of text values (channels 5, 6, 22) as texts\n"
    "\n"
    "actions:\n"
    "  hello                  control command 3: the host is ready (lists the channels)\n"
    "  check                  control command 4 (answered with 4)\n"
    "  long CH N...           a message of 32-bit little-endian longs on channel CH\n"
    "  text CH TEXT           a message holding the bytes of TEXT\n"
    "  message CH HEX         a message of the given bytes (cut into datagrams)\n"
    "  datagram CH LAST HEX   one datagram; LAST is 0 or 1\n"
    "  raw HEX                bytes sent as they are\n"
    "  wait MS                print what arrives until nothing came for MS milliseconds\n"
    "  notified MS            print what arrives until a data-exchange notification (channel 4)\n"
    "                         was printed and acknowledged, or nothing came for MS milliseconds\n"
    "  listen ID              parameter channel 1: notify the value of parameter ID, now and on change\n"
    "  stop ID                parameter channel 1: stop notifying parameter ID\n"
    "  change ID VALUE        parameter channel 1: ask the owner of ID to take VALUE; a change\n"
    "                         not taken as asked (declined, clamped, refused) is answered with\n"
    "                         the value kept, printed \"change ID VALUE: kept V\"; one taken is\n"
    "                         told (\"change ID VALUE: taken\") only while ID is listened; the\n"
    "                         replies to the listens of ID sent before are not taken for it;\n"
    "                         several changes of a listened ID are answered in order\n"
    "  save                   parameter channel 1: the owners store their settings\n"
    "  script FILE            run the command script in FILE (channel 2); print its result\n"
    "                         (waits up to 60 s for the script to end)\n"
    "  vars REQUEST           a script-variable request on channel 22: \"?\", \"name ?\", \"name value\"\n"
    "  subscribe CLASS        forward every message of CLASS to this host (channel 5)\n"
    "  unsubscribe CLASS      stop forwarding CLASS\n"
    "  inject XML             send the message element XML (<Message TYPE=\"CMsg...\">...</Message>)\n"
    "                         inside the machine (channel 6); the answer holds its number\n"
    "  snapshot FILE          fetch the screen (channel 85) and write it as the PNG file FILE\n"
    "  tap X Y                touch the screen at (X, Y): a press and a release (channel 85);\n"
    "                         waits up to 12 s for the answer and prints it\n"
    "  adx HEX                a data-exchange message (channel 4) whose body is HEX; the\n"
    "                         header (AA 77 23 55, length) is added\n"
    "data-exchange commands (channel 4; each waits up to 12 s for its reply and prints it):\n"
    "  mode                   the machine's run mode (\"GetMachineMode\")\n"
    "  devices                the storage devices with their space (\"GetDeviceList\")\n"
    "  dir PATH               list a folder, PATH being DEVICE[/FOLDER...] (\"DirectoryRequest\")\n"
    "  setparam ID VALUE      ask the owner of parameter ID to take the text VALUE (\"ChangeParameter\")\n"
    "  watch ID               send \"ParameterData\" on every change of parameter ID (\"ParameterRequest\")\n"
    "  unwatch ID             stop that\n"
    "  delete PATH            delete the file DEVICE/[FOLDER/...]NAME (\"DeleteFile\")\n"
    "  rmdir PATH             delete an empty folder of EBY_PC_CARD (\"DeleteFolder\")\n"
    "  exists PATH            whether a user design exists (\"FileExist\")\n"
    "  rename PATH NAME       give the file PATH the new name NAME (\"RenameFile\")\n"
    "  load PATH FILE         write the bytes of the file PATH into FILE (\"LoadFile\")\n"
    "  store FILE PATH [--bitmap F] [--info F]\n"
    "                         store FILE as PATH, with an icon and design information (\"StoreFile\";\n"
    "                         a request holds at most 4 MiB)\n"
    "  stitchout FILE NAME    hand the design in FILE to the embroidery to stitch out\n"
    "  icon PATH FILE         write the icon the catalog keeps for PATH into FILE (\"LoadIcon\")\n"
    "  mkdir PATH             make a folder on EBY_PC_CARD (\"StoreFolder\")\n"
    "  load-object DEVICE NAME FILE   write the object text of folder NAME into FILE (\"LoadObject\")\n"
    "  store-object DEVICE NAME FILE  send the object text in FILE back (\"StoreObject\")\n"
    "\n"
    "Each action that sends a message first waits (up to 10 s) until the machine\n"
    "has announced its channel open, saying \"host ready\" once (the machine then\n"
    "lists its open channels); raw and datagram send at once.\n"
    "\n"
    "output: one line per datagram (or message):\n"
    "  datagram channel=0 flag=0 last=1 length=8 payload=0100000000000000\n"
    "and after each parameter notification of channel 1 a line\n"
    "  notification 4 <id> <value>\n"
    "and after each message of channel 4 its records, for example\n"
    "  adx Status { Result \"true\" Message 0 }\n"
    "(notifications, \"ParameterData\" and \"MachineState\", are acknowledged with \"Status\" \"true\")\n"
    "what arrives while an action waits for its answer is printed as it comes, in that order\n"
    "exit status: 0 done, 1 usage error, 2 no connection, 3 the machine closed the connection\n";

struct SOptions {
    std::string address{"127.0.0.1"};
    std::uint16_t port{58099};
    int quietMs{500};
    bool messages{false};
    bool longs{false};
    bool texts{false};
};

constexpr std::uint8_t kScriptChannel = 2;
constexpr std::uint8_t kForwardChannel = 5;
constexpr std::uint8_t kInjectChannel = 6;
constexpr std::uint8_t kVariableChannel = 22;
constexpr int kScriptLimitMs = 60000;
// How long an action waits for its channel to be announced open.
constexpr int kAnnounceLimitMs = 10000;
// A data-exchange command answers within its 10 s time-out.
constexpr int kReplyLimitMs = 12000;
constexpr int kDrainQuietMs = 300;

std::optional<std::string> readFile(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string bytes;
    char chunk[4096];
    for (std::size_t count = 0; (count = std::fread(chunk, 1, sizeof(chunk), file)) > 0;) {
        bytes.append(chunk, count);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::nullopt : std::optional<std::string>(bytes);
}

std::string subscription(const std::string& className, bool subscribe)
{
    return "<CMessageReceiver ID=\"1 \" VERSION=\"0 \"><Register>" + std::string(subscribe ? "1" : "0") +
           " </Register><MessageName>\"" + className + "\"</MessageName></CMessageReceiver>";
}

std::optional<long> parseNumber(const std::string& text, long low, long high)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || end == nullptr || *end != '\0' || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

void printPayload(const std::string& payload, const SOptions& options)
{
    std::cout << " length=" << payload.size() << " payload=" << hostlink::toHex(payload);
    if (options.longs) {
        if (std::optional<std::vector<std::int32_t>> values = hostlink::decodeLongs(payload)) {
            std::cout << " longs=";
            for (std::size_t i = 0; i < values->size(); ++i) {
                std::cout << (i == 0 ? "" : ",") << (*values)[i];
            }
        }
    }
    if (options.texts) {
        if (std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(payload); texts && !texts->empty()) {
            for (const std::string& text : *texts) {
                std::cout << "\n  text: " << text;
            }
        }
    }
    std::cout << '\n';
}

// -- parameter protocol (channel 1) -------------------------------------------

constexpr std::uint8_t kParameterChannel = 1;

// The text of a notification: a 16-bit little-endian length and that many characters.
std::optional<std::string> parameterNotification(std::uint8_t channel, const std::string& payload)
{
    if (channel != kParameterChannel || payload.size() < 2) {
        return std::nullopt;
    }
    const std::size_t length =
        static_cast<std::uint8_t>(payload[0]) | (static_cast<std::size_t>(static_cast<std::uint8_t>(payload[1])) << 8);
    if (payload.size() != length + 2) {
        return std::nullopt;
    }
    return payload.substr(2);
}

// What the tool awaits of one id on channel 1. The machine answers a host's
// requests in order: a listen with the value at once (nothing for an unknown
// id or a parameter without a value), a change not taken as asked with the
// value kept ("4 <id> " when there is none), and a change taken while the id
// is listened with the owner's notice of the new value. So the answer to a
// change is the first notification of its id after the replies to the
// listens sent before it.
//
// A change sent whose answer has not come.
struct SPendingChange {
    // The value asked for.
    std::int32_t value{0};
    // Of the listen replies not heard yet, those of listens sent before it.
    int repliesBefore{0};
};
struct SAwaited {
    // Replies to listens sent and not heard yet.
    int listenReplies{0};
    // Whether the tool listens to the id. Then every change is answered, a
    // taken one by its notice, so the changes sent await their answers in
    // order; otherwise only one not taken is, and the latest change awaits.
    bool listening{false};
    // The changes sent whose answers have not come, oldest first.
    std::deque<SPendingChange> changes;
};
using AwaitedById = std::map<std::int32_t, SAwaited>;

// The outcome of a change, from the notification that answers it:
// "change ID VALUE: taken", or "change ID VALUE: kept V" when the parameter
// holds another value (none: "kept no value"). A notification that answers
// one of the tool's own listens is only counted.
void printChangeOutcome(const std::string& notification, AwaitedById& awaited)
{
    if (notification.rfind("4 ", 0) != 0) {
        return;
    }
    char* end = nullptr;
    const long id = std::strtol(notification.c_str() + 2, &end, 10);
    if (end == nullptr || *end != ' ') {
        return;
    }
    const auto found = awaited.find(static_cast<std::int32_t>(id));
    if (found == awaited.end()) {
        return;
    }
    SAwaited& of = found->second;
    const std::string held(end + 1);
    if (of.changes.empty()) {
        of.listenReplies = std::max(0, of.listenReplies - 1);
        return;
    }
    // Listen replies heard, or passed over, are no longer before any change.
    const auto heardReplies = [&of](int count) {
        of.listenReplies -= count;
        for (SPendingChange& change : of.changes) {
            change.repliesBefore = std::max(0, change.repliesBefore - count);
        }
    };
    const SPendingChange oldest = of.changes.front();
    // A listen's reply has a value (but for an empty text): a notification
    // without one answers the oldest change, the listens before it having had
    // no value to tell.
    if (oldest.repliesBefore > 0 && !held.empty()) {
        heardReplies(1);
        return;
    }
    heardReplies(oldest.repliesBefore);
    of.changes.pop_front();
    char* heldEnd = nullptr;
    const double value = std::strtod(held.c_str(), &heldEnd);
    const bool taken = !held.empty() && heldEnd != nullptr && *heldEnd == '\0' && value == oldest.value;
    std::cout << "change " << found->first << ' ' << oldest.value << ": "
              << (taken          ? "taken"
                  : held.empty() ? "kept no value"
                                 : "kept " + held)
              << '\n';
}

void printNotification(std::uint8_t channel, const std::string& payload, AwaitedById& awaited)
{
    if (std::optional<std::string> text = parameterNotification(channel, payload)) {
        std::cout << "notification " << *text << '\n';
        printChangeOutcome(*text, awaited);
    }
}

// Runs `action` when it is one of the parameter protocol's (listen, stop,
// change, save): the message it sends, false when the arguments are bad;
// nothing for other actions. `next` moves past the arguments.
std::optional<std::optional<std::string>> parameterCommand(const std::string& action,
                                                           const std::vector<std::string>& args, std::size_t& next)
{
    auto number = [&]() -> std::optional<std::int32_t> {
        if (next >= args.size()) {
            return std::nullopt;
        }
        const std::optional<long> value = parseNumber(args[next++], INT32_MIN, INT32_MAX);
        return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
    };
    if (action == "listen" || action == "stop") {
        const std::optional<std::int32_t> id = number();
        if (!id) {
            return std::optional<std::string>{};
        }
        return std::optional<std::string>(hostlink::encodeLongs({action == "listen" ? 1 : 2, *id}));
    }
    if (action == "change") {
        const std::optional<std::int32_t> id = number();
        const std::optional<std::int32_t> value = number();
        if (!id || !value) {
            return std::optional<std::string>{};
        }
        return std::optional<std::string>(hostlink::encodeLongs({3, *id, *value}));
    }
    if (action == "save") {
        return std::optional<std::string>(hostlink::encodeLongs({5, 0}));
    }
    return std::nullopt;
}

// Runs `action` when it is a data-exchange command: the message body it
// sends, or an empty optional inside when its arguments are missing or bad;
// nothing for other actions. `next` moves past the arguments.
std::optional<std::optional<std::string>> dataExchangeCommand(const std::string& action,
                                                              const std::vector<std::string>& args, std::size_t& next)
{
    using hostlink::adxIntRecord;
    using hostlink::adxRecord;
    auto text = [&]() -> std::optional<std::string> {
        return next < args.size() ? std::optional<std::string>(args[next++]) : std::nullopt;
    };
    auto number = [&]() -> std::optional<std::int32_t> {
        const std::optional<std::string> word = text();
        const std::optional<long> value = word ? parseNumber(*word, INT32_MIN, INT32_MAX) : std::nullopt;
        return value ? std::optional<std::int32_t>(static_cast<std::int32_t>(*value)) : std::nullopt;
    };
    using Body = std::optional<std::string>;
    if (action == "mode" || action == "devices") {
        return Body(adxRecord(action == "mode" ? "GetMachineMode" : "GetDeviceList", ""));
    }
    if (action == "dir" || action == "delete" || action == "rmdir" || action == "exists") {
        const std::optional<std::string> path = text();
        if (!path) {
            return Body();
        }
        const char* name = action == "dir"      ? "DirectoryRequest"
                           : action == "delete" ? "DeleteFile"
                           : action == "rmdir"  ? "DeleteFolder"
                                                : "FileExist";
        return Body(adxRecord(name, adxRecord("Path", *path)));
    }
    if (action == "setparam") {
        const std::optional<std::int32_t> id = number();
        const std::optional<std::string> value = text();
        if (!id || !value) {
            return Body();
        }
        return Body(adxRecord("ChangeParameter", adxIntRecord("Id", *id) + adxRecord("Value", *value)));
    }
    if (action == "watch" || action == "unwatch") {
        const std::optional<std::int32_t> id = number();
        if (!id) {
            return Body();
        }
        return Body(adxRecord("ParameterRequest", adxIntRecord("ParameterId", *id) +
                                                      adxRecord("Action", action == "watch" ? "notify" : "remove")));
    }
    if (action == "load") {
        const std::optional<std::string> path = text();
        return path && text() ? Body(adxRecord("LoadFile", adxRecord("Path", *path))) : Body();
    }
    if (action == "store" || action == "stitchout") {
        const std::optional<std::string> file = text();
        const std::optional<std::string> path = text();
        const std::optional<std::string> bytes = file ? readFile(*file) : std::nullopt;
        if (!path || !bytes) {
            return Body();
        }
        std::string arguments = adxRecord("Path", *path);
        if (action == "stitchout") {
            arguments += adxRecord("Action", "stitchout");
        }
        while (action == "store" && next + 1 < args.size() && (args[next] == "--bitmap" || args[next] == "--info")) {
            const std::string option = args[next];
            const std::optional<std::string> extra = readFile(args[next + 1]);
            next += 2;
            if (!extra) {
                return Body();
            }
            arguments += adxRecord(option == "--bitmap" ? "Bitmap" : "DesignInfo", *extra);
        }
        return Body(adxRecord("StoreFile", arguments) + *bytes);
    }
    if (action == "mkdir") {
        const std::optional<std::string> path = text();
        return path ? Body(adxRecord("StoreFolder", adxRecord("Path", *path))) : Body();
    }
    if (action == "icon") {
        const std::optional<std::string> path = text();
        return path && text() ? Body(adxRecord("LoadIcon", adxRecord("Path", *path))) : Body();
    }
    if (action == "load-object" || action == "store-object") {
        const std::optional<std::string> device = text();
        const std::optional<std::string> name = text();
        const std::optional<std::string> file = text();
        if (!device || !name || !file) {
            return Body();
        }
        const std::string record = adxRecord(action == "load-object" ? "LoadObject" : "StoreObject",
                                             adxRecord("ClassName", *device) + adxRecord("ObjectName", *name));
        if (action == "load-object") {
            return Body(record);
        }
        const std::optional<std::string> objectText = readFile(*file);
        return objectText ? Body(record + *objectText) : Body();
    }
    if (action == "rename") {
        const std::optional<std::string> path = text();
        const std::optional<std::string> name = text();
        if (!path || !name) {
            return Body();
        }
        return Body(adxRecord("RenameFile", adxRecord("SourcePath", *path) + adxRecord("DestinationName", *name)));
    }
    return std::nullopt;
}

// A whole message of channel 4: its records, and the acknowledgement of a
// notification; true when it was one.
bool printDataExchange(hostlink::CHostLinkClient& client, const std::string& message)
{
    const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(message);
    if (!described) {
        std::cout << "adx (not a record message)\n";
        return false;
    }
    std::cout << "adx " << described->tree << '\n';
    if (!hostlink::isAdxNotification(described->name)) {
        return false;
    }
    client.sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
    return true;
}

std::uint32_t le32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    }
    return value;
}

// What a "LoadResult" reply carries for a file: the value of its
// "DesignInfo" record (an icon) or, for a streamed reply, the bytes after
// the head record. Nothing for any other reply.
std::optional<std::string> loadedContent(const std::string& message, bool streamed)
{
    const std::string body = message.size() > 8 ? message.substr(8) : std::string();
    if (body.size() < 14 || body.compare(4, 10, "LoadResult") != 0) {
        return std::nullopt;
    }
    const std::size_t nameLength = le32At(body, 0);
    const std::size_t valueStart = 8 + nameLength;
    if (body.size() < valueStart) {
        return std::nullopt;
    }
    const std::size_t valueLength = le32At(body, 4 + nameLength);
    if (body.size() < valueStart + valueLength) {
        return std::nullopt;
    }
    if (streamed) {
        return body.substr(valueStart + valueLength);
    }
    for (std::size_t at = valueStart; at + 8 <= valueStart + valueLength;) {
        const std::size_t length = le32At(body, at);
        if (at + 8 + length > valueStart + valueLength) {
            break;
        }
        const std::size_t size = le32At(body, at + 4 + length);
        if (body.compare(at + 4, length, "DesignInfo") == 0 && length == 10) {
            return body.substr(at + 8 + length, size);
        }
        at += 8 + length + size;
    }
    return std::nullopt;
}

// Prints what the machine sends while the actions wait: datagram by datagram
// or message by message, as the options say, each data-exchange notification
// acknowledged. In datagram mode the datagrams of a channel-4 message are
// gathered here until its last one.
class CIncomingPrinter {
public:
    CIncomingPrinter(hostlink::CHostLinkClient& client, const SOptions& options) : m_client(client), m_options(options)
    {
    }

    // The next whole message on `channel` within `limitMs`, or nothing. What
    // the other channels send meanwhile is printed as it comes, so every
    // message that arrived is printed, in arrival order; with `printAnswer`
    // the awaited one is printed too.
    std::optional<std::string> awaitMessageOn(std::uint8_t channel, int limitMs, bool printAnswer = false);
    // Prints the messages of channel 4 up to the reply of a command
    // (notifications on the way are acknowledged); nothing when none came
    // within the limit. What other channels send meanwhile is printed as it comes.
    std::optional<std::string> awaitDataExchangeReply();
    // Prints what arrives until nothing came for `quietMs` (or, with
    // `untilNotified`, until a data-exchange notification was printed); false
    // when the machine closed the connection.
    bool printIncoming(int quietMs, bool untilNotified = false);
    // A listen of `id` went out: its reply is not taken for the answer to a change sent after it.
    void expectListenReply(std::int32_t id)
    {
        SAwaited& of = m_awaited[id];
        ++of.listenReplies;
        of.listening = true;
    }
    // A stop of `id` went out: a change taken is no longer answered.
    void noteStopped(std::int32_t id) { m_awaited[id].listening = false; }
    // A change of `id` to `value` went out: its answer is printed with its outcome.
    void expectChangeAnswer(std::int32_t id, std::int32_t value)
    {
        SAwaited& of = m_awaited[id];
        if (!of.listening) {
            of.changes.clear();
        }
        of.changes.push_back({value, of.listenReplies});
    }

private:
    // Prints a datagram as it came; true when it ended a data-exchange
    // notification (which is acknowledged).
    bool printDatagram(const hostlink::SDatagram& datagram);
    // As `printDatagram`, for a whole message.
    bool printMessage(const hostlink::SMessage& message);

    hostlink::CHostLinkClient& m_client;
    const SOptions& m_options;
    // Datagrams of a channel-4 message not complete yet.
    std::string m_dataExchangePart;
    AwaitedById m_awaited;
};

bool CIncomingPrinter::printDatagram(const hostlink::SDatagram& datagram)
{
    std::cout << "datagram channel=" << static_cast<int>(datagram.channel)
              << " flag=" << static_cast<int>(datagram.flag) << " last=" << (datagram.last ? 1 : 0);
    printPayload(datagram.payload, m_options);
    if (datagram.last) {
        printNotification(datagram.channel, datagram.payload, m_awaited);
    }
    bool notified = false;
    if (datagram.channel == hostlink::kDataExchangeChannel) {
        m_dataExchangePart += datagram.payload;
        if (datagram.last) {
            notified = printDataExchange(m_client, m_dataExchangePart);
            m_dataExchangePart.clear();
        }
    }
    std::cout.flush();
    return notified;
}

bool CIncomingPrinter::printMessage(const hostlink::SMessage& message)
{
    std::cout << "message channel=" << static_cast<int>(message.channel);
    printPayload(message.payload, m_options);
    printNotification(message.channel, message.payload, m_awaited);
    const bool notified =
        message.channel == hostlink::kDataExchangeChannel && printDataExchange(m_client, message.payload);
    std::cout.flush();
    return notified;
}

std::optional<std::string> CIncomingPrinter::awaitMessageOn(std::uint8_t channel, int limitMs, bool printAnswer)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    std::string answer;
    for (;;) {
        const int left = hostlink::CHostLinkClient::millisLeft(deadline);
        if (m_options.messages) {
            std::optional<hostlink::SMessage> message = m_client.receiveMessage(left);
            if (!message) {
                return std::nullopt;
            }
            if (message->channel == channel) {
                if (printAnswer) {
                    printMessage(*message);
                }
                return std::move(message->payload);
            }
            printMessage(*message);
        } else {
            std::optional<hostlink::SDatagram> datagram = m_client.receiveDatagram(left);
            if (!datagram) {
                return std::nullopt;
            }
            if (datagram->channel != channel) {
                printDatagram(*datagram);
            } else {
                if (printAnswer) {
                    printDatagram(*datagram);
                }
                answer += datagram->payload;
                if (datagram->last) {
                    return answer;
                }
            }
        }
        if (hostlink::CHostLinkClient::millisLeft(deadline) == 0) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> CIncomingPrinter::awaitDataExchangeReply()
{
    for (;;) {
        std::optional<std::string> message = awaitMessageOn(hostlink::kDataExchangeChannel, kReplyLimitMs);
        if (!message) {
            return std::nullopt;
        }
        if (!printDataExchange(m_client, *message)) {
            std::cout.flush();
            return message;
        }
    }
}

bool CIncomingPrinter::printIncoming(int quietMs, bool untilNotified)
{
    for (;;) {
        bool notified = false;
        if (m_options.messages) {
            std::optional<hostlink::SMessage> message = m_client.receiveMessage(quietMs);
            if (!message) {
                break;
            }
            notified = printMessage(*message);
        } else {
            std::optional<hostlink::SDatagram> datagram = m_client.receiveDatagram(quietMs);
            if (!datagram) {
                break;
            }
            notified = printDatagram(*datagram);
        }
        if (untilNotified && notified) {
            return true;
        }
    }
    return !m_client.isClosedByPeer();
}

int usageError(const std::string& problem)
{
    std::cerr << "vxk-hostlink: " << problem << "\n" << kUsage;
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    SOptions options;
    std::size_t next = 0;
    for (; next < args.size() && args[next].rfind("--", 0) == 0; ++next) {
        const std::string& option = args[next];
        const bool hasValue = next + 1 < args.size();
        if (option == "--messages") {
            options.messages = true;
        } else if (option == "--texts") {
            options.texts = true;
        } else if (option == "--longs") {
            options.longs = true;
        } else if (option == "--address" && hasValue) {
            options.address = args[++next];
        } else if (option == "--port" && hasValue) {
            const std::optional<long> port = parseNumber(args[++next], 1, 65535);
            if (!port) {
                return usageError("bad port '" + args[next] + "'");
            }
            options.port = static_cast<std::uint16_t>(*port);
        } else if (option == "--quiet" && hasValue) {
            const std::optional<long> quiet = parseNumber(args[++next], 0, 3600000);
            if (!quiet) {
                return usageError("bad quiet time '" + args[next] + "'");
            }
            options.quietMs = static_cast<int>(*quiet);
        } else if (option == "--help") {
            std::cout << kUsage;
            return 0;
        } else {
            return usageError("unknown option '" + option + "'");
        }
    }

    hostlink::CHostLinkClient client;
    std::string error;
    if (!client.connect(options.address, options.port, 5000, error)) {
        std::cerr << "vxk-hostlink: " << error << '\n';
        return 2;
    }
    CIncomingPrinter incoming(client, options);

    auto channelArg = [&](std::size_t index) -> std::optional<std::uint8_t> {
        if (index >= args.size()) {
            return std::nullopt;
        }
        const std::optional<long> channel = parseNumber(args[index], 0, 255);
        if (!channel) {
            return std::nullopt;
        }
        return static_cast<std::uint8_t>(*channel);
    };

    // A message on a channel that is not open yet is dropped by the machine:
    // each action that sends a message waits for its channel's announcement
    // first (the raw and datagram actions send as they are told).
    auto awaitOpen = [&](std::uint8_t channel) {
        if (client.awaitChannel(channel, kAnnounceLimitMs)) {
            return true;
        }
        std::cerr << "vxk-hostlink: channel " << static_cast<int>(channel) << " was not announced open\n";
        return false;
    };

    bool sent = true;
    bool drained = false;
    while (next < args.size() && sent) {
        const std::string action = args[next++];
        if (const auto parameter = parameterCommand(action, args, next)) {
            if (!*parameter) {
                return usageError(action + " needs a parameter id (and for change a value)");
            }
            if (!awaitOpen(kParameterChannel)) {
                return 3;
            }
            sent = client.sendMessage(kParameterChannel, **parameter);
            // Read back from the message: its id and value were checked.
            const std::optional<std::vector<std::int32_t>> numbers = hostlink::decodeLongs(**parameter);
            if (action == "change") {
                incoming.expectChangeAnswer((*numbers)[1], (*numbers)[2]);
            } else if (action == "listen") {
                incoming.expectListenReply((*numbers)[1]);
            } else if (action == "stop") {
                incoming.noteStopped((*numbers)[1]);
            }
        } else if (const auto adxBody = dataExchangeCommand(action, args, next)) {
            if (!*adxBody) {
                return usageError(action + " needs its arguments (see the list of data-exchange commands)");
            }
            if (!awaitOpen(hostlink::kDataExchangeChannel)) {
                return 3;
            }
            if (!drained) {
                // A notification the machine sent on connection (its start) waits for
                // its acknowledgement: a command sent before that would be dropped.
                drained = true;
                sent = incoming.printIncoming(kDrainQuietMs);
            }
            sent = sent && client.sendMessage(hostlink::kDataExchangeChannel, hostlink::frameAdx(**adxBody));
            const std::optional<std::string> reply =
                sent ? incoming.awaitDataExchangeReply() : std::optional<std::string>();
            if (sent && !reply) {
                std::cerr << "vxk-hostlink: no reply to " << action << "\n";
            }
            if (reply && (action == "icon" || action == "load-object" || action == "load")) {
                const std::optional<std::string> content = loadedContent(*reply, action != "icon");
                const std::string& path = args[next - 1];
                std::ofstream file(path, std::ios::binary | std::ios::trunc);
                if (!content || !file.write(content->data(), static_cast<std::streamsize>(content->size()))) {
                    std::cerr << "vxk-hostlink: nothing written to " << path << "\n";
                } else {
                    std::cout << content->size() << " bytes written to " << path << '\n';
                }
            }
        } else if (action == "hello" || action == "check") {
            sent = client.sendMessage(hostlink::kControlChannel, hostlink::encodeLong(action == "hello" ? 3 : 4));
        } else if (action == "long") {
            const std::optional<std::uint8_t> channel = channelArg(next++);
            std::vector<std::int32_t> values;
            while (next < args.size()) {
                const std::optional<long> value = parseNumber(args[next], INT32_MIN, INT32_MAX);
                if (!value) {
                    break;
                }
                values.push_back(static_cast<std::int32_t>(*value));
                ++next;
            }
            if (!channel || values.empty()) {
                return usageError("long needs a channel and at least one number");
            }
            if (!awaitOpen(*channel)) {
                return 3;
            }
            sent = client.sendMessage(*channel, hostlink::encodeLongs(values));
        } else if (action == "text" || action == "message") {
            const std::optional<std::uint8_t> channel = channelArg(next++);
            if (!channel || next >= args.size()) {
                return usageError(action + " needs a channel and its content");
            }
            std::optional<std::string> bytes = action == "text" ? args[next] : hostlink::fromHex(args[next]);
            ++next;
            if (!bytes) {
                return usageError("bad hex bytes");
            }
            if (!awaitOpen(*channel)) {
                return 3;
            }
            sent = client.sendMessage(*channel, *bytes);
        } else if (action == "adx") {
            const std::optional<std::string> body = next < args.size() ? hostlink::fromHex(args[next++]) : std::nullopt;
            if (!body) {
                return usageError("adx needs the body as hex bytes");
            }
            if (!awaitOpen(hostlink::kDataExchangeChannel)) {
                return 3;
            }
            sent = client.sendMessage(hostlink::kDataExchangeChannel, hostlink::frameAdx(*body));
        } else if (action == "datagram") {
            const std::optional<std::uint8_t> channel = channelArg(next++);
            const std::optional<long> last = next < args.size() ? parseNumber(args[next++], 0, 1) : std::nullopt;
            const std::optional<std::string> bytes =
                next < args.size() ? hostlink::fromHex(args[next++]) : std::nullopt;
            if (!channel || !last || !bytes) {
                return usageError("datagram needs a channel, 0 or 1 and hex bytes");
            }
            sent = client.sendDatagram(hostlink::SDatagram{*channel, 0, *last == 1, *bytes});
        } else if (action == "raw") {
            const std::optional<std::string> bytes =
                next < args.size() ? hostlink::fromHex(args[next++]) : std::nullopt;
            if (!bytes) {
                return usageError("raw needs hex bytes");
            }
            sent = client.sendRaw(*bytes);
        } else if (action == "wait" || action == "notified") {
            const std::optional<long> ms = next < args.size() ? parseNumber(args[next++], 0, 3600000) : std::nullopt;
            if (!ms) {
                return usageError(action + " needs milliseconds");
            }
            sent = incoming.printIncoming(static_cast<int>(*ms), action == "notified");
        } else if (action == "script") {
            const std::optional<std::string> script = next < args.size() ? readFile(args[next++]) : std::nullopt;
            if (!script) {
                return usageError("script needs a readable file");
            }
            if (!awaitOpen(kScriptChannel)) {
                return 3;
            }
            sent = client.sendMessage(kScriptChannel, hostlink::frameScript(*script));
            const std::optional<std::string> response =
                sent ? incoming.awaitMessageOn(kScriptChannel, kScriptLimitMs) : std::nullopt;
            const std::optional<std::string> result =
                response ? hostlink::unframeScriptResponse(*response) : std::nullopt;
            if (!result) {
                std::cerr << "vxk-hostlink: no script response\n";
            } else {
                std::cout << *result;
            }
        } else if (action == "vars" || action == "subscribe" || action == "unsubscribe" || action == "inject") {
            if (next >= args.size()) {
                return usageError(action + " needs an argument");
            }
            const std::string& argument = args[next++];
            const std::uint8_t channel = action == "vars"     ? kVariableChannel
                                         : action == "inject" ? kInjectChannel
                                                              : kForwardChannel;
            const std::string text = action == "vars" ? argument
                                     : action == "inject"
                                         ? "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + argument + "</CMessageSender>"
                                         : subscription(argument, action == "subscribe");
            const std::optional<std::string> encoded = hostlink::encodeText(text);
            if (!encoded) {
                return usageError(action + " text is too long");
            }
            if (!awaitOpen(channel)) {
                return 3;
            }
            sent = client.sendMessage(channel, *encoded);
        } else if (action == "snapshot") {
            if (next >= args.size()) {
                return usageError("snapshot needs a file name");
            }
            const std::string path = args[next++];
            if (!awaitOpen(hostlink::kSnapshotChannel)) {
                return 3;
            }
            sent = client.sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest());
            const std::optional<std::string> reply =
                sent ? incoming.awaitMessageOn(hostlink::kSnapshotChannel, kScriptLimitMs) : std::nullopt;
            std::string problem = "no snapshot reply";
            const std::optional<hostlink::SSnapshot> snapshot =
                reply ? hostlink::decodeSnapshot(*reply, problem) : std::nullopt;
            if (!snapshot) {
                std::cerr << "vxk-hostlink: " << problem << "\n";
                return 3;
            }
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            const std::string png = hostlink::encodePng(*snapshot);
            file.write(png.data(), static_cast<std::streamsize>(png.size()));
            if (!file.flush()) {
                std::cerr << "vxk-hostlink: cannot write " << path << "\n";
                return 1;
            }
            std::cout << "snapshot " << snapshot->width << "x" << snapshot->height << " written to " << path << '\n';
        } else if (action == "tap") {
            const std::optional<long> x =
                next < args.size() ? parseNumber(args[next++], INT32_MIN, INT32_MAX) : std::nullopt;
            const std::optional<long> y =
                next < args.size() ? parseNumber(args[next++], INT32_MIN, INT32_MAX) : std::nullopt;
            if (!x || !y) {
                return usageError("tap needs X and Y");
            }
            if (!awaitOpen(hostlink::kSnapshotChannel)) {
                return 3;
            }
            sent = client.sendMessage(
                hostlink::kSnapshotChannel,
                hostlink::encodeTapRequest(static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)));
            // The answer is awaited (and printed), so a picture asked for next is not taken for it.
            if (sent && !incoming.awaitMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs, true)) {
                std::cerr << "vxk-hostlink: no reply to tap\n";
            }
        } else {
            return usageError("unknown action '" + action + "'");
        }
    }
    if (!sent || !incoming.printIncoming(options.quietMs)) {
        std::cerr << "vxk-hostlink: the machine closed the connection\n";
        return 3;
    }
    return 0;
}
