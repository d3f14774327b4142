// The stitch recalculation's output as digests: every ".exp" design below the folders given (default: the
// shipped designs of the build) and the recalculation benchmark's design, recalculated at several scales,
// spacing factors and split lengths, one line per pass with the number of stitches written and a digest of
// their moves and codes in order.
//
// A change meant to keep every written stitch prints the same lines before and after it: compare the outputs
// of two builds (`diff`). The lines are for that comparison only; no test takes them as expectations.
#include "ESPRecalc/IEspDataProvider.h"
#include "ESPRecalc/StitchRecalculation.h"
#include "MSBI/CEbyStitchData.h"
#include "OSSLinux/COSServiceMGR.h"
#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CDesign.h"
#include "UEPExp/CStitchCoordPool.h"
#include "UEPExp/CUepRecalculateStitchData.h"
#include "UEPI/CIteratorAccess.h"
#include "UEPI/IStitchIterator.h"

#include "RecalcBenchDesign.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The stitch processor's kinds of the record flags (a jump, one that makes the next record a jump as well,
// the colour and stop changes, a stitch outside the hoop).
constexpr std::int32_t kKindJump = 88;
constexpr std::int32_t kKindOutside = 89;

struct SRecord {
    std::int32_t dx;
    std::int32_t dy;
    std::uint8_t flags;
};

// Reads the records as the stitch processor does and digests what the engine writes (FNV-1a over each
// stitch's move and codes).
class CDigestProvider : public IEspDataProvider {
public:
    explicit CDigestProvider(const std::vector<SRecord>& input) : m_input(input) {}

    bool readStitch(std::int32_t& dx, std::int32_t& dy, std::int32_t (&codes)[kCodes]) override
    {
        if (m_next >= m_input.size()) {
            return false;
        }
        const SRecord& record = m_input[m_next++];
        dx = record.dx;
        dy = record.dy;
        std::fill(std::begin(codes), std::end(codes), 0);
        if (m_pendingJump) {
            m_pendingJump = false;
            codes[0] = kKindJump;
        }
        switch (record.flags) {
        case 1:
            codes[0] = kKindJump;
            break;
        case 4:
            codes[0] = kKindJump;
            m_pendingJump = true;
            break;
        case 2:
        case 3:
            codes[0] = record.flags;
            break;
        case 5:
            codes[0] = kKindOutside;
            break;
        default:
            break;
        }
        return true;
    }

    void writeStitch(const std::int32_t* dx, const std::int32_t* dy, const std::int32_t* codes) override
    {
        add(*dx);
        add(*dy);
        for (int code = 0; code < kCodes; ++code) {
            add(codes[code]);
        }
        ++m_written;
    }

    std::uint64_t digest() const { return m_digest; }
    std::size_t written() const { return m_written; }

private:
    void add(std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int byte = 0; byte < 4; ++byte) {
            m_digest ^= (bits >> (8 * byte)) & 0xFFU;
            m_digest *= 1099511628211ULL;
        }
    }

    const std::vector<SRecord>& m_input;
    std::size_t m_next{0};
    bool m_pendingJump{false};
    std::uint64_t m_digest{14695981039346656037ULL};
    std::size_t m_written{0};
};

struct SPass {
    float scaleX;
    float scaleY;
    float spacing;
    float split;
};

constexpr SPass kPasses[] = {
    {0.5F, 0.5F, 1.0F, 0.0F}, {0.8F, 0.8F, 1.0F, 0.0F}, {1.0F, 1.0F, 1.0F, 0.0F},  {1.0F, 1.0F, 0.6F, 0.0F},
    {1.0F, 1.0F, 1.0F, 3.0F}, {1.2F, 1.2F, 1.0F, 0.0F}, {1.5F, 1.5F, 1.0F, 0.0F},  {1.5F, 1.5F, 2.0F, 0.0F},
    {1.5F, 1.5F, 1.0F, 4.0F}, {2.0F, 2.0F, 1.0F, 0.0F}, {3.0F, 3.0F, 1.0F, 0.0F},  {3.0F, 3.0F, 0.5F, 2.5F},
    {1.5F, 0.7F, 1.0F, 0.0F}, {0.9F, 2.6F, 1.3F, 0.0F}, {2.25F, 1.1F, 1.0F, 5.0F}, {1.37F, 1.37F, 1.0F, 0.0F},
};

void digestPasses(const std::string& name, const std::vector<SRecord>& records)
{
    for (const SPass& pass : kPasses) {
        CDigestProvider provider(records);
        recalculateStitchData(pass.scaleX, pass.scaleY, pass.spacing, pass.split, &provider);
        std::printf("%s %.2f %.2f %.2f %.2f: %zu stitches, %016llx\n", name.c_str(), pass.scaleX, pass.scaleY,
                    pass.spacing, pass.split, provider.written(), static_cast<unsigned long long>(provider.digest()));
    }
}

void plentyOfMemory(std::size_t& budget, std::size_t& used)
{
    budget = 1'000'000'000;
    used = 0;
}

// The records the design's recalculation request carries for the file; empty when it does not load.
std::vector<SRecord> packedRecords(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<SRecord> records;
    auto* combined = new UEPExp::CCombinedDesign();
    combined->keep();
    if (combined->loadDesignBytes(bytes.data(), bytes.size(), file.filename().c_str(), nullptr, 0) != nullptr) {
        if (UEPExp::CDesign* design = combined->getFirstDesign(); design != nullptr) {
            UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
            MSBI::CEbyStitchData* data = UEPExp::CUepRecalculateStitchData::packStitches(*stitches.get());
            for (const MSBI::CEbyStitchData::CRecord& record : data->getRecords()) {
                records.push_back(
                    {static_cast<std::int8_t>(record[0]), static_cast<std::int8_t>(record[1]), record[2]});
            }
            data->release();
        }
    }
    combined->unkeep();
    return records;
}

}  // namespace

int main(int argc, char** argv)
{
    OSSLinux::COSServiceMGR services;
    UEPExp::CStitchCoordPool pool(UEPExp::CStitchCoordPool::kLimit);
    pool.setMemoryQuery(&plentyOfMemory);
    UEPExp::CStitchCoordPool::setInstance(&pool);

    std::vector<SRecord> bench;
    for (const recalcbench::SMove& move : recalcbench::makeDesign()) {
        bench.push_back({move.dx, move.dy, 0});
    }
    digestPasses("benchmark", bench);

    std::vector<std::filesystem::path> roots;
    for (int arg = 1; arg < argc; ++arg) {
        roots.emplace_back(argv[arg]);
    }
    if (roots.empty()) {
        roots.emplace_back(VXK_SHIPPED_DESIGNS);
    }
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& root : roots) {
        std::error_code error;
        if (!std::filesystem::is_directory(root, error)) {
            std::fprintf(stderr, "%s: no such folder (the shipped designs are made by the appdata target)\n",
                         root.c_str());
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
            std::string extension = entry.path().extension().string();
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (entry.is_regular_file() && extension == ".exp") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::vector<SRecord> records = packedRecords(file);
        if (records.empty()) {
            std::printf("%s: not loaded\n", file.filename().c_str());
            continue;
        }
        digestPasses(file.filename().string(), records);
    }
    UEPExp::CStitchCoordPool::setInstance(nullptr);
    return 0;
}
