#include "xmlarchive/protected_text.h"

#include <string>

#include "xmlarchive/context.h"
#include "xmlarchive/conversion.h"
#include "xmlarchive/values.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar {

void WriteProtectedTextProperty(const TargetElement& target, const wchar_t* name, std::wstring_view text,
                                IUnknown* context, const ScrambleTable& table) {
  if (text.empty() && ShouldLeaveOutEmpty(context)) return;
  target.AppendChild(name, [&](const TargetElement& child) { WriteProtectedTextElement(child, text, table); });
}

Bstr ReadProtectedTextProperty(const SourceElement& source, const wchar_t* name, const ScrambleTable& table) {
  IXMLDOMElement* child = source.FindChildElement(name);
  return child ? ReadProtectedTextElement(child, table) : Bstr(L"");
}

void WriteProtectedTextElement(const TargetElement& target, std::wstring_view text, const ScrambleTable& table) {
  const std::wstring encoded = FromAnsi(EncodeByteArrayText(ToAnsi(text), table));
  SetAttribute(target.Get(), kAlgorithmAttribute, kAlgorithmName);
  WriteElementText(target, encoded.c_str());
}

Bstr ReadProtectedTextElement(IXMLDOMElement* element, const ScrambleTable& table) {
  const std::string encoded = ToAnsi(ReadElementTextAs<Bstr>(element).view());
  return Bstr(FromAnsi(DecodeByteArrayText(encoded, table)));
}

}  // namespace vellumar
