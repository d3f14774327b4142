// An ordered list of counted elements of one tree level: the children of an element, a segment's working copies, a selection.
#pragma once

#include "USPModel/ElementRefs.h"
#include "SERI/IComplexType.h"

#include <cstdint>
#include <vector>

namespace USP {

class IElementFactory;

// Every element has the level of the first; `append`, `insertAt` and
// `toggle` refuse or skip others. Serialised as "ElementVector": the
// collection "Child" of "Element" items, created through the owner factory.
// Reading takes a reference on every element read; a list that mixes levels
// is a format error and keeps nothing.
class CElementVector : public SERI::IComplexType {
public:
    explicit CElementVector(IElementFactory* factory = nullptr) : m_factory(factory) {}
    CElementVector(const CElementVector& other);
    CElementVector& operator=(const CElementVector& other) { return assign(other); }

    const char* getClassName() const override { return "ElementVector"; }
    SERI::IInputStreamer& read(SERI::IInputStreamer& in) override;
    SERI::IOutputStreamer& write(SERI::IOutputStreamer& out) override;
    void describe(SERI::ISerContext& context) override;
    // For an owner that describes the list inside its own object: before
    // writing, and after reading, around its own `write` and `read`.
    void beginWrite();
    void endWrite() { m_streamed.clear(); }
    void finishRead(SERI::IInputStreamer& in);
    std::uint16_t getObjectId() const override { return 0; }
    // Not supported: an id other than 0 is an Error line.
    void setObjectId(std::uint16_t objectId) override;

    // Copies the other's elements (one reference each) and its factory.
    CElementVector& assign(const CElementVector& other);
    bool append(CElementRef element);
    // `index` equal to the count appends; above it nothing is inserted.
    bool insertAt(CElementRef element, std::int32_t index);
    bool remove(const AElement* element);
    void clear() { m_elements.clear(); }
    AElement* find(const AElement* element) const;
    std::int32_t indexOf(const AElement* element) const;
    bool isHomogeneous() const;
    void reverse();
    // Each element of `other`: removed when present, else appended when its
    // level fits.
    void toggle(const CElementVector& other);

    std::int32_t size() const { return static_cast<std::int32_t>(m_elements.size()); }
    bool isEmpty() const { return m_elements.empty(); }
    // Null out of range.
    AElement* at(std::int32_t index) const;
    IElementFactory* getFactory() const { return m_factory; }

private:
    bool fitsLevel(const AElement& element) const;

    std::vector<CElementRef> m_elements;
    // Raw pointers only while the list is written or read.
    std::vector<AElement*> m_streamed;
    IElementFactory* m_factory{nullptr};
};

}  // namespace USP
