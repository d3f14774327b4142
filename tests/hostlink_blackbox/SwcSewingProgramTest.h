// A program test that sews: a host connected to the running program injects a combination, lowers the presser
// foot, presses the pedal and watches channel 1 (parameter notifications), channel 5 (forwarded messages) and the
// program's trace lines.
#pragma once

#include "HostLinkProgramTest.h"

#include "HostLinkFormat.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hostlinkbb::sewing {

using testsupport::broadcast;
using testsupport::element;
using testsupport::setItem;
using testsupport::variant;

// A message for channel 6.
inline std::string injection(const std::string& message)
{
    return "<CMessageSender ID=\"1 \" VERSION=\"0 \">" + message + "</CMessageSender>";
}

// One parameter of a pattern's property; `type` is the variant type (2 a
// long, 4 a float ...), the values are written as they stand.
struct SParameter {
    std::int32_t id;
    int type;
    std::string min;
    std::string value;
    std::string max;
};

// The property of an element holding `parameters` (the empty property
// without any).
inline std::string parameterProperty(const std::vector<SParameter>& parameters)
{
    if (parameters.empty()) {
        return "<Property TYPE=\"NULL\"/>";
    }
    std::string content;
    for (const SParameter& parameter : parameters) {
        const auto variantOf = [&parameter](const char* name, const std::string& value) {
            return std::string("<") + name + " TYPE=\"VARIANT\"><VARIANT_TYPE>" + std::to_string(parameter.type) +
                   " </VARIANT_TYPE><VARIANT_VALUE>" + value + " </VARIANT_VALUE></" + name + ">";
        };
        content += "<Element TYPE=\"Parameter\"><PARAM_ID>" + std::to_string(parameter.id) + " </PARAM_ID>" +
                   variantOf("MIN_VALUE", parameter.min) + variantOf("VALUE", parameter.value) +
                   variantOf("MAX_VALUE", parameter.max) + "</Element>";
    }
    return "<Property TYPE=\"ParameterSet\"><Content SIZE=\"" + std::to_string(parameters.size()) + " \">" + content +
           "</Content></Property>";
}

inline std::string longProperty(std::int32_t id, std::int32_t min, std::int32_t value, std::int32_t max)
{
    return parameterProperty({{id, 2, std::to_string(min), std::to_string(value), std::to_string(max)}});
}

// An action's X and Y: the needle's and the feed's steps.
using SStep = std::pair<std::string, std::string>;

// The needle swings between -2 and 2 mm while the feed goes 2.5 mm forward
// and back; the first action holds the start point, the last brings the
// needle back to it.
inline const std::vector<SStep>& zigzag()
{
    static const std::vector<SStep> steps = {{"-2", "0"}, {"4", "2.5"}, {"-4", "-2.5"}, {"4", "2.5"}, {"-2", "-2.5"}};
    return steps;
}

// A combination of one pattern of one segment, ready for `injection`; the
// pattern's property is `patternProperty`.
inline std::string seamMessage(const std::vector<SStep>& steps = zigzag(),
                               const std::string& patternProperty = parameterProperty({}))
{
    std::string actions;
    for (const auto& [x, y] : steps) {
        actions += "<Element TYPE=\"Action\"><X>" + x + " </X><Y>" + y +
                   " </Y><Property TYPE=\"NULL\"/><FFX>0 </FFX></Element>";
    }
    return "<Message TYPE=\"CMsgUSPCombination\"><ElementTreePacker TYPE=\"ElementTreePacker\">"
           "<Combination TYPE=\"Combination\"><Title>\"Seam\"</Title><Property TYPE=\"NULL\"/></Combination>"
           "<Patterns SIZE=\"1 \"><Element TYPE=\"Pattern\"><Title>\"Straight\"</Title>" +
           patternProperty +
           "<Child SIZE=\"1 \"><Element TYPE=\"Segment\"><Title>\"Run\"</Title>"
           "<RefOffX TYPE=\"NULL\"/><RefExtX TYPE=\"NULL\"/><RefExtY TYPE=\"NULL\"/><RefProperty TYPE=\"NULL\"/>"
           "<Property TYPE=\"NULL\"/><Child SIZE=\"" +
           std::to_string(steps.size()) + " \">" + actions +
           "</Child></Element></Child></Element></Patterns><UserProperties SIZE=\"0 \"></UserProperties>"
           "</ElementTreePacker></Message>";
}

// The text after `key` up to the next blank.
inline std::string valueAfter(const std::string& line, const std::string& key)
{
    const std::size_t at = line.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t begin = at + key.size();
    return line.substr(begin, line.find(' ', begin) - begin);
}

