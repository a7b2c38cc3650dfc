/*
 * Moves plain values between VARIANTs and the text of XML elements. The property writers come
 * together in WritePropertyElement, which appends the named child and fills in its text, and the
 * integer writers reach it by way of the long one. The numeric readers go the other way: they find
 * the child, take its first text node, convert that to the wanted type and return the matching
 * member of the union. String writers meet in WriteBstrProperty, where empty text may be left out.
 */
#include "xmlarchive/values.h"

#include <utility>

#include "xmlarchive/archive_error.h"
#include "xmlarchive/context.h"
#include "xmlarchive/conversion.h"

namespace vellumar {
namespace {

// A VARIANT of the type that owns nothing, for the caller to fill.
VARIANT Typed(VARTYPE type) {
  VARIANT value{};
  value.vt = type;
  return value;
}

// Callers read the union member of `type` without looking at vt, so they rely on TextToValue to
// leave a usable value there, even for the VT_EMPTY of a missing child.
Variant ReadPropertyAs(const SourceElement& source, const wchar_t* name, VARTYPE type) {
  return TextToValue(ReadPropertyElement(source, name), type);
}

// Detach gives the BSTR up and Adopt takes it, so the string has one owner throughout.
Bstr TextOrEmpty(Variant text) {
  return text.vt == VT_BSTR && text.bstrVal ? Bstr::Adopt(text.Detach().bstrVal) : Bstr(L"");
}

}  // namespace

void SetElementText(const TargetElement& target, const VARIANT& value) {
  if (value.vt == VT_BSTR && value.bstrVal) {
    target.AppendText(value.bstrVal);
  } else {
    target.AppendText(ValueToText(value).Get());
  }
}

// Only the first child counts: <a>12</a> gives "12", but an element that starts with another
// element gives VT_EMPTY, even if text follows.
Variant ReadElementText(IXMLDOMElement* element) {
  const auto node = QueryOptional<IXMLDOMText>(FirstChild(element).Get(), IID_IXMLDOMText);
  if (!node) return {};
  Bstr text;
  CheckArchiveCall(node->get_data(text.Out()), node.Get(), IID_IXMLDOMText);
  return Variant(std::move(text));
}

void WritePropertyElement(const TargetElement& target, const wchar_t* name, const VARIANT& value) {
  // The callback holds `value` by reference, so it has to run before AppendChild returns.
  target.AppendChild(name, [&](const TargetElement& child) { SetElementText(child, value); });
}

Variant ReadPropertyElement(const SourceElement& source, const wchar_t* name) {
  IXMLDOMElement* child = source.FindChildElement(name);
  return child ? ReadElementText(child) : Variant();
}

void WriteLongProperty(const TargetElement& target, const wchar_t* name, long value) {
  WritePropertyElement(target, name, Variant(value));
}

void WriteShortProperty(const TargetElement& target, const wchar_t* name, short value) {
  WriteLongProperty(target, name, value);
}

void WriteCharProperty(const TargetElement& target, const wchar_t* name, signed char value) {
  // As a long, the character 65 is written as the number "65" and not as the letter "A".
  WriteLongProperty(target, name, value);
}

void WriteDoubleProperty(const TargetElement& target, const wchar_t* name, double value) {
  VARIANT number = Typed(VT_R8);
  number.dblVal = value;
  WritePropertyElement(target, name, number);
}

void WriteBoolProperty(const TargetElement& target, const wchar_t* name, bool value) {
  // The text is never empty, so there is nothing to leave out and no context to ask.
  WriteStringProperty(target, name, value ? L"true" : L"false", nullptr);
}

void WriteBstrProperty(const TargetElement& target, const wchar_t* name, BSTR text, IUnknown* context) {
  // SysStringLen is 0 for null as well as for empty, so both are left out or written alike.
  if (SysStringLen(text) == 0 && ShouldLeaveOutEmpty(context)) return;
  // A bare VARIANT has no destructor, so the caller's string is only lent and is not freed here.
  VARIANT borrowed = Typed(VT_BSTR);
  borrowed.bstrVal = text;
  WritePropertyElement(target, name, borrowed);
}

void WriteStringProperty(const TargetElement& target, const wchar_t* name, const wchar_t* text, IUnknown* context) {
  // The temporary Bstr lives until the whole call ends, so the borrowed pointer holds long enough.
  WriteBstrProperty(target, name, Bstr(text).Get(), context);
}

void WriteWideStringProperty(const TargetElement& target, const wchar_t* name, std::wstring_view text,
                             IUnknown* context) {
  WriteBstrProperty(target, name, Bstr(text).Get(), context);
}

void WriteAnsiStringProperty(const TargetElement& target, const wchar_t* name, const char* text, IUnknown* context) {
  WriteWideStringProperty(target, name, FromAnsi(text ? text : ""), context);
}

long ReadLongProperty(const SourceElement& source, const wchar_t* name) {
  return ReadPropertyAs(source, name, VT_I4).lVal;
}

short ReadShortProperty(const SourceElement& source, const wchar_t* name) {
  return ReadPropertyAs(source, name, VT_I2).iVal;
}

signed char ReadCharProperty(const SourceElement& source, const wchar_t* name) {
  return ReadPropertyAs(source, name, VT_I1).cVal;
}

double ReadDoubleProperty(const SourceElement& source, const wchar_t* name) {
  return ReadPropertyAs(source, name, VT_R8).dblVal;
}

bool ReadBoolProperty(const SourceElement& source, const wchar_t* name) {
  return BstrEquals(ReadBstrProperty(source, name).Get(), L"true", /*ignore_case=*/true);
}

Bstr ReadBstrProperty(const SourceElement& source, const wchar_t* name) {
  return TextOrEmpty(ReadPropertyElement(source, name));
}

std::wstring ReadStringProperty(const SourceElement& source, const wchar_t* name) {
  // The characters are copied before the temporary Bstr goes at the end of the statement.
  return std::wstring(ReadBstrProperty(source, name).view());
}

void WriteElementText(const TargetElement& target, const wchar_t* text) { SetElementText(target, Variant(Bstr(text))); }

void WriteElementText(const TargetElement& target, long value) { SetElementText(target, Variant(value)); }

// The general template is deleted, so another type needs its own specialisation here and in the
// header.
template <>
Bstr ReadElementTextAs(IXMLDOMElement* element) {
  return TextOrEmpty(ReadElementText(element));
}

template <>
long ReadElementTextAs(IXMLDOMElement* element) {
  return TextToValue(ReadElementText(element), VT_I4).lVal;
}

ComPtr<IXMLDOMText> FindFirstTextChild(IXMLDOMElement* element) {
  return FindFirstChild<IXMLDOMText>(element, IID_IXMLDOMText);
}

}  // namespace vellumar
