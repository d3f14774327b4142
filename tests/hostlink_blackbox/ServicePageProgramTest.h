// The service pages in the running program: the host's channels, the messages heard on channel 5 in their order, the
// way to a page from the sewing screen, keys and parameter broadcasts.
#pragma once

#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {

using testsupport::element;

// The running program on the service pages: the host on the channels of
// the screen, the scripts and the messages, the messages it heard on channel
// 5 in their order, and the way from the sewing screen to a page.
class ServicePageProgramTest : public HostLinkProgramTest {
protected:
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    // The program with the host on the channels of the screen, the scripts
    // and the messages, its sewing screen up and the messages subscribed.
    std::unique_ptr<hostlink::CHostLinkClient> start(std::initializer_list<const char*> messages)
    {
        std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 2, 5, 6, 85}, {1});
        if (host == nullptr) {
            return nullptr;
        }
        m_screen = std::make_unique<CMachineScreen>(*host);
        if (!m_screen->waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png")) {
            ADD_FAILURE() << "no sewing screen";
            return nullptr;
        }
        for (const char* name : messages) {
            if (!subscribe(*host, name)) {
                ADD_FAILURE() << "no subscription to " << name;
                return nullptr;
            }
        }
        return host;
    }
    // Runs a host script of `commands`; channel-5 messages that came while
    // it ran are kept for `heard`.
    std::string script(hostlink::CHostLinkClient& host, const std::string& commands)
    {
        return runFile(host, "commands.xml", commands, [this](const hostlink::SMessage& message) {
            if (message.channel == 5) {
                m_events.push_back(message.payload);
            }
        });
    }
    std::string changeMode(hostlink::CHostLinkClient& host, const std::string& subMode)
    {
        return script(
            host, element("CCmdMACChangeSystemMode", "<RunMode>Service</RunMode><SubMode>" + subMode + "</SubMode>"));
    }
    // Waits until a channel-5 message holds `text`; the messages before it
    // are dropped.
    bool heard(hostlink::CHostLinkClient& host, const std::string& text, int limitMs)
    {
        return heardAll(host, {text}, limitMs);
    }
    // The same for a message that holds every one of `texts`.
    bool heardAll(hostlink::CHostLinkClient& host, const std::vector<std::string>& texts, int limitMs)
    {
        const auto holds = [&](const std::string& event) {
            return std::all_of(texts.begin(), texts.end(),
                               [&](const std::string& text) { return event.find(text) != std::string::npos; });
        };
        const auto kept = std::find_if(m_events.begin(), m_events.end(), holds);
        if (kept != m_events.end()) {
            m_events.erase(m_events.begin(), kept + 1);
            return true;
        }
        m_events.clear();
        std::vector<std::string> seen;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> message = host.receiveMessageOn(5, 100);
            if (!message.has_value()) {
                continue;
            }
            if (holds(*message)) {
                return true;
            }
            seen.push_back(*message);
        }
        for (std::string one : seen) {
            // The payload's binary head: shown as dots.
            std::replace_if(
                one.begin(), one.end(), [](char c) { return c < ' ' || c > '~'; }, '.');
            std::fprintf(stderr, "heard on 5: %s\n", one.c_str());
        }
        return false;
    }
    // Whether nothing on channel 5 holds `text` for `waitMs`, the messages
    // kept included.
    bool silent(hostlink::CHostLinkClient& host, const std::string& text, int waitMs)
    {
        const bool kept = std::any_of(m_events.begin(), m_events.end(),
                                      [&](const std::string& event) { return event.find(text) != std::string::npos; });
        m_events.clear();
        return !kept && !heard(host, text, waitMs);
    }
    // The start menu from the sewing screen, then the page of `subMode`.
    ::testing::AssertionResult enterPage(hostlink::CHostLinkClient& host, const std::string& subMode)
    {
        if (changeMode(host, "Idle") != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no idle";
        }
        ::testing::AssertionResult menu = m_screen->waitFor(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
        if (!menu) {
            return menu;
        }
        // What the page sends as it comes is kept while its picture is awaited.
        host.keepMessagesOf(5);
        if (changeMode(host, subMode) != "onCmdExecuterSuccessful") {
            return ::testing::AssertionFailure() << "no " << subMode;
        }
        // The page is shown a moment after its mode is: a tap or an answer
        // before it would go to the menu.
        return m_screen->waitForLeaving(VXK_PROGRAM_REF_DIR, "service_start_menu.png");
    }
    bool key(hostlink::CHostLinkClient& host, int code, bool pressed)
    {
        return inject(
            host, "CMsgKICKeyStateChanged",
            "<KeyCode>" + std::to_string(code) + " </KeyCode><KeyPressed>" + (pressed ? "1" : "0") + " </KeyPressed>");
    }
    std::string broadcastLong(hostlink::CHostLinkClient& host, const std::string& name, int value, int low, int high)
    {
        return script(
            host, testsupport::broadcast(name, 2, std::to_string(value), std::to_string(low), std::to_string(high)));
    }

    std::unique_ptr<CMachineScreen> m_screen;
    std::vector<std::string> m_events;
};

}  // namespace hostlinkbb
