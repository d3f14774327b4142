#include "EMMCmd/IModuleParameterList.h"

#include "OSSI/CInstanceSlot.h"
#include "PARI/CParamInfo.h"

namespace EMMCmd {

namespace {
OSSI::CInstanceSlot<IModuleParameterList> g_slot{"IModuleParameterList", 58, 58, 0};
}  // namespace

IModuleParameterList::~IModuleParameterList()
{
    g_slot.releaseIf(this);
}

bool IModuleParameterList::requestRead(const std::string& name)
{
    const SEntry* entry = prepare(name);
    if (entry == nullptr) {
        return false;
    }
    sendReadRequest(std::string(1, static_cast<char>(entry->requestCode)), entry->value);
    return true;
}

bool IModuleParameterList::requestWrite(const std::string& name, std::int32_t value)
{
    const SEntry* entry = prepare(name);
    if (entry == nullptr) {
        return false;
    }
    sendWriteRequest(std::string(1, static_cast<char>(entry->requestCode)), value);
    return true;
}

void IModuleParameterList::setBusy(bool busy)
{
    if (!busy) {
        detachReplies();
    }
    m_busy = busy;
}

const IModuleParameterList::SEntry* IModuleParameterList::prepare(const std::string& name)
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        return nullptr;
    }
    attachReplies();
    m_requestedId = PARI::CParamInfo::getId(name);
    return &found->second;
}

IModuleParameterList* IModuleParameterList::getInstance()
{
    return g_slot.find();
}

void IModuleParameterList::setInstance(IModuleParameterList* list)
{
    g_slot.set(list);
}

void IModuleParameterList::deleteInstance()
{
    g_slot.destroy();
}

}  // namespace EMMCmd
