#include "vellumar/common/collection.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// The stretch of a line that one tab stop governs.
class TabUnit final : public Model<TabUnit, IVQNTabUnit> {
 public:
  STDMETHODIMP get_Alignment(HorizontalAlignmentEnum* value) override { return alignment_.Get(value); }
  STDMETHODIMP put_Alignment(HorizontalAlignmentEnum value) override { return alignment_.Put(value); }
  STDMETHODIMP get_Position(long* value) override { return position_.Get(value); }
  STDMETHODIMP put_Position(long value) override { return position_.Put(value); }
  STDMETHODIMP get_AlignRunIndex(long* value) override { return align_run_.Get(value); }
  STDMETHODIMP put_AlignRunIndex(long value) override { return align_run_.Put(value); }
  STDMETHODIMP get_AlignCharIndex(long* value) override { return align_char_.Get(value); }
  STDMETHODIMP put_AlignCharIndex(long value) override { return align_char_.Put(value); }
  STDMETHODIMP get_RunCount(long* value) override { return run_count_.Get(value); }
  STDMETHODIMP put_RunCount(long value) override { return run_count_.Put(value); }
  STDMETHODIMP get_VisualToLogical(VARIANT* value) override { return visual_to_logical_.Get(value); }
  STDMETHODIMP put_VisualToLogical(VARIANT value) override { return visual_to_logical_.Put(value); }
  STDMETHODIMP get_ParagraphElements(IVQNRuntimeParagraphElements** value) override { return elements_.Get(value); }
  STDMETHODIMP put_ParagraphElements(IVQNRuntimeParagraphElements* value) override { return elements_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNTabUnit;
    visit(L"Position", position_, &I::get_Position, &I::put_Position);
    visit(L"AlignRunIndex", align_run_, &I::get_AlignRunIndex, &I::put_AlignRunIndex);
    visit(L"AlignCharIndex", align_char_, &I::get_AlignCharIndex, &I::put_AlignCharIndex);
    visit(L"RunCount", run_count_, &I::get_RunCount, &I::put_RunCount);
    visit(L"Alignment", alignment_, &I::get_Alignment, &I::put_Alignment);
    visit(L"VisualToLogical", visual_to_logical_, &I::get_VisualToLogical, &I::put_VisualToLogical);
    visit(L"ParagraphElements", elements_, &I::get_ParagraphElements, &I::put_ParagraphElements);
  }

 private:
  Long position_;
  Long align_run_, align_char_;  // Where a decimal tab aligns.
  Long run_count_;
  Named<HorizontalAlignmentEnum, HorizontalAlignmentNames> alignment_;
  AnyValue visual_to_logical_;
  MadeOnRead<IVQNRuntimeParagraphElements, kRuntimeParagraphElements> elements_;
};

using TabUnits = Collection<IVQNTabUnits, IVQNTabUnit, L"TabUnit", 32>;

}  // namespace

constinit const ClassOf<IVQNTabUnit> kTabUnit = Define<TabUnit>(CLSID_TabUnit, L"TabUnit");
constinit const ClassOf<IVQNTabUnits> kTabUnits = Define<TabUnits>(CLSID_TabUnits, L"TabUnits");

}  // namespace vellumar
