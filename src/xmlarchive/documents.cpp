/*
 * Saves and loads one object as a whole MSXML document, held in memory, as text, or through the
 * document's own save and load. Saving to text or to a destination builds on SaveObjectToDocument.
 * Loading and creating from text or a source parse first and then go on as if given a document.
 * New documents come from CreateDomDocument, which picks a class that suits the thread's apartment
 * and sets the parser options before anything is loaded.
 */
#include "xmlarchive/documents.h"

#include <array>
#include <atomic>
#include <string>

#include "xmlarchive/archive_error.h"
#include "xmlarchive/element.h"
#include "xmlarchive/objects.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar {
namespace {

// The document classes of one threading model, newest first. The first that works is the only one tried from then on.
class DocumentClasses {
 public:
  constexpr explicit DocumentClasses(const std::array<CLSID, 3>& candidates) : candidates_(candidates) {}

  ComPtr<IXMLDOMDocument> Create() {
    ComPtr<IXMLDOMDocument> document;
    const auto create = [&](REFCLSID clsid) {
      return CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_IXMLDOMDocument, &document);
    };
    // Once a class has been chosen, its failure is raised and the others are not tried again.
    // Threads that get here before a choice is stored search on their own, and the last to succeed
    // sets it.
    if (const CLSID* chosen = chosen_) {
      CheckArchiveResult(create(*chosen));
      return document;
    }
    HRESULT result = REGDB_E_CLASSNOTREG;
    for (const CLSID& candidate : candidates_) {
      result = create(candidate);
      if (SUCCEEDED(result)) {
        // The pointer leads into candidates_, a member of this same object, so it stays valid as
        // long as chosen_ does.
        chosen_ = &candidate;
        return document;
      }
    }
    // This is the failure of the last candidate; those of the newer ones are lost.
    RaiseArchiveError(result);
  }

 private:
  const std::array<CLSID, 3> candidates_;
  std::atomic<const CLSID*> chosen_ = nullptr;
};

// For threads in a single-threaded apartment. The classes of this model belong to the apartment
// that creates them.
constinit DocumentClasses rental_documents({{
    {0x88D969C0, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}},  // 4.0
    {0xF5078F32, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 3.0
    {0xF5078F1B, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 2.6
}});

// For threads in the multithreaded apartment, where several threads may call one document.
constinit DocumentClasses free_threaded_documents({{
    {0x88D969C1, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}},  // 4.0
    {0xF5078F33, 0xC551, 0x11D3, {0x89, 0xB9, 0x00, 0x00, 0xF8, 0x1F, 0xE2, 0x21}},  // 3.0
    {0x2933BF91, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}},  // Any version
}});

// Keeps the module that implements the object loaded for the rest of the process.
void PinModuleOf(IUnknown* object) {
  // A COM object starts with the pointer to its method table, which lies in the module that
  // implements it. The lookup takes an address within a module, and the character type is just
  // what its parameter asks for.
  const auto* method_table = *reinterpret_cast<const wchar_t* const*>(object);
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, method_table, &module);
}

ComPtr<IXMLDOMDocument> CreateDocumentForApartment() {
  const HRESULT joined = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  // The thread is already in a single-threaded apartment. This call did not join anything, so it
  // must not be matched by CoUninitialize.
  if (joined == RPC_E_CHANGED_MODE) return rental_documents.Create();
  CheckArchiveResult(joined);
  // S_OK and S_FALSE both count as a join and need one CoUninitialize, also when creating the
  // document raises. The destructor runs after the result has been handed over, so the document
  // outlives this membership.
  const struct Membership {
    ~Membership() { CoUninitialize(); }
  } membership;
  ComPtr<IXMLDOMDocument> document = free_threaded_documents.Create();
  // On a thread that had no apartment, leaving this one would unload MSXML from under the document.
  if (joined == S_OK) PinModuleOf(document.Get());
  return document;
}

void CheckDocumentCall(HRESULT result, IXMLDOMDocument* document) {
  CheckArchiveCall(result, document, IID_IXMLDOMDocument);
}

// A new document, filled by `load(document, &succeeded)`.
template <class Load>
ComPtr<IXMLDOMDocument> Parse(Load load) {
  ComPtr<IXMLDOMDocument> document = CreateDomDocument();
  VARIANT_BOOL succeeded = VARIANT_FALSE;
  CheckDocumentCall(load(document.Get(), &succeeded), document.Get());
  // Malformed text makes the load answer S_FALSE, which passes the check above; the flag is what
  // tells.
  if (!succeeded) RaiseParseError(document.Get());
  return document;
}

ComPtr<IXMLDOMDocument> ParseText(std::wstring_view text) {
  return Parse([&](auto* document, auto* succeeded) { return document->loadXML(Bstr(text).Get(), succeeded); });
}

ComPtr<IXMLDOMDocument> ParseSource(const VARIANT& source) {
  return Parse([&](auto* document, auto* succeeded) { return document->load(source, succeeded); });
}

ComPtr<IXMLDOMElement> RootOf(IXMLDOMDocument* document) {
  if (!document) RaiseArchiveError(E_POINTER);
  ComPtr<IXMLDOMElement> root;
  // A document without a root answers S_FALSE and leaves `root` null, so callers have to test for
  // that.
  CheckDocumentCall(document->get_documentElement(&root), document);
  return root;
}

// "url (line, position): reason", with blanks for what the parser does not tell.
std::wstring Describe(IXMLDOMParseError* error) {
  Bstr url, reason;
  long line = 0, position = 0;
  // The results are ignored: what cannot be fetched stays 0 or empty, and the parse error is still
  // raised.
  error->get_url(url.Out());
  error->get_line(&line);
  error->get_linepos(&position);
  error->get_reason(reason.Out());
  return std::wstring(url.view()) + L" (" + std::to_wstring(line) + L", " + std::to_wstring(position) + L"): " +
         reason.c_str();
}

}  // namespace

