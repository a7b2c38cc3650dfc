#pragma once

// An object is an element with its format version, its class name and the identity that the caller's serialisation
// context gives it as attributes, and its properties as children.

#include <span>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "vellumar_internal.h"
#include "xmlarchive/element.h"
#include "xmlarchive/load_scope.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar {

// Writes the version, unless the context asks for changes of version only and has this one already.
void WriteObjectHeader(const TargetElement& target, IUnknown* context, const wchar_t* version = kFormatVersion);

// The element's version, else the context's; null when the element has none and there is no context.
Bstr ReadObjectVersion(IXMLDOMElement* element, IUnknown* context);

// Writes the object into the element itself. A null element or object writes nothing.
void WriteObjectElement(IXMLDOMElement* element, IQNPersistXml* object, IUnknown* context);

// The object that the context knows by the element's identity, else a new one loaded from the element; null when the
// element names no type. Without a factory the context's is used, if it has one.
ComPtr<IQNPersistXml> ReadObjectElement(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* context);

// A null object is an empty child, or none if the context leaves out empty values.
void WriteObjectProperty(const TargetElement& target, const wchar_t* name, IQNPersistXml* object, IUnknown* context);
ComPtr<IQNPersistXml> ReadObjectProperty(const SourceElement& source, const wchar_t* name, IQNObjectFactory* factory,
                                         IUnknown* context);

// As ReadObjectElement, but identities are neither looked up nor registered. A null element raises E_INVALIDARG.
ComPtr<IQNPersistXml> CreateObjectFromElement(IXMLDOMElement* element, IQNObjectFactory* factory, IUnknown* context);

// The object's own Save and Load, with a failure raised.
void SaveObjectToElement(IQNPersistXml* object, IUnknown* context, IXMLDOMElement* element);
void LoadObjectFromElement(IQNPersistXml* object, IUnknown* context, IXMLDOMElement* element);

// The name that the object's elements carry as their type.
Bstr ClassNameOf(IQNPersistXml* object);

// Asks the factory, which may be null and may make anything, and then CreateObjectByTypeName.
ComPtr<IQNPersistXml> CreatePersistableObject(IQNObjectFactory* factory, BSTR type_name, BSTR version);

// Creates an object of a registered class. A document must not be able to start whatever is installed, so a name
// without kClassNamePrefix fails as an unregistered one does.
void CreateObjectByTypeName(const wchar_t* type_name, REFIID iid, void** object);

// Answers GetInterfaceIDs: the identifiers in one block of the task allocator, which the caller frees.
HRESULT CopyInterfaceMapIIDs(std::span<const IID* const> map, ULONG* count, IID** ids) noexcept;

}  // namespace vellumar
