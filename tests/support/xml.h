#pragma once

// Saving and loading as a caller does, with documents of the real MSXML. A step that was expected to succeed throws
// when it fails.

#include <windows.h>
#include <msxml.h>

#include <string>
#include <string_view>
#include <vector>

#include "shared/lib/com_ptr.h"

namespace vellumar::test {

// An empty document that keeps white space.
ComPtr<IXMLDOMDocument> NewDocument();

// The root of a new document: an empty <Root> that declares the xsi prefix.
ComPtr<IXMLDOMElement> NewElement();

// The root element of the text. A root that does not declare the xsi prefix is given the declaration.
ComPtr<IXMLDOMElement> ParseXml(std::wstring_view xml);

// The element with all it holds, as text without line breaks or indentation between tags.
std::wstring XmlOf(const ComPtr<IXMLDOMElement>& element);
// The text between the element's start and end tags.
std::wstring InnerXml(const ComPtr<IXMLDOMElement>& element);

// The tags of the element's child elements, in order.
std::vector<std::wstring> ChildNames(const ComPtr<IXMLDOMElement>& element);
// The first element that the XPath finds from here, such as L"Border/LeftLineStyle"; null when there is none.
ComPtr<IXMLDOMElement> ElementAt(const ComPtr<IXMLDOMElement>& element, const wchar_t* path);

// Saves the object into a NewElement.
ComPtr<IXMLDOMElement> SaveToElement(IUnknown* object, IUnknown* context = nullptr);
std::wstring SaveToXml(IUnknown* object, IUnknown* context = nullptr);
HRESULT TrySave(IUnknown* object, IUnknown* context = nullptr);

// Loads the object from the root element of the text, whatever its name.
HRESULT LoadFromXml(IUnknown* object, std::wstring_view xml, IUnknown* context = nullptr);

}  // namespace vellumar::test
