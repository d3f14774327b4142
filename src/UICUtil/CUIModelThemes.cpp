#include "UICUtil/CUIModelThemes.h"

#include "FSAI/CFileEnumeratorRef.h"
#include "FSAI/IAbstractFactory.h"

#include <cerrno>
#include <cstdlib>

namespace UICUtil {

namespace {

// "ui_skin_" before the number, ".zip" after it.
constexpr std::size_t kNumberStart = 8;
constexpr std::size_t kEndingLength = 4;

}  // namespace

std::int32_t CUIModelThemes::themeNumberOf(const std::string& fileName)
{
    if (fileName.find(kSkinArchivePrefix) == std::string::npos || fileName.size() < kNumberStart + kEndingLength) {
        return -1;
    }
    const std::string rest = fileName.substr(kNumberStart, fileName.size() - kNumberStart - kEndingLength);
    errno = 0;
    char* end = nullptr;
    const long number = std::strtol(rest.c_str(), &end, 10);
    if (end == rest.c_str() || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) {
        return -1;
    }
    return static_cast<std::int32_t>(number);
}

void CUIModelThemes::build()
{
    FSAI::IAbstractFactory* const files = FSAI::getFileAccessFactory();
    const FSAI::CFileEnumeratorRef entries =
        files != nullptr ? files->createFileEnumerator("") : FSAI::CFileEnumeratorRef();
    while (entries.get() != nullptr && entries->hasNext()) {
        const FSAI::CFileEntry entry = entries->next();
        if (entry.isFolder() || entry.name.find(kSkinArchivePrefix) == std::string::npos) {
            continue;
        }
        addEntry(new CUIThemePresentationModel(entry.name, themeNumberOf(entry.name),
                                               m_prefix + twoDigits(1) + m_suffix + ".png"));
    }
    sortEntries();
}

void CUIModelThemes::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& /*message*/)
{
    notifyObservers();
}

}  // namespace UICUtil
