#pragma once

// Rendered text and its formats.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNRuntimeBorder> kRuntimeBorder;
extern const ClassOf<Font> kRuntimeFont;
extern const ClassOf<IVQNRuntimeFontColor> kRuntimeFontColor;
extern const ClassOf<IndentAndSpacingFormat> kRuntimeIndentAndSpacingFormat;
extern const ClassOf<StringFieldFormat> kRuntimeStringFieldFormat;
extern const ClassOf<TabStop> kRuntimeTabStop;
extern const ClassOf<TabStops> kRuntimeTabStops;
extern const ClassOf<IVQNRuntimeParagraph> kRuntimeParagraph;
extern const ClassOf<IVQNRuntimeParagraphs> kRuntimeParagraphs;
extern const ClassOf<IVQNTextLine> kTextLine;
extern const ClassOf<IVQNTextLines> kTextLines;
extern const ClassOf<IVQNTabUnit> kTabUnit;
extern const ClassOf<IVQNTabUnits> kTabUnits;
extern const ClassOf<IVQNRuntimeParagraphTextElement> kRuntimeParagraphTextElement;
extern const ClassOf<IVQNRuntimeParagraphTabElement> kRuntimeParagraphTabElement;
extern const ClassOf<IVQNRuntimeParagraphElements> kRuntimeParagraphElements;

}  // namespace vellumar
