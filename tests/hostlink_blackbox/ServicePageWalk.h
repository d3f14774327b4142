// The service pages walked as a technician walks them, on the shipped data: a page opened from its menu (or, where
// no menu offers it, by the machine's mode), its test started and stopped, the status line, the responses and the
// parameters the page shows followed, the page left again.
#pragma once

#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "HostLinkFormat.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {

// A touch on the machine screen.
struct STap {
    int x{0};
    int y{0};
    bool operator==(const STap&) const = default;
};

// The centre of a widget at (x, y) of the given size.
constexpr STap centreOf(int x, int y, int width, int height)
{
    return {x + width / 2, y + height / 2};
}

// Places every test page shares.
constexpr STap kPageTestKey = centreOf(198, 48, 83, 58);
constexpr STap kPageOk = centreOf(335, 228, 60, 41);
constexpr STap kPageEsc = centreOf(410, 228, 60, 41);

// What the machine said while the walk ran: the test responses, the script's
// output lines (the status line), the sub modes it entered (with their run
// mode as the text) and, once subscribed, the positions the XY positioning
// reports the hoop at (both known: `x` and `y` in mm).
struct SServiceEvent {
    enum class EKind { kResponse, kOutput, kSubMode, kHoopPosition };
    EKind kind;
    std::int32_t number{0};
    std::string text;
    double x{0.0};
    double y{0.0};
};

class ServicePageWalk : public HostLinkProgramTest {
protected:
    static constexpr int kWaitMs = 15000;

    // The program with a host on the parameter, script, message and screen
    // channels, the test messages subscribed, from Service's start menu on.
    ::testing::AssertionResult startWalk()
    {
        // What comes on the message and parameter channels while the host
        // waits for a picture or a reply is kept for the walk.
        m_host = startAndConnect({1, 2, 5, 6, 85}, {1, 5});
        if (m_host == nullptr) {
            return ::testing::AssertionFailure() << "no host";
        }
        m_screen = std::make_unique<CMachineScreen>(*m_host);
        for (const char* name : {"CMsgSRCTestResponse", "CMsgCMDOutput", "CMsgMACSystemModeChanged"}) {
            if (!subscribe(*m_host, name)) {
                return ::testing::AssertionFailure() << "no subscription to " << name;
            }
        }
        // Right after the start the machine may refuse a change a while. The
        // sub mode entered may be told before the change is answered: it is
        // kept for the wait below.
        const std::string toService = runModeChange(
            *m_host, "mode.xml",
            testsupport::element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode>Idle</SubMode>"),
            [this](const hostlink::SMessage& message) { take(message); });
        if (toService != "onCmdExecuterSuccessful" || !awaitSubMode(1)) {
            return ::testing::AssertionFailure() << "no service";
        }
        return settledAfterChange();
    }

    // The start menu, afresh: the machine leaves Service and comes back, so
    // that every deck of the service window starts on its first card.
    ::testing::AssertionResult toStartMenu()
    {
        if (changeMode("Sewing", "Default") != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no sewing";
        }
        if (!awaitSubMode(0)) {
            return ::testing::AssertionFailure() << "the machine did not sew";
        }
        if (changeMode("Service", "Idle") != "onCmdExecuterSuccessful" || !awaitSubMode(1)) {
            return ::testing::AssertionFailure() << "no service";
        }
        return settledAfterChange();
    }

    // Taps the menu entries of `path`, each on the screen the one before
    // showed; then the page of `subMode` has to come. What the page's test
    // said meanwhile (it may start before the mode is told) is awaited next.
    ::testing::AssertionResult openFromMenus(const std::vector<STap>& path, std::int32_t subMode)
    {
        pump(0);
        const std::size_t opened = m_events.size();
        for (const STap& tap : path) {
            std::optional<hostlink::SSnapshot> before = m_screen->snapshot();
            if (!before.has_value() || !m_screen->tap(tap.x, tap.y)) {
                return ::testing::AssertionFailure() << "no tap at " << tap.x << ", " << tap.y;
            }
            if (&tap != &path.back()) {
                ::testing::AssertionResult changed = settledAfterChange(&*before);
                if (!changed) {
                    return changed << " after the tap at " << tap.x << ", " << tap.y;
                }
            }
        }
        if (!awaitSubMode(subMode)) {
            return ::testing::AssertionFailure() << "the menu did not open sub mode " << subMode;
        }
        m_next = opened;
        return settledAfterChange();
    }

