#include "UICUtil/CUIModelTextures.h"

#include "FSAI/CFileEnumeratorRef.h"
#include "MMU/CGenericRcPtr.h"
#include "SERI/IFileContainer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace UICUtil {

namespace {

constexpr std::size_t kPictureEndingLength = 4;

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The number at the start of `text`; -1 when there is none.
std::int32_t leadingNumber(const std::string& text)
{
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) {
        return -1;
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace

void CUIModelTextures::build()
{
    std::int32_t code = 0;
    if (!currentStyleCode(code)) {
        return;
    }
    const std::string archiveName = skinArchiveName(themeOfCode(code));
    MMU::CRcPtr<SERI::IFileContainer> archive = SERI::IFileContainer::CFactory::instance().openContainer(archiveName);
    if (!archive) {
        return;
    }
    const std::string lowerPrefix = lowerCase(m_prefix);
    const std::size_t cut = m_suffix.size() + kPictureEndingLength;
    const FSAI::CFileEnumeratorRef members = archive->createEnumerator("");
    while (members.get() != nullptr && members->hasNext()) {
        const std::string name = members->next().name;
        const bool listed =
            name.compare(0, m_prefix.size(), m_prefix) == 0 || name.compare(0, lowerPrefix.size(), lowerPrefix) == 0;
        if (!listed || name.size() < m_prefix.size() + cut) {
            continue;
        }
        const std::string number = name.substr(m_prefix.size(), name.size() - m_prefix.size() - cut);
        addEntry(new CUITexturePresentationModel(archiveName, leadingNumber(number), m_prefix, m_suffix));
    }
    sortEntries();
}

void CUIModelTextures::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    clearEntries();
    build();
    notifyObservers();
}

}  // namespace UICUtil
