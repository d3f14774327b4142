// The common part of the theme and texture lists: numbered entries sorted by number, the entry of the current style code, and the change request for a chosen entry.
#pragma once

#include "UICUtil/GuiStyleCode.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UIF/CUIFValueModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace UICUtil {

// `Entry` is a presentation model with `number()` and the order `isBefore`.
// Listens to the style parameter on the thread that constructs it (the
// window thread). Each operation first builds the list when it is empty.
template <typename Entry>
class CStyleNumberList : public UIF::CUIFValueModel,
                         public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                         public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    ~CStyleNumberList() override
    {
        setListening(kGuiStyleParameterId, false);
        clearEntries();
    }

    float maximum() override
    {
        ensureBuilt();
        return static_cast<float>(m_entries.size()) - 1.0f;
    }
    float minimum() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override
    {
        ensureBuilt();
        if (!(index >= 0.0f) || index >= static_cast<float>(m_entries.size())) {
            return nullptr;
        }
        return m_entries[static_cast<std::size_t>(index)];
    }
    // The position of the entry of the current number; -1 without a style
    // code and when no entry has that number.
    float value() override
    {
        ensureBuilt();
        std::int32_t code = 0;
        if (!currentStyleCode(code)) {
            return -1.0f;
        }
        const std::int32_t wanted = numberOfCode(code);
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i]->number() == wanted) {
                return static_cast<float>(i);
            }
        }
        return -1.0f;
    }
    // Asks for the style code of the entry at that position; nothing outside the list.
    void setValue(float value) override
    {
        ensureBuilt();
        if (!std::isfinite(value) || value < 0.0f || value >= static_cast<float>(m_entries.size())) {
            return;
        }
        const Entry* const entry = m_entries[static_cast<std::size_t>(value)];
        sendMsgPARChangeParameter(kGuiStyleParameterId, codeForNumber(entry->number()));
    }

    std::size_t entryCount() const { return m_entries.size(); }
    Entry* entryAt(std::size_t index) const { return index < m_entries.size() ? m_entries[index] : nullptr; }

protected:
    CStyleNumberList() { setListening(kGuiStyleParameterId, true); }

    virtual void build() = 0;
    virtual std::int32_t numberOfCode(std::int32_t code) const = 0;
    virtual std::int32_t codeForNumber(std::int32_t number) const = 0;

    void ensureBuilt()
    {
        if (m_entries.empty()) {
            build();
        }
    }
    // Takes one reference to `entry`.
    void addEntry(Entry* entry)
    {
        entry->retain();
        m_entries.push_back(entry);
    }
    void sortEntries() { std::stable_sort(m_entries.begin(), m_entries.end(), &Entry::isBefore); }
    void clearEntries()
    {
        for (Entry* entry : m_entries) {
            entry->release();
        }
        m_entries.clear();
    }

private:
    std::vector<Entry*> m_entries;
};

}  // namespace UICUtil
