// The names are part of the saved format, spelling included.

#include "xmlarchive/enum_names.h"

namespace vellumar {

using Entry = EnumNameTable::Entry;

constexpr Entry kAnalysisGridEntries[] = {
    {0, L"GroupAnalysisGrid"}, {1, L"DetailAnalysisGrid"}, {2, L"CrossTabAnalysisGrid"}, {3, L"OlapAnalysisGrid"}};
constexpr EnumNameTable AnalysisGridNames(kAnalysisGridEntries);

constexpr Entry kExportFormatEntries[] = {{0, L"QuillonReports"}, {1, L"MSWord"}, {2, L"MSExcel"}, {3, L"RTF"},
                                          {4, L"HTML"},           {5, L"PDF"}};
constexpr EnumNameTable ExportFormatNames(kExportFormatEntries);

constexpr Entry kFieldValueTypeEntries[] = {{0, L"xsd:byte"},       {1, L"xsd:unsignedByte"},
                                            {2, L"xsd:short"},      {3, L"xsd:unsignedShort"},
                                            {4, L"xsd:long"},       {5, L"xsd:unsignedLong"},
                                            {6, L"xsd:decimal"},    {7, L"currency"},
                                            {8, L"xsd:boolean"},    {9, L"xsd:date"},
                                            {10, L"xsd:time"},      {11, L"xsd:string"},
                                            {12, L"transientMemo"}, {13, L"persistentMemo"},
                                            {14, L"blob"},          {15, L"xsd:dateTime"},
                                            {20, L"bitmap"},        {21, L"icon"},
                                            {22, L"picture"},       {23, L"ole"},
                                            {24, L"chart"},         {25, L"sameAsInput"},
                                            {255, L"unknown"}};
constexpr EnumNameTable FieldValueTypeNames(kFieldValueTypeEntries);

constexpr Entry kFormulaSyntaxEntries[] = {{-1, L"SQL"}, {1, L"Quillon"}, {2, L"Basic"}};
constexpr EnumNameTable FormulaSyntaxNames(kFormulaSyntaxEntries);

constexpr Entry kGridLineEntries[] = {
    {-1, L"GridLineTypeUndefined"},   {0, L"RowLabelsVerticalLine"},     {1, L"RowLabelsHorizontalLine"},
    {2, L"RowLabelsTopBorder"},       {3, L"RowLabelsBottomBorder"},     {4, L"RowLabelsLeftBorder"},
    {5, L"RowLabelsRightBorder"},     {6, L"ColumnLabelsVerticalLine"},  {7, L"ColumnLabelsHorizontalLine"},
    {8, L"ColumnLabelsTopBorder"},    {9, L"ColumnLabelsBottomBorder"},  {10, L"ColumnLabelsLeftBorder"},
    {11, L"ColumnLabelsRightBorder"}, {12, L"CellsVerticalLine"},        {13, L"CellsHorizontalLine"},
    {14, L"CellsBottomBorder"},       {15, L"CellsRightBorder"},         {16, L"RowCellGrandTotalLine"},
    {17, L"RowLabelGrandTotalLine"},  {18, L"ColumnCellGrandTotalLine"}, {19, L"ColumnLabelGrandTotalLine"}};
constexpr EnumNameTable GridLineNames(kGridLineEntries);

constexpr Entry kHorizontalAlignmentEntries[] = {
    {0, L"Default"}, {1, L"Left"}, {2, L"HorizontalCenter"}, {3, L"Right"}, {4, L"Justified"}};
constexpr EnumNameTable HorizontalAlignmentNames(kHorizontalAlignmentEntries);

constexpr Entry kImageFormatEntries[] = {
    {1, L"DIBImage"}, {2, L"JPEGImage"}, {3, L"Metafile"}, {4, L"EnhancedMetafile"}};
constexpr EnumNameTable ImageFormatNames(kImageFormatEntries);

constexpr Entry kLineSpacingTypeEntries[] = {{0, L"Multiple"}, {1, L"Exact"}};
constexpr EnumNameTable LineSpacingTypeNames(kLineSpacingTypeEntries);

constexpr Entry kLineStyleEntries[] = {{0, L"NoLine"}, {1, L"Single"}, {2, L"Double"}, {3, L"Dashed"}, {4, L"Dotted"}};
constexpr EnumNameTable LineStyleNames(kLineStyleEntries);

constexpr Entry kObjectInstanceKindEntries[] = {
    {1, L"FieldObjectInstance"},        {2, L"FieldObjectInstanceInGrid"},
    {3, L"NumericFieldObjectInstance"}, {4, L"NumericFieldObjectInstanceInGrid"},
    {5, L"TextObjectInstance"},         {6, L"TextObjectInstanceInGrid"},
    {7, L"StringFieldObjectInstance"},  {8, L"StringFieldObjectInstanceInGrid"},
    {9, L"SubreportObjectInstance"},    {10, L"OleObjectInstance"},
    {11, L"ChartObjectInstance"},       {12, L"BlobFieldObjectInstance"},
    {13, L"MapObjectInstance"},         {14, L"PlaceHolderObjectInstance"},
    {15, L"CrossTabObjectInstance"},    {16, L"OlapObjectInstance"},
    {17, L"OlapSectionHeadInstance"}};
constexpr EnumNameTable ObjectInstanceKindNames(kObjectInstanceKindEntries);

constexpr Entry kOverriddenPropertyEntries[] = {{0, L"LeftLineStyle"},
                                                {1, L"RightLineStyle"},
                                                {2, L"TopLineStyle"},
                                                {3, L"BottomLineStyle"},
                                                {4, L"HasDropShadow"},
                                                {5, L"BackgroundColor"},
                                                {6, L"BorderColor"},
                                                {7, L"EnableTightHorizontal"},
                                                {8, L"Font"},
                                                {9, L"Color"},
                                                {10, L"Visible"},
                                                {11, L"Rotation"},
                                                {12, L"StyleSheetName"},
                                                {13, L"HorizontalAlignment"},
                                                {14, L"EnableUnderlaySection"}};
constexpr EnumNameTable OverriddenPropertyNames(kOverriddenPropertyEntries);

constexpr Entry kParagraphElementKindEntries[] = {
    {0, L"Invalid"}, {1, L"FieldElement"}, {2, L"TextElement"}, {3, L"TabElement"}};
constexpr EnumNameTable ParagraphElementKindNames(kParagraphElementKindEntries);

constexpr Entry kReadingOrderEntries[] = {{0, L"LeftToRight"}, {1, L"RightToLeft"}};
constexpr EnumNameTable ReadingOrderNames(kReadingOrderEntries);

constexpr Entry kRotationEntries[] = {{0, L"Rotate0"}, {1, L"Rotate90"}, {2, L"Rotate270"}};
constexpr EnumNameTable RotationNames(kRotationEntries);

constexpr Entry kRuntimeFieldKindEntries[] = {
    {0, L"UnknownField"},      {1, L"DatabaseField"},    {2, L"OlapDimensionField"}, {3, L"OlapDataField"},
    {4, L"OlapCrossTabField"}, {5, L"FormulaField"},     {6, L"SummaryField"},       {7, L"SpecialVarField"},
    {8, L"GroupNameField"},    {9, L"PromptingVarField"}};
constexpr EnumNameTable RuntimeFieldKindNames(kRuntimeFieldKindEntries);

constexpr Entry kSectionKindEntries[] = {{0, L"Invalid"},     {1, L"ReportHeader"}, {2, L"PageHeader"},
                                         {3, L"GroupHeader"}, {4, L"Detail"},       {5, L"GroupFooter"},
                                         {7, L"PageFooter"},  {8, L"ReportFooter"}, {255, L"WholeReport"}};
constexpr EnumNameTable SectionKindNames(kSectionKindEntries);

constexpr Entry kTextFormatEntries[] = {{0, L"StandardText"}, {1, L"RTFText"}, {2, L"HTMLText"}};
constexpr EnumNameTable TextFormatNames(kTextFormatEntries);

constexpr Entry kValueHandlingEntries[] = {{0, L"MergeValues"}, {1, L"DiscardValues"}, {2, L"SeperateValues"}};
constexpr EnumNameTable ValueHandlingNames(kValueHandlingEntries);

}  // namespace vellumar
