#include "PARI/CParameterObserverRegistry.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/IParamObserver.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>
#include <vector>

MMU_DEFINE_POOLED_CLASS(PARI::CParameterObserverRegistry::CLinkNode, "CLinkNode",
                        PARI::CParameterObserverRegistry::kLinkNodeCount);

namespace PARI {

namespace {

constexpr const char* kCParameterObserverRegistrySource = "CParameterObserverRegistry";

}  // namespace

// Serves the observed ids: their change requests reach the observers.
class CParameterObserverRegistry::CMsgPARChangeAdapter : public CMsgPARChangeParameter::CMsgPARChangeParameterReceiver {
public:
    explicit CMsgPARChangeAdapter(CParameterObserverRegistry* registry) : m_registry(registry)
    {
        VXK_CHECK(registry != nullptr, kCParameterObserverRegistrySource, 28);
    }
    const char* getClassName() const override { return "CParameterObserverRegistry"; }
    void onMsgPARChangeParameter(const CMsgPARChangeParameter& message) override
    {
        if (m_registry != nullptr && !message.getParameter().isNull()) {
            m_registry->notifyChangeRequest(message.getParameter());
            if (m_registry->m_handledKeeper) {
                m_registry->m_handledKeeper(message.getParameter()->getId(), message.holdHandled());
            }
        }
    }

private:
    CParameterObserverRegistry* m_registry{nullptr};
};

// Listens to the observed ids: their broadcasts reach the observers as well.
class CParameterObserverRegistry::CMsgPARChangedAdapter
    : public CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
public:
    explicit CMsgPARChangedAdapter(CParameterObserverRegistry* registry) : m_registry(registry)
    {
        VXK_CHECK(registry != nullptr, kCParameterObserverRegistrySource, 48);
    }
    const char* getClassName() const override { return "CParameterObserverRegistry"; }
    void onMsgPARParameterChanged(const CMsgPARParameterChanged& message) override
    {
        if (m_registry != nullptr && !message.getParameter().isNull()) {
            m_registry->notifyChangeRequest(message.getParameter());
        }
    }

private:
    CParameterObserverRegistry* m_registry{nullptr};
};

CParameterObserverRegistry::CParameterObserverRegistry()
{
    m_heads.fill(kNoNode);
}

CParameterObserverRegistry::~CParameterObserverRegistry()
{
    clear();
    m_changeAdapter.reset();
    m_changedAdapter.reset();
}

bool CParameterObserverRegistry::registerObserver(std::int32_t id, IParamObserver* observer)
{
    if (!isChainId(id)) {
        return false;
    }
    if (!VXK_CHECK(observer != nullptr, kCParameterObserverRegistrySource, 79)) {
        return false;
    }
    CLinkNode* last = nullptr;
    for (CLinkNode* node = headOf(id); node != nullptr; node = node->next) {
        if (node->observer == observer) {
            return true;
        }
        last = node;
    }
    // Heads are kept as pool indices, so a node must come from the pool
    // itself, never from the heap behind it. The pool is shared by the
    // registries of every thread: the last block may go between the check
    // and the allocation, so the block is checked once more.
    CLinkNode* added = nullptr;
    if (CLinkNode::getClassPool().getFreeCount() != 0) {
        added = new CLinkNode();
        if (CLinkNode::getClassPool().indexOf(added) == kNoNode) {
            delete added;
            added = nullptr;
        }
    }
    if (added == nullptr) {
        TCSI::trace(
            TCSI::Channel::PARI, TCSI::kError, TCSI::kDefault,
            "CParameterObserverRegistry: no link node left for an observer of " + std::string(CParamInfo::getName(id)));
        return false;
    }
    added->observer = observer;
    if (last != nullptr) {
        last->next = added;
        return true;
    }
    setHead(id, added);
    setAdaptersOn(id, true);
    return true;
}

bool CParameterObserverRegistry::unregisterObserver(std::int32_t id, IParamObserver* observer)
{
    if (!isChainId(id)) {
        return false;
    }
    CLinkNode* previous = nullptr;
    for (CLinkNode* node = headOf(id); node != nullptr; previous = node, node = node->next) {
        if (node->observer != observer) {
            continue;
        }
        if (previous != nullptr) {
            previous->next = node->next;
        } else {
            setHead(id, node->next);
        }
        delete node;
        if (headOf(id) == nullptr) {
            setAdaptersOn(id, false);
        }
        return true;
    }
    return false;
}

