#pragma once

// The caller's DOM elements, as the archive writes into them and reads from them.

#include <windows.h>
#include <msxml.h>

#include <optional>
#include <string_view>
#include <vector>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "xmlarchive/archive_error.h"

namespace vellumar {

// The node as an element; null when there is no node or it is of another kind.
ComPtr<IXMLDOMElement> AsElement(IUnknown* node);

// The steps of a walk over a node's children, which is linear where indexing the child list is not. Null at the end.
ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node);
ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* node);

// The first child of the kind that answers the interface; null when there is none.
template <class I>
ComPtr<I> FindFirstChild(IXMLDOMNode* parent, REFIID iid) {
  for (ComPtr<IXMLDOMNode> child = FirstChild(parent); child; child = NextSibling(child.Get())) {
    if (ComPtr<I> answer = QueryOptional<I>(child.Get(), iid)) return answer;
  }
  return nullptr;
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text);

// What a DOM that fails to answer for an attribute comes to.
enum class OnFailure { kRaise, kAbsent };

// The attribute's text; nothing when the element has no such attribute.
std::optional<Bstr> GetAttribute(IXMLDOMElement* element, const wchar_t* name, OnFailure failure = OnFailure::kRaise);

// An element that is being written, with the document that makes its new nodes.
class TargetElement {
 public:
  // A null element raises E_INVALIDARG.
  explicit TargetElement(IXMLDOMElement* element);
  // A new element of the document, not yet attached to anything.
  TargetElement(IXMLDOMDocument* document, const wchar_t* name);

  IXMLDOMElement* Get() const noexcept { return element_.Get(); }

  void AppendText(BSTR text) const;
  void AppendCData(BSTR text) const;

  // Makes a child element and appends it once `fill` has written it, so that a failure leaves no half of a property.
  template <class Fill>
  void AppendChild(const wchar_t* name, Fill&& fill) const {
    const TargetElement child(document_.Get(), name);
    fill(child);
    Append(child.Get());
  }

  // Appends an empty child element and gives it to be written.
  TargetElement AppendChild(const wchar_t* name) const;

 private:
  void Append(IXMLDOMNode* node) const;

  ComPtr<IXMLDOMElement> element_;
  ComPtr<IXMLDOMDocument> document_;
};

// An element with its tag name, prefix included.
struct NamedElement {
  Bstr name;
  ComPtr<IXMLDOMElement> element;
};

// Hands out the elements among a node's children, in document order.
class ChildElements {
 public:
  explicit ChildElements(IXMLDOMNode* parent) : next_(FirstChild(parent)) {}

  std::optional<NamedElement> Next();

 private:
  ComPtr<IXMLDOMNode> next_;
};

// An element that is being read. It remembers the children it has passed, so however many properties are looked up,
// the DOM is walked once.
class SourceElement {
 public:
  // A null element raises E_POINTER.
  explicit SourceElement(IXMLDOMElement* element);

  IXMLDOMElement* Get() const noexcept { return element_.Get(); }

  // The first child element with exactly this tag name, or null. It lives as long as this object.
  IXMLDOMElement* FindChildElement(std::wstring_view name) const;

 private:
  ComPtr<IXMLDOMElement> element_;
  mutable ChildElements unseen_;
  mutable std::vector<NamedElement> seen_;
};

}  // namespace vellumar
