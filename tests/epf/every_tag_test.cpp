// The page that uses every tag, with all optional fields present.

#include <set>

#include "epf/pages.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

constexpr int kTexts = 0, kPictures = 1, kGrids = 2, kSubreports = 3;

// What the sample gives its elaborate objects of every kind.
const std::string kElaborate =
    "Visible=false SplitAtTop=true SplitAtBottom=false ToolTipText=tip HyperLink=link Border.TopLineStyle=3 "
    "StyleSheetName=fancy HorizontalAlignment=3 Rotation=2 OverriddenInfo=2049 Highlight=false "
    "ReportPartBookmark.Bookmark=mark ReportPartBookmark.ReportPartID.FirstString=first "
    "ReportPartBookmark.ReportPartID.SecondString=second ";

class EveryTag : public testing::Test {
 protected:
  ComPtr<IDispatch> Object(int section, int index) const { return ObjectOf(page_, index, section); }

  const Page page_ = ReadPage(EveryTagPage());
};

TEST_F(EveryTag, IsInTheSample) {
  const PageBuilder data = EveryTagPage();
  std::set<int> tags;
  for (const auto& record : data.records()) tags.insert(data.bytes()[record.offset]);
  EXPECT_EQ(tags.size(), 108u);
}

TEST_F(EveryTag, PageAndSections) {
  ExpectValues(page_,
               "PageWidth=1000 PageHeight=2000 LeftMargin=10 TopMargin=20 RightMargin=30 BottomMargin=40 PageNumber=3 "
               "LastPageNumber=9 IsLastPage=true IsPageComplete=false SectionInstances.Count=4");
  ExpectValues(At(page_, "SectionInstances.0"),
               "OffsetInPageX=21 OffsetInPageY=22 Width=23 Height=24 BackgroundColor=#ABCDEF Kind=3 "
               "EnableUnderlaySection=true SectionName=Header StyleSheetName=fancy OverriddenInfo=16385 "
               "GroupTreeNodeID.GroupName=Oslo GroupTreeNodeID.GroupLevel=3 GroupTreeNodeID.GroupPath=[0,-2,5] "
               "GroupNamePath=North\\Norway\\Oslo ReportObjectInstances.Count=4");
  ExpectValues(Object(kTexts, 3), "GroupName=Oslo DataContext=0--2-5 GroupNamePath=North\\Norway\\Oslo");
  ExpectValues(At(page_, "SectionInstances.1"), "Kind=4 EnableUnderlaySection=false GroupTreeNodeID=null SectionName=");
  ExpectValues(Object(kPictures, 0), "GroupName= DataContext= GroupNamePath=");
}

TEST_F(EveryTag, ContextIsOnTheMainPageAlone) {
  const auto holder = As<IQNContextHolder>(page_);
  ExpectValues(Get(holder, &IQNContextHolder::get_ViewContext), "GroupPath=0-2 ReportName=Orders YOffset=50");
  ExpectValues(Get(holder, &IQNContextHolder::get_DebugInformation), "PrintJobID=17 DebugRecordID=9");
  const auto nested = As<IQNContextHolder>(At(Object(kSubreports, 0), "SubreportPageObject"));
  EXPECT_FALSE(Get(nested, &IQNContextHolder::get_ViewContext));
  EXPECT_FALSE(Get(nested, &IQNContextHolder::get_DebugInformation));
}

TEST_F(EveryTag, BordersAndFontColorsAreShared) {
  const auto border = At(Object(kTexts, 0), "Border"), font_color = At(Object(kTexts, 0), "FontColor");
  ExpectValues(border,
               "LeftLineStyle=1 RightLineStyle=2 TopLineStyle=3 BottomLineStyle=4 HasDropShadow=true "
               "EnableTightHorizontal=true BorderColor=#111111 BackgroundColor=#222222 OverriddenInfo=65");
  ExpectValues(font_color,
               "Color=#102030 OverriddenInfo=768 Font.Name=Georgia Font.Size=8.5 Font.Weight=800 Font.Bold=true "
               "Font.Italic=true Font.Underline=false Font.Strikethrough=true Font.Charset=204");
  EXPECT_EQ(At(Object(kGrids, 0), "Border").Get(), border.Get());
  EXPECT_EQ(At(Object(kSubreports, 0), "FontColor").Get(), font_color.Get());
  EXPECT_EQ(At(Object(kTexts, 3), "Paragraphs.0.TextLines.0.ParagraphElements.1.FontColor").Get(), font_color.Get());
}

