#pragma once

// A plain property is a child element, named after it, whose text is the value. Writing always appends; reading takes
// the first child of the name, and one that is missing or has no text reads as 0, false or an empty string.
//
// `context` is the caller's serialisation context, or null. It may ask for empty strings to be left out.

#include <string>
#include <string_view>

#include "shared/lib/bstr.h"
#include "shared/lib/variant.h"
#include "xmlarchive/element.h"

namespace vellumar {

// Appends the value's text to the element itself.
void SetElementText(const TargetElement& target, const VARIANT& value);
// The data of the element's first child if that is a text node, as VT_BSTR; otherwise VT_EMPTY.
Variant ReadElementText(IXMLDOMElement* element);

void WritePropertyElement(const TargetElement& target, const wchar_t* name, const VARIANT& value);
Variant ReadPropertyElement(const SourceElement& source, const wchar_t* name);

void WriteLongProperty(const TargetElement& target, const wchar_t* name, long value);
void WriteShortProperty(const TargetElement& target, const wchar_t* name, short value);
void WriteCharProperty(const TargetElement& target, const wchar_t* name, signed char value);
void WriteDoubleProperty(const TargetElement& target, const wchar_t* name, double value);
void WriteBoolProperty(const TargetElement& target, const wchar_t* name, bool value);

// A null string is written as an empty one.
void WriteBstrProperty(const TargetElement& target, const wchar_t* name, BSTR text, IUnknown* context);
void WriteStringProperty(const TargetElement& target, const wchar_t* name, const wchar_t* text, IUnknown* context);
void WriteWideStringProperty(const TargetElement& target, const wchar_t* name, std::wstring_view text,
                             IUnknown* context);
void WriteAnsiStringProperty(const TargetElement& target, const wchar_t* name, const char* text, IUnknown* context);

long ReadLongProperty(const SourceElement& source, const wchar_t* name);
short ReadShortProperty(const SourceElement& source, const wchar_t* name);
signed char ReadCharProperty(const SourceElement& source, const wchar_t* name);
double ReadDoubleProperty(const SourceElement& source, const wchar_t* name);
// True only for the text "true", in any case.
bool ReadBoolProperty(const SourceElement& source, const wchar_t* name);
// Never null.
Bstr ReadBstrProperty(const SourceElement& source, const wchar_t* name);
std::wstring ReadStringProperty(const SourceElement& source, const wchar_t* name);

// The element's own text, in place of a child's.
void WriteElementText(const TargetElement& target, const wchar_t* text);
void WriteElementText(const TargetElement& target, long value);
template <class T>
T ReadElementTextAs(IXMLDOMElement* element) = delete;
template <>
Bstr ReadElementTextAs(IXMLDOMElement* element);
template <>
long ReadElementTextAs(IXMLDOMElement* element);

// The first child that is a text node, wherever it stands; null when there is none.
ComPtr<IXMLDOMText> FindFirstTextChild(IXMLDOMElement* element);

}  // namespace vellumar
