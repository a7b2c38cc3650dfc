#include "checker.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "classes.h"
#include "shared/lib/nesting.h"
#include "support/page_builder.h"
#include "support/serialization_context.h"
#include "support/xml.h"
#include "walk.h"
#include "xmlarchive/element.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar::fuzz {
namespace {

using test::Ok;

void Require(bool condition, const std::string& finding) {
  if (!condition) throw std::runtime_error(finding);
}

HRESULT CompareWithClone(IQNCloneable* object, bool& equal) {
  ComPtr<IUnknown> clone;
  VARIANT_BOOL there = VARIANT_FALSE, back = VARIANT_FALSE;
  HRESULT result = object->Clone(VARIANT_TRUE, &clone);
  if (SUCCEEDED(result)) result = object->Equals(clone.Get(), &there);
  if (SUCCEEDED(result)) result = As<IQNCloneable>(clone)->Equals(object, &back);
  equal = there && back;
  return result;
}

// What the factory makes of the input; null when it refuses it, and says why.
template <class Factory, class Result>
ComPtr<Result> Read(const ComPtr<Factory>& factory, HRESULT (STDMETHODCALLTYPE Factory::*read)(VARIANT, Result**),
                    const Bytes& input) {
  ComPtr<Result> object;
  const bool accepted = SUCCEEDED((factory.Get()->*read)(test::ToVariant(input), &object));
  Require(accepted == (object != nullptr), "the factory's object contradicts its HRESULT");
  Require(accepted || !test::TakeErrorDescription().empty(), "the factory failed without error information");
  return object;
}

// Null for a name that no class which can be loaded has, with or without its prefix.
ComPtr<IQNPersistXml> NewByTypeName(const std::wstring& type_name) {
  const auto of = std::ranges::find(AllClasses(), type_name.substr(type_name.find(L'.') + 1), &test::Class::name);
  return of == AllClasses().end() ? nullptr : As<IQNPersistXml>(of->New());
}

Bstr FromUtf8(const Bytes& bytes) {
  std::wstring text(bytes.size(), L'\0');
  const int size = static_cast<int>(bytes.size());
  text.resize(MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes.data()), size, text.data(), size));
  return Bstr(text);
}

}  // namespace

// Tells COM of a class object that the registry gave, since asking there each time would take most of a run.
class Checker::KnownClass {
 public:
  explicit KnownClass(REFCLSID clsid) {
    ComPtr<IUnknown> class_object;
    Ok(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_IUnknown, &class_object));
    Ok(CoRegisterClassObject(clsid, class_object.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTI_SEPARATE, &cookie_));
  }
  KnownClass(const KnownClass&) = delete;
  ~KnownClass() { CoRevokeClassObject(cookie_); }

 private:
  DWORD cookie_ = 0;
};

Checker::Checker()
    : page_factory_(test::Create<IVQNEPFFactory>(CLSID_EPFFactory)),
      tree_factory_(test::Create<IVQNETFFactory>(CLSID_ETFFactory)),
      parser_(test::NewDocument()),
      scratch_(test::NewDocument()) {
  for (const test::Class& of : AllClasses()) known_classes_.emplace_back(of.clsid);
}

Checker::~Checker() = default;

// What is made once and kept, such as a cache, is no leak: a leak grows each time that the input is given.
bool Checker::Check(Format format, const Bytes& input) {
  for (int attempt = 1;; ++attempt) {
    const size_t before = allocations_.live_blocks();
    const bool accepted = Run(format, input);
    SetErrorInfo(0, nullptr);
    const size_t after = allocations_.live_blocks();
    if (after <= before) return accepted;
    Require(attempt < 3, "each run leaks " + std::to_string(after - before) + " block(s)");
  }
}

bool Checker::Run(Format format, const Bytes& input) {
  return format == Format::kEpf ? ReadPage(input) : format == Format::kEtf ? ReadTree(input) : LoadDocument(input);
}

