#pragma once

#include "vellumar/objects/paragraph_text.h"
#include "vellumar/objects/report_object_impl.h"
#include "vellumar/text/classes.h"

namespace vellumar {

// A report object whose content is rendered paragraphs.
template <class Self, class... Interfaces>
class IVQNTextObjectInstanceImpl : public IVQNReportObjectInstanceImpl<Self, Interfaces..., IVQNTextObjectInstance> {
 public:
  static constexpr auto kToolTip = StringId::kTextObject;
  static constexpr bool kToolTipBeforeNullCheck = true;

  STDMETHODIMP get_StartLineNumber(long* value) override { return start_line_.Get(value); }
  STDMETHODIMP put_StartLineNumber(long value) override { return start_line_.Put(value); }
  STDMETHODIMP get_EndLineNumber(long* value) override { return end_line_.Get(value); }
  STDMETHODIMP put_EndLineNumber(long value) override { return end_line_.Put(value); }
  STDMETHODIMP get_VerticalStartOffset(long* value) override { return start_offset_.Get(value); }
  STDMETHODIMP put_VerticalStartOffset(long value) override { return start_offset_.Put(value); }
  STDMETHODIMP get_Paragraphs(IVQNRuntimeParagraphs** value) override { return paragraphs_.Get(value); }
  STDMETHODIMP put_Paragraphs(IVQNRuntimeParagraphs* value) override { return paragraphs_.Put(value); }

  STDMETHODIMP SetUpDefaultObject(BSTR text) override {
    start_line_ = end_line_ = 1;
    start_offset_ = 0;
    return AtBoundary([&] {
      ComPtr<IVQNRuntimeParagraphs> paragraphs;
      CheckHResultAt(paragraphs_.Get(&paragraphs));
      AddDefaultParagraph(*paragraphs.Get(), text);
    });
  }

  STDMETHODIMP GetObjectText(BSTR* out) override {
    if (!out) return E_POINTER;
    return AtBoundary<Boundary::kGuarded>([&] {
      WideStringBuilder text;
      AppendParagraphText(paragraphs_.value(), text);
      *out = Bstr(text.view()).Detach();
    });
  }

  void Properties(auto& visit) {
    using I = IVQNTextObjectInstance;
    IVQNTextObjectInstanceImpl::IVQNReportObjectInstanceImpl::Properties(visit);
    visit(L"Paragraphs", paragraphs_, &I::get_Paragraphs, &I::put_Paragraphs);
    visit(L"StartLineNumber", start_line_, &I::get_StartLineNumber, &I::put_StartLineNumber);
    visit(L"EndLineNumber", end_line_, &I::get_EndLineNumber, &I::put_EndLineNumber);
    visit(L"VerticalStartOffset", start_offset_, &I::get_VerticalStartOffset, &I::put_VerticalStartOffset);
  }

 private:
  MadeOnRead<IVQNRuntimeParagraphs, kRuntimeParagraphs> paragraphs_;
  Long start_line_, end_line_, start_offset_;
};

}  // namespace vellumar
