/*
 * Supplies the file access interface with path normalising, default answers and the slot that
 * holds the registered instance. Comparisons run through comparable, which builds on
 * toPlainDataPath, so paths that differ only in case, slash direction, a leading "v:" or "." parts
 * count as the same.
 */
#include "FSAI/IAbstractFactory.h"

#include "OSSI/CInstanceSlot.h"

#include <algorithm>
#include <cctype>

namespace FSAI {

namespace {
OSSI::CInstanceSlot<IAbstractFactory> g_slot{"IAbstractFactory", 40, 41};

// The comparable form of a system path: its plain form, upper case.
std::string comparable(const std::string& path)
{
    std::string result = IAbstractFactory::toPlainDataPath(path);
    // The character goes in as unsigned because toupper is undefined for negative values other
    // than EOF.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

}  // namespace

// Splits the path at its slashes and joins the parts that matter: "v:\sub\.\a.xml" becomes
// "sub/a.xml". Leading, doubled and trailing slashes vanish because empty parts are dropped.
std::string IAbstractFactory::toPlainDataPath(const std::string& path)
{
    std::string text = path;
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.size() >= 2 && (text[0] == 'v' || text[0] == 'V') && text[1] == ':') {
        text.erase(0, 2);
    }
    std::string result;
    std::size_t start = 0;
    // The last part has no slash behind it, so its end is the text's size and start then moves one
    // past that, which ends the loop. An empty path takes one pass and gives an empty result.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        const std::string part = text.substr(start, end - start);
        if (!part.empty() && part != ".") {
            result += (result.empty() ? "" : "/") + part;
        }
        start = end + 1;
    }
    return result;
}

std::string IAbstractFactory::toDataPath(const std::string& path)
{
    return toPlainDataPath(path);
}

bool IAbstractFactory::isSamePath(const std::string& path, const std::string& other)
{
    return comparable(path) == comparable(other);
}

// This default compares the names alone and does not look at the storage.
bool IAbstractFactory::isSameFile(const std::string& path, const std::string& other)
{
    return isSamePath(path, other);
}

std::string IAbstractFactory::getBootloaderVersion() const
{
    return "Undefined Bootloader Version";
}

bool IAbstractFactory::liesWithin(const std::string& /*path*/, const std::string& /*folder*/)
{
    return true;
}

std::string IAbstractFactory::getId() const
{
    return "No Id";
}

void IAbstractFactory::setInstance(IAbstractFactory* instance)
{
    g_slot.set(instance);
}

IAbstractFactory* IAbstractFactory::getInstance()
{
    return g_slot.get();
}

void IAbstractFactory::destroyInstance()
{
    g_slot.destroy();
}

IAbstractFactory* getFileAccessFactory()
{
    return g_slot.find();
}

}  // namespace FSAI
