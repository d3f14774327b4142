// A parameter store as the setup pages meet it: it answers each change request with the clamped value on the parameter-changed channel and notes what was asked ("15=0.05"); a test publishes values as a host would.
#pragma once

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include "support/CLineLog.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace setupwintest {

enum class EKind : std::uint8_t { kBool, kLong, kFloat };

// Lives on a peer thread; `define` and `publish` may be called from the test
// thread while the threads are idle.
class CParameterStore : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                        public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    struct SDefinition {
        EKind kind;
        float defaultValue;
        float minimum;
        float maximum;
        float value;
    };

    // A parameter with its limits, at its default, announced at once; its
    // change requests are served from then on (call on the store's thread
    // or while the threads are idle).
    void define(std::int32_t id, EKind kind, float defaultValue, float minimum, float maximum)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_parameters[id] = SDefinition{kind, defaultValue, minimum, maximum, defaultValue};
        }
        setServing(id, true);
        announce(id);
    }
    // A new value from outside (a host), announced as it is.
    void publish(std::int32_t id, float value)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_parameters.at(id).value = value;
        }
        announce(id);
    }
    // Every parameter announced again (for adapters made since).
    void announceAll()
    {
        std::vector<std::int32_t> ids;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            for (const auto& [id, definition] : m_parameters) {
                ids.push_back(id);
            }
        }
        for (const std::int32_t id : ids) {
            announce(id);
        }
        std::vector<std::int32_t> texts;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            for (const auto& [id, text] : m_texts) {
                texts.push_back(id);
            }
        }
        for (const std::int32_t id : texts) {
            announceText(id);
        }
    }
    // While held, change requests are noted but neither taken nor answered,
    // as by an owner that has not answered yet.
    void hold(bool on)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_held = on;
    }
    float value(std::int32_t id)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_parameters.at(id).value;
    }
    // A text parameter with its value, announced at once; its change
    // requests are served and noted ("259=Hello") from then on.
    void defineText(std::int32_t id, const std::string& text)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_texts[id] = text;
        }
        setServing(id, true);
        announceText(id);
    }
    void publishText(std::int32_t id, const std::string& text)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_texts.at(id) = text;
        }
        announceText(id);
    }
    std::string text(std::int32_t id)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_texts.at(id);
    }

    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        const PARI::CVariant* asked = parameter ? parameter->getValue() : nullptr;
        if (asked != nullptr && asked->isString()) {
            takeText(parameter->getId(), asked->getString());
            return;
        }
        if (asked == nullptr || !asked->isScalar()) {
            return;
        }
        const std::int32_t id = parameter->getId();
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            const auto found = m_parameters.find(id);
            if (found == m_parameters.end()) {
                return;
            }
            SDefinition& definition = found->second;
            const float wanted =
                definition.kind == EKind::kFloat ? asked->getFloat() : static_cast<float>(asked->getLong());
            const float taken = std::clamp(wanted, definition.minimum, definition.maximum);
            char text[32];
            std::snprintf(text, sizeof text, "%d=%g", static_cast<int>(id), static_cast<double>(taken));
            log.add(text);
            if (m_held) {
                return;
            }
            definition.value = taken;
        }
        announce(id);
    }

    testsupport::CLineLog log;

private:
    void takeText(std::int32_t id, const std::string& text)
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            const auto found = m_texts.find(id);
            if (found == m_texts.end()) {
                return;
            }
            log.add(std::to_string(id) + "=" + text);
            if (m_held) {
                return;
            }
            found->second = text;
        }
        announceText(id);
    }
    void announceText(std::int32_t id)
    {
        std::string text;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            text = m_texts.at(id);
        }
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(std::string()));
        parameter->setValue(new PARI::CVariant(text));
        sendMsgPARParameterChanged(PARI::CParameterRef(parameter));
    }
    static PARI::CVariant* variant(EKind kind, float value)
    {
        switch (kind) {
        case EKind::kBool:
            return new PARI::CVariant(value != 0.0f);
        case EKind::kLong:
            return new PARI::CVariant(static_cast<std::int32_t>(value));
        case EKind::kFloat:
            break;
        }
        return new PARI::CVariant(value);
    }
    void announce(std::int32_t id)
    {
        SDefinition definition{};
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            definition = m_parameters.at(id);
        }
        auto* parameter = new PARI::CParameter(
            static_cast<std::uint16_t>(id), variant(definition.kind, definition.defaultValue),
            variant(definition.kind, definition.minimum), variant(definition.kind, definition.maximum));
        parameter->setValue(variant(definition.kind, definition.value));
        sendMsgPARParameterChanged(PARI::CParameterRef(parameter));
    }

    std::mutex m_mutex;
    std::map<std::int32_t, SDefinition> m_parameters;
    std::map<std::int32_t, std::string> m_texts;
    bool m_held{false};
};

}  // namespace setupwintest
