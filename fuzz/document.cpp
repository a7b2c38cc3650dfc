#include "document.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "support/type_browser.h"
#include "xmlarchive/element.h"
#include "xmlarchive/values.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar::fuzz {
namespace {

using Element = Document::Element;

// clang-format off
constexpr const wchar_t* kOddMarkup[] = {
    L"", L" ", L"0", L"-1", L"1.5", L"128", L"32768", L"2147483647", L"-2147483648", L"2147483648", L"4294967296",
    L"E", L"1E308", L"-1E309", L"1E-400", L"1E-9999", L"1E2147483648", L"NAN", L"-INF", L"922337203685477.5808",
    L"79228162514264337593543950336", L"&amp;HFF", L"(1,000)", L"£5", L"TRUE", L"#TRUE#", L"2024-02-29T23:59:59",
    L"0100-01-01T00:00:00", L"9999-12-31T23:59:60", L"0000-00-00T", L"QUJD", L"QQ==", L"=", L"値𝄞", L"&#13;&#10;",
    L"<![CDATA[7]]>", L"<!--7-->", L"<?seven?>", L"<Seven/>",
};
constexpr const wchar_t* kVariantTypes[] = {
    L"Nothing", L"Null", L"Integer", L"Double", L"Currency", L"DateTime", L"String", L"boolean", L"Decimal", L"Object",
    L"Array",
};
constexpr const wchar_t* kOddTypes[] = {
    L"", kDateTimeType, L"QuillonReports.", L"QuillonReports.PropertyBag", L"quillonreports.Strings", L"Shell.Explorer",
};
constexpr const wchar_t* kOddIds[] = {L"", L"0", L"-1", L"one", L"4294967296"};
// clang-format on

Element Copy(IXMLDOMElement* source) {
  Element element{test::Get(ComPtr<IXMLDOMElement>(source), &IXMLDOMElement::get_tagName), {}, {}, {}};
  for (const wchar_t* name : {kVersionAttribute, kTypeAttribute, kIdAttribute, kVariantTypeAttribute}) {
    if (const auto value = GetAttribute(source, name)) element.attributes[name] = value->view();
  }
  if (const auto text = FindFirstTextChild(source)) element.markup = test::Get(text, &IXMLDOMNode::get_xml);
  for (ChildElements children(source); const auto child = children.Next();) {
    element.children.push_back(Copy(child->element.Get()));
  }
  return element;
}

void Write(const Element& element, std::wstring& text) {
  text.append(L"<").append(element.name);
  for (const auto& [name, value] : element.attributes) text += L' ' + name + L"=\"" + value + L'"';
  text.append(L">").append(element.markup);
  for (const Element& child : element.children) Write(child, text);
  text.append(L"</").append(element.name).append(L">");
}

// The elements that can be picked. The few that stand for an object or a VARIANT are listed a second time.
template <class E>
struct Index {
  explicit Index(E& root) { Add(root); }

  void Add(E& element) {
    all.push_back(&element);
    if (!element.attributes.empty()) with_attributes.push_back(&element);
    for (E& child : element.children) Add(child);
  }

  E& Any(Random& random) const { return *random.Pick(all); }
  E& Object(Random& random) const { return *random.Pick(with_attributes.empty() ? all : with_attributes); }

  std::vector<E*> all, with_attributes;
};

std::wstring OddMarkup(Random& random) {
  std::wstring markup;
  for (size_t n = random.OneIn(4) ? random.Few(300) : 1; n > 0; --n) markup += random.Pick(kOddMarkup);
  return markup;
}

std::wstring AnotherType(Random& random) {
  if (random.OneIn(8)) return random.Pick(kOddTypes);
  return random.Pick(random.OneIn(8) ? test::CompanionClasses() : test::ProductClasses()).ProgId();
}

// Objects are numbered from 1 as they are met, so a small number mostly names an earlier one, and often an ancestor.
std::wstring AnotherId(Random& random) {
  return random.OneIn(8) ? random.Pick(kOddIds) : std::to_wstring(random.Few(40));
}

void ChangeAttribute(Element& element, Random& random) {
  auto& attributes = element.attributes;
  // clang-format off
  switch (random.Below(9)) {
    case 0:  if (!attributes.empty()) attributes.erase(std::next(attributes.begin(), random.Below(attributes.size())));
             break;
    case 1:  attributes[kVersionAttribute] = AnotherId(random); break;
    case 2:  attributes[kContentIdAttribute] = AnotherId(random); break;
    case 3:
    case 4:  attributes[kIdAttribute] = AnotherId(random); break;
    case 5:
    case 6:  attributes[kTypeAttribute] = AnotherType(random); break;
    default: attributes[kVariantTypeAttribute] = random.Pick(kVariantTypes);
             element.markup = OddMarkup(random);
  }
  // clang-format on
}

// The place keeps its name, so that what is put there is read.
void Transplant(Element& place, Element object) {
  object.name = place.name;
  if (place.attributes.contains(kVariantTypeAttribute)) object.attributes[kVariantTypeAttribute] = L"Object";
  place = std::move(object);
}

// Puts the element inside itself, again and again at the same place.
void Nest(Element& element, Random& random) {
  const Element pattern = element;
  const Index index(pattern);
  const size_t place = std::ranges::find(index.all, &index.Object(random)) - index.all.begin();
  Element* inner = &element;
  for (size_t n = random.Few(1 + 1000 / index.all.size()); n > 0; --n) {
    inner = Index(*inner).all[place];
    Transplant(*inner, pattern);
  }
}

}  // namespace

Document::Document(IXMLDOMElement* root) : root_(Copy(root)) {}

void Document::Mutate(const Document& donor, Random& random) {
  const Index own(root_);
  const Index other(donor.root_);
  Element& any = own.Any(random);
  Element& object = own.Object(random);
  // clang-format off
  switch (random.Below(12)) {
    case 0:  any.markup = other.Any(random).markup; break;
    case 1:
    case 2:  any.markup = OddMarkup(random); break;
    case 3:  any.name = other.Any(random).name; break;
    case 4:
    case 5:  Rearrange(object.children, other.Object(random).children, random); break;
    case 6:  if (&object != &root_) Transplant(object, other.Object(random));
             break;
    case 7:  Nest(object, random); break;
    case 8:  ChangeAttribute(any, random); break;
    default: ChangeAttribute(object, random);
  }
  // clang-format on
}

Bytes Document::ToBytes() const {
  std::wstring text;
  Write(root_, text);
  text.insert(1 + root_.name.size(), L" xmlns:xsi=\"" + std::wstring(kSchemaInstanceNamespace) + L'"');
  Bytes bytes(3 * text.size());
  bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                   reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr,
                                   nullptr));
  return bytes;
}

}  // namespace vellumar::fuzz