TEST_F(EveryTag, Fields) {
  ExpectValues(Object(kTexts, 0),
               kElaborate +
                   "Kind=1 OffsetX=11 OffsetY=12 Width=13 Height=14 ReportObjectName=Field FieldName={Price} "
                   "FieldType=5 FieldValueType=6 IsConstantField=true IsPrintTimeField=true LeftAlignFixedLeft=true "
                   "RightAlignFixedRight=false AllowClipping=true FieldHasRawValue=true RawData=2.5 "
                   "FieldStrings.Count=2 FieldStrings.0=12 FieldStrings.1=34");
  ExpectValues(At(Object(kTexts, 0), "FieldFormat.StringFormat.IndentAndSpacingFormat"),
               "LeftIndent=100 RightIndent=200 FirstLineIndent=-50");
  ExpectValues(Object(kTexts, 1),
               "Kind=3 OffsetX=1 OffsetY=2 Width=3 Height=4 Visible=true SplitAtTop=false Border=null StyleSheetName= "
               "ReportPartBookmark=null LeftAlignFixedLeft=false RightAlignFixedRight=true AllowClipping=false "
               "FieldHasRawValue=false RawData=empty FieldStrings.Count=0 FieldFormat.StringFormat=null Prefix=p "
               "PrefixReserve=P Suffix=s SuffixReserve=S FixedLeft=l FixedLeftReserve=L FixedRight=r "
               "FixedRightReserve=R LeftFill=< RightFill=>");
}

TEST_F(EveryTag, Texts) {
  ExpectValues(Object(kTexts, 2),
               "Kind=5 ReportObjectName=Text SplitAtBottom=true Paragraphs.Count=1 "
               "Paragraphs.0.TextLines.0.ParagraphElements.0.Text=default");
  ExpectValues(Object(kTexts, 3), kElaborate +
                                      "Kind=7 FieldName={Price} FieldType=5 FieldValueType=6 IsConstantField=true "
                                      "StartLineNumber=1 EndLineNumber=65535 VerticalStartOffset=-30");

  const auto paragraph = At(Object(kTexts, 3), "Paragraphs.0"), line = At(paragraph, "TextLines.0");
  ExpectValues(paragraph,
               "HorizontalAlignment=2 RightToLeftReading=true TabStops.0.XOffset=720 TabStops.0.Alignment=3");
  ExpectValues(At(paragraph, "IndentAndSpacingFormat"),
               "FirstLineIndent=240 LeftIndent=20 RightIndent=30 LineSpacingType=1 LineSpacing=4294967295");
  ExpectValues(line, "BaseLine=180 ParagraphElements.Count=2 ParagraphElements.1.Kind=3 TabUnits.Count=1");
  ExpectValues(At(line, "ParagraphElements.0"),
               "Kind=2 Text=0123456789 CharacterSpacing=-5 RightToLeftReading=true FontColor.Color=#102030 "
               "NeedsToJoinTheNext=[false,true,true,true,true,true,true,true,true,false] "
               "IsWhiteSpace=[false,true,false,false,false,false,false,false,true,false]");
  ExpectValues(At(line, "TabUnits.0"),
               "Alignment=3 Position=700 AlignRunIndex=1 AlignCharIndex=4 RunCount=3 VisualToLogical=[2,0,1] "
               "ParagraphElements.Count=1 ParagraphElements.0.Text=aligned");
}

TEST_F(EveryTag, Pictures) {
  ExpectValues(Object(kPictures, 0), kElaborate + "Kind=12 ReportObjectName=Graphic ImageData=null FieldName=");
  ExpectValues(Object(kPictures, 1), "Kind=12 ReportObjectName=OtherGraphic");
  ExpectValues(Object(kPictures, 2),
               kElaborate + "Kind=12 FieldName={Photo} ImageFormat=1 ImageByteArray.Bytes=[1,2,3]");
  ExpectValues(Object(kPictures, 4),
               kElaborate + "Kind=11 AnalysisGridType=2 ImageFormat=2 ImageByteArray.Bytes=[4,5]");
  ExpectValues(Object(kPictures, 5), kElaborate + "Kind=13 AnalysisGridType=3 ImageFormat=4 ImageByteArray.Bytes=[6]");
  ExpectValues(Object(kPictures, 6), kElaborate + "Kind=10 ReportObjectName=Ole ImageByteArray.Bytes=[4,5]");

  const auto stream_of = [&](int index) {
    return Get(As<IVQNGraphicObjectInstance>(Object(kPictures, index)), &IVQNGraphicObjectInstance::get_ImageData);
  };
  EXPECT_EQ(stream_of(2).Get(), stream_of(3).Get());
  char bytes[8] = {};
  Ok(stream_of(2)->Read(bytes, sizeof bytes - 1, nullptr));
  EXPECT_STREQ(bytes, "\1\2\3");
}

