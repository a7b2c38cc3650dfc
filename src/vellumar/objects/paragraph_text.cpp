#include "vellumar/objects/paragraph_text.h"

#include <optional>

#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// A gap in the text is answered with E_FAIL alone, without error information.
template <class I>
I& Required(I* object) {
  if (!object) throw _com_error(E_FAIL);
  return *object;
}

template <class Owner, class I>
ComPtr<I> ChildOf(Owner& owner, HRESULT (STDMETHODCALLTYPE Owner::*get)(I**),
                  std::source_location where = std::source_location::current()) {
  ComPtr<I> child;
  CheckHResultAt((owner.*get)(&child), where);
  return &Required(child.Get());
}

// Visits each item with its index, and returns how many there were.
template <class Item>
long ForEach(auto* collection, auto visit) {
  long count = 0;
  CheckHResultAt(Required(collection).get_Count(&count));
  for (long i = 0; i < count; ++i) {
    ComPtr<Item> item;
    CheckHResultAt(collection->get_Item(i, &item));
    visit(Required(item.Get()), i);
  }
  return count;
}

// The first text that could not be read. The walk goes on past it, so that every line gets its collections as it
// would otherwise, and the failure is raised at the end: a text that lacks a run is no answer.
using Unread = std::optional<_com_error>;

// Returns the number of elements, tabs included.
long AppendElements(const ComPtr<IVQNRuntimeParagraphElements>& elements, WideStringBuilder& text, Unread& unread) {
  return ForEach<IVQNRuntimeParagraphElement>(elements.Get(), [&](IVQNRuntimeParagraphElement& element, long) {
    const auto run = As<IVQNRuntimeParagraphTextElement>(&element);
    if (!run) return;
    Bstr string;
    const HRESULT result = run->get_Text(string.Out());
    if (SUCCEEDED(result)) {
      text.AppendString(string.Get());
    } else if (!unread) {
      unread = MakeComErrorOf(result, run.Get(), __uuidof(IVQNRuntimeParagraphTextElement));
    }
  });
}

// A line has its text either in its own elements or in those of its tab units.
void AppendLine(IVQNTextLine& line, WideStringBuilder& text, Unread& unread) {
  if (AppendElements(ChildOf(line, &IVQNTextLine::get_ParagraphElements), text, unread) > 0) return;
  ForEach<IVQNTabUnit>(ChildOf(line, &IVQNTextLine::get_TabUnits).Get(), [&](IVQNTabUnit& unit, long) {
    AppendElements(ChildOf(unit, &IVQNTabUnit::get_ParagraphElements), text, unread);
  });
}

ComPtr<IVQNRuntimeParagraphTextElement> NewDefaultRun(BSTR text) {
  const auto font = kRuntimeFont.New();
  const auto font_color = kRuntimeFontColor.New();
  const auto run = kRuntimeParagraphTextElement.New();
  CheckHResultAt(font->put_Size(CURRENCY{}));
  CheckHResultAt(font_color->put_Font(font.Get()));
  CheckHResultAt(run->put_FontColor(font_color.Get()));
  CheckHResultAt(run->put_Text(text));
  return run;
}

}  // namespace

void AppendParagraphText(IVQNRuntimeParagraphs* paragraphs, WideStringBuilder& text) {
  Unread unread;
  ForEach<IVQNRuntimeParagraph>(paragraphs, [&](IVQNRuntimeParagraph& paragraph, long) {
    const auto lines = ChildOf(paragraph, &IVQNRuntimeParagraph::get_TextLines);
    ForEach<IVQNTextLine>(lines.Get(), [&](IVQNTextLine& line, long index) {
      if (index > 0) text.Append(L"\r\n");
      AppendLine(line, text, unread);
    });
  });
  if (unread) ThrowComErrorAt(*unread);
}

void AddDefaultParagraph(IVQNRuntimeParagraphs& paragraphs, BSTR text) {
  const auto paragraph = kRuntimeParagraph.New();
  CheckHResultAt(paragraph->put_IndentAndSpacingFormat(kRuntimeIndentAndSpacingFormat.New().Get()));
  CheckHResultAt(paragraphs.Add(paragraph.Get()));
  const auto line = kTextLine.New();
  CheckHResultAt(ChildOf(*paragraph.Get(), &IVQNRuntimeParagraph::get_TextLines)->Add(line.Get()));
  CheckHResultAt(ChildOf(*line.Get(), &IVQNTextLine::get_ParagraphElements)->Add(NewDefaultRun(text).Get()));
}

}  // namespace vellumar
