/*
 * Wraps the MSXML calls that build and walk elements, and raises their failures. A TargetElement
 * keeps its element together with the owner document, because the document has to create a node
 * before the element can take it in. ChildElements walks the element children in document order,
 * and SourceElement remembers what that walk has passed, so that properties can be looked up in
 * whatever order.
 */
#include "xmlarchive/element.h"

#include <cwchar>
#include <utility>

#include "shared/lib/variant.h"

namespace vellumar {
namespace {

void CheckElementCall(HRESULT result, IXMLDOMElement* element) {
  CheckArchiveCall(result, element, IID_IXMLDOMElement);
}

// Wine's MSXML finds a prefixed attribute only through its namespace, and one that was set by its full name has none
// until the document has been through text. The list of attributes shows it either way.
Variant FindAttributeInList(IXMLDOMElement* element, std::wstring_view name) {
  ComPtr<IXMLDOMNamedNodeMap> attributes;
  CheckElementCall(element->get_attributes(&attributes), element);
  Variant value;
  // At the end of the list nextNode answers S_FALSE, which is a success code, so the loop compares
  // with S_OK.
  for (ComPtr<IXMLDOMNode> attribute; attributes && attributes->nextNode(&attribute) == S_OK;) {
    Bstr found;
    CheckArchiveResult(attribute->get_nodeName(found.Out()));
    if (found.view() == name) {
      CheckArchiveResult(attribute->get_nodeValue(value.Out()));
      break;
    }
  }
  return value;
}

}  // namespace

ComPtr<IXMLDOMElement> AsElement(IUnknown* node) { return QueryOptional<IXMLDOMElement>(node, IID_IXMLDOMElement); }

ComPtr<IXMLDOMNode> FirstChild(IXMLDOMNode* node) {
  if (!node) RaiseArchiveError(E_POINTER);
  ComPtr<IXMLDOMNode> child;
  // With no child the call answers S_FALSE and the result is null, which is not raised.
  CheckArchiveCall(node->get_firstChild(&child), node, IID_IXMLDOMNode);
  return child;
}

ComPtr<IXMLDOMNode> NextSibling(IXMLDOMNode* node) {
  ComPtr<IXMLDOMNode> sibling;
  CheckArchiveCall(node->get_nextSibling(&sibling), node, IID_IXMLDOMNode);
  return sibling;
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text) {
  CheckElementCall(element->setAttribute(Bstr(name).Get(), Variant(Bstr(text))), element);
}

std::optional<Bstr> GetAttribute(IXMLDOMElement* element, const wchar_t* name, OnFailure failure) {
  if (!element) RaiseArchiveError(E_POINTER);
  Variant value;
  const HRESULT result = element->getAttribute(Bstr(name).Get(), value.Out());
  if (FAILED(result) && failure == OnFailure::kAbsent) return std::nullopt;
  CheckElementCall(result, element);
  // A missing attribute comes back as a variant that is no string. The slower search through the
  // list is made just for names with a prefix.
  if (value.vt != VT_BSTR && std::wcschr(name, L':')) value = FindAttributeInList(element, name);
  if (value.vt != VT_BSTR) return std::nullopt;
  // Detach passes the string on without a copy, so the variant no longer frees it.
  return Bstr::Adopt(value.Detach().bstrVal);
}

TargetElement::TargetElement(IXMLDOMElement* element) : element_(element) {
  if (!element) RaiseArchiveError(E_INVALIDARG);
  CheckElementCall(element->get_ownerDocument(&document_), element);
  if (!document_) RaiseArchiveError(E_POINTER);
}

TargetElement::TargetElement(IXMLDOMDocument* document, const wchar_t* name) : document_(document) {
  if (!document) RaiseArchiveError(E_POINTER);
  CheckArchiveCall(document->createElement(Bstr(name).Get(), &element_), document, IID_IXMLDOMDocument);
}

void TargetElement::AppendText(BSTR text) const {
  ComPtr<IXMLDOMText> node;
  CheckArchiveCall(document_->createTextNode(text, &node), document_.Get(), IID_IXMLDOMDocument);
  Append(node.Get());
}

void TargetElement::AppendCData(BSTR text) const {
  ComPtr<IXMLDOMCDATASection> node;
  CheckArchiveCall(document_->createCDATASection(text, &node), document_.Get(), IID_IXMLDOMDocument);
  Append(node.Get());
}

TargetElement TargetElement::AppendChild(const wchar_t* name) const {
  TargetElement child(document_.Get(), name);
  // The child is attached while still empty, and the caller fills it in place.
  Append(child.Get());
  return child;
}

void TargetElement::Append(IXMLDOMNode* node) const { CheckElementCall(element_->appendChild(node, nullptr), Get()); }

std::optional<NamedElement> ChildElements::Next() {
  while (next_) {
    // Text, comments and other nodes give a null element here and are passed over.
    NamedElement child{.name = {}, .element = AsElement(next_.Get())};
    // Moves on before the child is returned, so the walk goes on even if the caller detaches that
    // child.
    next_ = NextSibling(next_.Get());
    if (child.element) {
      CheckElementCall(child.element->get_tagName(child.name.Out()), child.element.Get());
      return child;
    }
  }
  return std::nullopt;
}

SourceElement::SourceElement(IXMLDOMElement* element) : element_(element), unseen_(element) {}

// Looks through the remembered children first and then reads on just as far as the match. With
// children a, b and c, asking for c reads three, and asking for a afterwards reads none. Of
// several children with one name, the first is found. The pointer is borrowed: the entry in seen_
// holds the reference. Although const, the call advances unseen_ and extends seen_, so threads
// must not share one object without a lock.
IXMLDOMElement* SourceElement::FindChildElement(std::wstring_view name) const {
  for (size_t index = 0;; ++index) {
    if (index == seen_.size()) {
      std::optional<NamedElement> child = unseen_.Next();
      if (!child) return nullptr;
      seen_.push_back(std::move(*child));
    }
    if (seen_[index].name.view() == name) return seen_[index].element.Get();
  }
}

}  // namespace vellumar
