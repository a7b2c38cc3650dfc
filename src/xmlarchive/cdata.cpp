/*
 * Writes text as a CDATA section and reads it back. The property functions settle which element is
 * meant, the given one or a child, and leave the section to the element functions. A missing child
 * and a child without a section both read as nothing.
 */
#include "xmlarchive/cdata.h"

#include <string_view>

#include "xmlarchive/archive_error.h"

namespace vellumar {
namespace {

std::wstring_view WithoutPrefix(std::wstring_view tag) {
  const size_t colon = tag.find(L':');
  return colon == tag.npos ? tag : tag.substr(colon + 1);
}

}  // namespace

void WriteElementCData(const TargetElement& target, const wchar_t* text) {
  if (text) target.AppendCData(Bstr(text).Get());
}

void WriteCDataProperty(const TargetElement& target, const wchar_t* name, const wchar_t* text) {
  if (name) {
    target.AppendChild(name, [&](const TargetElement& child) { WriteElementCData(child, text); });
  } else {
    WriteElementCData(target, text);
  }
}

std::optional<Bstr> ReadElementCData(IXMLDOMElement* element) {
  const auto section = FindFirstChild<IXMLDOMCDATASection>(element, IID_IXMLDOMCDATASection);
  if (!section) return std::nullopt;
  Bstr text;
  CheckArchiveCall(section->get_data(text.Out()), section.Get(), IID_IXMLDOMCDATASection);
  return text;
}

std::optional<Bstr> ReadCDataProperty(const SourceElement& source, const wchar_t* name) {
  if (!name) return ReadElementCData(source.Get());
  ChildElements children(source.Get());
  while (const auto child = children.Next()) {
    // The first child of that name decides: if it has no section, later ones of the same name are
    // not tried.
    if (WithoutPrefix(child->name.view()) == name) return ReadElementCData(child->element.Get());
  }
  return std::nullopt;
}

}  // namespace vellumar