    // Taps the menu entries of `path` that lead to another menu screen.
    ::testing::AssertionResult openMenu(const std::vector<STap>& path)
    {
        for (const STap& tap : path) {
            std::optional<hostlink::SSnapshot> before = m_screen->snapshot();
            if (!before.has_value() || !m_screen->tap(tap.x, tap.y)) {
                return ::testing::AssertionFailure() << "no tap at " << tap.x << ", " << tap.y;
            }
            ::testing::AssertionResult changed = settledAfterChange(&*before);
            if (!changed) {
                return changed << " after the tap at " << tap.x << ", " << tap.y;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The page of `subMode` requested as the machine's mode, for pages no
    // menu offers.
    ::testing::AssertionResult openByMode(const std::string& name, std::int32_t subMode)
    {
        pump(0);
        const std::size_t opened = m_events.size();
        if (changeMode("Service", name) != "onCmdExecuterSuccessful" || !awaitSubMode(subMode)) {
            return ::testing::AssertionFailure() << "no " << name;
        }
        m_next = opened;
        return settledAfterChange();
    }

    // Leaves a page by its answer button `button`: the machine comes back
    // to Service's idle sub mode and the menus show again. What the test
    // said meanwhile (its end, which may come before or after the mode) is
    // awaited next.
    ::testing::AssertionResult leave(const STap& button)
    {
        const std::optional<hostlink::SSnapshot> before = m_screen->snapshot();
        pump(0);
        const std::size_t answered = m_events.size();
        if (!before.has_value() || !m_screen->tap(button.x, button.y)) {
            return ::testing::AssertionFailure() << "no tap on the answer";
        }
        if (!awaitSubMode(1)) {
            return ::testing::AssertionFailure() << "the page did not end";
        }
        m_next = answered;
        return settledAfterChange(&*before);
    }

    bool tap(const STap& where) { return m_screen->tap(where.x, where.y); }

    // The screen once it came to rest; empty when it did not.
    std::optional<hostlink::SSnapshot> restingScreen()
    {
        if (!settledAfterChange()) {
            return std::nullopt;
        }
        return m_screen->snapshot();
    }

    // The next event after the last one awaited that `matches`; false when
    // none comes in time.
    bool await(const std::function<bool(const SServiceEvent&)>& matches, int limitMs = kWaitMs)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(limitMs));
        const std::size_t from = m_next;
        while (true) {
            for (; m_next < m_events.size(); ++m_next) {
                if (matches(m_events[m_next])) {
                    ++m_next;
                    return true;
                }
            }
            if (std::chrono::steady_clock::now() >= end) {
                // What came instead, to read beside the failure.
                for (std::size_t at = from; at < m_events.size(); ++at) {
                    const SServiceEvent& event = m_events[at];
                    std::fprintf(stderr, "came: %s %d %s\n",
                                 event.kind == SServiceEvent::EKind::kResponse       ? "response"
                                 : event.kind == SServiceEvent::EKind::kOutput       ? "output"
                                 : event.kind == SServiceEvent::EKind::kHoopPosition ? "hoop at"
                                                                                     : "sub mode",
                                 event.number, event.text.c_str());
                }
                return false;
            }
            pump(100);
        }
    }
    bool awaitResponse(std::int32_t response, int limitMs = kWaitMs)
    {
        return await(
            [response](const SServiceEvent& event) {
                return event.kind == SServiceEvent::EKind::kResponse && event.number == response;
            },
            limitMs);
    }
    // The next output line of the running script that holds `part`.
    bool awaitOutput(const std::string& part, int limitMs = kWaitMs)
    {
        return await(
            [&part](const SServiceEvent& event) {
                return event.kind == SServiceEvent::EKind::kOutput && event.text.find(part) != std::string::npos;
            },
            limitMs);
    }
    // The next output line of the running script that matches `pattern`
    // whole.
    bool awaitOutputMatching(const std::string& pattern, int limitMs = kWaitMs)
    {
        const std::regex expression(pattern);
        return await(
            [&expression](const SServiceEvent& event) {
                return event.kind == SServiceEvent::EKind::kOutput && std::regex_match(event.text, expression);
            },
            limitMs);
    }
    // The next position report of the hoop at (`x`, `y`) mm, within 0.1 mm.
    bool awaitHoopAt(double x, double y, int limitMs = kWaitMs)
    {
        return await(
            [x, y](const SServiceEvent& event) {
                return event.kind == SServiceEvent::EKind::kHoopPosition && std::abs(event.x - x) < 0.1 &&
                       std::abs(event.y - y) < 0.1;
            },
            limitMs);
    }
    bool awaitSubMode(std::int32_t subMode, int limitMs = kWaitMs)
    {
        return await(
            [subMode](const SServiceEvent& event) {
                return event.kind == SServiceEvent::EKind::kSubMode && event.number == subMode;
            },
            limitMs);
    }
    // Forgets what came so far: the next await looks only at what comes.
    void skipEvents()
    {
        pump(0);
        m_next = m_events.size();
    }

    // Injects a change of the simulated machine's item `item`, as the
    // panel's widget of it does.
    bool setItem(const std::string& item, double value)
    {
        return inject(*m_host, "CMsgPFEChangeItemValue",
                      "<itemId>\"" + item + "\"</itemId><value>" + std::to_string(value) + " </value>");
    }
    // A press of the machine's key `code`, as the panel's key widget sends
    // it, held until the script's output line holding `taken` comes; then
    // its release.
    bool pressKey(int code, const std::string& taken)
    {
        const auto state = [this, code](bool pressed) {
            return inject(*m_host, "CMsgKICKeyStateChanged",
                          "<KeyCode>" + std::to_string(code) + " </KeyCode><KeyPressed>" + (pressed ? "1" : "0") +
                              " </KeyPressed>");
        };
        const bool pressed = state(true);
        const bool seen = pressed && awaitOutput(taken);
        return state(false) && seen;
    }
    // Listens to parameter `id` on the parameter channel.
    bool listen(std::int32_t id) { return m_host->sendMessage(1, hostlink::encodeLongs({1, id})); }
    // Asks the owner of parameter `id` to take `value`, on the parameter
    // channel.
    bool changeValue(std::int32_t id, std::int32_t value)
    {
        return m_host->sendMessage(1, hostlink::encodeLongs({3, id, value}));
    }
    // The last value notified of parameter `id`; empty when none came.
    std::string valueOf(std::int32_t id)
    {
        pump(0);
        const auto found = m_values.find(id);
        return found != m_values.end() ? found->second : std::string();
    }
    // Waits until the last value notified of parameter `id` satisfies `holds`.
    bool awaitValue(std::int32_t id, const std::function<bool(const std::string&)>& holds, int limitMs = kWaitMs)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(limitMs));
        while (true) {
            const auto found = m_values.find(id);
            if (found != m_values.end() && holds(found->second)) {
                return true;
            }
            if (std::chrono::steady_clock::now() >= end) {
                std::fprintf(stderr, "parameter %d: %s\n", id,
                             found != m_values.end() ? found->second.c_str() : "no value notified");
                return false;
            }
            pump(100);
        }
    }
    bool awaitValue(std::int32_t id, const std::string& value, int limitMs = kWaitMs)
    {
        return awaitValue(
            id, [&value](const std::string& shown) { return shown == value; }, limitMs);
    }
    std::string changeMode(const std::string& runMode, const std::string& subMode)
    {
        return hostScript("mode.xml",
                          testsupport::element("CCmdMACChangeSystemMode",
                                               "<RunMode>" + runMode + "</RunMode><SubMode>" + subMode + "</SubMode>"));
    }
    // Runs the host script `name` of `commands`; what came meanwhile is kept
    // for the walk.
    std::string hostScript(const std::string& name, const std::string& commands)
    {
        pump(0);
        return runFile(*m_host, name, commands, [this](const hostlink::SMessage& message) { take(message); });
    }
    // Whether the program wrote a line that holds `part`.
    bool wrote(const std::string& part)
    {
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // No script of the walk failed to load or to be read.
    void expectEveryScriptLoaded()
    {
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("Failed to load"), std::string::npos) << line;
            EXPECT_EQ(line.find("Failed to Load"), std::string::npos) << line;
            EXPECT_EQ(line.find("IFileContainer: no member"), std::string::npos) << line;
        }
    }

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::unique_ptr<CMachineScreen> m_screen;