ComPtr<IXMLDOMDocument> CreateDomDocument() {
  ComPtr<IXMLDOMDocument> document = CreateDocumentForApartment();
  // These settings act on the load, so they have to be made while the document is still empty.
  // Without this one, MSXML drops text that is nothing but white space.
  CheckDocumentCall(document->put_preserveWhiteSpace(VARIANT_TRUE), document.Get());
  CheckDocumentCall(document->put_validateOnParse(VARIANT_FALSE), document.Get());
  CheckDocumentCall(document->put_resolveExternals(VARIANT_FALSE), document.Get());
  // An asynchronous load could return before the text is parsed, and Parse would judge it too
  // early.
  CheckDocumentCall(document->put_async(VARIANT_FALSE), document.Get());
  return document;
}

ComPtr<IXMLDOMProcessingInstruction> CreateXmlDeclaration(IXMLDOMDocument* document) {
  const Bstr target(L"xml"), text(LR"(version="1.0" encoding="UTF-8")");
  ComPtr<IXMLDOMProcessingInstruction> declaration;
  CheckDocumentCall(document->createProcessingInstruction(target.Get(), text.Get(), &declaration), document);
  return declaration;
}

void RaiseParseError(IXMLDOMDocument* document) {
  ComPtr<IXMLDOMParseError> error;
  if (FAILED(document->get_parseError(&error)) || !error) RaiseArchiveError(E_FAIL);
  long code = E_FAIL;
  error->get_errorCode(&code);

  ComPtr<ICreateErrorInfo> information;
  // The description is an extra: if no error object can be made, the failure code is raised all
  // the same.
  if (SUCCEEDED(CreateErrorInfo(&information))) {
    information->SetDescription(Describe(error.Get()).data());
    information->SetSource(Bstr(L"msxmldom").Get());
  }
  // A code that is no failure, such as 0 when the parser recorded no error, becomes E_FAIL. The
  // exception takes over the reference that Detach gives up.
  throw _com_error(FAILED(code) ? code : E_FAIL, As<IErrorInfo>(information).Detach());
}

ComPtr<IXMLDOMElement> WriteRootElement(IQNPersistXml* object, IUnknown* context, IXMLDOMDocument* document,
                                        const wchar_t* tag) {
  const Bstr class_name = ClassNameOf(object);
  const TargetElement root(document, tag ? tag : class_name.c_str());
  SetAttribute(root.Get(), L"xmlns", kDefaultNamespace);
  SetAttribute(root.Get(), L"xmlns:xsi", kSchemaInstanceNamespace);
  SetAttribute(root.Get(), L"xmlns:xsd", kSchemaNamespace);
  // The class name is written even when `tag` names the element differently, as a reader creates
  // the object from the type and not from the tag.
  SetAttribute(root.Get(), kTypeAttribute, class_name.c_str());
  SaveObjectToElement(object, context, root.Get());
  return root.Get();
}

ComPtr<IXMLDOMDocument> SaveObjectToDocument(IQNPersistXml* object, IUnknown* context) {
  ComPtr<IXMLDOMDocument> document = CreateDomDocument();
  const ComPtr<IXMLDOMElement> root = WriteRootElement(object, context, document.Get());
  // WriteRootElement leaves the root unattached; without this step the document would be saved
  // empty.
  CheckDocumentCall(document->putref_documentElement(root.Get()), document.Get());
  return document;
}

Bstr SaveObjectToXmlText(IQNPersistXml* object, IUnknown* context) {
  const ComPtr<IXMLDOMDocument> document = SaveObjectToDocument(object, context);
  Bstr text;
  CheckDocumentCall(document->get_xml(text.Out()), document.Get());
  return text;
}

void SaveObjectToDestination(IQNPersistXml* object, IUnknown* context, const VARIANT& destination) {
  // The object is written in full before the destination is touched, so a failure in the object
  // leaves the destination as it was.
  const ComPtr<IXMLDOMDocument> document = SaveObjectToDocument(object, context);
  CheckDocumentCall(document->save(destination), document.Get());
}

void LoadObjectFromDocument(IQNPersistXml* object, IUnknown* context, IXMLDOMDocument* document) {
  if (const auto root = RootOf(document)) LoadObjectFromElement(object, context, root.Get());
}

void LoadObjectFromXmlText(IQNPersistXml* object, IUnknown* context, std::wstring_view text) {
  // Parsing comes first, so malformed text raises before the object is changed. The temporary
  // document lives until the load has returned.
  LoadObjectFromDocument(object, context, ParseText(text).Get());
}

void LoadObjectFromSource(IQNPersistXml* object, IUnknown* context, const VARIANT& source) {
  LoadObjectFromDocument(object, context, ParseSource(source).Get());
}

ComPtr<IQNPersistXml> CreateObjectFromDocument(IXMLDOMDocument* document, IQNObjectFactory* factory,
                                               IUnknown* context) {
  const auto root = RootOf(document);
  return root ? CreateObjectFromElement(root.Get(), factory, context) : nullptr;
}

ComPtr<IQNPersistXml> CreateObjectFromXmlText(std::wstring_view text, IQNObjectFactory* factory, IUnknown* context) {
  return CreateObjectFromDocument(ParseText(text).Get(), factory, context);
}

ComPtr<IQNPersistXml> CreateObjectFromSource(const VARIANT& source, IQNObjectFactory* factory, IUnknown* context) {
  return CreateObjectFromDocument(ParseSource(source).Get(), factory, context);
}

}  // namespace vellumar