TEST_F(EveryTag, CrossTab) {
  const auto grid = Object(kGrids, 0), cells = At(grid, "InGridReportObjectInstances");
  ExpectValues(grid, kElaborate + "Kind=15 ReportObjectName=Grid OffsetX=100 OffsetY=200 Width=500 Height=300");
  ExpectValues(At(grid, "GridAreas.0"),
               "OffsetX=30 OffsetY=60 Width=41 Height=42 BackgroundColor=#AA RowNumber=3 IsGrandTotalRow=true");
  ExpectValues(At(grid, "GridAreas.1"), "OffsetX=40 OffsetY=70 ColumnNumber=4 IsGrandTotalColumn=true");
  ExpectValues(At(grid, "GridAreas.2"),
               "OffsetX=50 StartRowNumber=1 StartColumnNumber=2 EndRowNumber=5 EndColumnNumber=6 HasText=true");
  ExpectValues(At(grid, "GridLines.0"),
               "StartX=1 StartY=2 EndX=303 EndY=4 LineStyle=4 LineColor=#334455 GridLineType=-1");
  ExpectValues(At(cells, "0"), kElaborate + "Kind=2 OffsetX=50 OffsetY=30 RowNumber=1 ColumnNumber=2");
  ExpectValues(At(cells, "1"), "Kind=4 OffsetX=-99 OffsetY=-198 RowNumber=3 ColumnNumber=4 Prefix=$");
  ExpectValues(At(cells, "2"), kElaborate +
                                   "Kind=8 OffsetX=10 OffsetY=50 RowNumber=5 ColumnNumber=6 FieldName={Price} "
                                   "Paragraphs.0.TextLines.0.ParagraphElements.0.Text=own");
  ExpectValues(At(cells, "3"), "Kind=6 RowNumber=7 ColumnNumber=8 Paragraphs.Count=1");
}

TEST_F(EveryTag, OlapGrid) {
  const auto grid = Object(kGrids, 1);
  ExpectValues(grid, "Kind=16 ToolTipText=cube OffsetX=100 OffsetY=200 Width=500 Height=300");
  ExpectValues(At(grid, "GridObjectInstance"),
               "Kind=15 ToolTipText=cube OffsetX=50 OffsetY=40 Width=450 Height=260 GridAreas.0.OffsetX=150 "
               "GridAreas.0.OffsetY=0 GridLines.0.StartX=0 GridLines.0.EndX=450 "
               "InGridReportObjectInstances.0.OffsetX=20 InGridReportObjectInstances.0.OffsetY=10");
  ExpectValues(At(grid, "SectionHeadingInstance"),
               kElaborate +
                   "Kind=17 OffsetX=5 OffsetY=6 Width=50 InSectHeadObjectInstances.Count=1 "
                   "InSectHeadObjectInstances.0.OffsetX=20 InSectHeadObjectInstances.0.OffsetY=10");
}

TEST_F(EveryTag, Subreports) {
  ExpectValues(Object(kSubreports, 0), kElaborate + "Kind=9 SubreportName=Returns TabText=tab");
  ExpectValues(
      At(Object(kSubreports, 1), "SubreportPageObject"),
      "PageWidth=0 PageNumber=0 LastPageNumber=0 IsLastPage=false IsPageComplete=false SectionInstances.Count=0");
  ExpectValues(Object(kSubreports, 2), kElaborate +
                                           "Kind=9 SubreportName=Returns TabText=later FontColor.Color=#102030 "
                                           "OnDemandSubreportDisplayString=click OnDemandSubreportIndex=0");

  const auto nested = At(Object(kSubreports, 0), "SubreportPageObject");
  ExpectValues(nested, "PageNumber=7 LineObjectInstances.Count=0");
  ExpectValues(ObjectOf(nested, 0), "ReportObjectName=InnerOle ImageByteArray.Bytes=[7,8]");
  ExpectValues(ObjectOf(nested, 1), "OnDemandSubreportIndex=1 SubreportName=");
}

TEST_F(EveryTag, LinesAndBoxes) {
  ExpectValues(At(page_, "LineObjectInstances.0"),
               "StartX=1 StartY=2 EndX=3 EndY=4 ObjectName=Line LineColor=#111111 LineStyle=3 LineThickness=30 "
               "StyleSheetName=fancy");
  ExpectValues(At(page_, "BoxObjectInstances.0"),
               "StartX=5 EndY=8 ObjectName=Box LineColor=#111111 LineStyle=1 FillColor=#222222 CornerEllipseWidth=60 "
               "CornerEllipseHeight=70 HasDropShadow=true TopClosed=false BottomClosed=true");
}

TEST_F(EveryTag, EqualsItsDeepCloneAndAnotherRead) {
  const Page clone = CloneOf(page_);
  EXPECT_TRUE(Equal(page_, clone));
  EXPECT_TRUE(Equal(ReadPage(EveryTagPage()), clone));
  ExpectValues(ObjectOf(clone, 2, kPictures), "ImageByteArray.Bytes=[1,2,3]");
}

TEST(SalesPage, SurvivesCloningAndItsUngroupedSectionsXml) {
  const Page page = ReadPage(SalesPage());
  ExpectValues(ObjectOf(page, 1, 6), "ReportObjectName=Total GroupName=North Prefix=$ FieldStrings.0=31,546.74");
  EXPECT_TRUE(Equal(page, CloneOf(page)));

  // A group's path is an array, which XML cannot hold.
  EXPECT_EQ(TrySave(page.Get()), DISP_E_TYPEMISMATCH);
  for (const char* report_header_or_footer : {"SectionInstances.0", "SectionInstances.17"}) {
    const auto section = At(page, report_header_or_footer), loaded = Create<IDispatch>(CLSID_SectionInstance);
    Ok(LoadFromXml(loaded.Get(), SaveToXml(section.Get())));
    EXPECT_TRUE(Equal(section, loaded));
  }
}

}  // namespace
}  // namespace vellumar::test
