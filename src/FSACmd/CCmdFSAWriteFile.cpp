/*
 * Turns a list of numbers into bytes, writes them block by block and commits the file. System
 * files are refused before a writer is made for the path.
 */
#include "FSACmd/CCmdFSAWriteFile.h"

#include "FSACmd/CommandSupport.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/IWriter.h"
#include "SERI/CSimpleCollection.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>
#include <array>
#include <memory>

namespace FSACmd {

namespace {

// Bytes handed over per write, and the size of the buffer on the stack.
constexpr std::size_t kBlockSize = 4096;

}  // namespace

void CCmdFSAWriteFile::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<std::string>("Path", m_path, {}));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<bool>("Flash", m_flash, true));
    context.streamCollection(SERI::CSimpleCollection("Data", m_data));
    context.streamSimpleAttribute(SERI::CSimpleOptionalAttribute<bool>("Truncate", m_truncate, true));
}

void CCmdFSAWriteFile::doExecute()
{
    if (refuseSystemFile(*this, m_path)) {
        return;
    }
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::unique_ptr<FSAI::IWriter> writer(access != nullptr ? access->createWriter(m_path, m_truncate) : nullptr);
    if (writer == nullptr || !writer->isGood()) {
        notifyFailed();
        return;
    }
    std::array<std::uint8_t, kBlockSize> block{};
    // Remembers a short write past the loop. The commit is called either way, and the command
    // succeeds only when both went well.
    bool written = true;
    // 10000 values go out as blocks of 4096, 4096 and 1808 bytes. A short write ends the loop; an
    // empty list skips it, and the commit alone decides.
    for (std::size_t start = 0; written && start < m_data.size(); start += kBlockSize) {
        const std::size_t count = std::min(kBlockSize, m_data.size() - start);
        for (std::size_t i = 0; i < count; ++i) {
            // Only the low byte counts: 0x1FF is written as 0xFF.
            block[i] = static_cast<std::uint8_t>(m_data[start + i] & 0xFFU);
        }
        written = writer->write(block.data(), static_cast<std::int32_t>(count)) == static_cast<std::int32_t>(count);
    }
    // The bytes count as written only once the file holds them.
    if (writer->commit() && written) {
        notifySuccessful();
        return;
    }
    notifyFailed();
}

}  // namespace FSACmd
