#pragma once

// One object as a whole XML document.

#include <windows.h>
#include <msxml.h>

#include <string_view>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "vellumar_internal.h"

namespace vellumar {

// An empty document of the newest MSXML that is installed, fit for this thread's apartment. It keeps white space, does
// not validate, fetches nothing external that a text refers to, and has finished loading when a load returns.
ComPtr<IXMLDOMDocument> CreateDomDocument();

// The declaration of version 1.0 and UTF-8, not yet attached.
ComPtr<IXMLDOMProcessingInstruction> CreateXmlDeclaration(IXMLDOMDocument* document);

// Raises the failure of the document's last load, described with its place in the text.
[[noreturn]] void RaiseParseError(IXMLDOMDocument* document);

// The object in a root element with the namespace declarations, not yet attached. A null tag stands for the class name.
ComPtr<IXMLDOMElement> WriteRootElement(IQNPersistXml* object, IUnknown* context, IXMLDOMDocument* document,
                                        const wchar_t* tag = nullptr);

// A destination or a source is whatever the document's `save` or `load` takes, such as a path or a stream.
ComPtr<IXMLDOMDocument> SaveObjectToDocument(IQNPersistXml* object, IUnknown* context);
Bstr SaveObjectToXmlText(IQNPersistXml* object, IUnknown* context);
void SaveObjectToDestination(IQNPersistXml* object, IUnknown* context, const VARIANT& destination);

// A document without a root leaves the object as it is.
void LoadObjectFromDocument(IQNPersistXml* object, IUnknown* context, IXMLDOMDocument* document);
void LoadObjectFromXmlText(IQNPersistXml* object, IUnknown* context, std::wstring_view text);
void LoadObjectFromSource(IQNPersistXml* object, IUnknown* context, const VARIANT& source);

// A new object of the type that the root names; null when there is no root or it names none.
ComPtr<IQNPersistXml> CreateObjectFromDocument(IXMLDOMDocument* document, IQNObjectFactory* factory, IUnknown* context);
ComPtr<IQNPersistXml> CreateObjectFromXmlText(std::wstring_view text, IQNObjectFactory* factory, IUnknown* context);
ComPtr<IQNPersistXml> CreateObjectFromSource(const VARIANT& source, IQNObjectFactory* factory, IUnknown* context);

}  // namespace vellumar
