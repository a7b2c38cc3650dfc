#pragma once

// Values to text and back: the platform's conversion under one fixed locale, so that a document is the same on every
// machine.

#include <string>
#include <string_view>

#include "shared/lib/bstr.h"
#include "shared/lib/variant.h"

namespace vellumar {

// Never null.
Bstr ValueToText(const VARIANT& value);

// Converts an element's text, VT_BSTR or VT_EMPTY. A text that is no value of the type is raised.
Variant TextToValue(Variant text, VARTYPE type);

// As TextToValue, but the failure is returned and `text` stays as it was.
HRESULT TryTextToValue(Variant& text, VARTYPE type);

// Between UTF-16 and the ANSI code page. A text that the code page cannot hold is raised.
std::wstring FromAnsi(std::string_view text);
std::string ToAnsi(std::wstring_view text);

}  // namespace vellumar
