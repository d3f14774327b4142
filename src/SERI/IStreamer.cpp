#include "SERI/IStreamer.h"

#include "SERI/ISimpleAttribute.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SERI {

void IStreamer::addObject(IReference& reference)
{
    if (m_objectList != nullptr) {
        m_objectList->push_back(&reference);
    }
}

std::size_t IStreamer::getObjectCount() const
{
    const ObjectList* list = getObjectList();
    return list != nullptr ? list->size() : 0;
}

void IStreamer::forgetObjectsFrom(std::size_t count)
{
    ObjectList* list = getObjectList();
    if (list != nullptr && list->size() > count) {
        list->resize(count);
    }
}

bool IStreamer::addAlias(const ISimpleAttribute& attribute, const std::string& alias)
{
    ISimpleAttribute* clone = attribute.clone();
    if (clone == nullptr) {
        return false;
    }
    clone->setAlias(alias);
    m_aliases.emplace_back(clone);
    return true;
}

void IStreamer::setFormatError(const char* context)
{
    // The first failure decides the state; later reports only add lines.
    if (m_state == kStateGood) {
        m_state = kStateFormatError;
    }
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::SERI, TCSI::kWarning)) {
        return;
    }
    std::string line;
    if (context != nullptr) {
        line.append(context).append(" : ");
    }
    line.append("BadFormat Error during streaming at position ").append(std::to_string(getPosition()));
    TCSI::trace(TCSI::Channel::SERI, TCSI::kWarning, TCSI::kDefault, line);
}

void IStreamer::setReadWriteError()
{
    if (m_state == kStateGood) {
        m_state = kStateReadWriteError;
    }
}

}  // namespace SERI
