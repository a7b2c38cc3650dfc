// What each class is: its interfaces, and the elements and defaults that a new object saves.

#include "vellumar/objects/classes.h"

#include <vector>

#include "EPFPageObjectFactory/page/page.h"
#include "page/fixtures.h"

namespace vellumar::test {
namespace {

// "Name=text " for each saved element, in order.
std::wstring Elements(const ComPtr<IUnknown>& object) {
  // The order of the saved elements is part of the result, so an element that moves fails a
  // comparison as surely as a changed default does. Each piece ends in a space, which lets the
  // constants below be joined without separators.
  const auto root = SaveToElement(object.Get());
  std::wstring elements;
  for (const std::wstring& name : ChildNames(root))
    elements += name + L'=' + InnerXml(ElementAt(root, name.c_str())) + L' ';
  return elements;
}

std::vector<IID> InterfacesOf(const ComPtr<IUnknown>& object) {
  ULONG count = 0;
  IID* ids = nullptr;
  Ok(As<IQNPersistXml>(object)->GetInterfaceIDs(&count, &ids));
  // The array belongs to the caller once the call succeeds. The returned vector copies the IDs
  // before owner is destroyed, so they outlive that memory.
  const TaskMemory<IID> owner(ids);
  return {ids, ids + count};
}

// A class lists its own interfaces first and then the four that the objects here share, so
// Map<IVQNSubreportContext>() gives five IDs. The lists are compared by position, and two swapped
// arguments make a test fail.
template <class... Own>
std::vector<IID> Map() {
  return {__uuidof(Own)..., IID_IDispatch, IID_IQNPersistXml, IID_ISupportErrorInfo, IID_IConnectionPointContainer};
}

// Report objects have ReportObject between their own interfaces and the shared four.
template <class... Own>
std::vector<IID> ObjectMap() {
  return Map<Own..., ReportObject>();
}

// These strings must keep the saved order and their trailing space. They are built from top to
// bottom when the program starts, so a constant that uses another has to stand below it; otherwise
// it would read a string that isn't constructed yet.
const std::wstring kBounds = L"OffsetX=0 OffsetY=0 Width=0 Height=0 ";
const std::wstring kField =
    L"FontColor= FieldFormat= FieldStrings= RawData= FieldName= FieldHasRawValue=false IsConstantField=false "
    L"IsPrintTimeField=false LeftAlignFixedLeft=false RightAlignFixedRight=false AllowClipping=false "
    L"FieldType=DatabaseField FieldValueType=unknown ";
const std::wstring kNumeric =
    kField +
    L"FixedLeft= FixedLeftReserve= FixedRight= FixedRightReserve= LeftFill= RightFill= Prefix= PrefixReserve= "
    L"Suffix= SuffixReserve= ";
const std::wstring kText = L"Paragraphs= StartLineNumber=0 EndLineNumber=0 VerticalStartOffset=0 ";
// A string field is saved as a text object with four field elements added. FontColor, FieldStrings
// and others from kField are absent, which agrees with its interfaces below:
// IVQNTextObjectInstance is among them, IVQNFieldObjectInstance isn't.
const std::wstring kString =
    kText + L"FieldName= IsConstantField=false FieldType=DatabaseField FieldValueType=unknown ";
const std::wstring kCell = L"ColumnNumber=0 RowNumber=0 ";
const std::wstring kGraphic = L"ImageFormat=DIBImage ImageByteArray= ";
const std::wstring kAnalysis = kGraphic + L"AnalysisGridType=GroupAnalysisGrid ";
const std::wstring kSubreport = L"SubreportName= TabText= FontColor= ";
// Drawings are placed by a start and an end point, so kBounds is not part of them.
const std::wstring kDrawing =
    L"StartX=0 StartY=0 EndX=0 EndY=0 LineColor=0 LineThickness=0 LineStyle=Single ObjectName= StyleSheetName= ";
const std::wstring kArea = kBounds + L"BackgroundColor=0 ";

// One row of the table: the name that completes the ProgID, the exact interface list and the exact
// saved text of a new object.
struct Shape {
  std::wstring name;
  std::vector<IID> interfaces;
  std::wstring elements;
};

// The saved kind of most report objects is the name of their class.
Shape Object(const std::wstring& name, std::vector<IID> interfaces, const std::wstring& own,
             const wchar_t* kind = nullptr) {
  // The common elements come first and the class's own last. With a null kind the name is saved.
  // OnDemandSubreportObjectInstance passes SubreportObjectInstance instead, so the saved Kind
  // alone doesn't tell the two subreport classes apart.
  return {name, std::move(interfaces),
          kBounds + L"Visible=true SplitAtTop=false SplitAtBottom=false Kind=" + (kind ? kind : name) +
              L" HorizontalAlignment=Default Rotation=Rotate0 ReportObjectName= DataContext= HyperLink= ToolTipText= "
              L"StyleSheetName= Border= ReportPartBookmark= OverriddenInfo=0 Highlight=false " +
              own};
}

TEST(Classes, HaveTheirInterfacesElementsAndDefaults) {
  using Field = IVQNFieldObjectInstance;
  using Numeric = IVQNNumericFieldObjectInstance;
  using Text = IVQNTextObjectInstance;
  using String = IVQNStringFieldObjectInstance;
  using Graphic = IVQNGraphicObjectInstance;
  using Analysis = IVQNAnalysisObjectInstance;
  using Subreport = IVQNSubreportObjectInstanceBase;
  using Drawing = IVQNDrawingObjectInstance;
  using Area = IVQNGridAreaInstance;
  // Interfaces run from the most specific to the most general, as in chart, analysis, graphic. A
  // class for grids puts its own InGrid interface in front and the cell elements at the end. A
  // numeric field in a grid doesn't list IVQNFieldObjectInstanceInGrid, which decides one of the
  // copies in the next test. Rows that use Map instead of Object aren't report objects and spell
  // out their elements without the common ones.
  const Shape shapes[] = {
      Object(L"FieldObjectInstance", ObjectMap<Field>(), kField),
      Object(L"FieldObjectInstanceInGrid", ObjectMap<IVQNFieldObjectInstanceInGrid, Field>(), kField + kCell),
      Object(L"NumericFieldObjectInstance", ObjectMap<Numeric, Field>(), kNumeric),
      Object(L"NumericFieldObjectInstanceInGrid", ObjectMap<IVQNNumericFieldObjectInstanceInGrid, Numeric, Field>(),
             kNumeric + kCell),
      Object(L"TextObjectInstance", ObjectMap<Text>(), kText),
      Object(L"TextObjectInstanceInGrid", ObjectMap<IVQNTextObjectInstanceInGrid, Text>(), kText + kCell),
      Object(L"StringFieldObjectInstance", ObjectMap<String, Text>(), kString),
      Object(L"StringFieldObjectInstanceInGrid", ObjectMap<IVQNStringFieldObjectInstanceInGrid, String, Text>(),
             kString + kCell),
      Object(L"BlobFieldObjectInstance", ObjectMap<IVQNBlobFieldObjectInstance, Graphic>(), kGraphic + L"FieldName= "),
      Object(L"OleObjectInstance", ObjectMap<IVQNOleObjectInstance, Graphic>(), kGraphic),
      Object(L"ChartObjectInstance", ObjectMap<IVQNChartObjectInstance, Analysis, Graphic>(), kAnalysis),
      Object(L"MapObjectInstance", ObjectMap<IVQNMapObjectInstance, Analysis, Graphic>(), kAnalysis),
      Object(L"SubreportObjectInstance", ObjectMap<IVQNSubreportObjectInstance, Subreport>(),
             kSubreport + L"SubreportPageObject= "),
      Object(L"OnDemandSubreportObjectInstance", ObjectMap<IVQNOnDemandSubreportObjectInstance, Subreport>(),
             kSubreport + L"OnDemandSubreportDisplayString= OnDemandSubreportIndex=0 ", L"SubreportObjectInstance"),
      Object(L"CrossTabObjectInstance", ObjectMap<IVQNCrossTabObjectInstance>(),
             L"GridAreas= GridLines= InGridReportObjectInstances= "),
      Object(L"OlapObjectInstance", ObjectMap<IVQNOlapObjectInstance>(),
             L"SectionHeadingInstance= GridObjectInstance= "),
      Object(L"OlapSectHeadObjectInstance", ObjectMap<IVQNOlapSectHeadObjectInstance>(), L"InSectHeadObjectInstances= ",
             L"OlapSectionHeadInstance"),
      {L"LineObjectInstance", Map<IVQNLineObjectInstance, Drawing>(), kDrawing},
      {L"BoxObjectInstance", Map<IVQNBoxObjectInstance, Drawing>(),
       kDrawing + L"FillColor=0 CornerEllipseWidth=0 CornerEllipseHeight=0 TopClosed=false BottomClosed=false "
                  L"HasDropShadow=false "},
      {L"GridLineInstance", Map<IVQNGridLineInstance, Drawing>(), kDrawing + L"GridLineType=GridLineTypeUndefined "},
      {L"GridRowInstance", Map<IVQNGridRowInstance, Area>(), kArea + L"RowNumber=0 IsGrandTotalRow=false "},
      {L"GridColumnInstance", Map<IVQNGridColumnInstance, Area>(), kArea + L"ColumnNumber=0 IsGrandTotalColumn=false "},
      {L"GridLabelInstance", Map<IVQNGridLabelInstance, Area>(),
       kArea + L"StartRowNumber=0 EndRowNumber=0 StartColumnNumber=0 EndColumnNumber=0 HasText=true "},
      {L"SubreportContext", Map<IVQNSubreportContext>(),
       L"SubreportName= SubreportIndex=0 PageNumber=0 ContainingGroupInfo= "},
      {L"SectionInstance", Map<IVQNSectionInstance>(),
       L"OverriddenInfo=0 StyleSheetName= SectionName= Kind=Invalid GroupTreeNodeID= ReportObjectInstances= "
       L"BackgroundColor=0 EnableUnderlaySection=false OffsetInPageX=0 OffsetInPageY=0 Width=0 Height=0 "},
      {L"PageObjectInstance", Map<IVQNPageObjectInstance, IQNContextHolder>(),
       L"SectionInstances= LineObjectInstances= BoxObjectInstances= PageWidth=0 PageHeight=0 LeftMargin=0 "
       L"RightMargin=0 TopMargin=0 BottomMargin=0 PageNumber=0 LastPageNumber=0 IsPageComplete=true ReportName= "
       L"DrillDownContext= SubreportContext= "},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(testing::PrintToString(shape.name));
    const auto object = New<IUnknown>(shape.name);
    EXPECT_EQ(InterfacesOf(object), shape.interfaces);
    EXPECT_EQ(Elements(object), shape.elements);
  }
}

// A copy succeeds when the target has the source's own interface, the first in its list above.
// FieldObjectInstance goes into NumericFieldObjectInstanceInGrid, which lists
// IVQNFieldObjectInstance. FieldObjectInstanceInGrid doesn't, because its InGrid interface is
// missing there, although the two classes have IVQNFieldObjectInstance in common. Chart and map
// share two base interfaces and are refused all the same.
TEST(Classes, CopyOnlyIntoAnObjectWithTheirOwnInterface) {
  const struct {
    const wchar_t *source, *target;
    HRESULT result;
  } cases[] = {
      {L"FieldObjectInstance", L"NumericFieldObjectInstanceInGrid", S_OK},
      {L"TextObjectInstance", L"StringFieldObjectInstance", S_OK},
      {L"FieldObjectInstanceInGrid", L"NumericFieldObjectInstanceInGrid", E_NOINTERFACE},
      {L"NumericFieldObjectInstance", L"FieldObjectInstance", E_NOINTERFACE},
      {L"FieldObjectInstance", L"StringFieldObjectInstance", E_NOINTERFACE},
      {L"ChartObjectInstance", L"MapObjectInstance", E_NOINTERFACE},
      {L"SubreportObjectInstance", L"OnDemandSubreportObjectInstance", E_NOINTERFACE},
      {L"GridRowInstance", L"GridColumnInstance", E_NOINTERFACE},
  };
  for (const auto& [from, to, result] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(from) + L" into " + to));
    const auto source = New<IQNCloneable>(from), target = New<IQNCloneable>(to);
    // The pair must differ at first, or the comparison after the copy would prove nothing.
    EXPECT_FALSE(Equal(source, target));
    EXPECT_EQ(source->CopyTo(target.Get(), VARIANT_TRUE), result);
    EXPECT_EQ(Equal(source, target), result == S_OK);  // The kind is copied too.
    // Even after a successful copy the comparison fails in the other direction, as the target's
    // own interface is missing from the source: a plain field has no
    // IVQNNumericFieldObjectInstanceInGrid. Equality isn't symmetric across classes.
    EXPECT_FALSE(Equal(target, source));
  }
}

