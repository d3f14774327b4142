#include "ASL/CFirmwareFile.h"

#include "SERI/CBufferedFileReader.h"
#include "SERI/FileFormat.h"

#include <array>
#include <optional>

MMU_DEFINE_POOLED_CLASS(ASL::CPage, "CPage", ASL::CPage::kPoolSize);

namespace ASL {

namespace {

constexpr std::size_t kMaxRecordBytes = 16;

std::optional<std::uint32_t> hexValue(std::string_view text, std::size_t at, std::size_t digits)
{
    if (at + digits > text.size()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        const char c = text[i];
        std::uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else {
            return std::nullopt;
        }
        value = value * 16U + digit;
    }
    return value;
}

// Builds the pages from the data bytes in file order.
class CPageBuilder {
public:
    CPageBuilder(std::uint32_t pageBytes, CFirmwareFile::Pages& pages) : m_pageBytes(pageBytes), m_pages(pages) {}

    // False when the record does not continue the page or the pool would run dry.
    bool add(std::uint32_t address, const std::array<std::uint8_t, kMaxRecordBytes>& data, std::size_t count,
             std::string& error)
    {
        if (m_page != nullptr && address != m_page->getByteAddress() + m_page->getByteCount()) {
            error = "address does not continue the page";
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (m_page == nullptr) {
                if (m_pages.size() >= CPage::kPoolSize) {
                    error = "more than " + std::to_string(CPage::kPoolSize) + " pages";
                    return false;
                }
                m_pages.push_back(std::make_unique<CPage>(address + static_cast<std::uint32_t>(i)));
                m_page = m_pages.back().get();
            }
            m_page->append(data[i]);
            if (m_page->getByteCount() >= m_pageBytes) {
                m_page = nullptr;
            }
        }
        return true;
    }
    void finish()
    {
        if (!m_pages.empty() && m_pages.back()->getByteCount() % 2U != 0U) {
            m_pages.back()->append(0xFF);
        }
    }

private:
    std::uint32_t m_pageBytes;
    CFirmwareFile::Pages& m_pages;
    CPage* m_page{nullptr};
};

}  // namespace

bool CFirmwareFile::parse(std::string_view text, std::uint32_t pageBytes, Pages& pages, std::string& error)
{
    pages.clear();
    if (pageBytes == 0) {
        error = "page size 0";
        return false;
    }
    Pages read;
    CPageBuilder builder(pageBytes, read);
    std::size_t at = 0;
    for (std::size_t record = 1;; ++record) {
        const std::string where = " in record " + std::to_string(record);
        if (at >= text.size() || text[at] != ':') {
            error = (at >= text.size() ? "no end record" : "no record start") + where;
            return false;
        }
        ++at;
        const std::optional<std::uint32_t> count = hexValue(text, at, 2);
        const std::optional<std::uint32_t> address = hexValue(text, at + 2, 4);
        const std::optional<std::uint32_t> type = hexValue(text, at + 6, 2);
        if (!count || !address || !type) {
            error = "field not hexadecimal" + where;
            return false;
        }
        if (*type != 0) {
            // The end record (or any other kind) ends the firmware.
            break;
        }
        if (*count > kMaxRecordBytes) {
            error = "more than 16 data bytes" + where;
            return false;
        }
        at += 8;
        std::array<std::uint8_t, kMaxRecordBytes> data{};
        std::uint32_t sum = *count + (*address >> 8U) + (*address & 0xFFU) + *type;
        for (std::size_t i = 0; i < *count; ++i, at += 2) {
            const std::optional<std::uint32_t> byte = hexValue(text, at, 2);
            if (!byte) {
                error = "field not hexadecimal" + where;
                return false;
            }
            data[i] = static_cast<std::uint8_t>(*byte);
            sum += *byte;
        }
        const std::optional<std::uint32_t> checksum = hexValue(text, at, 2);
        if (!checksum) {
            error = "field not hexadecimal" + where;
            return false;
        }
        at += 2;
        if (((sum + *checksum) & 0xFFU) != 0U) {
            error = "Read ZRG-Application-Software: Checksum-error" + where;
            return false;
        }
        if (!builder.add(*address, data, *count, error)) {
            error += where;
            return false;
        }
        if (text.substr(at, 2) == "\r\n") {
            at += 2;
        } else if (text.substr(at, 1) == "\n") {
            ++at;
        }
    }
    builder.finish();
    pages = std::move(read);
    return true;
}

bool CFirmwareFile::readText(const std::string& fileName, std::string& text, std::string& error)
{
    SERI::CBufferedFileReader reader(fileName, "", SERI::kFormatBinary);
    text.clear();
    std::array<char, 4096> chunk{};
    while (reader.isGood()) {
        const std::int32_t got = reader.readRaw(chunk.data(), static_cast<std::int32_t>(chunk.size()));
        if (got <= 0) {
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(got));
        if (text.size() > kMaxFileBytes) {
            error = "file larger than " + std::to_string(kMaxFileBytes) + " bytes";
            return false;
        }
    }
    if (text.empty()) {
        error = "file missing or empty";
        return false;
    }
    return true;
}

}  // namespace ASL
