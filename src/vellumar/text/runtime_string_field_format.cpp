#include "vellumar/common/model.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// How the text of a string field is laid out.
class RuntimeStringFieldFormat final
    : public Persistable<RuntimeStringFieldFormat, StringFieldFormat, IDispatch, ISupportErrorInfo, IQNPersistXml> {
 public:
  STDMETHODIMP get_IndentAndSpacingFormat(IndentAndSpacingFormat** value) override { return indents_.Get(value); }
  STDMETHODIMP put_IndentAndSpacingFormat(IndentAndSpacingFormat* value) override { return indents_.Put(value); }
  STDMETHODIMP get_CharacterSpacing(long* value) override { return character_spacing_.Get(value); }
  STDMETHODIMP put_CharacterSpacing(long value) override { return character_spacing_.Put(value); }
  STDMETHODIMP get_MaxNumberOfLines(long* value) override { return max_lines_.Get(value); }
  STDMETHODIMP put_MaxNumberOfLines(long value) override { return max_lines_.Put(value); }
  STDMETHODIMP get_TextFormat(TextFormatEnum* value) override { return text_format_.Get(value); }
  STDMETHODIMP put_TextFormat(TextFormatEnum value) override { return text_format_.Put(value); }
  STDMETHODIMP get_ReadingOrder(ReadingOrderEnum* value) override { return reading_order_.Get(value); }
  STDMETHODIMP put_ReadingOrder(ReadingOrderEnum value) override { return reading_order_.Put(value); }
  STDMETHODIMP get_EnableWordWrap(VARIANT_BOOL* value) override { return word_wrap_.Get(value); }
  STDMETHODIMP put_EnableWordWrap(VARIANT_BOOL value) override { return word_wrap_.Put(value); }

  void Properties(auto& visit) {
    using I = StringFieldFormat;
    visit(L"MaxNumberOfLines", max_lines_, &I::get_MaxNumberOfLines, &I::put_MaxNumberOfLines);
    visit(L"CharacterSpacing", character_spacing_, &I::get_CharacterSpacing, &I::put_CharacterSpacing);
    visit(L"TextFormat", text_format_, &I::get_TextFormat, &I::put_TextFormat);
    visit(L"IndentAndSpacingFormat", indents_, &I::get_IndentAndSpacingFormat, &I::put_IndentAndSpacingFormat);
    visit(L"ReadingOrder", reading_order_, &I::get_ReadingOrder, &I::put_ReadingOrder);
    visit(L"EnableWordWrap", word_wrap_, &I::get_EnableWordWrap, &I::put_EnableWordWrap);
  }

 private:
  Long max_lines_;
  Long character_spacing_;
  MadeOnRead<IndentAndSpacingFormat, kRuntimeIndentAndSpacingFormat> indents_;
  Named<TextFormatEnum, TextFormatNames> text_format_;
  Named<ReadingOrderEnum, ReadingOrderNames> reading_order_;
  Flag word_wrap_ = true;
};

}  // namespace

constinit const ClassOf<StringFieldFormat> kRuntimeStringFieldFormat =
    Define<RuntimeStringFieldFormat>(CLSID_RuntimeStringFieldFormat, L"RuntimeStringFieldFormat");

}  // namespace vellumar
