#pragma once

// Text kept in a CDATA section. A null name stands for the element itself.

#include <optional>

#include "shared/lib/bstr.h"
#include "xmlarchive/element.h"

namespace vellumar {

// A null text writes nothing. Given a name, the text goes into a new child of that name, which is written even then.
void WriteElementCData(const TargetElement& target, const wchar_t* text);
void WriteCDataProperty(const TargetElement& target, const wchar_t* name, const wchar_t* text);

// The data of the first CDATA section among the children, if there is one.
std::optional<Bstr> ReadElementCData(IXMLDOMElement* element);
// Unlike other properties, this one is found by its name without a prefix.
std::optional<Bstr> ReadCDataProperty(const SourceElement& source, const wchar_t* name);

}  // namespace vellumar
