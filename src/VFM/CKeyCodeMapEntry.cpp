/*
 * Describes one function's data to a serialisation context under fixed attribute names and
 * searches its exclusion list.
 */
#include "VFM/CKeyCodeMapEntry.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <utility>

namespace VFM {

CKeyCodeMapEntry::CKeyCodeMapEntry(std::uint16_t function, std::vector<std::uint16_t> keyCodes,
                                   bool activationOnPressed, std::uint16_t priority,
                                   std::vector<std::uint16_t> xorFunctions)
    : m_virtualFunctionCode(function),
      m_activationOnPressed(activationOnPressed),
      m_keyCodes(std::move(keyCodes)),
      m_priority(priority),
      m_xorFunctions(std::move(xorFunctions))
{
}

void CKeyCodeMapEntry::describe(SERI::ISerContext& context)
{
    // The names are part of the stored format, so a renamed one no longer matches existing maps.
    // The final false marks an attribute that may be left out.
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("Priority", m_priority, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute<bool>("ActivationOnPressed", m_activationOnPressed, false));
    SERI::CSimpleCollection keyCodes("KeyCode", m_keyCodes);
    context.streamCollection(keyCodes);
    context.streamSimpleAttribute(SERI::CSimpleAttribute<std::uint16_t>("VirtualFunctionCode", m_virtualFunctionCode));
    SERI::CSimpleCollection xorFunctions("XOR_Functions", m_xorFunctions);
    context.streamCollection(xorFunctions);
}

bool CKeyCodeMapEntry::excludes(std::uint16_t function) const
{
    // Only this entry's own list is asked, so exclusion can be one-sided: if 7 lists 9 but 9 does
    // not list 7, only 7 excludes 9.
    return std::find(m_xorFunctions.begin(), m_xorFunctions.end(), function) != m_xorFunctions.end();
}

}  // namespace VFM
