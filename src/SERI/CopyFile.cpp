/*
 * Copies a file through memory, in signed 32-bit sizes. The source is read whole and its reader
 * let go before the target is opened. The target is then written block by block and takes effect
 * with the final commit.
 */
#include "SERI/CopyFile.h"

#include "SERI/FileAccess.h"
#include "SERI/SerialTrace.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace SERI {

namespace {

constexpr std::int32_t kBlockSizeCopyFile = 4096;

bool readWhole(FSAI::IReader& in, const std::string& name, std::vector<char>& content)
{
    in.seek(0, FSAI::kSeekFromEnd);
    const std::int32_t size = in.tell();
    // Finding the size moved the position to the end, so it must go back before the first read.
    in.seek(0, FSAI::kSeekFromStart);
    if (size < 0) {
        traceSerialError("copyFile: cannot tell the size of ", name);
        return false;
    }
    content.resize(static_cast<std::size_t>(size));
    for (std::int32_t done = 0; done < size;) {
        const std::int32_t count = std::min(kBlockSizeCopyFile, size - done);
        // A short read is a failure and is not retried. A file of 10000 bytes is read as 4096,
        // 4096 and 1808.
        if (in.read(content.data() + done, count) != count) {
            traceSerialError("copyFile: cannot read all of ", name);
            return false;
        }
        done += count;
    }
    return true;
}

}  // namespace

bool copyFile(const std::string& source, const std::string& target)
{
    std::vector<char> content;
    {
        MMU::CRcPtr<FSAI::IReader> in = openFileReader(source, "CUtilities");
        if (in.isNull() || !in->isGood() || !readWhole(*in, source, content)) {
            return false;
        }
    }
    std::unique_ptr<FSAI::IWriter> out = openFileWriter(0, target, "CUtilities");
    if (out == nullptr || !out->isGood()) {
        return false;
    }
    const auto size = static_cast<std::int32_t>(content.size());
    // An empty source skips the loop but still reaches the commit.
    for (std::int32_t done = 0; done < size;) {
        const std::int32_t count = std::min(kBlockSizeCopyFile, size - done);
        if (out->write(content.data() + done, count) != count || !out->isGood()) {
            traceSerialError("copyFile: cannot write all of ", target);
            return false;
        }
        done += count;
    }
    // The early returns above leave without committing, which keeps the old target.
    if (!out->commit()) {
        traceSerialError("copyFile: cannot write all of ", target);
        return false;
    }
    return true;
}

}  // namespace SERI
