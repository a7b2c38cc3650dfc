// A page built by hand with every kind of object, through cloning and XML.

#include "page/fixtures.h"
#include "support/serialization_context.h"

namespace vellumar::test {
namespace {

using Page = IVQNPageObjectInstance;
using Objects = IVQNReportObjectInstances;

ComPtr<Objects> ObjectsOf(const ComPtr<Page>& page) {
  return Get(ItemAt(Get(page, &Page::get_SectionInstances), 0), &IVQNSectionInstance::get_ReportObjectInstances);
}

template <class I>
ComPtr<I> FirstOf(const ComPtr<Objects>& objects) {
  for (long i = 0;; ++i) {
    if (auto object = As<I>(ItemAt(objects, i))) return object;
  }
}

ComPtr<Page> NestedPageOf(const ComPtr<Page>& page) {
  return Get(FirstOf<IVQNSubreportObjectInstance>(ObjectsOf(page)),
             &IVQNSubreportObjectInstance::get_SubreportPageObject);
}

// A cell of the OLAP grid on the subreport's page.
ComPtr<IVQNFieldObjectInstanceInGrid> DeepestFieldOf(const ComPtr<Page>& page) {
  const auto olap = FirstOf<IVQNOlapObjectInstance>(ObjectsOf(NestedPageOf(page)));
  const auto grid = Get(olap, &IVQNOlapObjectInstance::get_GridObjectInstance);
  return FirstOf<IVQNFieldObjectInstanceInGrid>(
      Get(grid, &IVQNCrossTabObjectInstance::get_InGridReportObjectInstances));
}

class WholePage : public testing::Test {
 protected:
  WholePage() {
    Ok(border_->put_TopLineStyle(qnLineStyleDashed));
    Ok(font_color_->put_Font(New<Font>(L"RuntimeFont").Get()));
    const auto nested = PageOf({Olap()});
    const auto context = New<IVQNSubreportContext>(L"SubreportContext");
    Ok(context->put_ContainingGroupInfo(group_.Get()));
    Ok(nested->put_SubreportContext(context.Get()));
    const auto subreport = As<IVQNSubreportObjectInstance>(Object(L"SubreportObjectInstance"));
    Ok(subreport->put_SubreportPageObject(nested.Get()));
    page_ = PageOf({Object(L"FieldObjectInstance"), Object(L"NumericFieldObjectInstance"),
                    Object(L"TextObjectInstance"), Object(L"StringFieldObjectInstance"),
                    Object(L"BlobFieldObjectInstance"), Object(L"OleObjectInstance"), Object(L"ChartObjectInstance"),
                    Object(L"MapObjectInstance"), Object(L"OnDemandSubreportObjectInstance"), subreport, CrossTab()});
  }

  ComPtr<Page> Reloaded(long options) const {
    const auto page = New<Page>(L"PageObjectInstance");
    const std::wstring xml = SaveToXml(page_.Get(), SerializationContext::New(options).Get());
    Ok(LoadFromXml(page.Get(), xml, SerializationContext::New(options).Get()));
    return page;
  }

  ComPtr<Page> page_;

 private:
  // Filled with whatever its interfaces can hold. All share one border and one font.
  ComPtr<ReportObject> Object(const wchar_t* name) {
    const auto object = New(name);
    Ok(object->put_OffsetX(++serial_));
    Ok(object->put_Border(border_.Get()));
    Ok(object->put_ReportPartBookmark(BookmarkOf(L"report", name, L"mark").Get()));
    if (const auto field = As<IVQNFieldObjectInstance>(object)) {
      const auto format = Create<IFieldFormat>(CLSID_FieldFormat);
      Ok(format->put_StringFormat(New<StringFieldFormat>(L"RuntimeStringFieldFormat").Get()));
      Ok(field->put_FieldFormat(format.Get()));
      Ok(field->put_FontColor(font_color_.Get()));
      Ok(field->put_FieldStrings(StringsOf({L"1 < 2", L"äö"}).Get()));
      Ok(field->put_RawData(Variant(serial_)));
    }
    if (const auto text = As<IVQNTextObjectInstance>(object)) Ok(text->SetUpDefaultObject(Bstr(name).Get()));
    if (const auto graphic = As<IVQNGraphicObjectInstance>(object)) Ok(graphic->put_ImageData(StreamOf("BM").Get()));
    if (const auto subreport = As<IVQNSubreportObjectInstanceBase>(object))
      Ok(subreport->put_FontColor(font_color_.Get()));
    return object;
  }

  ComPtr<IVQNCrossTabObjectInstance> CrossTab() {
    using I = IVQNCrossTabObjectInstance;
    const auto grid = As<I>(Object(L"CrossTabObjectInstance"));
    for (const wchar_t* name : {L"GridRowInstance", L"GridColumnInstance", L"GridLabelInstance"}) {
      Ok(Get(grid, &I::get_GridAreas)->Add(New<IVQNGridAreaInstance>(name).Get()));
    }
    Ok(Get(grid, &I::get_GridLines)->Add(New<IVQNGridLineInstance>(L"GridLineInstance").Get()));
    for (const wchar_t* name : {L"FieldObjectInstanceInGrid", L"NumericFieldObjectInstanceInGrid",
                                L"TextObjectInstanceInGrid", L"StringFieldObjectInstanceInGrid"}) {
      Ok(Get(grid, &I::get_InGridReportObjectInstances)->Add(Object(name).Get()));
    }
    return grid;
  }

