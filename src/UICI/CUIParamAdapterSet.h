// The common part of the parameter sets of the user interface: one adapter per parameter id, told of the id's changes.
#pragma once

#include "UICI/CUIParamValues.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParamInfo.h"
#include "PARI/CParameterUseRecord.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace UICI {

// `Set` derives from `CUIParamAdapterSet<Set, Adapter>`; `Adapter` is a
// counted value model whose owner is a `Set` (`setOwner`, `parameterId`,
// `parameterChanged`). Listens on the thread that constructs it (the window
// thread). The map does not hold its adapters: an adapter leaves it at its
// last release (`forget`), and a set that goes first leaves its adapters
// without an owner, so they neither notify nor send any more, and deletes
// those nobody took.
template <class Set, class Adapter>
class CUIParamAdapterSet : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    CUIParamAdapterSet(const CUIParamAdapterSet&) = delete;
    CUIParamAdapterSet& operator=(const CUIParamAdapterSet&) = delete;

    ~CUIParamAdapterSet() override
    {
        // An adapter nobody took (count 0) belongs to nobody once the set goes: it goes too.
        std::vector<Adapter*> unheld;
        for (auto& [id, adapter] : m_adapters) {
            adapter->setOwner(nullptr);
            if (adapter->referenceCount() == 0) {
                unheld.push_back(adapter);
            }
        }
        m_adapters.clear();
        for (Adapter* adapter : unheld) {
            adapter->retain();
            adapter->release();
        }
    }

    // Only a change that differs from what the id's adapter has reaches it.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override
    {
        const PARI::CParameterRef& parameter = message.getParameter();
        if (!parameter) {
            return;
        }
        const auto found = m_adapters.find(parameter->getId());
        if (found == m_adapters.end()) {
            return;
        }
        Adapter* const adapter = found->second;
        const PARI::CParameterRef before = adapter->parameter();
        if (before && CUIParamValues::isUnchanged(*before, *parameter)) {
            return;
        }
        adapter->parameterChanged(parameter);
    }

    // For the adapters: a change request of `id` typed by the id's value type
    // (bool: above 0; long: truncated toward zero; else float).
    void requestChange(std::int32_t id, float value) { CUIParamValues::sendTyped(*this, id, value); }

    // The adapter's last release: the id is no longer listened to.
    void forget(Adapter& adapter)
    {
        const auto found = m_adapters.find(adapter.parameterId());
        if (found == m_adapters.end() || found->second != &adapter) {
            return;
        }
        m_adapters.erase(found);
        // An id outside the table was refused (with its Error line) when the adapter was made.
        if (adapter.parameterId() >= 0 && adapter.parameterId() <= PARI::kParamIdMax) {
            setListening(adapter.parameterId(), false);
        }
    }

    std::size_t adapterCount() const { return m_adapters.size(); }

protected:
    CUIParamAdapterSet() = default;

    // The adapter of `id`: the one in the map, else the one `make()` gives
    // (count 0; its user retains it), which listens to the id and starts
    // from the current parameter.
    template <class Make> Adapter* findOrMake(std::int32_t id, Make&& make)
    {
        const auto found = m_adapters.find(id);
        if (found != m_adapters.end()) {
            return found->second;
        }
        Adapter* const made = std::forward<Make>(make)();
        // A screen's widget binds the machine's parameter.
        PARI::noteParameterUse(id, PARI::EParameterUse::kBound);
        made->setOwner(static_cast<Set*>(this));
        setListening(id, true);
        m_adapters.emplace(id, made);
        made->parameterChanged(PARI::getParameter(id));
        return made;
    }

private:
    std::map<std::int32_t, Adapter*> m_adapters;
};

}  // namespace UICI
