// Fuzz target: the condition-set configuration "CCV_ConditionSets" from outside, read and validated as the condition manager does.

#include "CCV/CConditionSetDescriptorList.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    // The text reader wants a zero byte behind its input, as the file reader gives it.
    const std::string text(reinterpret_cast<const char*>(data), size);
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXMLENV2ObjStreamer streamer(reader);
    CCV::CConditionSetDescriptorList configuration;
    streamer.streamComplexType(configuration);
    configuration.validate();
    // What the evaluation asks of every set.
    for (const auto& [name, set] : configuration.getConditionSets()) {
        if (CCV::CConditionSetDescriptorList::CConditionSetDescriptor* found = configuration.findConditionSet(name)) {
            found->getConditionItemIds();
        }
    }
    return 0;
}
