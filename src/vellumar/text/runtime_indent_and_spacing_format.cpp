#include "vellumar/common/model.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// The indents and line spacing of a paragraph.
class RuntimeIndentAndSpacingFormat final : public Persistable<RuntimeIndentAndSpacingFormat, IndentAndSpacingFormat,
                                                               IDispatch, ISupportErrorInfo, IQNPersistXml> {
 public:
  STDMETHODIMP get_FirstLineIndent(long* value) override { return first_line_.Get(value); }
  STDMETHODIMP put_FirstLineIndent(long value) override { return first_line_.Put(value); }
  STDMETHODIMP get_LeftIndent(long* value) override { return left_.Get(value); }
  STDMETHODIMP put_LeftIndent(long value) override { return left_.Put(value); }
  STDMETHODIMP get_RightIndent(long* value) override { return right_.Get(value); }
  STDMETHODIMP put_RightIndent(long value) override { return right_.Put(value); }
  STDMETHODIMP get_LineSpacingType(LineSpacingTypeEnum* value) override { return spacing_type_.Get(value); }
  STDMETHODIMP put_LineSpacingType(LineSpacingTypeEnum value) override { return spacing_type_.Put(value); }
  STDMETHODIMP get_LineSpacing(double* value) override { return spacing_.Get(value); }
  STDMETHODIMP put_LineSpacing(double value) override { return spacing_.Put(value); }

  void Properties(auto& visit) {
    using I = IndentAndSpacingFormat;
    visit(L"FirstLineIndent", first_line_, &I::get_FirstLineIndent, &I::put_FirstLineIndent);
    visit(L"LeftIndent", left_, &I::get_LeftIndent, &I::put_LeftIndent);
    visit(L"RightIndent", right_, &I::get_RightIndent, &I::put_RightIndent);
    visit(L"LineSpacingType", spacing_type_, &I::get_LineSpacingType, &I::put_LineSpacingType);
    visit(L"LineSpacing", spacing_, &I::get_LineSpacing, &I::put_LineSpacing);
  }

 private:
  Long first_line_, left_, right_;
  Named<LineSpacingTypeEnum, LineSpacingTypeNames> spacing_type_;
  Double spacing_ = 1.0;
};

}  // namespace

constinit const ClassOf<IndentAndSpacingFormat> kRuntimeIndentAndSpacingFormat =
    Define<RuntimeIndentAndSpacingFormat>(CLSID_RuntimeIndentAndSpacingFormat, L"RuntimeIndentAndSpacingFormat");

}  // namespace vellumar