TEST(Placeholder, IsANamelessRectangleWithAToolTip) {
  using I = IVQNPlaceHolderObjectInstance;
  // The class isn't registered, as the failing CoCreateInstance below shows, so the test can't use
  // New with a ProgID.
  const auto placeholder = kPlaceHolderObjectInstance.New();
  EXPECT_EQ(InterfacesOf(placeholder), Map<I>());
  EXPECT_EQ(Get(placeholder, &I::get_ClassName), L"");
  EXPECT_EQ(Get(placeholder, &I::get_ToolTipText), L"");
  ComPtr<IUnknown> created;
  EXPECT_EQ(CoCreateInstance(CLSID_PlaceHolderObjectInstance, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&created)),
            REGDB_E_CLASSNOTREG);

  Ok(LoadFromXml(placeholder.Get(),
                 L"<P><OffsetX>1</OffsetX><OffsetY>2</OffsetY><Width>3</Width><Height>4</Height><ToolTipText>Gap</"
                 L"ToolTipText></P>"));
  const auto clone = CloneOf(placeholder);
  EXPECT_EQ(Elements(clone), L"OffsetX=1 OffsetY=2 Width=3 Height=4 ToolTipText=Gap ");
  EXPECT_TRUE(Equal(placeholder, clone));
  // The texts differ only in case, so the tool tip is compared with case. The result also shows
  // that a change to the clone doesn't reach the original.
  Ok(clone->put_ToolTipText(Bstr(L"gap").Get()));
  EXPECT_FALSE(Equal(placeholder, clone));
}

TEST(Placeholder, IsMadeFromItsRecord) {
  // The first pair becomes OffsetX and OffsetY, the second Width and Height.
  const EPFPlaceHolderObjectInstance record{{1, 2}, {3, 4}, Bstr(L"Gap")};
  EXPECT_EQ(Elements(record.Create()), L"OffsetX=1 OffsetY=2 Width=3 Height=4 ToolTipText=Gap ");
}

}  // namespace
}  // namespace vellumar::test
