// What the design-file fuzz targets share: a file of a given name from outside, loaded into a combined design as a storage device hands it over, with a pool of the default size and one of 1,000 coordinates.
#pragma once

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/IStitchIterator.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "FSAI/IWriter.h"
#include "support/CFuzzEnvironment.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzzsupport {

class CDesignFileFuzz {
public:
    // Loads `data` as the file `fileName` twice (default pool, pool of
    // 1,000); a loaded design is written back as a stream, its threads and
    // a picture, when its write-back stays cheap (see `cheapToWrite`).
    // Aborts when a coordinate is not given back.
    static void run(const char* fileName, const std::uint8_t* data, std::size_t size)
    {
        CFuzzEnvironment::instance();
        UEPExp::CStitchCoordPool& pool = UEPExp::CStitchCoordPool::getInstance();
        const std::int32_t usedBefore = pool.getUsedCount();
        loadAndWrite(fileName, data, size);
        if (pool.getUsedCount() != usedBefore) {
            std::abort();
        }
        UEPExp::CStitchCoordPool small(1000);
        UEPExp::CStitchCoordPool::setInstance(&small);
        loadAndWrite(fileName, data, size);
        UEPExp::CStitchCoordPool::setInstance(nullptr);
        if (small.getUsedCount() != 0) {
            std::abort();
        }
    }

private:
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

    // Counts what it is given and keeps nothing.
    class CNullWriter : public FSAI::IWriter {
    public:
        std::int32_t tell() override { return static_cast<std::int32_t>(m_count); }
        bool isGood() override { return true; }
        bool seek(std::int32_t /*offset*/, std::int32_t /*origin*/) override { return false; }
        std::int32_t write(const void* /*bytes*/, std::int32_t count) override
        {
            m_count += static_cast<std::size_t>(count);
            return count;
        }
        bool commit() override { return true; }

    private:
        std::size_t m_count{0};
    };

    // The stream splits every move into steps of at most 127 units. A design
    // whose points lie millions of units apart (a ".pcs" file holds absolute
    // 24-bit positions) gets up to a hundred thousand hidden steps per point:
    // one such input would write for minutes. Only its loading is fuzzed.
    // The bound keeps a write-back within a few milliseconds, so that each
    // input (written twice) still leaves the fuzzer hundreds of inputs a
    // second; the writer's long moves are as well fuzzed by the small ones.
    static constexpr std::int64_t kMaxWrittenSteps = 20'000;

    static bool cheapToWrite(UEPExp::CCombinedDesign& combined, std::int64_t points)
    {
        UEPI::CDesignExtent extent;
        combined.getExtent(extent, false);
        const std::int64_t width = std::int64_t{extent.getRight()} - extent.getLeft();
        const std::int64_t height = std::int64_t{extent.getTop()} - extent.getBottom();
        const std::int64_t stepsPerMove = std::max(width, height) / 127 + 1;
        return points * stepsPerMove <= kMaxWrittenSteps;
    }

    static void loadAndWrite(const char* fileName, const std::uint8_t* data, std::size_t size)
    {
        const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry(fileName, nullptr));
        const SDDI::CDeviceCatalogReaderRef reader(new CBytesReader(data, size));
        auto* combined = new UEPExp::CCombinedDesign();
        combined->addRef();
        UEPExp::CStitchCoordPool& pool = UEPExp::CStitchCoordPool::getInstance();
        const std::int64_t usedBefore = pool.getUsedCount();
        if (combined->loadDesignFile(*reader, *entry, 0) != nullptr &&
            cheapToWrite(*combined, pool.getUsedCount() - usedBefore)) {
            std::vector<std::uint8_t> out;
            combined->writeExpStream(out);
            combined->getThreadDataParameter();
            CNullWriter picture;
            combined->exportSvg(&picture, {});
        }
        combined->release();
    }
};

}  // namespace fuzzsupport
