// Fuzz target: a design file in the ".exp" stream from outside, loaded into a combined design as a storage device hands it over, written back, with a pool of the default size and one of 1,000 coordinates.

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "support/CFuzzEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The device's reader of one entry, holding the file's bytes.
class CBytesReader : public SDDI::CDeviceCatalogReader {
public:
    CBytesReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& object) override
    {
        auto* raw = dynamic_cast<SDDI::IRawContent*>(&object);
        if (raw == nullptr) {
            return false;
        }
        raw->rawBytes().assign(reinterpret_cast<const char*>(m_data), m_size);
        return true;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

void loadAndWrite(const std::uint8_t* data, std::size_t size)
{
    const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry("Fuzz.exp", nullptr));
    const SDDI::CDeviceCatalogReaderRef reader(new CBytesReader(data, size));
    auto* combined = new UEPExp::CCombinedDesign();
    combined->addRef();
    if (combined->loadDesignFile(*reader, *entry, 0) != nullptr) {
        std::vector<std::uint8_t> out;
        combined->writeExpStream(out);
        combined->getThreadDataParameter();
    }
    combined->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzsupport::CFuzzEnvironment::instance();
    UEPExp::CStitchCoordPool& pool = UEPExp::CStitchCoordPool::getInstance();
    const std::int32_t usedBefore = pool.getUsedCount();
    loadAndWrite(data, size);
    // Every coordinate of a released design goes back.
    if (pool.getUsedCount() != usedBefore) {
        std::abort();
    }

    UEPExp::CStitchCoordPool small(1000);
    UEPExp::CStitchCoordPool::setInstance(&small);
    loadAndWrite(data, size);
    UEPExp::CStitchCoordPool::setInstance(nullptr);
    if (small.getUsedCount() != 0) {
        std::abort();
    }
    return 0;
}
