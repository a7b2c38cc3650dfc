/*
 * Reads a page the way a script does, through IDispatch, and compares what it finds with text.
 * ValueAt starts from a VARIANT that holds the object and lets Step replace it once for each part
 * of the dotted path; At and ObjectOf build on it to return objects. ExpectValues splits a list
 * into paths and expected texts and compares them with what Show makes of the values. ReadPage and
 * FailureOf run the factory for its two outcomes, and OpenSection supplies the beginning of a
 * stream.
 */
#include "epf/pages.h"

#include <cctype>
#include <sstream>

namespace vellumar::test {
namespace {

Variant Step(const VARIANT& from, const std::string& step) {
  const auto object = As<IDispatch>(from.vt == VT_DISPATCH || from.vt == VT_UNKNOWN ? from.punkVal : nullptr);
  if (!object) throw std::runtime_error("No object to ask for " + step);
  const bool is_item = std::isdigit(step[0]);
  Variant index(is_item ? std::stol(step) : 0), value;
  // is_item doubles as the argument count: "0" asks the default member for item 0 with one
  // argument, while a name is first turned into an id and read with none.
  DISPPARAMS arguments{&index, nullptr, is_item, 0};
  DISPID id = DISPID_VALUE;
  std::wstring name(step.begin(), step.end());
  LPOLESTR names[] = {name.data()};
  if ((!is_item && FAILED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) ||
      FAILED(object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &arguments, value.Out(), nullptr, nullptr))) {
    throw std::runtime_error("Cannot read " + step);
  }
  return value;
}

std::string Show(const VARIANT& value);

std::string ShowArray(const VARIANT& value) {
  std::string text;
  for (LONG i = 0; i < static_cast<LONG>(value.parray->rgsabound[0].cElements); ++i) {
    VARIANT element{};
    element.vt = value.vt & ~VT_ARRAY;
    // The members of the union share one address, so &element.llVal serves whatever the element
    // type is. The loop counts from 0 and so needs an array with that lower bound.
    Ok(SafeArrayGetElement(value.parray, &i, &element.llVal));
    text += (i ? "," : "") + Show(element);
  }
  return "[" + text + "]";
}

std::string Show(const VARIANT& value) {
  // Has to come first, because VT_ARRAY is a bit added to the element type and the comparisons
  // below expect a plain type.
  if (value.vt & VT_ARRAY) return ShowArray(value);
  if (value.vt == VT_EMPTY) return "empty";
  // A true value other than VARIANT_TRUE shows as "?", so it cannot match "true".
  if (value.vt == VT_BOOL) return value.boolVal == VARIANT_TRUE ? "true" : value.boolVal ? "?" : "false";
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) return value.punkVal ? "object" : "null";
  if (value.vt == VT_UI4) return (std::ostringstream() << '#' << std::hex << std::uppercase << value.ulVal).str();
  if (value.vt == VT_DATE) return (std::ostringstream() << value.date).str();
  Variant text;
  Ok(VariantChangeTypeEx(&text, const_cast<VARIANT*>(&value), LOCALE_INVARIANT, 0, VT_BSTR));
  return std::string(text.bstrVal, text.bstrVal + SysStringLen(text.bstrVal));
}

}  // namespace

Factory NewPageFactory() { return Create<IVQNEPFFactory>(CLSID_EPFFactory); }

Page ReadPage(const StreamBuilder& data, const Factory& factory) {
  Page page;
  Ok(factory->GetPageObject(data.ToVariant(), &page));
  return page;
}

std::wstring FailureOf(const VARIANT& data, HRESULT result, const Factory& factory) {
  // The factory's address is just a recognizable pointer that is not null, so that even writing
  // null to the result would be noticed.
  auto* const untouched = reinterpret_cast<IVQNPageObjectInstance*>(factory.Get());
  IVQNPageObjectInstance* page = untouched;
  EXPECT_EQ(factory->GetPageObject(data, &page), result);
  EXPECT_EQ(page, untouched);
  return TakeErrorDescription();
}

PageBuilder OpenSection() {
  PageBuilder data;
  data.ObjectFormat();
  data.FieldFormat();
  data.Report();
  data.DefineField({L"Field"}, L"{Name}");
  data.DefineText({L"Text"});
  data.Page();
  data.Section();
  return data;
}

Variant ValueAt(IUnknown* object, const std::string& path) {
  Variant value = Variant::CopyOf(_variant_t(object));
  std::istringstream steps(path);
  for (std::string step; std::getline(steps, step, '.');) value = Step(value, step);
  return value;
}

ComPtr<IDispatch> At(const ComPtr<IUnknown>& object, const std::string& path) {
  return As<IDispatch>(ValueAt(object.Get(), path).punkVal);
}

ComPtr<IDispatch> ObjectOf(const ComPtr<IUnknown>& page, int index, int section) {
  return At(page, "SectionInstances." + std::to_string(section) + ".ReportObjectInstances." + std::to_string(index));
}

void ExpectValues(const ComPtr<IUnknown>& object, const std::string& values, std::source_location where) {
  const testing::ScopedTrace trace(where.file_name(), where.line(), "");
  std::istringstream list(values);
  // The list is split at white space, so an expected value cannot contain a space.
  for (std::string expected; list >> expected;) {
    const std::string path = expected.substr(0, expected.find('='));
    EXPECT_EQ(path + "=" + Show(ValueAt(object.Get(), path)), expected);
  }
}

}  // namespace vellumar::test
