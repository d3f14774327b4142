#include "UEPExp/CUepExpMGR.h"

#include "UEPExp/CCombinedDesign.h"
#include "UEPExp/CStitchCoordPool.h"

#include <array>
#include <new>
#include <utility>

namespace UEPExp {

namespace {

constexpr std::array<std::pair<std::string_view, EDesignFormat>, 8> kEndings = {{
    {".dst", EDesignFormat::kDst},
    {".pes", EDesignFormat::kPes},
    {".pec", EDesignFormat::kPec},
    {".jef", EDesignFormat::kJef},
    {".pcs", EDesignFormat::kPcs},
    {".sew", EDesignFormat::kSew},
    {".xxx", EDesignFormat::kXxx},
    {".exp", EDesignFormat::kExp},
}};

bool endsWithNoCase(std::string_view name, std::string_view ending)
{
    if (name.size() < ending.size()) {
        return false;
    }
    const std::string_view tail = name.substr(name.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        // The endings are plain ASCII: only 'A' to 'Z' match them besides themselves.
        const char c = tail[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

UEPI::ICombinedDesign* CUepExpMGR::createCombinedDesign()
{
    return new (std::nothrow) CCombinedDesign();
}

std::int32_t CUepExpMGR::getFreeStitchCount()
{
    return CStitchCoordPool::getInstance().getFreeStitchCount();
}

std::int32_t CUepExpMGR::getUsedStitchCount()
{
    return CStitchCoordPool::getInstance().getUsedCount();
}

EDesignFormat CUepExpMGR::formatOf(std::string_view fileName)
{
    for (const auto& [ending, format] : kEndings) {
        if (endsWithNoCase(fileName, ending)) {
            return format;
        }
    }
    return EDesignFormat::kNone;
}

}  // namespace UEPExp
