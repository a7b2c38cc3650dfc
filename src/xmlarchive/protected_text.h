#pragma once

// A string saved in the scrambled form of byte_array_text.h, which is not encryption. The form holds bytes of the ANSI
// code page, so a string with any other character raises ERROR_NO_UNICODE_TRANSLATION.

#include <string_view>

#include "shared/lib/bstr.h"
#include "xmlarchive/byte_array_text.h"
#include "xmlarchive/element.h"

namespace vellumar {

void WriteProtectedTextProperty(const TargetElement& target, const wchar_t* name, std::wstring_view text,
                                IUnknown* context, const ScrambleTable& table = kDefaultScrambleTable);
// A missing child reads as an empty string.
Bstr ReadProtectedTextProperty(const SourceElement& source, const wchar_t* name,
                               const ScrambleTable& table = kDefaultScrambleTable);

// The same for the element itself.
void WriteProtectedTextElement(const TargetElement& target, std::wstring_view text,
                               const ScrambleTable& table = kDefaultScrambleTable);
Bstr ReadProtectedTextElement(IXMLDOMElement* element, const ScrambleTable& table = kDefaultScrambleTable);

}  // namespace vellumar
