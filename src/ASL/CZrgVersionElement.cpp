/*
 * Holds one set of three revisions and streams them as named attributes.
 */
#include "ASL/CZrgVersionElement.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <utility>

namespace ASL {

// All three parameters are strings, so a swapped order still compiles.
CZrgVersionElement::CZrgVersionElement(std::string hardware, std::string bootloader, std::string application)
    : m_hardware(std::move(hardware)), m_bootloader(std::move(bootloader)), m_application(std::move(application))
{
}

void CZrgVersionElement::describe(SERI::ISerContext& context)
{
    // The names label the values in the serialised form; renaming one changes that format.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ZRGHardwarerevision", m_hardware));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ZRGBootloaderrevision", m_bootloader));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::string>("ZRGApplicationrevision", m_application));
}

}  // namespace ASL
