// A file opened for binary writing through the C runtime's buffered files.
#pragma once

#include "FSAI/IWriter.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace FSAWin32 {

// Two ways of writing:
// - update (`truncate` false): an existing file is opened for reading and
//   writing at position 0 and keeps its content; a missing one is created;
// - replace (`truncate` true): the bytes go to a temporary file beside the
//   target, which takes the target's place on `commit`, and only when every
//   write, the flush, the sync and the rename succeeded; otherwise (also when
//   the writer is deleted without `commit`) the temporary is removed and the
//   target keeps its old content. A crash while writing never leaves a
//   half-written file.
// `commit` on an update writer flushes, syncs and closes the file and
// answers whether every write reached it; deleting it without `commit` only
// closes the file. `truncate` cuts the file at the current position.
// Without an open file the writer is not good, and calling `tell`, `seek` or
// `write` on it is a programming error of the caller (asserted, "CFileWriter").
class CFileWriter : public FSAI::IWriter {
public:
    // `osPath` is a file-system path the file access has resolved; an empty
    // path (a refused one) gives a writer that is not good.
    CFileWriter(const std::string& osPath, bool truncate);
    ~CFileWriter() override;

    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    std::int32_t tell() override;
    bool isGood() override { return m_good; }
    bool seek(std::int32_t offset, std::int32_t origin) override;
    std::int32_t write(const void* bytes, std::int32_t count) override;
    bool commit() override;
    bool truncate() override;

private:
    void openForUpdate();
    void openForReplace();
    // Flushes, syncs and closes the file; true when all of it succeeded and
    // no write had failed.
    bool closeFile(bool sync);
    // Replace mode: the temporary file takes the target's place, or is removed.
    bool commitReplacement();

    std::string m_osPath;
    // Replace mode only: the temporary file being written.
    std::string m_tempPath;
    std::FILE* m_file{nullptr};
    bool m_good{false};
    // A write failed at some point; a replacement is then abandoned.
    bool m_writeFailed{false};
};

}  // namespace FSAWin32
