#pragma once

// A VARIANT is an element that names the value's type in an attribute and holds its text or its object. The format has
// no form for arrays or for values passed by reference: writing one fails.

#include "shared/lib/variant.h"
#include "vellumar_internal.h"
#include "xmlarchive/element.h"

namespace vellumar {

void WriteVariantProperty(const TargetElement& target, const wchar_t* name, const VARIANT& value, IUnknown* context);
// A missing child reads as VT_EMPTY.
Variant ReadVariantProperty(const SourceElement& source, const wchar_t* name, IQNObjectFactory* factory,
                            IUnknown* context);

// The same for the element itself.
void WriteVariantElement(const TargetElement& target, const VARIANT& value, IUnknown* context);
Variant ReadVariantElement(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* context);

// Several types share a name, and read back as one of them. Both raise E_UNEXPECTED for what the format does not name.
const wchar_t* VariantTypeName(const VARIANT& value);
VARTYPE VariantTypeFromName(const wchar_t* name);

}  // namespace vellumar
