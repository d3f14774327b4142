// Fuzz target: a ZIP archive from outside, listed, each member read straight and after a seek.

#include "PLA/CZIPFileContainer.h"
#include "support/CFuzzEnvironment.h"
#include "support/CMemoryReader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    MMU::CRcPtr<FSAI::IReader> archive(
        new fuzzsupport::CMemoryReader(std::string(reinterpret_cast<const char*>(data), size)));
    PLA::CZIPFileContainer container("fuzz.zip", archive);
    // A rejected archive is a normal outcome for arbitrary bytes, so the input just ends here.
    if (!container.isValid()) {
        return 0;
    }
    std::vector<std::string> names;
    FSAI::CFileEnumeratorRef members = container.createEnumerator("*");
    while (members && members->hasNext()) {
        names.push_back(members->next().name);
    }
    // A suffix and a prefix pattern send the archive's names through the matching; the results are
    // dropped.
    container.createEnumerator("*.xml");
    container.createEnumerator("ui_*");
    std::vector<char> buffer(4096);
    for (const std::string& name : names) {
        container.getMemberSize(name);
        // Straight through, in pieces.
        if (MMU::CRcPtr<FSAI::IReader> member = container.openMember(name); !member.isNull()) {
            // Both conditions are needed: a member that turns bad or yields no more bytes ends the
            // loop, whatever size the archive claims for it.
            while (member->isGood() && member->read(buffer.data(), static_cast<std::int32_t>(buffer.size())) > 0) {
            }
        }
        // After a seek: the whole member in memory.
        if (MMU::CRcPtr<FSAI::IReader> member = container.openMember(name); !member.isNull()) {
            // The seek's result is ignored, since an empty member may refuse offset 1; isGood()
            // and the read decide whether the loop runs.
            member->seek(1, FSAI::kSeekFromStart);
            while (member->isGood() && member->read(buffer.data(), 1000) > 0) {
            }
        }
    }
    return 0;
}
