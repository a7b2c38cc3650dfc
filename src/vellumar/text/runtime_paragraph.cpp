#include "vellumar/common/collection.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// One rendered paragraph: its lines, and the formats that governed them.
class RuntimeParagraph final : public Model<RuntimeParagraph, IVQNRuntimeParagraph> {
 public:
  STDMETHODIMP get_IndentAndSpacingFormat(IndentAndSpacingFormat** value) override { return indents_.Get(value); }
  STDMETHODIMP put_IndentAndSpacingFormat(IndentAndSpacingFormat* value) override { return indents_.Put(value); }
  STDMETHODIMP get_HorizontalAlignment(HorizontalAlignmentEnum* value) override { return alignment_.Get(value); }
  STDMETHODIMP put_HorizontalAlignment(HorizontalAlignmentEnum value) override { return alignment_.Put(value); }
  STDMETHODIMP get_TextLines(IVQNTextLines** value) override { return lines_.GetReporting(value); }
  STDMETHODIMP put_TextLines(IVQNTextLines* value) override { return lines_.Put(value); }
  STDMETHODIMP get_TabStops(TabStops** value) override { return tab_stops_.Get(value); }
  STDMETHODIMP put_TabStops(TabStops* value) override { return tab_stops_.Put(value); }
  STDMETHODIMP get_RightToLeftReading(VARIANT_BOOL* value) override { return right_to_left_.Get(value); }
  STDMETHODIMP put_RightToLeftReading(VARIANT_BOOL value) override { return right_to_left_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNRuntimeParagraph;
    visit(L"RightToLeftReading", right_to_left_, &I::get_RightToLeftReading, &I::put_RightToLeftReading);
    visit(L"HorizontalAlignment", alignment_, &I::get_HorizontalAlignment, &I::put_HorizontalAlignment);
    visit(L"TabStops", tab_stops_, &I::get_TabStops, &I::put_TabStops);
    visit(L"TextLines", lines_, &I::get_TextLines, &I::put_TextLines);
    visit(L"IndentAndSpacingFormat", indents_, &I::get_IndentAndSpacingFormat, &I::put_IndentAndSpacingFormat);
  }

 private:
  Flag right_to_left_;
  Named<HorizontalAlignmentEnum, HorizontalAlignmentNames> alignment_;
  MadeOnRead<TabStops, kRuntimeTabStops> tab_stops_;
  MadeOnRead<IVQNTextLines, kTextLines> lines_;
  Child<IndentAndSpacingFormat> indents_;
};

using RuntimeParagraphs = Collection<IVQNRuntimeParagraphs, IVQNRuntimeParagraph, L"RuntimeParagraph", 16>;

}  // namespace

constinit const ClassOf<IVQNRuntimeParagraph> kRuntimeParagraph =
    Define<RuntimeParagraph>(CLSID_RuntimeParagraph, L"RuntimeParagraph");
constinit const ClassOf<IVQNRuntimeParagraphs> kRuntimeParagraphs =
    Define<RuntimeParagraphs>(CLSID_RuntimeParagraphs, L"RuntimeParagraphs");

}  // namespace vellumar
