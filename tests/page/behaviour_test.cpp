// The rules of single members that go beyond storing a value.

#include <functional>
#include <vector>

#include "com/implements.h"
#include "page/fixtures.h"
#include "support/allocations.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The numbers from -1 to 20 for which the question is answered with true.
std::vector<int> TrueFor(auto ask) {
  std::vector<int> numbers;
  for (int number = -1; number <= 20; ++number) {
    if (ask(number)) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> Overridden(const auto& object, long mask) {
  Ok(object->put_OverriddenInfo(mask));
  return TrueFor([&](int property) {
    VARIANT_BOOL answer = VARIANT_TRUE;
    Ok(object->IsPropertyOverridden(static_cast<QnOverriddenPropertyEnum>(property), &answer));
    return answer;
  });
}

template <class I, class Enum>
std::vector<int> Drillable(const wchar_t* name, HRESULT (STDMETHODCALLTYPE I::*put)(Enum)) {
  const auto object = New<I>(name);
  return TrueFor([&](int type) {
    Ok((object.Get()->*put)(static_cast<Enum>(type)));
    return Get(object, &I::CanBeDrillDown);
  });
}

TEST(Overrides, GoByTheLowestBit) {
  const auto object = New(L"TextObjectInstance");
  const auto section = New<IVQNSectionInstance>(L"SectionInstance");
  EXPECT_THAT(Overridden(object, 1), ElementsAre(10, 11, 12, 13));
  EXPECT_THAT(Overridden(section, 3), ElementsAre(5, 12, 14));
  EXPECT_THAT(Overridden(object, ~1), IsEmpty());
}

TEST(Highlight, TakesOnlyVariantTrue) {
  const auto check = []<class I>(const ComPtr<I>& object) {
    EXPECT_THAT(TrueFor([&](int value) {
                  Ok(object->put_Highlight(value));
                  return Get(object, &I::get_Highlight);
                }),
                ElementsAre(VARIANT_TRUE));
  };
  check(New(L"TextObjectInstance"));
  check(New<IVQNSectionInstance>(L"SectionInstance"));
}

TEST(DrillDown, GoesByTheFieldTypeOrTheAnalysisGrid) {
  EXPECT_THAT(Drillable(L"FieldObjectInstance", &IVQNFieldObjectInstance::put_FieldType), ElementsAre(1, 5, 6, 8));
  EXPECT_THAT(Drillable(L"StringFieldObjectInstance", &IVQNStringFieldObjectInstance::put_FieldType),
              ElementsAre(1, 5, 6, 8));
  EXPECT_THAT(Drillable(L"MapObjectInstance", &IVQNAnalysisObjectInstance::put_AnalysisGridType), ElementsAre(0));
  EXPECT_FALSE(Get(New(L"TextObjectInstance"), &ReportObject::CanBeDrillDown));
}

TEST(Links, CountOnlyWhenTheyLeadSomewhere) {
  const auto object = New(L"TextObjectInstance");
  for (const wchar_t* link : {L"", L"x"}) {
    Ok(object->put_HyperLink(Bstr(link).Get()));
    EXPECT_EQ(Get(object, &ReportObject::HasHyperLink), ToVariantBool(*link));
  }

  const auto without_id = BookmarkOf(L"a", L"b", L"c");
  Ok(without_id->put_ReportPartID(nullptr));
  const std::pair<ComPtr<IReportPartBookmark>, bool> cases[] = {{BookmarkOf(L"a", L"b", L""), true},
                                                                {BookmarkOf(L"a", L"", L"c"), true},
                                                                {BookmarkOf(L"a", L"", L""), false},
                                                                {BookmarkOf(L"", L"b", L"c"), false},
                                                                {without_id, false},
                                                                {nullptr, false}};
  for (const auto& row : cases) {
    Ok(object->put_ReportPartBookmark(row.first.Get()));
    EXPECT_EQ(Get(object, &ReportObject::HasReportPartBookmark), ToVariantBool(row.second)) << &row - cases;
  }
}

// A bookmark that cannot say where it leads, nor be cloned or compared.
struct BrokenBookmark : Implements<IReportPartBookmark> {
  STDMETHODIMP Clone(VARIANT_BOOL, IReportPartBookmark**) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IReportPartBookmark*, VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP Equals(IReportPartBookmark*, VARIANT_BOOL*) override { return E_ABORT; }
  STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP get_Bookmark(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP put_Bookmark(BSTR) override { return E_NOTIMPL; }
  STDMETHODIMP get_ReportPartID(IReportPartID**) override { return E_ACCESSDENIED; }
  STDMETHODIMP put_ReportPartID(IReportPartID*) override { return E_NOTIMPL; }
};

TEST(Links, PassOnTheFailuresOfTheirBookmark) {
  const auto object = New(L"FieldObjectInstance"), other = New(L"FieldObjectInstance");
  Ok(object->put_ReportPartBookmark(Make<BrokenBookmark>()->GetThis()));
  Ok(other->put_ReportPartBookmark(BookmarkOf(L"a", L"b", L"c").Get()));
  VARIANT_BOOL answer = VARIANT_TRUE;
  EXPECT_EQ(object->HasReportPartBookmark(&answer), E_ACCESSDENIED);
  EXPECT_EQ(answer, VARIANT_FALSE);
  EXPECT_NE(TakeErrorDescription(), L"");
  EXPECT_EQ(object->Equals(other.Get(), &answer), E_ABORT);
  Ok(object->put_OffsetX(7));
  EXPECT_EQ(object->CopyTo(other.Get(), VARIANT_TRUE), E_NOTIMPL);
  EXPECT_EQ(Get(other, &ReportObject::get_OffsetX), 7);  // What comes before the bookmark is copied.
}

TEST(GroupStrings, ReadAsNullWhileUnset) {
  Bstr text;
  const auto object = New(L"TextObjectInstance");
  for (const auto get : {&ReportObject::get_GroupName, &ReportObject::get_GroupNamePath}) {
    Ok((object.Get()->*get)(text.Out()));
    EXPECT_EQ(text.Get(), nullptr);
  }
  const auto section = New<IVQNSectionInstance>(L"SectionInstance");
  Ok(section->put_GroupNamePath(Bstr(L"").Get()));
  Ok(section->get_GroupNamePath(text.Out()));
  EXPECT_EQ(text.Get(), nullptr);
}

TEST(Section, HasItsGroupsNamePathWhileItHasNoneOfItsOwn) {
  const auto section = New<IVQNSectionInstance>(L"SectionInstance");
  const auto group = GroupAt(0, L"Paris");
  Ok(group->put_GroupNamePath(Bstr(L"France\\Paris").Get()));
  Ok(section->put_GroupTreeNodeID(group.Get()));
  Ok(section->put_GroupNamePath(Bstr(L"Own").Get()));
  EXPECT_EQ(Get(section, &IVQNSectionInstance::get_GroupNamePath), L"Own");
  Ok(section->put_GroupNamePath(Bstr(L"").Get()));
  EXPECT_EQ(Get(section, &IVQNSectionInstance::get_GroupNamePath), L"France\\Paris");
}

// A string property of one object, as its two calls.
struct StringProperty {
  std::string name;
  std::function<HRESULT(BSTR)> put;
  std::function<HRESULT(BSTR*)> get;
};

template <class I>
StringProperty PropertyOf(const char* name, const ComPtr<I>& object, HRESULT (STDMETHODCALLTYPE I::*get)(BSTR*),
                          HRESULT (STDMETHODCALLTYPE I::*put)(BSTR)) {
  return {name, [=](BSTR text) { return (object.Get()->*put)(text); },
          [=](BSTR* text) { return (object.Get()->*get)(text); }};
}

TEST(Strings, KeepTheirValueWhenNoCopyCanBeMade) {
  using Numeric = IVQNNumericFieldObjectInstance;
  using Section = IVQNSectionInstance;
  using Page = IVQNPageObjectInstance;
  using Bookmark = IReportPartBookmark;
  const auto numeric = New<Numeric>(L"NumericFieldObjectInstance");
  const auto section = New<Section>(L"SectionInstance");
  const auto page = New<Page>(L"PageObjectInstance");
  const auto bookmark = Create<Bookmark>(CLSID_ReportPartBookmark);
  const StringProperty properties[] = {
      PropertyOf<ReportObject>("HyperLink", numeric, &ReportObject::get_HyperLink, &ReportObject::put_HyperLink),
      PropertyOf<ReportObject>("ToolTipText", numeric, &ReportObject::get_ToolTipText, &ReportObject::put_ToolTipText),
      PropertyOf<ReportObject>("GroupName", numeric, &ReportObject::get_GroupName, &ReportObject::put_GroupName),
      PropertyOf<Numeric>("FieldName", numeric, &Numeric::get_FieldName, &Numeric::put_FieldName),
      PropertyOf<Numeric>("Prefix", numeric, &Numeric::get_Prefix, &Numeric::put_Prefix),
      PropertyOf<Section>("SectionName", section, &Section::get_SectionName, &Section::put_SectionName),
      PropertyOf<Section>("GroupNamePath", section, &Section::get_GroupNamePath, &Section::put_GroupNamePath),
      PropertyOf<Page>("ReportName", page, &Page::get_ReportName, &Page::put_ReportName),
      PropertyOf<Bookmark>("Bookmark", bookmark, &Bookmark::get_Bookmark, &Bookmark::put_Bookmark),
  };
  const Bstr old_text(L"old"), new_text(L"new");
  AllocationWatcher watcher;
  for (const StringProperty& property : properties) {
    SCOPED_TRACE(property.name);
    Ok(property.put(old_text.Get()));
    watcher.FailAfter(0, AllocationWatcher::Shortage::kOnce);
    EXPECT_EQ(property.put(new_text.Get()), E_OUTOFMEMORY);
    EXPECT_TRUE(watcher.StopFailing());
    BSTR text = new_text.Get();
    watcher.FailAfter(0, AllocationWatcher::Shortage::kOnce);
    EXPECT_EQ(property.get(&text), E_OUTOFMEMORY);
    EXPECT_TRUE(watcher.StopFailing());
    EXPECT_EQ(text, nullptr);
    Bstr kept;
    Ok(property.get(kept.Out()));
    EXPECT_EQ(kept.view(), L"old");
  }
  SetErrorInfo(0, nullptr);
}

// What a read with a null out pointer leaves behind.
enum class Leaves { kNothing, kCollection, kCollectionAndError };

template <class I, class Collection>
Leaves NullRead(const wchar_t* name, const wchar_t* property, HRESULT (STDMETHODCALLTYPE I::*get)(Collection**)) {
  const auto object = New<I>(name);
  TakeErrorDescription();
  EXPECT_EQ((object.Get()->*get)(nullptr), E_POINTER);
  const bool reported = !TakeErrorDescription().empty();
  const bool made = XmlOf(ElementAt(SaveToElement(object.Get()), property)).find(L"xsi:type") != std::wstring::npos;
  EXPECT_EQ(Get(object, get).Get(), Get(object, get).Get());
  EXPECT_EQ(CountOf(Get(object, get)), 0);
  return !made ? Leaves::kNothing : reported ? Leaves::kCollectionAndError : Leaves::kCollection;
}

TEST(Collections, AreMadeByTheFirstRead) {
  EXPECT_EQ(NullRead(L"PageObjectInstance", L"BoxObjectInstances", &IVQNPageObjectInstance::get_BoxObjectInstances),
            Leaves::kCollectionAndError);
  EXPECT_EQ(NullRead(L"SectionInstance", L"ReportObjectInstances", &IVQNSectionInstance::get_ReportObjectInstances),
            Leaves::kCollectionAndError);
  EXPECT_EQ(NullRead(L"TextObjectInstance", L"Paragraphs", &IVQNTextObjectInstance::get_Paragraphs),
            Leaves::kCollection);
  EXPECT_EQ(NullRead(L"OlapSectHeadObjectInstance", L"InSectHeadObjectInstances",
                     &IVQNOlapSectHeadObjectInstance::get_InSectHeadObjectInstances),
            Leaves::kCollection);
  EXPECT_EQ(NullRead(L"CrossTabObjectInstance", L"GridAreas", &IVQNCrossTabObjectInstance::get_GridAreas),
            Leaves::kNothing);
}

TEST(Children, OfAnotherClassLoadAsNone) {
  const struct {
    const wchar_t *owner, *property, *holds, *not_held;
  } cases[] = {
      {L"CrossTabObjectInstance", L"GridLines", L"GridLineInstances", L"GridAreaInstances"},
      {L"OlapObjectInstance", L"GridObjectInstance", L"CrossTabObjectInstance", L"OlapSectHeadObjectInstance"},
      {L"OlapSectHeadObjectInstance", L"InSectHeadObjectInstances", L"ReportObjectInstances", L"GridLineInstances"},
  };
  for (const auto& [owner, property, holds, not_held] : cases) {
    for (const wchar_t* type : {holds, not_held}) {
      SCOPED_TRACE(testing::PrintToString(std::wstring(property) + L" of a " + type));
      const auto object = New<IUnknown>(owner);
      const std::wstring tag = property;
      Ok(LoadFromXml(object.Get(), L"<E><" + tag + L" xsi:type='QuillonReports." + type + L"'/></E>"));
      const std::wstring saved = XmlOf(ElementAt(SaveToElement(object.Get()), property));
      EXPECT_EQ(saved.find(L"xsi:type") != std::wstring::npos, type == holds) << saved;
    }
  }
}

TEST(Subreport, WithoutAPageFailsTheGetterButNotTheCompare) {
  const auto bare = New<IVQNSubreportObjectInstance>(L"SubreportObjectInstance"), paged = CloneOf(bare);
  const auto page = New<IVQNPageObjectInstance>(L"PageObjectInstance");
  IVQNPageObjectInstance* out = page.Get();
  EXPECT_EQ(bare->get_SubreportPageObject(&out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(Equal(bare, paged));

  Ok(paged->put_SubreportPageObject(page.Get()));
  EXPECT_FALSE(Equal(bare, paged));
  EXPECT_FALSE(Equal(paged, bare));
  Ok(bare->CopyTo(paged.Get(), VARIANT_TRUE));
  EXPECT_EQ(paged->get_SubreportPageObject(&out), E_FAIL);
}

ComPtr<IVQNSubreportContext> Context(const wchar_t* name, long index, long page,
                                     const ComPtr<IVQNGroupTreeNodeID>& group) {
  const auto context = New<IVQNSubreportContext>(L"SubreportContext");
  Ok(context->put_SubreportName(Bstr(name).Get()));
  Ok(context->put_SubreportIndex(index));
  Ok(context->put_PageNumber(page));
  Ok(context->put_ContainingGroupInfo(group.Get()));
  return context;
}

bool Match(const ComPtr<IVQNSubreportContext>& a, const ComPtr<IVQNSubreportContext>& b) {
  VARIANT_BOOL matched = 1;
  Ok(a->MatchSubreport(b.Get(), &matched));
  return matched;
}

TEST(SubreportContext, MatchesTheSameOccurrenceOnly) {
  const ComPtr<IVQNSubreportContext> distinct[] = {
      Context(L"Sub", 1, 2, nullptr),         Context(L"sub", 1, 2, nullptr), Context(nullptr, 1, 2, nullptr),
      Context(L"Sub", 9, 2, nullptr),         Context(L"Sub", 1, 9, nullptr), Context(L"Sub", 1, 2, GroupAt(0, L"A")),
      Context(L"Sub", 1, 2, GroupAt(1, L"B"))};
  for (size_t a = 0; a < std::size(distinct); ++a) {
    for (size_t b = 0; b < std::size(distinct); ++b) {
      EXPECT_EQ(Match(distinct[a], CloneOf(distinct[b])), a == b) << a << " with " << b;
    }
  }
  EXPECT_TRUE(Match(Context(nullptr, 0, 0, nullptr), Context(L"", 0, 0, nullptr)));
  VARIANT_BOOL untouched = 1;
  EXPECT_EQ(distinct[0]->MatchSubreport(nullptr, &untouched), E_POINTER);
  EXPECT_EQ(untouched, 1);
}

}  // namespace
}  // namespace vellumar::test
