/*
 * Writes a VARIANT as an XML element and reads it back in the form that suits its type. Most types
 * are named in kVariantTypeAttribute and followed by plain text, dates are marked through
 * kTypeAttribute instead, and objects go on to WriteObjectElement and ReadObjectElement. One table
 * serves both directions between types and names. Reading settles the type from the attributes
 * first and only then looks at the content.
 */
#include "xmlarchive/variants.h"

#include <optional>
#include <string>

#include "shared/lib/fixed_date.h"
#include "xmlarchive/archive_error.h"
#include "xmlarchive/conversion.h"
#include "xmlarchive/objects.h"
#include "xmlarchive/values.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar {
namespace {

// A name reads back as the first type that has it.
constexpr struct {
  // The order of the rows matters. VT_I4 stands before the other integers, so a VT_I2 of 5 is
  // written as Integer and comes back as a VT_I4 of 5; VT_R8 and VT_UNKNOWN lead their names in
  // the same way.
  VARTYPE type;
  const wchar_t* name;
} kTypeNames[] = {
    {VT_EMPTY, L"Nothing"},   {VT_NULL, L"Null"},    {VT_I4, L"Integer"},      {VT_I2, L"Integer"},
    {VT_I1, L"Integer"},      {VT_UI1, L"Integer"},  {VT_UI2, L"Integer"},     {VT_UI4, L"Integer"},
    {VT_R8, L"Double"},       {VT_R4, L"Double"},    {VT_CY, L"Currency"},     {VT_DATE, L"DateTime"},
    {VT_BSTR, L"String"},     {VT_BOOL, L"Boolean"}, {VT_DECIMAL, L"Decimal"}, {VT_UNKNOWN, L"Object"},
    {VT_DISPATCH, L"Object"},
};

void WriteTypeName(const TargetElement& target, const VARIANT& value) {
  SetAttribute(target.Get(), kVariantTypeAttribute, VariantTypeName(value));
}

void WriteDate(const TargetElement& target, DATE date) {
  // Both range checks come before the first change, so a date that fails leaves the element as it
  // was.
  const std::optional<SYSTEMTIME> fields = SplitDate(date);
  if (!fields) RaiseArchiveError(DISP_E_OVERFLOW);
  const std::wstring text = FormatFixedDate(*fields);
  // The last instants of the range round up to a day beyond it.
  if (!ParseFixedDate(text)) RaiseArchiveError(DISP_E_OVERFLOW);
  // A date gets no VariantType; this attribute is what TypeOfElement knows it by.
  SetAttribute(target.Get(), kTypeAttribute, kDateTimeType);
  WriteElementText(target, text.c_str());
}

VARTYPE TypeOfElement(IXMLDOMElement* element) {
  // VariantType wins when both attributes are present, and an unknown name in it raises an error
  // instead of falling through to the other attribute.
  if (const auto name = GetAttribute(element, kVariantTypeAttribute)) return VariantTypeFromName(name->Get());
  const auto type = GetAttribute(element, kTypeAttribute);
  return type && BstrEquals(type->Get(), kDateTimeType, /*ignore_case=*/true) ? VT_DATE : VT_NULL;
}

Variant ReadObject(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* context) {
  Variant value;
  // An element that yields no object leaves the value VT_EMPTY, not a VT_UNKNOWN with a null
  // pointer.
  if (auto object = As<IUnknown>(ReadObjectElement(element, factory, context))) {
    value.vt = VT_UNKNOWN;
    // The reference passes to the Variant, which must release it from here on.
    value.punkVal = object.Detach();
  }
  return value;
}

Variant ReadDate(IXMLDOMElement* element) {
  const Variant text = ReadElementText(element);
  Variant value;
  if (text.vt == VT_EMPTY) return value;
  const std::optional<DATE> date = ParseFixedDate({text.bstrVal, SysStringLen(text.bstrVal)});
  if (!date) RaiseArchiveError(DISP_E_TYPEMISMATCH);
  value.vt = VT_DATE;
  value.date = *date;
  return value;
}

// The name covers VT_UI4, whose upper half no VT_I4 can hold.
Variant ReadInteger(IXMLDOMElement* element) {
  Variant value = ReadElementText(element);
  HRESULT result = TryTextToValue(value, VT_I4);
  // 4000000000 is above 2147483647, the top of VT_I4, and so comes back as VT_UI4. The second try
  // needs the first to have left the text in place.
  if (result == DISP_E_OVERFLOW) result = TryTextToValue(value, VT_UI4);
  CheckArchiveResult(result);
  return value;
}

}  // namespace

void WriteVariantProperty(const TargetElement& target, const wchar_t* name, const VARIANT& value, IUnknown* context) {
  target.AppendChild(name, [&](const TargetElement& child) { WriteVariantElement(child, value, context); });
}

Variant ReadVariantProperty(const SourceElement& source, const wchar_t* name, IQNObjectFactory* factory,
                            IUnknown* context) {
  IXMLDOMElement* child = source.FindChildElement(name);
  return child ? ReadVariantElement(child, factory, context) : Variant();
}

void WriteVariantElement(const TargetElement& target, const VARIANT& value, IUnknown* context) {
  switch (value.vt) {
    case VT_UNKNOWN:
    case VT_DISPATCH: {
      WriteTypeName(target, value);
      const auto object = QueryOptional<IQNPersistXml>(value.punkVal, __uuidof(IQNPersistXml));
      return WriteObjectElement(target.Get(), object.Get(), context);
    }
    case VT_DATE:
      return WriteDate(target, value.date);
    case VT_EMPTY:
    case VT_NULL:
      return WriteTypeName(target, value);
    default: {
      // The conversion comes before the type name, so a value without a text form fails before the
      // element is marked.
      const Bstr text = ValueToText(value);
      WriteTypeName(target, value);
      return target.AppendText(text.Get());
    }
  }
}

Variant ReadVariantElement(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* context) {
  switch (const VARTYPE type = TypeOfElement(element)) {
    case VT_UNKNOWN:
      return ReadObject(element, factory, context);
    case VT_DATE:
      return ReadDate(element);
    case VT_I4:
      return ReadInteger(element);
    default:
      return TextToValue(ReadElementText(element), type);
  }
}

const wchar_t* VariantTypeName(const VARIANT& value) {
  for (const auto& entry : kTypeNames) {
    // The match is exact, so the flag bits of an array or a reference, as in VT_BYREF | VT_I4, fit
    // no row.
    if (entry.type == value.vt) return entry.name;
  }
  RaiseArchiveError(E_UNEXPECTED);
}

VARTYPE VariantTypeFromName(const wchar_t* name) {
  for (const auto& entry : kTypeNames) {
    if (BstrEquals(entry.name, name, /*ignore_case=*/true)) return entry.type;
  }
  RaiseArchiveError(E_UNEXPECTED);
}

}  // namespace vellumar