// The program traces the sewing controller, the needle's and the feed's
// moves and the shaft's windows; the host hears of the shaft's speed (158)
// and the stitch counter (475) and gets the needle's and the feed's moves
// and states forwarded. A test changes that by overriding `traceLevels` and
// `subscriptions`.
class SwcSewingProgramTest : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The sewing screen's loads are traced, so that the start's load can be waited for.
        m_link.run().writeTraceLevels(traceLevels() + " CMsgSWCLoadNewCombination=4");
        prepareSandbox();
        ASSERT_TRUE(m_link.start());
        ASSERT_TRUE(m_link.run().waitForLine("SYM/Info/Master> ********** Start ***********"));
        m_host = m_link.connectHost();
        ASSERT_NE(m_host, nullptr);
        ASSERT_TRUE(awaitChannels(*m_host, {1, 2, 5, 6}));
        keepNotifications();
        for (const std::int32_t id : notifiedIds()) {
            ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        }
        for (const std::string& name : subscriptions()) {
            ASSERT_TRUE(subscribe(name)) << name;
        }
        // A start in Sewing loads the sewing screen's first pattern; a test's
        // own load comes after it.
        if (waitsForStartLoad()) {
            ASSERT_TRUE(listenUntil([this] { return loadTakenBySewingController(); }))
                << "the sewing screen's first pattern was not loaded";
        }
    }
    void TearDown() override
    {
        if (m_host != nullptr && !::testing::Test::HasFatalFailure()) {
            for (const std::string& line : m_link.run().lines()) {
                EXPECT_EQ(line.find("Fatal Error"), std::string::npos) << line;
                EXPECT_EQ(line.find("Assert"), std::string::npos) << line;
            }
        }
        m_host.reset();
        HostLinkProgramTest::TearDown();
    }

    // Before the program starts: changes of the sandbox's files.
    virtual void prepareSandbox() {}
    virtual bool waitsForStartLoad() const { return true; }
    virtual std::string traceLevels() const
    {
        return "SYM=4 SWC=4 CMsgNPXMoveToPositionMm=4 CMsgFFYSetWorkFeedMm=4 CMsgNPXStateChanged=4 "
               "CMsgFFYWorkFeedStateChanged=4 CMsgUMSMoveToWindow=4 CMsgUMSResult=4";
    }
    virtual std::vector<std::int32_t> notifiedIds() const { return {kSpeed, kSewingStitches}; }
    virtual std::vector<std::string> subscriptions() const
    {
        return {"CMsgNPXMoveToPositionMm", "CMsgFFYSetWorkFeedMm", "CMsgNPXStateChanged",
                "CMsgFFYWorkFeedStateChanged"};
    }

    // The notifications and forwarded messages that arrive while the host awaits another answer (a subscription's,
    // a tap's, a snapshot's) wait for `listen`: a value told once, at the listen, is not lost.
    void keepNotifications()
    {
        m_host->keepMessagesOf(1);
        m_host->keepMessagesOf(5);
    }
    bool subscribe(const std::string& className) { return HostLinkProgramTest::subscribe(*m_host, className); }
    // Sends `message` on channel 6.
    bool inject(const std::string& message)
    {
        const std::optional<std::string> text = hostlink::encodeText(injection(message));
        return text.has_value() && m_host->sendMessage(6, *text);
    }
    // Injects a combination and waits until the worker has started its
    // supply again, which it does once the processor has loaded it (on a busy
    // machine that takes a while).
    bool loadCombination(const std::string& message)
    {
        const std::size_t supplies = countLines(kSupplyStarted);
        return inject(message) && listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; });
    }
    std::string runFile(const std::string& name, const std::string& commands)
    {
        return HostLinkProgramTest::runFile(*m_host, name, commands,
                                            [this](const hostlink::SMessage& message) { keep(message); });
    }
    void keep(const hostlink::SMessage& message)
    {
        if (message.channel == 5) {
            m_forwarded.push_back(message.payload);
            return;
        }
        if (message.channel != 1) {
            return;
        }
        const std::optional<std::vector<std::string>> texts = hostlink::decodeTexts(message.payload);
        if (!texts.has_value() || texts->size() != 1) {
            return;
        }
        const std::string& text = texts->front();
        std::int32_t id = 0;
        std::int32_t value = 0;
        if (std::sscanf(text.c_str(), "4 %d %d", &id, &value) == 2) {
            m_values[id].push_back(value);
        }
        const std::size_t idEnd = text.find(' ', 2);
        if (text.rfind("4 ", 0) == 0 && idEnd != std::string::npos) {
            m_texts[std::stoi(text.substr(2, idEnd - 2))].push_back(text.substr(idEnd + 1));
        }
        if (text.rfind("4 " + std::to_string(kSpeed) + " ", 0) == 0) {
            m_speeds.push_back(std::stoi(text.substr(6)));
        } else if (text.rfind("4 " + std::to_string(kSewingStitches) + " ", 0) == 0) {
            m_stitchCounts.push_back(std::stoi(text.substr(6)));
        }
    }
    void listen(int ms)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(50);
            if (message.has_value()) {
                keep(*message);
            }
        }
    }
    // Reads the host's messages until `done` answers true (checked between
    // them) or `limitMs` have passed, stretched like every limit of a
    // black-box test (`blackbox::timeScale`): the limit only bounds a broken
    // run. A shaft that the watchdog stopped for good ends the wait at once.
    bool listenUntil(const std::function<bool()>& done, int limitMs = kEventLimitMs)
    {
        const auto end = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::milliseconds(limitMs));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end ||
                m_link.run().waitForLine(kWatchdogStop, std::chrono::milliseconds(0))) {
                return false;
            }
            listen(100);
        }
        return true;
    }
    bool speedReached(std::int32_t low) const
    {
        return std::any_of(m_speeds.begin(), m_speeds.end(), [low](std::int32_t speed) { return speed >= low; });
    }
    // The last notified value of `id` as the host got it ("" before any).
    std::string lastValue(std::int32_t id)
    {
        const std::vector<std::string>& values = m_texts[id];
        return values.empty() ? std::string() : values.back();
    }
    // The program's lines from the `index`-th on.
    std::vector<std::string> linesSince(std::size_t index) { return m_link.run().linesSince(index); }
    std::size_t lineCount() { return m_link.run().lineCount(); }
    std::size_t countLines(const std::string& part) { return m_link.run().countLines(part); }
    // Whether the sewing controller took a load of the sewing screen.
    bool loadTakenBySewingController()
    {
        return m_link.run().countLines([](const std::string& line) {
            return line.find("CMsgSWCLoadNewCombination/Info/In>") != std::string::npos &&
                   line.find("SWC: processed") != std::string::npos;
        }) > 0;
    }
    std::size_t forwardedOf(const std::string& className) const
    {
        return static_cast<std::size_t>(std::count_if(
            m_forwarded.begin(), m_forwarded.end(),
            [&](const std::string& text) { return text.find("\"" + className + "\"") != std::string::npos; }));
    }
    // The forwarded messages of `className`, taken out of the list.
    std::vector<std::string> takeForwarded(const std::string& className)
    {
        std::vector<std::string> taken;
        std::vector<std::string> rest;
        for (std::string& text : m_forwarded) {
            (text.find("\"" + className + "\"") != std::string::npos || text.find(className + " ") != std::string::npos
                 ? taken
                 : rest)
                .push_back(std::move(text));
        }
        m_forwarded.swap(rest);
        return taken;
    }
    // The presser foot down and named, the needle to stop up.
    std::string prepareFoot()
    {
        return broadcast("VXK_PRESSER_FOOT_IS_UP", 1, "0", "0", "1") +
               broadcast("VXK_PRESSER_FOOT_NAME", 4, "1A", "1A", "1A") +
               element("CCmdPARChangeParameterConfirmed",
                       "<TimeoutMs>5000</TimeoutMs><ParamName>SEW_NEEDLE_STOP_POSITION_IS_UP</ParamName>" +
                           variant("ParamValue", 1, "0")) +
               element("CCmdWait", "<TimeoutMs>300</TimeoutMs>");
    }
    // The slider at its top; the pedal rests before it is pressed to `position`.
    std::string pedal(const std::string& position)
    {
        return setItem("StartStopUnitSensor", "1.0") + setItem("FootControlSensor", "0") +
               element("CCmdWait", "<TimeoutMs>600</TimeoutMs>") + setItem("FootControlSensor", position);
    }

    static constexpr std::int32_t kSpeed = 158;
    static constexpr std::int32_t kSewingStitches = 475;
    // Far beyond what the events take on a loaded machine.
    static constexpr int kEventLimitMs = 120000;
    static constexpr const char* kSupplyStarted = "CSwcSewingWorkerDualLayerCoords::doForceProcessTrigger() delayed";
    static constexpr const char* kWatchdogStop = "has missed his deadline";

    std::unique_ptr<hostlink::CHostLinkClient> m_host;
    std::vector<std::int32_t> m_speeds;
    std::vector<std::int32_t> m_stitchCounts;
    std::vector<std::string> m_forwarded;
    // Every notification of channel 1 by id, as whole numbers and as text.
    std::map<std::int32_t, std::vector<std::int32_t>> m_values;
    std::map<std::int32_t, std::vector<std::string>> m_texts;
};

}  // namespace hostlinkbb::sewing
