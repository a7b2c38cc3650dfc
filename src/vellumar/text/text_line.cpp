#include "vellumar/common/collection.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// One rendered line of a paragraph. Its content is in its elements or, when it is tabbed, in its tab units.
class TextLine final : public Model<TextLine, IVQNTextLine> {
 public:
  STDMETHODIMP get_ParagraphElements(IVQNRuntimeParagraphElements** value) override { return elements_.Get(value); }
  STDMETHODIMP put_ParagraphElements(IVQNRuntimeParagraphElements* value) override { return elements_.Put(value); }
  STDMETHODIMP get_BaseLine(long* value) override { return base_line_.Get(value); }
  STDMETHODIMP put_BaseLine(long value) override { return base_line_.Put(value); }
  STDMETHODIMP get_TabUnits(IVQNTabUnits** value) override { return tab_units_.Get(value); }
  STDMETHODIMP put_TabUnits(IVQNTabUnits* value) override { return tab_units_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNTextLine;
    visit(L"ParagraphElements", elements_, &I::get_ParagraphElements, &I::put_ParagraphElements);
    visit(L"TabUnits", tab_units_, &I::get_TabUnits, &I::put_TabUnits);
    visit(L"BaseLine", base_line_, &I::get_BaseLine, &I::put_BaseLine);
  }

 private:
  MadeOnRead<IVQNRuntimeParagraphElements, kRuntimeParagraphElements> elements_;
  MadeOnRead<IVQNTabUnits, kTabUnits> tab_units_;
  Long base_line_;
};

using TextLines = Collection<IVQNTextLines, IVQNTextLine, L"TextLine", 16>;

}  // namespace

constinit const ClassOf<IVQNTextLine> kTextLine = Define<TextLine>(CLSID_TextLine, L"TextLine");
constinit const ClassOf<IVQNTextLines> kTextLines = Define<TextLines>(CLSID_TextLines, L"TextLines");

}  // namespace vellumar
