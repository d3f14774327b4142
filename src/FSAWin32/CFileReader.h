// A file opened for binary reading through the C runtime's buffered files.
#pragma once

#include "FSAI/IReader.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace FSAWin32 {

// Made by the file access even when the file could not be opened; then it
// is not good, and calling `tell`, `read` or `seek` on it is a programming
// error of the caller (asserted, "CFileReader").
class CFileReader : public FSAI::IReader {
public:
    // `osPath` is a file-system path the file access has resolved; an empty
    // path (a refused one) gives a reader that is not good.
    explicit CFileReader(const std::string& osPath);
    ~CFileReader() override;

    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    // Good when the position could be told.
    std::int32_t tell() override;
    bool isGood() override { return m_good; }
    // Good only when neither an error nor the end of the file was met, so a
    // read that runs into the end leaves the reader not good.
    std::int32_t read(void* buffer, std::int32_t count) override;
    // 0 on success (and good again), -1 otherwise.
    std::int32_t seek(std::int32_t offset, std::int32_t origin) override;

private:
    std::FILE* m_file{nullptr};
    bool m_good{false};
};

}  // namespace FSAWin32
