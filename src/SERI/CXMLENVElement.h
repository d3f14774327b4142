// One element of a parsed XML document: name, text, element attributes, children and a read mark.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SERI {

// Elements own their children. Names are found exactly or, failing that,
// with the same length ignoring case ("a" finds "A"); element attributes the
// same way. The read mark lets a reader take each child once, whatever the
// order of the elements in the document.
class CXMLENVElement {
public:
    using Attribute = std::pair<std::string, std::string>;

    explicit CXMLENVElement(std::string name) : m_name(std::move(name)) {}

    CXMLENVElement(const CXMLENVElement&) = delete;
    CXMLENVElement& operator=(const CXMLENVElement&) = delete;

    const std::string& getName() const { return m_name; }
    // The text of the element, without leading white space; text before,
    // between and after child elements is joined.
    const std::string& getText() const { return m_text; }
    void appendText(std::string_view text) { m_text.append(text); }
    bool isRead() const { return m_read; }
    // Marks are never taken back, which lets the searches skip what is read.
    void markRead() { m_read = true; }

    const std::vector<Attribute>& getAttributes() const { return m_attributes; }
    void addAttribute(std::string name, std::string value);
    // The value of the first element attribute `name`, or null.
    const std::string* findAttribute(const char* name) const;

    const std::vector<std::unique_ptr<CXMLENVElement>>& getChildren() const { return m_children; }
    CXMLENVElement& addChild(std::unique_ptr<CXMLENVElement> child);
    // The first unread child `name`; failing that, the same search inside
    // each unread child "e" in order (map entries are wrapped in "e").
    // Nothing is marked read.
    CXMLENVElement* findChild(const char* name) const;
    // The first unread child named "e", or null.
    CXMLENVElement* findUnreadItem() const;
    // The number of different child names (exact spelling).
    std::size_t countChildNames() const;

    // Whether `found` is `expected`, or has its length and equals it ignoring case.
    static bool namesMatch(const std::string& found, const char* expected);

private:
    // The hints only move forward: every child before `m_readHint` is read;
    // every child before `m_searchHint` is read or an "e" whose children are
    // all used up, so a search for another name can start there. Reading a
    // collection or map of n items thereby takes time in proportion to n.
    void advanceHints() const;
    // An "e" with children, every one of them read or used up.
    bool isUsedUpItem() const;

    std::string m_name;
    bool m_read{false};
    mutable std::size_t m_readHint{0};
    mutable std::size_t m_searchHint{0};
    std::string m_text;
    std::vector<Attribute> m_attributes;
    std::vector<std::unique_ptr<CXMLENVElement>> m_children;
};

}  // namespace SERI