bool Checker::ReadPage(const Bytes& input) {
  const auto page = Read(page_factory_, &IVQNEPFFactory::GetPageObject, input);
  // The factory holds on to the records until its next call.
  const Bytes blank_page = test::StreamBuilder().Record(test::tag::kBlankPage).bytes();
  Require(Read(page_factory_, &IVQNEPFFactory::GetPageObject, blank_page), "the factory no longer reads a blank page");
  if (page) Exercise(page.Get());
  return page;
}

bool Checker::ReadTree(const Bytes& input) {
  const auto tree = Read(tree_factory_, &IVQNETFFactory::GetGroupTree, input);
  if (tree) Exercise(tree.Get());
  return tree;
}

// The root's name is the class to load. A root with an identifier is loaded with a context, which knows it as 1.
bool Checker::LoadDocument(const Bytes& input) {
  VARIANT_BOOL parsed = VARIANT_FALSE;
  if (FAILED(parser_->loadXML(FromUtf8(input).Get(), &parsed)) || !parsed) return false;
  const auto root = test::Get(parser_, &IXMLDOMDocument::get_documentElement);
  const auto object = NewByTypeName(test::Get(root, &IXMLDOMElement::get_tagName));
  if (!object) return false;

  const auto context = test::SerializationContext::New();
  context->factory = test::ObjectFactory::New(NewByTypeName);
  context->RegisterObject(1, object.Get());
  const bool accepted =
      SUCCEEDED(object->Load(root.Get(), GetAttribute(root.Get(), kIdAttribute) ? context.Get() : nullptr));
  Exercise(object.Get());  // A load that fails leaves the caller with a usable object too.

  // A cycle is the caller's to break, and each passes through an object that its context knows. Emptying these frees
  // nothing that the DLLs hold by mistake, so a leak still shows.
  const ComPtr<IXMLDOMElement> empty = EmptyElement();
  for (const auto& [id, known] : context->objects) Ok(As<IQNPersistXml>(known)->Load(empty.Get(), nullptr));
  return accepted;
}

// Clones, compares, saves and walks the object. The only reasons for which any of that may fail are given here.
void Checker::Exercise(IUnknown* object) {
  bool equal = false;
  const HRESULT compared = CompareWithClone(As<IQNCloneable>(object).Get(), equal);
  HRESULT saved = Save(object);
  const Peculiarities met = Walk(object);  // Last, because a getter may make a child that was not there.

  // Identifiers in XML can put an object inside itself.
  const auto is_endless = [&](HRESULT result) { return result == kNestedTooDeeply && met.cycle; };
  if (!is_endless(compared)) {
    Ok(compared);
    // Not-a-number equals nothing, not even itself. A font loads Bold and Weight as they stand, but in its copy Bold
    // follows Weight.
    Require(equal || met.not_a_number || met.contradictory_font, "the object does not equal its clone");
  }

  // XML has no form for an array, nor for a date outside the years 100 to 9999.
  if (saved == DISP_E_TYPEMISMATCH) {
    for (const auto& [owner, property] : met.arrays) test::Write(owner.Get(), property, Variant());
    saved = Save(object);
  }
  if (!is_endless(saved) && !(saved == DISP_E_OVERFLOW && met.date_out_of_range)) Ok(saved);
}

HRESULT Checker::Save(IUnknown* object) { return As<IQNPersistXml>(object)->Save(EmptyElement().Get(), TRUE, nullptr); }

// Loading the document anew frees the elements that it had.
ComPtr<IXMLDOMElement> Checker::EmptyElement() {
  VARIANT_BOOL parsed = VARIANT_FALSE;
  Ok(scratch_->loadXML(Bstr(L"<Root/>").Get(), &parsed));
  return test::Get(scratch_, &IXMLDOMDocument::get_documentElement);
}

}  // namespace vellumar::fuzz
