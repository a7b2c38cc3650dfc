#include "com/server.h"
#include "vellumar/grouptree/classes.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// The creatable classes, in the order in which they are registered.
constexpr const ComClass* kClassTable[] = {
    &kRuntimeTabStops,
    &kRuntimeTabStop,
    &kRuntimeFont,
    &kRuntimeIndentAndSpacingFormat,
    &kRuntimeStringFieldFormat,
    &kRuntimeParagraph,
    &kRuntimeParagraphs,
    &kTextLine,
    &kTextLines,
    &kGroupTreeNodeID,
    &kRuntimeBorder,
    &kRuntimeFontColor,
    &kRuntimeParagraphElements,
    &kRuntimeParagraphTextElement,
    &kRuntimeParagraphTabElement,
    &kTabUnit,
    &kTabUnits,
    &kGroupTree,
    &kGroupTreeNode,
    &kGroupTreeNodes,
    &kViewContext,
    &kDebugInformation,
};

constexpr const TypeLibrary* kLibraries[] = {&kVellumarLibrary};

}  // namespace

constinit const Server kServer{.classes = kClassTable, .libraries = kLibraries, .imported = &kReportDefinitionLibrary};

}  // namespace vellumar
