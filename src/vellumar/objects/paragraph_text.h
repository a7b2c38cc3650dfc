#pragma once

// Between plain text and the paragraphs of a text object. Failures are raised.

#include "shared/lib/wide_string_builder.h"
#include "vellumar.h"

namespace vellumar {

// Lines are separated by CR LF and paragraphs by nothing. A null collection or item, at any level, is E_FAIL.
void AppendParagraphText(IVQNRuntimeParagraphs* paragraphs, WideStringBuilder& text);

// Adds a paragraph of one line that holds the text, in the default font with size 0.
void AddDefaultParagraph(IVQNRuntimeParagraphs& paragraphs, BSTR text);

}  // namespace vellumar