private:
    // The screen after it changed from `before` (when given) and came to rest.
    ::testing::AssertionResult settledAfterChange(const hostlink::SSnapshot* before = nullptr)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(kWaitMs));
        std::optional<hostlink::SSnapshot> last;
        bool changed = before == nullptr;
        while (std::chrono::steady_clock::now() < end) {
            std::optional<hostlink::SSnapshot> shot = m_screen->snapshot();
            if (!shot.has_value()) {
                return ::testing::AssertionFailure() << "no snapshot of the screen";
            }
            pump(0);
            if (!changed) {
                changed = !sameScreen(*before, *shot);
            } else if (last.has_value() && sameScreen(*last, *shot)) {
                return ::testing::AssertionSuccess();
            }
            last = std::move(shot);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        return ::testing::AssertionFailure() << (changed ? "the screen did not come to rest" : "the screen stayed");
    }
    static bool sameScreen(const hostlink::SSnapshot& a, const hostlink::SSnapshot& b)
    {
        return CMachineScreen::differences(a, b, {0, 0, CMachineScreen::kWidth, CMachineScreen::kHeight}).empty();
    }
    // Reads what the machine sent for up to `limitMs` (0: only what is
    // there), in the order it came.
    void pump(int limitMs)
    {
        std::optional<std::string> event = m_host->receiveMessageOn(5, limitMs);
        while (event.has_value()) {
            takeEvent(*event);
            event = m_host->receiveMessageOn(5, 0);
        }
        while (const std::optional<std::string> value = m_host->receiveMessageOn(1, 0)) {
            takeValue(*value);
        }
    }
    // A message that came while a script of the host ran.
    void take(const hostlink::SMessage& message)
    {
        if (message.channel == 5) {
            takeEvent(message.payload);
        } else if (message.channel == 1) {
            takeValue(message.payload);
        }
    }
    void takeEvent(const std::string& text)
    {
        static const std::regex response(R"(<Response>(-?\d+) </Response>)");
        static const std::regex output(R"x(<Text>"(.*)"</Text>)x");
        static const std::regex subMode(R"(<SubMode>(-?\d+) </SubMode>)");
        static const std::regex runMode(R"(<RunMode>(-?\d+) </RunMode>)");
        std::smatch found;
        if (text.find("CMsgSRCTestResponse") != std::string::npos && std::regex_search(text, found, response)) {
            m_events.push_back({SServiceEvent::EKind::kResponse, std::stoi(found[1]), {}});
        } else if (text.find("CMsgCMDOutput") != std::string::npos && std::regex_search(text, found, output)) {
            m_events.push_back({SServiceEvent::EKind::kOutput, 0, found[1]});
        } else if (text.find("CMsgEXYMoveStateChanged") != std::string::npos) {
            // A coordinate being moved is null: only reports of both are kept.
            static const std::regex x(R"(<PositionX[^>]*>[^/]*<IsNull>0 *</IsNull>[^/]*<Value>([-+.0-9e]+) *</Value>)");
            static const std::regex y(R"(<PositionY[^>]*>[^/]*<IsNull>0 *</IsNull>[^/]*<Value>([-+.0-9e]+) *</Value>)");
            std::smatch foundY;
            if (std::regex_search(text, found, x) && std::regex_search(text, foundY, y)) {
                m_events.push_back(
                    {SServiceEvent::EKind::kHoopPosition, 0, {}, std::stod(found[1]), std::stod(foundY[1])});
            }
        } else if (text.find("CMsgMACSystemModeChanged") != std::string::npos &&
                   std::regex_search(text, found, subMode)) {
            // The run mode goes with it, as the event's text.
            const std::int32_t number = std::stoi(found[1]);
            std::smatch mode;
            m_events.push_back({SServiceEvent::EKind::kSubMode, number,
                                std::regex_search(text, mode, runMode) ? mode[1].str() : std::string()});
        }
    }
    // A parameter notification: a 16-bit length, then "4 <id> <value>".
    void takeValue(const std::string& payload)
    {
        if (payload.size() < 2) {
            return;
        }
        static const std::regex notification(R"(^4 (\d+) (.*)$)");
        const std::string text = payload.substr(2);
        std::smatch found;
        if (std::regex_match(text, found, notification)) {
            m_values[std::stoi(found[1])] = found[2];
        }
    }

    std::vector<SServiceEvent> m_events;
    std::size_t m_next{0};
    std::map<std::int32_t, std::string> m_values;
};

}  // namespace hostlinkbb