void CParameterObserverRegistry::clear()
{
    for (std::int32_t id = 0; id <= kParamIdMax; ++id) {
        CLinkNode* node = headOf(id);
        if (node == nullptr) {
            continue;
        }
        setHead(id, nullptr);
        while (node != nullptr) {
            CLinkNode* next = node->next;
            delete node;
            node = next;
        }
        setAdaptersOn(id, false);
    }
}

void CParameterObserverRegistry::enableChangeRequests(bool on)
{
    if (!on) {
        m_changeAdapter.reset();
        return;
    }
    if (m_changeAdapter != nullptr) {
        return;
    }
    m_changeAdapter = std::make_unique<CMsgPARChangeAdapter>(this);
    for (std::int32_t id = 0; id <= kParamIdMax; ++id) {
        if (isObserved(id)) {
            m_changeAdapter->setServing(id, true);
        }
    }
}

void CParameterObserverRegistry::enableChangeNotifications(bool on)
{
    if (!on) {
        m_changedAdapter.reset();
        return;
    }
    if (m_changedAdapter != nullptr) {
        return;
    }
    m_changedAdapter = std::make_unique<CMsgPARChangedAdapter>(this);
    for (std::int32_t id = 0; id <= kParamIdMax; ++id) {
        if (!isObserved(id)) {
            continue;
        }
        m_changedAdapter->setListening(id, true);
        const CParameterRef current = getParameter(id);
        if (!current.isNull()) {
            notifyChangeRequest(current);
        }
    }
}

void CParameterObserverRegistry::notifyChangeRequest(const CParameterRef& parameter)
{
    forEachObserver(parameter, [&](IParamObserver& observer) { observer.onChangeRequest(parameter); });
}

void CParameterObserverRegistry::notifyParameterChanged(const CParameterRef& parameter)
{
    forEachObserver(parameter, [&](IParamObserver& observer) { observer.onParameterChanged(parameter); });
}

bool CParameterObserverRegistry::isObserved(std::int32_t id) const
{
    return isChainId(id) && m_heads[static_cast<std::size_t>(id)] != kNoNode;
}

std::size_t CParameterObserverRegistry::countObservers(std::int32_t id) const
{
    std::size_t count = 0;
    for (const CLinkNode* node = isChainId(id) ? headOf(id) : nullptr; node != nullptr; node = node->next) {
        ++count;
    }
    return count;
}

CParameterObserverRegistry::CLinkNode* CParameterObserverRegistry::headOf(std::int32_t id) const
{
    return static_cast<CLinkNode*>(CLinkNode::getClassPool().blockAt(m_heads[static_cast<std::size_t>(id)]));
}

void CParameterObserverRegistry::setHead(std::int32_t id, CLinkNode* node)
{
    m_heads[static_cast<std::size_t>(id)] = CLinkNode::getClassPool().indexOf(node);
}

void CParameterObserverRegistry::setAdaptersOn(std::int32_t id, bool on)
{
    if (m_changeAdapter != nullptr) {
        m_changeAdapter->setServing(id, on);
    }
    if (m_changedAdapter != nullptr) {
        m_changedAdapter->setListening(id, on);
    }
}

template <typename Call> void CParameterObserverRegistry::forEachObserver(const CParameterRef& parameter, Call call)
{
    if (!VXK_CHECK(!parameter.isNull(), kCParameterObserverRegistrySource, 243)) {
        return;
    }
    const std::int32_t id = parameter->getId();
    if (!isChainId(id)) {
        return;
    }
    // An observer may unregister itself or others while it is told: take the
    // chain as it is now and skip those that left meanwhile.
    std::vector<IParamObserver*> observers;
    for (const CLinkNode* node = headOf(id); node != nullptr; node = node->next) {
        observers.push_back(node->observer);
    }
    for (IParamObserver* observer : observers) {
        bool stillThere = false;
        for (const CLinkNode* node = headOf(id); node != nullptr && !stillThere; node = node->next) {
            stillThere = node->observer == observer;
        }
        if (stillThere) {
            call(*observer);
        }
    }
}

}  // namespace PARI