  ComPtr<IVQNOlapObjectInstance> Olap() {
    using Head = IVQNOlapSectHeadObjectInstance;
    const auto head = As<Head>(Object(L"OlapSectHeadObjectInstance"));
    Ok(Get(head, &Head::get_InSectHeadObjectInstances)->Add(Object(L"TextObjectInstance").Get()));
    const auto olap = As<IVQNOlapObjectInstance>(Object(L"OlapObjectInstance"));
    Ok(olap->put_SectionHeadingInstance(head.Get()));
    Ok(olap->put_GridObjectInstance(CrossTab().Get()));
    return olap;
  }

  ComPtr<Page> PageOf(std::initializer_list<ComPtr<ReportObject>> objects) {
    const auto section = New<IVQNSectionInstance>(L"SectionInstance");
    Ok(section->put_GroupTreeNodeID(group_.Get()));
    const auto page = New<Page>(L"PageObjectInstance");
    Ok(page->put_DrillDownContext(group_.Get()));
    Ok(Get(page, &Page::get_SectionInstances)->Add(section.Get()));
    Ok(Get(page, &Page::get_LineObjectInstances)->Add(New<IVQNLineObjectInstance>(L"LineObjectInstance").Get()));
    Ok(Get(page, &Page::get_BoxObjectInstances)->Add(New<IVQNBoxObjectInstance>(L"BoxObjectInstance").Get()));
    for (const auto& object : objects) Ok(ObjectsOf(page)->Add(object.Get()));
    return page;
  }

  const ComPtr<IVQNRuntimeBorder> border_ = New<IVQNRuntimeBorder>(L"RuntimeBorder");
  const ComPtr<IVQNRuntimeFontColor> font_color_ = New<IVQNRuntimeFontColor>(L"RuntimeFontColor");
  const ComPtr<IVQNGroupTreeNodeID> group_ = New<IVQNGroupTreeNodeID>(L"GroupTreeNodeID");
  long serial_ = 0;
};

TEST_F(WholePage, EqualsItsDeepCloneAndSharesNothingWithIt) {
  const auto clone = CloneOf(page_);
  const std::wstring xml = SaveToXml(page_.Get());
  EXPECT_TRUE(SaveToXml(clone.Get()) == xml);
  EXPECT_TRUE(Equal(page_, clone));
  Ok(Get(DeepestFieldOf(clone), &ReportObject::get_Border)->put_HasDropShadow(VARIANT_TRUE));
  EXPECT_FALSE(Equal(page_, clone));
  EXPECT_EQ(ObjectsOf(CloneOf(page_, false)).Get(), ObjectsOf(page_).Get());
}

TEST_F(WholePage, EqualsItsReloadWithBordersAndFontsSharedAgain) {
  for (const long options : {0L, long{qnSerializationLeaveOutEmpty | qnSerializationVersionWhereDifferent}}) {
    SCOPED_TRACE(options);
    const auto loaded = Reloaded(options);
    EXPECT_TRUE(Equal(page_, loaded));

    using Field = IVQNFieldObjectInstance;
    const ComPtr<Field> first = FirstOf<Field>(ObjectsOf(loaded)), deepest = DeepestFieldOf(loaded);
    EXPECT_EQ(Get(first, &Field::get_Border).Get(), Get(deepest, &Field::get_Border).Get());
    EXPECT_EQ(Get(first, &Field::get_FontColor).Get(), Get(deepest, &Field::get_FontColor).Get());
    Ok(DeepestFieldOf(loaded)->put_RowNumber(1));
    EXPECT_FALSE(Equal(page_, loaded));
  }
}

TEST_F(WholePage, SavesItemsUnderTheNamesOfTheirCollections) {
  const auto root = SaveToElement(page_.Get());
  const std::wstring object = L"SectionInstances/SectionInstance/ReportObjectInstances/ReportObjectInstance/";
  for (const std::wstring& path : std::initializer_list<std::wstring>{
           L"LineObjectInstances/LineObjectInstance", L"BoxObjectInstances/BoxObjectInstance",
           object + L"GridAreas/GridAreaInstance", object + L"GridLines/GridLineInstance"}) {
    EXPECT_TRUE(ElementAt(root, path.c_str()).Get()) << testing::PrintToString(path);
  }
}

TEST_F(WholePage, WithAGroupPathClonesButReportsThatXmlHoldsNoArrays) {
  Ok(page_->put_DrillDownContext(GroupAt(2, L"North").Get()));
  EXPECT_TRUE(Equal(page_, CloneOf(page_)));
  EXPECT_EQ(TrySave(page_.Get()), DISP_E_TYPEMISMATCH);
}

TEST_F(WholePage, KeepsItsContextObjectsToItself) {
  const auto holder = As<IQNContextHolder>(page_);
  const auto view = Create<IQNViewContext>(CLSID_ViewContext);
  Ok(holder->put_ViewContext(view.Get()));
  const auto clone = CloneOf(page_, false);
  EXPECT_EQ(Get(holder, &IQNContextHolder::get_ViewContext).Get(), view.Get());
  EXPECT_EQ(Get(As<IQNContextHolder>(clone), &IQNContextHolder::get_ViewContext).Get(), nullptr);
  EXPECT_TRUE(Equal(page_, clone));
}

TEST_F(WholePage, ThatIsItsOwnSubreportFailsToCloneInsteadOfCrashing) {
  const auto subreport = FirstOf<IVQNSubreportObjectInstance>(ObjectsOf(page_));
  Ok(ObjectsOf(page_)->RemoveAll());
  Ok(ObjectsOf(page_)->Add(subreport.Get()));
  Ok(subreport->put_SubreportPageObject(page_.Get()));
  ComPtr<Page> clone;
  EXPECT_HRESULT_FAILED(page_->Clone(VARIANT_TRUE, &clone));
  EXPECT_HRESULT_FAILED(TrySave(page_.Get()));
  Ok(subreport->put_SubreportPageObject(nullptr));
}

}  // namespace
}  // namespace vellumar::test
