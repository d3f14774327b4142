#include "SERI/CComplexAttribute.h"

#include "SERI/IComplexTypeFactory.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/IStreamer.h"
#include "TCSI/Assert.h"

#include <utility>

namespace SERI {

CComplexAttribute::CComplexAttribute(std::string name, IComplexType& object)
    : m_name(std::move(name)), m_object(&object)
{
}

IInputStreamer& CComplexAttribute::read(IInputStreamer& in)
{
    IComplexType* object = getObject();
    if (object != nullptr) {
        object->read(in);
    }
    return in;
}

IOutputStreamer& CComplexAttribute::write(IOutputStreamer& out)
{
    IComplexType* object = getObject();
    if (object != nullptr) {
        object->write(out);
    }
    return out;
}

void CComplexAttribute::accept(IStreamer& streamer)
{
    streamer.streamComplexAttribute(*this);
}

IComplexType* CComplexAttribute::createObject(const char* className)
{
    if (!m_byPointer) {
        return m_object;
    }
    delete m_getSlot(m_slot);
    m_setSlot(m_slot, nullptr);
    IComplexType* created = m_factory != nullptr ? m_factory->create(className) : nullptr;
    if (created != nullptr && !m_setSlot(m_slot, created)) {
        delete created;
        created = nullptr;
    }
    return created;
}

const char* CComplexAttribute::getClassName() const
{
    IComplexType* object = getObject();
    return object != nullptr ? object->getClassName() : kNullClassName;
}

IComplexType* CComplexAttribute::getObject() const
{
    return m_byPointer ? m_getSlot(m_slot) : m_object;
}

void CComplexAttribute::clear()
{
    if (!VXK_CHECK(m_byPointer, "CComplexAttribute", 69)) {
        return;
    }
    m_setSlot(m_slot, nullptr);
}

}  // namespace SERI
