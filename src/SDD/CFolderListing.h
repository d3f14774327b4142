// The names of one folder of the data directory, looked up without regard to case.
#pragma once

#include <map>
#include <string>

namespace SDD {

// Made from one listing, so that looking for side files ("Design.inf",
// "Design.png") costs no further look at the folder: the file access would
// search the whole folder for every name that is missing.
class CFolderListing {
public:
    void add(const std::string& name);
    // The listed name that equals `name` without regard to case (the exact
    // one first); empty when none does.
    std::string find(const std::string& name) const;
    bool isEmpty() const { return m_names.empty(); }

private:
    static std::string toLower(const std::string& text);

    // Lower-cased name to the first listed name (exact names win).
    std::multimap<std::string, std::string> m_names;
};

}  // namespace SDD
