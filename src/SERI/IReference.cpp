/*
 * Stores a link as alias and object id while leaving the target itself to the streamer's object
 * list. `read` and `write` register the reference first and then run the usual framing.
 */
#include "SERI/IReference.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/IInputStreamer.h"
#include "SERI/IOutputStreamer.h"
#include "SERI/ISerContext.h"

#include <utility>

namespace SERI {

IReference::IReference(std::string className, std::string alias)
    : m_className(std::move(className)), m_alias(std::move(alias))
{
}

IInputStreamer& IReference::read(IInputStreamer& in)
{
    in.addObject(*this);
    return IComplexType::read(in);
}

IOutputStreamer& IReference::write(IOutputStreamer& out)
{
    out.addObject(*this);
    return IComplexType::write(out);
}

void IReference::describe(ISerContext& context)
{
    context.streamSimpleAttribute(CSimpleAttribute("Alias", m_alias, true));
    context.streamSimpleAttribute(CSimpleAttribute("ObjectId", m_targetObjectId, true));
}

// Null clears only the pointer; the object id stays, so `getTargetObjectId` still answers the last
// one known.
void IReference::setTarget(IComplexType* target)
{
    m_target = target;
    if (target != nullptr) {
        m_targetObjectId = target->getObjectId();
    }
}

// Clearing the pointer makes a second call harmless, as deleting null does nothing.
void IReference::deleteTarget()
{
    delete m_target;
    m_target = nullptr;
}

}  // namespace SERI
