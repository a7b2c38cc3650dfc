#pragma once

// The texts that a field object composes. A string list may be null, and its failures are raised.

#include <string>

#include "kudatadefmodel.h"
#include "kurptdefmodel.h"
#include "shared/lib/bstr.h"
#include "shared/lib/wide_string_builder.h"

namespace vellumar {

// "Amount (Number)" in the user's language, or the field's name alone when the type has no name.
std::wstring FieldToolTip(const wchar_t* field_name, FieldValueTypeEnum type);

// Null when the list has none.
Bstr FirstStringOf(IStrings* strings);

// Every string on a line of its own for the types that may wrap; the first string for the others.
void AppendFieldText(IStrings* strings, FieldValueTypeEnum type, WideStringBuilder& text);

}  // namespace vellumar
