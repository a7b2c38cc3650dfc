// Every property of every class in the type library: it reads back, and is cloned, compared and saved, unless the
// table below says that it is not.

#include <algorithm>

#include "shared/lib/variant_util.h"
#include "support/type_browser.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

// Properties that stay behind when an object is copied, compared or saved, by a part of their class's name.
const std::pair<std::wstring, std::vector<std::wstring>> kLeftBehind[] = {
    {L"GroupTreeNodeID", {L"GroupNamePath"}},
    {L"PageObjectInstance", {L"IsLastPage", L"ReportTitle"}},
    {L"SectionInstance", {L"Highlight", L"GroupNamePath"}},
    {L"ObjectInstance", {L"GroupName", L"GroupNamePath"}},
    {L"Toolbar", {L"Action", L"DisplayName", L"ImageName", L"IsClientSide"}},
    {L"ToolbarButtonControl", {L"FlyOverImage", L"Target", L"TextValue", L"Tooltip"}},
    {L"ToolbarComboBoxControl",
     {L"ClientSidePrefix", L"ClientSideSuffix", L"MaxItemsPerMenu", L"MenuNumber", L"Left", L"Top"}},
    {L"ToolbarTextBoxControl", {L"IsMultiLine"}},
    {L"ToolbarSeparatorControl", {L"IsLineSeparator"}},
};

// Putting the first of a pair changes the second.
const std::pair<std::wstring, std::wstring> kLinked[] = {
    {L"Bold", L"Weight"}, {L"FieldName", L"ToolTipText"}, {L"FieldValueType", L"ToolTipText"}};

bool IsLeftBehind(const Class& of, const Property& property) {
  return std::ranges::any_of(kLeftBehind, [&](const auto& row) {
    return of.name.find(row.first) != std::wstring::npos && std::ranges::count(row.second, property.name);
  });
}

// A value of the property's type that it does not have yet.
Variant AnotherValue(const Property& property, const VARIANT& current);

// Makes a new object unequal to other new objects of its class.
void MakeDistinct(IDispatch* object, const Class& of) {
  if (SUCCEEDED(Call(object, kAddId, ObjectValue(nullptr))) || SUCCEEDED(Call(object, kAddId, Variant(Bstr(L"item")))))
    return;
  for (const Property& property : of.properties) {
    if (!property.writable || IsLeftBehind(of, property)) continue;
    if (of.clsid == CLSID_ByteArray) return Ok(Write(object, property.id, MakeArray<BYTE>(VT_UI1, {{1, 2, 3}})));
    return Ok(Write(object, property.id, AnotherValue(property, Read(object, property.id))));
  }
}

// An object with the interface; VT_EMPTY where only a host or the system has one.
Variant ObjectWith(REFIID iid) {
  for (const auto* classes : {&ProductClasses(), &CompanionClasses()}) {
    for (const Class& candidate : *classes) {
      const ComPtr<IDispatch> object = candidate.New();
      ComPtr<IUnknown> answer;
      if (FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(answer.GetAddressOf())))) continue;
      MakeDistinct(object.Get(), candidate);
      return ObjectValue(object);
    }
  }
  return {};
}

Variant AnotherValue(const Property& property, const VARIANT& current) {
  if (!property.names.empty()) {
    return Variant(property.names.back() != current.lVal ? property.names.back() : property.names.front());
  }
  switch (property.type) {
    case VT_UNKNOWN:
      return ObjectWith(property.interface_id);
    case VT_BOOL:
      return Converted(Variant(current.boolVal ? 0L : 1L), VT_BOOL);
    case VT_BSTR:
    case VT_VARIANT:
      return Variant(Bstr(L" <é&値>\t" + property.name));
    case VT_UI4:  // A colour with the high bit set, which XML holds as a negative number.
      return Converted(Variant(Bstr(L"2147483653")), VT_UI4);
    case VT_R8:
    case VT_CY:
      return Converted(Variant(Bstr(L"1234567.25")), property.type);
    default:
      return Converted(Variant(100L + property.id), property.type);
  }
}

// Identity for the objects that cannot be compared, and a null string counts as empty.
bool Same(const VARIANT& a, const VARIANT& b) {
  return a.vt == VT_BSTR && b.vt == VT_BSTR ? BstrEquals(a.bstrVal, b.bstrVal) : VariantEquals(a, b);
}

void ExpectOnlyThisChanges(const Class& of, IDispatch* object, const Property& changed, const VARIANT& value) {
  std::vector<Variant> before;
  for (const Property& property : of.properties) before.push_back(Read(object, property.id));
  Ok(Write(object, changed.id, value));
  for (size_t i = 0; i < before.size(); ++i) {
    const Property& property = of.properties[i];
    if (std::ranges::count(kLinked, std::pair(changed.name, property.name))) continue;
    EXPECT_TRUE(Same(Read(object, property.id), property.id == changed.id ? value : before[i]))
        << "reading " << testing::PrintToString(property.name);
  }
}

void ExpectCloned(const Class& of, const ComPtr<IDispatch>& object, const Property& property, const VARIANT& value) {
  const bool carried = !IsLeftBehind(of, property);
  EXPECT_EQ(Equal(object, of.New()), !carried);
  for (const bool deep : {false, true}) {
    const ComPtr<IDispatch> clone = CloneOf(object, deep);
    const Variant cloned = Read(clone.Get(), property.id);
    EXPECT_EQ(Same(cloned, value), carried) << "deep: " << deep;
    EXPECT_TRUE(Equal(clone, object)) << "deep: " << deep;
    if (property.type == VT_UNKNOWN) {
      EXPECT_EQ(IsSameObject(cloned.punkVal, value.punkVal), !deep);
    }
  }
}

void ExpectSaved(const Class& of, const ComPtr<IDispatch>& object, const Property& property, const VARIANT& value) {
  const ComPtr<IDispatch> loaded = of.New();
  Ok(LoadFromXml(loaded.Get(), SaveToXml(object.Get())));
  EXPECT_EQ(Same(Read(loaded.Get(), property.id), value), !IsLeftBehind(of, property));
  EXPECT_TRUE(Equal(loaded, object));
}

TEST(AllProperties, ReadBackCloneCompareAndSurviveXml) {
  ASSERT_FALSE(ProductClasses().empty());
  for (const Class& of : ProductClasses()) {
    for (const Property& property : of.properties) {
      // A picture's stream travels as another property, and has tests of its own.
      if (!property.writable || property.name == L"ImageData") continue;
      SCOPED_TRACE(testing::PrintToString(of.name + L'.' + property.name));
      const ComPtr<IDispatch> object = of.New();
      const Variant value = AnotherValue(property, Read(object.Get(), property.id));
      if (value.vt == VT_EMPTY) {
        EXPECT_THAT(property.name, testing::AnyOf(L"Cursor", L"Groups", L"ColumnFormats"));
        continue;
      }
      ExpectOnlyThisChanges(of, object.Get(), property, value);
      if (As<IQNCloneable>(object)) ExpectCloned(of, object, property, value);
      if (As<IQNPersistXml>(object)) ExpectSaved(of, object, property, value);
    }
  }
}

}  // namespace
}  // namespace vellumar::test
