#include "vellumar/common/collection.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// What both kinds of element have.
template <class Self, class Main, QnRuntimeParagraphElementKindEnum kKind>
class ParagraphElement : public Model<Self, Main, IVQNRuntimeParagraphElement> {
 public:
  STDMETHODIMP get_FontColor(IVQNRuntimeFontColor** value) override { return font_color_.Get(value); }
  STDMETHODIMP put_FontColor(IVQNRuntimeFontColor* value) override { return font_color_.Put(value); }
  STDMETHODIMP get_Kind(QnRuntimeParagraphElementKindEnum* value) override { return kind_.Get(value); }
  STDMETHODIMP put_Kind(QnRuntimeParagraphElementKindEnum value) override { return kind_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNRuntimeParagraphElement;
    visit(L"Kind", kind_, &I::get_Kind, &I::put_Kind);
    visit(L"FontColor", font_color_, &I::get_FontColor, &I::put_FontColor);
  }

 private:
  Named<QnRuntimeParagraphElementKindEnum, ParagraphElementKindNames> kind_ = kKind;
  Child<IVQNRuntimeFontColor> font_color_;
};

class TabElement final
    : public ParagraphElement<TabElement, IVQNRuntimeParagraphTabElement, qnRuntimeParagraphElementKindTab> {};

// A run of text in one font and colour.
class TextElement final
    : public ParagraphElement<TextElement, IVQNRuntimeParagraphTextElement, qnRuntimeParagraphElementKindText> {
 public:
  STDMETHODIMP get_Text(BSTR* value) override { return text_.Get(value); }
  STDMETHODIMP put_Text(BSTR value) override { return text_.Put(value); }
  STDMETHODIMP get_CharacterSpacing(long* value) override { return character_spacing_.Get(value); }
  STDMETHODIMP put_CharacterSpacing(long value) override { return character_spacing_.Put(value); }
  STDMETHODIMP get_RightToLeftReading(VARIANT_BOOL* value) override { return right_to_left_.Get(value); }
  STDMETHODIMP put_RightToLeftReading(VARIANT_BOOL value) override { return right_to_left_.Put(value); }
  STDMETHODIMP get_NeedsToJoinTheNext(VARIANT* value) override { return joins_next_.Get(value); }
  STDMETHODIMP put_NeedsToJoinTheNext(VARIANT value) override { return joins_next_.Put(value); }
  STDMETHODIMP get_IsWhiteSpace(VARIANT* value) override { return white_space_.Get(value); }
  STDMETHODIMP put_IsWhiteSpace(VARIANT value) override { return white_space_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNRuntimeParagraphTextElement;
    ParagraphElement::Properties(visit);
    visit(L"CharacterSpacing", character_spacing_, &I::get_CharacterSpacing, &I::put_CharacterSpacing);
    visit(L"Text", text_, &I::get_Text, &I::put_Text);
    visit(L"RightToLeftReading", right_to_left_, &I::get_RightToLeftReading, &I::put_RightToLeftReading);
    visit(L"NeedsToJoinTheNext", joins_next_, &I::get_NeedsToJoinTheNext, &I::put_NeedsToJoinTheNext);
    visit(L"IsWhiteSpace", white_space_, &I::get_IsWhiteSpace, &I::put_IsWhiteSpace);
  }

 private:
  Text text_;
  Long character_spacing_;
  Flag right_to_left_;
  AnyValue joins_next_, white_space_;  // Arrays of flags for line layout.
};

using Elements = Collection<IVQNRuntimeParagraphElements, IVQNRuntimeParagraphElement, L"RuntimeParagraphElement", 16>;

}  // namespace

constinit const ClassOf<IVQNRuntimeParagraphTabElement> kRuntimeParagraphTabElement =
    Define<TabElement>(CLSID_RuntimeParagraphTabElement, L"RuntimeParagraphTabElement");
constinit const ClassOf<IVQNRuntimeParagraphTextElement> kRuntimeParagraphTextElement =
    Define<TextElement>(CLSID_RuntimeParagraphTextElement, L"RuntimeParagraphTextElement");
constinit const ClassOf<IVQNRuntimeParagraphElements> kRuntimeParagraphElements =
    Define<Elements>(CLSID_RuntimeParagraphElements, L"RuntimeParagraphElements");

}  // namespace vellumar
