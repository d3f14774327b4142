#include "PLA/CClassClassOutputStreamer.h"

#include "PLA/CClassClass.h"
#include "SERI/IReference.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PLA {

CClassClassOutputStreamer::CClassClassOutputStreamer(BTI::ITypedWriter& writer, CClassClass& storingClass)
    : SERI::CObj2ByteStream(writer, &m_references),
      m_class(&storingClass),
      m_eepromArchive(storingClass.isInEepromArchive())
{
}

void CClassClassOutputStreamer::writeObject(SERI::IComplexType& object)
{
    if (m_eepromArchive) {
        // The service data have fixed places and no room for a header.
        streamNested(object);
    } else {
        streamComplexType(object);
    }
    streamObjectList();
}

SERI::IOutputStreamer& CClassClassOutputStreamer::streamObjectList()
{
    if (!m_class->getExchangeFlag()) {
        return *this;
    }
    for (std::size_t i = 0; i < m_references.size() && getState() == SERI::kStateGood; ++i) {
        SERI::IReference* reference = m_references[i];
        IClassClass* referenced =
            IClassClass::hasClassRegistry() ? IClassClass::findClass(reference->getAlias()) : nullptr;
        SERI::IComplexType* target = reference->getTarget();
        if (referenced == nullptr || target == nullptr) {
            if (TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
                TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                            "CClassClassOutputStreamer: referenced class " + reference->getAlias() +
                                " is not in the class catalog");
            }
            setFormatError("CClassClassOutputStreamer");
            break;
        }
        const bool exchange = referenced->getExchangeFlag();
        referenced->setExchangeFlag(m_class->getExchangeFlag());
        const bool stored = referenced->storeObject(*target);
        referenced->setExchangeFlag(exchange);
        if (!stored) {
            break;
        }
        reference->setTarget(target);
        m_storedReferences = true;
    }
    return *this;
}

}  // namespace PLA
