#include "support/xml.h"

#include <algorithm>
#include <stdexcept>

#include "shared/lib/bstr.h"
#include "support/client.h"
#include "xmlarchive/element.h"

namespace vellumar::test {
namespace {

constexpr CLSID kDocument30 = {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}};

ComPtr<IQNPersistXml> Persistence(IUnknown* object) {
  ComPtr<IQNPersistXml> persistence = As<IQNPersistXml>(object);
  if (!persistence) throw std::invalid_argument("the object has no IQNPersistXml");
  return persistence;
}

std::wstring WithXsiDeclared(std::wstring xml) {
  if (xml.find(L"xmlns:xsi=") != xml.npos) return xml;
  size_t root = xml.find(L'<');
  while (root != xml.npos && (xml[root + 1] == L'?' || xml[root + 1] == L'!')) root = xml.find(L'<', root + 1);
  return xml.insert(xml.find_first_of(L" \n/>", root), LR"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")");
}

// MSXML puts each tag on a line of its own. White space that is all the text of an element stays.
std::wstring WithoutIndentation(std::wstring_view xml) {
  std::wstring compact;
  while (!xml.empty()) {
    const std::wstring_view tag = xml.substr(0, std::min(xml.find(L'>'), xml.size() - 1) + 1);
    xml.remove_prefix(tag.size());
    compact += tag;
    const std::wstring_view next = xml.substr(std::min(xml.find_first_not_of(L"\r\n\t"), xml.size()));
    const bool is_start_tag = tag.find(L"</") == tag.npos && !tag.ends_with(L"/>");
    if (next.starts_with(L'<') && !(is_start_tag && next.starts_with(L"</"))) xml = next;
  }
  return compact;
}

}  // namespace

ComPtr<IXMLDOMDocument> NewDocument() {
  ComPtr<IXMLDOMDocument> document;
  Ok(CoCreateInstance(kDocument30, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, &document));
  Ok(document->put_preserveWhiteSpace(VARIANT_TRUE));
  return document;
}

ComPtr<IXMLDOMElement> NewElement() { return ParseXml(L"<Root/>"); }

ComPtr<IXMLDOMElement> ParseXml(std::wstring_view xml) {
  const ComPtr<IXMLDOMDocument> document = NewDocument();
  VARIANT_BOOL parsed = VARIANT_FALSE;
  Ok(document->loadXML(Bstr(WithXsiDeclared(std::wstring(xml))).Get(), &parsed));
  if (!parsed) throw std::invalid_argument("MSXML cannot parse the text");
  return Get(document, &IXMLDOMDocument::get_documentElement);
}

std::wstring XmlOf(const ComPtr<IXMLDOMElement>& element) {
  return WithoutIndentation(Get(element, &IXMLDOMNode::get_xml));
}

std::wstring InnerXml(const ComPtr<IXMLDOMElement>& element) {
  const std::wstring xml = XmlOf(element);
  const size_t start = xml.find(L'>') + 1;
  return start == xml.size() ? L"" : xml.substr(start, xml.rfind(L'<') - start);
}

std::vector<std::wstring> ChildNames(const ComPtr<IXMLDOMElement>& element) {
  std::vector<std::wstring> names;
  ChildElements children(element.Get());
  while (const auto child = children.Next()) names.emplace_back(child->name.view());
  return names;
}

ComPtr<IXMLDOMElement> ElementAt(const ComPtr<IXMLDOMElement>& element, const wchar_t* path) {
  ComPtr<IXMLDOMNode> node;
  Ok(element ? element->selectSingleNode(Bstr(path).Get(), &node) : E_POINTER);
  return AsElement(node.Get());
}

ComPtr<IXMLDOMElement> SaveToElement(IUnknown* object, IUnknown* context) {
  ComPtr<IXMLDOMElement> element = NewElement();
  Ok(Persistence(object)->Save(element.Get(), TRUE, context));
  return element;
}

std::wstring SaveToXml(IUnknown* object, IUnknown* context) { return XmlOf(SaveToElement(object, context)); }

HRESULT TrySave(IUnknown* object, IUnknown* context) {
  return Persistence(object)->Save(NewElement().Get(), TRUE, context);
}

HRESULT LoadFromXml(IUnknown* object, std::wstring_view xml, IUnknown* context) {
  return Persistence(object)->Load(ParseXml(xml).Get(), context);
}

}  // namespace vellumar::test
