#include "SWC/CSwcConfiguration.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace SWC {

namespace {

#define SWC_CONFIGURATION_COUNT(Type, Key, Default) +1
constexpr std::int32_t kDescribedKeys = 0 SWC_CONFIGURATION_KEYS(SWC_CONFIGURATION_COUNT);
#undef SWC_CONFIGURATION_COUNT
static_assert(kDescribedKeys == CSwcConfiguration::kKeyCount, "every key is described once");

}  // namespace

CSwcConfiguration::CSwcConfiguration(OMThread* thread) : OMReactive(thread)
{
}

void CSwcConfiguration::describe(SERI::ISerContext& context)
{
    // Not mandatory: a stored form that misses a key keeps its value before loading.
#define SWC_CONFIGURATION_DESCRIBE(Type, Key, Default) \
    context.streamSimpleAttribute(SERI::CSimpleAttribute<Type>(#Key, m_##Key, false));
    SWC_CONFIGURATION_KEYS(SWC_CONFIGURATION_DESCRIBE)
#undef SWC_CONFIGURATION_DESCRIBE
}

}  // namespace SWC
